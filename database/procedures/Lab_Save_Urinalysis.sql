-- Stores a urinalysis in place of any earlier one.
CREATE PROCEDURE Lab_Save_Urinalysis (
    @Mode int, @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @Color, @Transparency, @Reaction, @SpecificGravity, @Sugar, @Albumin, @WBC, @RBC, @EpithelialCells,
    @MucusThreads, @Bacteria, @AmorphousUrates, @AmorphousPhosphates, @YeastCells, @Others, @Crystals, @Casts,
    @Remarks, @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;

INSERT OR REPLACE INTO tbLabResultUrinalysis
VALUES (@RequestNum, @Color, @Transparency, @Reaction, @SpecificGravity, @Sugar, @Albumin, @WBC, @RBC,
        @EpithelialCells, @MucusThreads, @Bacteria, @AmorphousUrates, @AmorphousPhosphates, @YeastCells,
        @Others, @Crystals, @Casts);
