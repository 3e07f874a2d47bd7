-- Enters a request in the logbook, with its first save.
CREATE PROCEDURE Lab_ResultEntryDLL_SaveToLogbook (
    @RequestNum, @LogbookRef, @EmployeeCode, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @ReaderID = NULL, @BatchNum int = NULL, @EntryMode int = NULL) AS

INSERT INTO tbLabLogbook (RequestNum, LogbookRef, EmployeeCode, SampleSubmitted, LRATime, AccessionNum,
                          ReaderID, BatchNum, EntryMode)
VALUES (@RequestNum, @LogbookRef, @EmployeeCode, @Submitted, @LRATime, @AccessionNum,
        @ReaderID, @BatchNum, @EntryMode);
