-- Adds a line to a request's summary.
CREATE PROCEDURE Lab_SaveDump_ResultSummary (@RequestNum, @Summary) AS

INSERT INTO tbLabResultSummary (RequestNum, Summary) VALUES (@RequestNum, @Summary);
