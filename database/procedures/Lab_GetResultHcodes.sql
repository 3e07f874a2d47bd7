-- The saved result of a fixed-layout exam, as one row. The windows read the findings by position, so the order
-- of each table's columns matters: the request number at 0, then the findings, then the header by name.
CREATE PROCEDURE Lab_GetResultHcodes (@RequestNum) AS

SELECT * FROM tbLabResultAPTT JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;

SELECT * FROM tbLabResultUrinalysis JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;
SELECT * FROM tbLabResultFecalysis JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;
SELECT * FROM tbLabResultStool JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;
SELECT *, DifferentialText AS result12, NotCrenated AS result14, Crenated AS result15
FROM tbLabResultBodyFluid JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;
SELECT * FROM tbLabResultSpermCount JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;
SELECT *, AbnormalText AS result12
FROM tbLabResultSemenAnalysis JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;

SELECT * FROM tbLabResultAssay JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;
SELECT * FROM tbLabResultHIV JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;
SELECT * FROM tbLabResultCrossmatch JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;
