-- The saved result of one kind: 'H' is histopathology.
CREATE PROCEDURE Lab_GetResultFromTable (@Kind, @RequestNum) AS

SELECT HistopathNum, Specimen, HistopathologicDiagnosis AS ClinicalDiagnosis, GrossDescription,
       MicroscopicNotes AS Diagnosis, Comments, RequestDateText AS strRequestDate, ResultDate, SampleSubmitted,
       LRATime
FROM tbLabResultHistopath
WHERE @Kind = 'H' AND RequestNum = @RequestNum;
