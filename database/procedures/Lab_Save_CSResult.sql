-- Stores a culture's result in place of any earlier one. Its antibiotic codes are saved by Lab_Save_CSCodes.
CREATE PROCEDURE Lab_Save_CSResult (
    @Mode int, @RequestNum, @Reported datetime, @Specimen, @Organism, @Inoculated datetime, @Unused, @Remarks,
    @Additional, @AccessionNum, @Submitted datetime, @LRATime datetime, @Microscopy, @Org1, @Org2, @Org3, @Org4,
    @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks, @Reported;

INSERT OR REPLACE INTO tbLabResultCulture
VALUES (@RequestNum, @Specimen, @Organism, @Inoculated, @Additional, @Microscopy, @Org1, @Org2, @Org3, @Org4);
