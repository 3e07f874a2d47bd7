-- Turns an individual entry's finished time into a date, which its own procedure cannot declare: the place of
-- that value depends on the form. No window calls this.
CREATE PROCEDURE Store_IndividualHeader (
    @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished datetime, @Method, @Remarks) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;
