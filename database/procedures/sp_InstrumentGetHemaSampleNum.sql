-- What an analyser delivered on a day and nobody has used yet: the samples in mode 0, and the results of a range
-- of samples in mode 1. The window reads columns 0, 1, 2 and 4 of the results by position.
CREATE PROCEDURE sp_InstrumentGetHemaSampleNum (@Mode int, @RunDate datetime, @Instrument, @First, @Last) AS

SELECT SampleNum AS Sample, strftime('%H:%M', max(ResultDate)) AS Time, count(*) AS Tests
FROM tbLabInstrumentDLHemaResult
WHERE @Mode = 0 AND ResultDate >= @RunDate AND ResultDate < datetime(@RunDate, '+1 day')
  AND sameCode(Instrumentid, @Instrument) AND Status = '0' COLLATE server
GROUP BY +SampleNum COLLATE server
ORDER BY 1 COLLATE server;

SELECT ExamName AS Test, Result, Unit, Flag, reserve10 AS Code
FROM tbLabInstrumentDLHemaResult
WHERE @Mode = 1 AND ResultDate >= @RunDate AND ResultDate < datetime(@RunDate, '+1 day')
  AND sameCode(Instrumentid, @Instrument) AND Status = '0' COLLATE server
  AND SampleNum COLLATE server BETWEEN @First AND @Last
ORDER BY +Line;
