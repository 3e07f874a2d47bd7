-- Stores a fecalysis in place of any earlier one.
CREATE PROCEDURE Lab_Save_Fecalysis (
    @Mode int, @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @Color, @GrossBlood, @Urobilin, @Mucus, @OccultBlood, @Bilirubin, @ParasiteA, @ParasiteB, @ParasiteC,
    @Amoeba, @Remarks, @Consistency, @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;

INSERT OR REPLACE INTO tbLabResultFecalysis
VALUES (@RequestNum, @Color, @GrossBlood, @Urobilin, @Mucus, @OccultBlood, @Bilirubin, @ParasiteA, @ParasiteB,
        @ParasiteC, @Amoeba, @Consistency);
