-- Stores a Pap smear (18 values) or a thyroid result (25) in place of any earlier one of either kind.
-- A thyroid result comes without its cytology number, so it takes the one that the request already has.
CREATE PROCEDURE Lab_Save_Papsmear (
    @Mode int, @RequestNum, @CytologyNum, @LMP, @Specimen, @SpAdequacy, @Generalcategory, @Squamous, @Glandular,
    @Vaginal, @Reported datetime, @Remarks, @ReaderID, @PhysicianID, @Physician, @ResidentID,
    @Submitted datetime, @LRATime datetime,
    @Unsatisfactory = NULL, @Benign = NULL, @Atypia = NULL, @Follicular = NULL, @Suspicious = NULL,
    @Malignant = NULL, @Comments = NULL) AS

EXEC Store_ResultHeader @RequestNum,
    coalesce(@CytologyNum, (SELECT AccessionNum FROM tbLabResult WHERE RequestNum = @RequestNum),
             (SELECT AccessionNum FROM tbLabLogbook WHERE RequestNum = @RequestNum)),
    @Submitted, @LRATime, NULL, NULL, @Remarks, @Reported;

EXEC Store_PathologyDoctors @RequestNum, @ReaderID, @PhysicianID, @Physician, @ResidentID;

INSERT OR REPLACE INTO tbLabResultCytology
SELECT RequestNum, AccessionNum, @Reported, @Submitted, @LRATime,
       @LMP, @Specimen, @SpAdequacy, @Generalcategory, @Squamous, @Glandular, @Vaginal, @Remarks,
       @Unsatisfactory, @Benign, @Atypia, @Follicular, @Suspicious, @Malignant, @Comments
FROM tbLabResult
WHERE RequestNum = @RequestNum;
