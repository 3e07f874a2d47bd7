-- Stores a histopathology result in place of any earlier one.
CREATE PROCEDURE Lab_Save_Histopath (
    @Mode int, @RequestNum, @HistopathNum, @Specimen, @HistopathologicDiagnosis, @GrossDescription,
    @MicroscopicNotes, @Comments, @Reported datetime, @ReaderID, @PhysicianID, @Physician, @RequestDateText,
    @Received datetime, @Completed datetime, @ResidentID) AS

EXEC Store_ResultHeader @RequestNum, @HistopathNum, @Received, @Completed, NULL, NULL, @Comments, @Reported;

EXEC Store_PathologyDoctors @RequestNum, @ReaderID, @PhysicianID, @Physician, @ResidentID;

INSERT OR REPLACE INTO tbLabResultHistopath
VALUES (@RequestNum, @HistopathNum, @Specimen, @HistopathologicDiagnosis, @GrossDescription, @MicroscopicNotes,
        @Comments, @RequestDateText, @Reported, @Received, @Completed);
