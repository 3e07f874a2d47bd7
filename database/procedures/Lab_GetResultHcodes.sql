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

-- The Widal test has its remarks at position 20, among the titres.
SELECT RequestNum,
       TyphoidO20, TyphoidO40, TyphoidO80, TyphoidO160, TyphoidO320,
       TyphoidH20, TyphoidH40, TyphoidH80, TyphoidH160, TyphoidH320,
       ParaASomatic20, ParaASomatic40, ParaASomatic80, ParaASomatic160, ParaASomatic320,
       ParaAFlagellar20, ParaAFlagellar40, ParaAFlagellar80, ParaAFlagellar160, Result20, ParaAFlagellar320,
       ParaBSomatic20, ParaBSomatic40, ParaBSomatic80, ParaBSomatic160, ParaBSomatic320,
       ParaBFlagellar20, ParaBFlagellar40, ParaBFlagellar80, ParaBFlagellar160, ParaBFlagellar320,
       AccessionNum, ResultDate, SampleSubmitted, LRATime
FROM tbLabResultWidal JOIN vwResultHeader USING (RequestNum) WHERE RequestNum = @RequestNum;
