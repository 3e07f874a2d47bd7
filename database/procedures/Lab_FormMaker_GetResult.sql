-- The header of a request's saved result, if it has one.
CREATE PROCEDURE Lab_FormMaker_GetResult (@RequestNum) AS

SELECT r.LRATime, r.SampleSubmitted, r.ResultDate, l.EntryMode, r.Remarks, r.AccessionNum, r.Method,
       r.DateFinished
FROM tbLabResult r
LEFT JOIN tbLabLogbook l USING (RequestNum)
WHERE r.RequestNum = @RequestNum;
