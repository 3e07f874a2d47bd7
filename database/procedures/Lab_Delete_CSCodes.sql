-- Removes a culture's antibiotic codes, before they are saved anew.
CREATE PROCEDURE Lab_Delete_CSCodes (@RequestNum) AS

DELETE FROM tbLabResultCSCodes WHERE RequestNum = @RequestNum;
