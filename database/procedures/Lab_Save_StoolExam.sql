-- Stores a stool examination in place of any earlier one.
CREATE PROCEDURE Lab_Save_StoolExam (
    @Mode int, @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @Color, @Consistency, @OccultBlood, @pH, @ResultText, @Remarks, @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;

INSERT OR REPLACE INTO tbLabResultStool
VALUES (@RequestNum, @Color, @Consistency, @OccultBlood, @pH, @ResultText);
