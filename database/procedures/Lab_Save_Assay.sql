-- Stores a receptor assay in place of any earlier one. The previous specimen's number takes the method's place.
CREATE PROCEDURE Lab_Save_Assay (
    @Mode int, @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @ERResult, @ERReaction, @ERCells, @ERIntensity, @ERAllredScore,
    @PRResult, @PRReaction, @PRCells, @PRIntensity, @PRAllredScore,
    @HER2Result, @HER2Cells, @HER2Staining, @HER2Intensity, @HER2Score,
    @Remarks, @PreviousSpecimen, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @PreviousSpecimen, @Remarks;

INSERT OR REPLACE INTO tbLabResultAssay
VALUES (@RequestNum, @ERResult, @ERReaction, @ERCells, @ERIntensity, @ERAllredScore,
        @PRResult, @PRReaction, @PRCells, @PRIntensity, @PRAllredScore,
        @HER2Result, @HER2Cells, @HER2Staining, @HER2Intensity, @HER2Score);
