-- The saved Pap smear. A thyroid result comes back too, with every list null.
CREATE PROCEDURE Lab_GetResultPapsmear (@RequestNum) AS

SELECT CytologyNum, LMP, Specimen, SpAdequacy, Generalcategory, Squamous, Glandular, Vaginal, Remarks,
       ResultDate, SampleSubmitted, LRATime
FROM tbLabResultCytology
WHERE RequestNum = @RequestNum;
