-- The step that every save procedure begins with; no window calls it. The result is dated now unless the
-- window sends a date of its own, and the request stops counting as pending.
CREATE PROCEDURE Store_ResultHeader (
    @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks, @ResultDate = NULL) AS

INSERT INTO tbLabResult (RequestNum, AccessionNum, SampleSubmitted, LRATime, DateFinished, ResultDate, Method,
                         Remarks)
VALUES (@RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, coalesce(@ResultDate, getdate()), @Method,
        @Remarks)
ON CONFLICT DO UPDATE SET
    AccessionNum = excluded.AccessionNum, SampleSubmitted = excluded.SampleSubmitted, LRATime = excluded.LRATime,
    DateFinished = excluded.DateFinished, ResultDate = excluded.ResultDate, Method = excluded.Method,
    Remarks = excluded.Remarks;

UPDATE tbLabMaster SET RequestStatus = 'S' WHERE RequestNum = @RequestNum AND RequestStatus COLLATE server IN ('X', '');
