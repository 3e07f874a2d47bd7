-- The request record. The method, the blood type and the finished time are those last saved. A physician's
-- name typed as blanks is none, so the coded physician's stands.
CREATE PROCEDURE Lab_Get_PatientInformation (@RequestNum) AS

SELECT m.HospNum, m.IDNum, p.PatientName, p.Sex, p.Age, p.CivilStatus, m.RoomID, '' AS Class, m.Ward,
       m.RequestDate, doctor.Doctor, 'N' AS Rush, m.RefNum, 'N' AS Transplant, 'N' AS Dialysis, '' AS ORNum,
       v.Exam AS ExamName, s.LabSection, m.SectionID, v.Code, v.FormType, v.ValueType,
       pathologist.Doctor AS Pathologist, v.SpecimenID, v.Specimen,
       reader.Doctor AS Reader, m.ReaderID,
       coalesce(nullif(m.Physician COLLATE server, ''), physician.Doctor) AS Physician, m.PhysicianID,
       '' AS SupExamID, '' AS SupExam, m.ResidentID AS ResidentId, resident.Doctor AS Resident,
       v.WithReagent, m.PatientType, r.Method, coalesce(x.BloodType, p.BloodType) AS BloodType,
       r.DateFinished, p.Address
FROM tbLabMaster m
JOIN tbPatient p ON sameCode(p.HospNum, m.HospNum)
JOIN tbCoLabValues v ON sameCode(v.Code, m.ItemID)
JOIN tbCoLabSection s ON sameCode(s.SectionID, m.SectionID)
LEFT JOIN tbLabResult r ON r.RequestNum = m.RequestNum
LEFT JOIN tbLabResultCrossmatch x ON x.RequestNum = m.RequestNum
LEFT JOIN tbCoDoctor doctor ON sameCode(doctor.DoctorID, m.DoctorID)
LEFT JOIN tbCoDoctor pathologist ON sameCode(pathologist.DoctorID, s.PathologistID)
LEFT JOIN tbCoDoctor reader ON sameCode(reader.DoctorID, m.ReaderID)
LEFT JOIN tbCoDoctor physician ON sameCode(physician.DoctorID, m.PhysicianID)
LEFT JOIN tbCoDoctor resident ON sameCode(resident.DoctorID, m.ResidentID)
WHERE m.RequestNum = @RequestNum;
