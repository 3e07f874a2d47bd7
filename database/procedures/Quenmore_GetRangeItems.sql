-- The items of format code 9 with their limits, and their results where those are saved. A missing limit is
-- saved as 0, so a saved 0 gives way to the item's own.
CREATE PROCEDURE Quenmore_GetRangeItems (@RequestNum) AS

SELECT ExamId, Exam, Result, LowLimit, HighLimit, Unit, RequestNum,
       CASE WHEN typeof(LowLimit) IN ('null', 'text') OR typeof(HighLimit) IN ('null', 'text') THEN ''
            WHEN Number < LowLimit THEN 'LOW' WHEN Number > HighLimit THEN 'HIGH' ELSE '' END AS Flag
FROM (SELECT i.Code AS ExamId, i.Exam, coalesce(r.ResultNumber, r.ResultText) AS Result,
             CAST(r.ResultNumber AS REAL) AS Number, coalesce(nullif(r.LowLimit, 0), i.LowLimit) AS LowLimit,
             coalesce(nullif(r.HighLimit, 0), i.HighLimit) AS HighLimit, coalesce(r.Unit, i.Unit) AS Unit,
             i.MemberNum AS RequestNum, i.Position
      FROM vwGridItem i
      LEFT JOIN tbLabResultIndividual r ON r.RequestNum = i.MemberNum AND sameCode(r.ItemID, i.Code)
      WHERE i.RequestNum = @RequestNum)
ORDER BY RequestNum, Position;
