-- Stores a sperm count in place of any earlier one.
CREATE PROCEDURE Lab_Save_SpermCount (
    @Mode int, @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @Color, @Odor, @Viscosity, @Volume, @Motility, @TotalCellCount, @NormalCells, @DeadCells, @DoubleHead,
    @PinHead, @LongTailed, @AmorphousForms, @Remarks, @Method, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;

INSERT OR REPLACE INTO tbLabResultSpermCount
VALUES (@RequestNum, @Color, @Odor, @Viscosity, @Volume, @Motility, @TotalCellCount, @NormalCells, @DeadCells,
        @DoubleHead, @PinHead, @LongTailed, @AmorphousForms);
