-- Records who verified a request's result, and when.
CREATE PROCEDURE LAB_Save_VerifyResults (@RequestNum, @EmployeeCode) AS

UPDATE tbLabLogbook SET VerifiedBy = @EmployeeCode, VerifiedAt = getdate() WHERE RequestNum = @RequestNum;

UPDATE tbLabMaster SET RequestStatus = 'V'
WHERE RequestNum = @RequestNum AND RequestStatus COLLATE server IN ('X', '', 'S');
