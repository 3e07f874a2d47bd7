-- Marks the analyser's readings of the host's sample that a request took.
update laboratory..tbLabInstrumentDLHemaResult set Status = '1'
where status = '0' and requestnum = ? and Instrumentid = ? and reserve10 = ? and SampleNum = ?
AS
UPDATE tbLabInstrumentDLHemaResult
SET Status = '1'
WHERE Status = '0' COLLATE server AND sameCode(Requestnum, ?1) AND sameCode(Instrumentid, ?2)
  AND sameCode(reserve10, ?3) AND sameCode(SampleNum, ?4);
