-- Stores a body-fluid result in place of any earlier one.
CREATE PROCEDURE Lab_Save_BodyFluids (
    @Mode int, @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @Color, @Transparency, @Volume, @pH, @SpecificGravity, @ClotFormation, @FibrinClot, @MucinClot, @Viscosity,
    @WBCCount, @DifferentialCount, @RBCCount, @QuantitativeMethod, @Glucose, @TotalProtein, @LDH, @Cytology,
    @CellBlock, @GramStain, @AFB, @KOHStain, @DifferentialText, @NotCrenated, @Crenated, @Remarks, @Method,
    @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;

INSERT OR REPLACE INTO tbLabResultBodyFluid
VALUES (@RequestNum, @Color, @Transparency, @Volume, @pH, @SpecificGravity, @ClotFormation, @FibrinClot,
        @MucinClot, @Viscosity, @WBCCount, @DifferentialCount, @RBCCount, @QuantitativeMethod, @Glucose,
        @TotalProtein, @LDH, @Cytology, @CellBlock, @GramStain, @AFB, @KOHStain, @DifferentialText,
        @NotCrenated, @Crenated);
