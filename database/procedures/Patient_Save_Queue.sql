-- Posts a patient to the queue: 'W' after saving, 'P' after printing.
CREATE PROCEDURE Patient_Save_Queue (@Code, @IDNum, @HospNum, @EmployeeCode = NULL) AS

INSERT INTO tbPatientQueue VALUES (@Code, @IDNum, @HospNum, @EmployeeCode, getdate());
