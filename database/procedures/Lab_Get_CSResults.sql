-- A culture's saved result, without its antibiotic codes.
CREATE PROCEDURE Lab_Get_CSResults (@RequestNum) AS

SELECT ResultDate, InoculationDate, Organism, Specimen, Additional, AccessionNum, SampleSubmitted, LRATime,
       Microscopy, Org1, Org2, Org3, Org4
FROM tbLabResultCulture JOIN tbLabResult USING (RequestNum)
WHERE RequestNum = @RequestNum;
