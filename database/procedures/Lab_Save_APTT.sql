-- Stores an APTT result in place of any earlier one.
CREATE PROCEDURE Lab_Save_APTT (
    @Mode int, @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @TestMethod, @PatientValue, @NormalPatientValue, @ControlValue, @NormalControlValue, @AbnormalControlValue,
    @AbnormalControlRange, @INR, @NormalValue, @Comments, @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Comments;

INSERT OR REPLACE INTO tbLabResultAPTT
VALUES (@RequestNum, @TestMethod, @PatientValue, @NormalPatientValue, @ControlValue, @NormalControlValue,
        @AbnormalControlValue, @AbnormalControlRange, @INR, @NormalValue);
