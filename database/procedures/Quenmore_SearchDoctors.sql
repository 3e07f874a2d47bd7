-- The doctor with a code, or all doctors for an empty one, among those of a status.
CREATE PROCEDURE Quenmore_SearchDoctors (@DoctorID, @Status) AS

SELECT DoctorID, Doctor FROM tbCoDoctor
WHERE (@DoctorID = '' OR sameCode(DoctorID, @DoctorID)) AND Status = @Status COLLATE server
ORDER BY Doctor;
