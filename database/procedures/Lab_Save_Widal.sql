-- Stores the titres of a Widal test in place of any earlier ones.
CREATE PROCEDURE Lab_Save_Widal (
    @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @TyphoidO20, @TyphoidO40, @TyphoidO80, @TyphoidO160, @TyphoidO320,
    @TyphoidH20, @TyphoidH40, @TyphoidH80, @TyphoidH160, @TyphoidH320,
    @ParaASomatic20, @ParaASomatic40, @ParaASomatic80, @ParaASomatic160, @ParaASomatic320,
    @ParaAFlagellar20, @ParaAFlagellar40, @ParaAFlagellar80, @ParaAFlagellar160, @ParaAFlagellar320,
    @ParaBSomatic20, @ParaBSomatic40, @ParaBSomatic80, @ParaBSomatic160, @ParaBSomatic320,
    @ParaBFlagellar20, @ParaBFlagellar40, @ParaBFlagellar80, @ParaBFlagellar160, @ParaBFlagellar320,
    @TestMethod, @Remarks, @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;

INSERT OR REPLACE INTO tbLabResultWidal
VALUES (@RequestNum,
        @TyphoidO20, @TyphoidO40, @TyphoidO80, @TyphoidO160, @TyphoidO320,
        @TyphoidH20, @TyphoidH40, @TyphoidH80, @TyphoidH160, @TyphoidH320,
        @ParaASomatic20, @ParaASomatic40, @ParaASomatic80, @ParaASomatic160, @ParaASomatic320,
        @ParaAFlagellar20, @ParaAFlagellar40, @ParaAFlagellar80, @ParaAFlagellar160, @ParaAFlagellar320,
        @ParaBSomatic20, @ParaBSomatic40, @ParaBSomatic80, @ParaBSomatic160, @ParaBSomatic320,
        @ParaBFlagellar20, @ParaBFlagellar40, @ParaBFlagellar80, @ParaBFlagellar160, @ParaBFlagellar320);
