-- Stores an HIV result in place of any earlier one.
CREATE PROCEDURE Lab_Save_HIV (
    @Mode int, @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @Extracted datetime, @Examined datetime, @Address, @Procedure, @KitBatch, @Brand, @Absorbance, @CutOff, @ProfID,
    @Result, @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Result;

INSERT OR REPLACE INTO tbLabResultHIV
VALUES (@RequestNum, @Extracted, @Examined, @Address, @Procedure, @KitBatch, @Brand, @Absorbance, @CutOff, @ProfID);
