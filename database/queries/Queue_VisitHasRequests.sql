-- Whether the patient's visit has a request in a section that prints, withdrawn ones aside.
Select IDNum from Laboratory..tbLabMaster Where IDNum = ? and RequestStatus not in ('R','C')
and SectionID in ('A','H','1','3')
AS
SELECT IDNum
FROM tbLabMaster
WHERE sameCode(IDNum, ?1) AND RequestStatus COLLATE server NOT IN ('R', 'C')
  AND SectionID COLLATE server IN ('A', 'H', '1', '3');
