-- Stores a semen analysis in place of any earlier one.
CREATE PROCEDURE Lab_Save_SemenAnalysis (
    @Mode int, @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @Color, @Volume, @pH, @Viscosity, @LiquefactionTime, @Motile, @NonMotile, @Grade, @NormalForms,
    @AbnormalForms, @SpermCount, @AbnormalText, @Remarks, @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;

INSERT OR REPLACE INTO tbLabResultSemenAnalysis
VALUES (@RequestNum, @Color, @Volume, @pH, @Viscosity, @LiquefactionTime, @Motile, @NonMotile, @Grade,
        @NormalForms, @AbnormalForms, @SpermCount, @AbnormalText);
