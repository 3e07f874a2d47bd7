-- The patient's requests of the exam, whose results can be printed side by side.
select RequestNum from Laboratory..tblabmaster where Hospnum = ? and ItemID = ? and SectionID in ('H', 'A')
AS
SELECT RequestNum
FROM tbLabMaster
WHERE sameCode(HospNum, ?1) AND sameCode(ItemID, ?2) AND SectionID COLLATE server IN ('H', 'A');
