-- Whether the patient's visit still has a pending request in a section that prints.
Select IDNum from Laboratory..tbLabMaster Where IDNum = ?
and (RequestStatus in ('X','') and RequestStatus not in ('C','R')) and SectionID in ('A','H','1','3')
AS
SELECT IDNum
FROM tbLabMaster
WHERE sameCode(IDNum, ?1)
  AND RequestStatus COLLATE server IN ('X', '') AND RequestStatus COLLATE server NOT IN ('C', 'R')
  AND SectionID COLLATE server IN ('A', 'H', '1', '3');
