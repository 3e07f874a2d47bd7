-- The items of a request with the analyser's latest unused reading of each, or no rows if it has none for that
-- request and sample. An item that it did not measure keeps its saved result. "Result" is in SI units, and
-- "SiResult", despite its name, is the reading itself. A reading is converted where a window would read it as a
-- number, and the whole call fails where no double holds what it converts to.
CREATE PROCEDURE Lab_Instrument_FillReagentValues (@RequestNum, @EntryMode int, @SampleNum, @Instrument) AS

WITH reading AS MATERIALIZED (
    SELECT reserve10 AS Code, Result, Flag, max(Line)
    FROM tbLabInstrumentDLHemaResult
    WHERE sameCode(SampleNum, @SampleNum) AND sameCode(Instrumentid, @Instrument)
      AND sameCode(Requestnum, @RequestNum) AND Status = '0' COLLATE server
    GROUP BY reserve10 COLLATE server)
SELECT i.*, a.Flag, iif(a.Code IS NULL, saved.CResult, a.Result) AS SiResult,
       CASE WHEN a.Code IS NULL THEN saved.sResult
            WHEN number(a.Result) IS NULL THEN a.Result
            WHEN number(i.Factor) IS NULL THEN NULL
            WHEN number(i.Factor) = 0 THEN a.Result
            WHEN trim(i.Operator) = '*' THEN converted(number(a.Result) / number(i.Factor), a.Result)
            ELSE converted(number(a.Result) * number(i.Factor), a.Result) END AS Result
FROM vwNormalValueItem i
LEFT JOIN reading a ON sameCode(a.Code, i.Code)
LEFT JOIN tbLabResultNormalValues saved ON saved.RequestNum = i.RequestNum AND sameCode(saved.ExamCode, i.Code)
WHERE i.RequestNum = @RequestNum AND EXISTS (SELECT 1 FROM reading)
ORDER BY i.Position;
