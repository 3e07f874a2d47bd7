-- Removes every line of a request's summary.
CREATE PROCEDURE Lab_DeleteDump_ResultSummary (@RequestNum) AS

DELETE FROM tbLabResultSummary WHERE RequestNum = @RequestNum;
