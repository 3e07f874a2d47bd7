-- Stores one item's result in place of any earlier one. The short form stops after 23 values, and has its
-- method and its finished time at 22 and 23.
CREATE PROCEDURE Lab_ResultEntryDLL_SaveIndividualResultEntries (
    @RequestNum, @LowLimit, @HighLimit, @Unit, @ResultNumber, @ResultText,
    @Unused7, @Unused8, @Unused9, @Unused10, @Unused11, @Unused12, @Unused13,
    @Remarks, @AccessionNum, @Submitted datetime, @LRATime datetime, @Label, @Position int, @ItemID, @RowRemarks,
    @ShortFormMethod, @LabelOrFinished, @GridNumber int = NULL, @Method = NULL, @Finished = NULL) AS

EXEC Store_IndividualHeader @RequestNum, @AccessionNum, @Submitted, @LRATime,
     coalesce(@Finished, @LabelOrFinished), coalesce(@Method, @ShortFormMethod), @Remarks;

-- A specific format's lines come in order from 0, and the first clears away those of the last save.
DELETE FROM tbLabResultIndividual WHERE RequestNum = @RequestNum AND @GridNumber IS NOT NULL AND @Position = 0;

DELETE FROM tbLabResultIndividual
WHERE RequestNum = @RequestNum AND sameCode(ItemID, @ItemID) AND Line = iif(@GridNumber IS NULL, 0, @Position);

INSERT INTO tbLabResultIndividual
VALUES (@RequestNum, @ItemID, iif(@GridNumber IS NULL, 0, @Position), @Position, @GridNumber, @Label,
        nullif(@ResultNumber, ''), @ResultText, @Unit, @LowLimit, @HighLimit, @RowRemarks);
