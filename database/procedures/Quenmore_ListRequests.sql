-- The latest requests, for the stand-in host's list.
CREATE PROCEDURE Quenmore_ListRequests () AS

SELECT m.RequestNum, p.PatientName, v.Exam AS ExamName,
       CASE m.RequestStatus COLLATE server WHEN 'S' THEN 'Saved' WHEN 'V' THEN 'Verified' WHEN 'C' THEN 'Withdrawn'
                            WHEN 'R' THEN 'Withdrawn' ELSE 'Pending' END AS Status
FROM (SELECT * FROM tbLabMaster ORDER BY rowid DESC LIMIT 1000) m
JOIN tbPatient p ON sameCode(p.HospNum, m.HospNum)
JOIN tbCoLabValues v ON sameCode(v.Code, m.ItemID)
ORDER BY m.RequestNum;
