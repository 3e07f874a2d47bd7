-- The saved thyroid result, for its report.
CREATE PROCEDURE Quenmore_GetResultThyroid (@RequestNum) AS

SELECT CytologyNum, ThyroidUnsatisfactory AS Unsatisfactory, ThyroidBenign AS Benign, ThyroidAtypia AS Atypia,
       ThyroidFollicular AS Follicular, ThyroidSuspicious AS Suspicious, ThyroidMalignant AS Malignant,
       ThyroidComments AS Comments, ResultDate, SampleSubmitted, LRATime
FROM tbLabResultCytology
WHERE RequestNum = @RequestNum AND ThyroidUnsatisfactory IS NOT NULL;
