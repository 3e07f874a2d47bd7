-- Stores one cut-off item in place of any earlier result of that item.
CREATE PROCEDURE Lab_SaveWithCutOff (
    @AccessionNum, @Submitted datetime, @LRATime datetime, @RequestNum, @ItemID, @FormType, @ExamName,
    @PatientValue, @RateNote, @CutOff, @Remarks, @Position int, @ProfNum, @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;

DELETE FROM tbLabResultCutOff WHERE RequestNum = @RequestNum AND sameCode(ItemID, @ItemID);

INSERT INTO tbLabResultCutOff
VALUES (@RequestNum, @ItemID, @Position, @ExamName, @PatientValue, @RateNote, @CutOff, @ProfNum);
