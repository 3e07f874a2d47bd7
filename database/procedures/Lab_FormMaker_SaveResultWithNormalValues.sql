-- Stores one item of a result in place of any earlier one. Its window sends no logbook or verification step, so
-- both are taken here.
CREATE PROCEDURE Lab_FormMaker_SaveResultWithNormalValues (
    @RequestNum, @ExamCode, @sResult, @sNValue, @sUnit, @sMin, @sMax, @CResult, @CNValue, @CUnit, @CMin, @CMax,
    @Factor, @FormType, @Position int, @AccessionNum, @Remarks, @Submitted datetime, @LRATime datetime,
    @LogbookRef, @EmployeeCode, @Verify, @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;

DELETE FROM tbLabResultNormalValues WHERE RequestNum = @RequestNum AND sameCode(ExamCode, @ExamCode);

INSERT INTO tbLabResultNormalValues
VALUES (@RequestNum, @ExamCode, @sResult, @sNValue, @sUnit, @sMin, @sMax, @CResult, @CNValue, @CUnit, @CMin, @CMax,
        @Factor, @FormType, @Position);

INSERT INTO tbLabLogbook (RequestNum, LogbookRef, EmployeeCode, SampleSubmitted, LRATime, AccessionNum, VerifiedBy,
                          VerifiedAt)
VALUES (@RequestNum, @LogbookRef, @EmployeeCode, @Submitted, @LRATime, @AccessionNum,
        iif(@Verify = 'Y', @EmployeeCode, NULL), iif(@Verify = 'Y', getdate(), NULL))
ON CONFLICT DO UPDATE SET VerifiedBy = excluded.VerifiedBy, VerifiedAt = excluded.VerifiedAt WHERE @Verify = 'Y';

UPDATE tbLabMaster SET RequestStatus = 'V'
WHERE @Verify = 'Y' AND RequestNum = @RequestNum AND RequestStatus = 'S' COLLATE server;
