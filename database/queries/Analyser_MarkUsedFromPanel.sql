-- Marks the analyser's readings that the panel took for a request.
update laboratory..tbLabInstrumentDLHemaResult set Status = '1', Requestnum = ?, RefNum = ?, UserID = ?
where status = '0' and convert(varchar(10), ResultDate, 101) = ? and Instrumentid = ?
and (reserve10 = ? or ExamName = ?) and SampleNum = ?
AS
UPDATE tbLabInstrumentDLHemaResult
SET Status = '1', Requestnum = ?1, RefNum = ?2, UserID = ?3
WHERE Status = '0' COLLATE server AND convert(varchar(10), ResultDate, 101) = ?4 AND sameCode(Instrumentid, ?5)
  AND (sameCode(reserve10, ?6) OR sameCode(ExamName, ?7)) AND sameCode(SampleNum, ?8);
