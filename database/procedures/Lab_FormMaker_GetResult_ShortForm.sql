-- The saved individual entries of a request and of those that share its grid. The entry mode selects a specific
-- format's grid as it does in Lab_FormMaker_FillExams.
CREATE PROCEDURE Lab_FormMaker_GetResult_ShortForm (@RequestNum, @EntryMode int) AS

SELECT r.ItemID AS ExamId, iif(r.GridNumber IS NULL, v.Exam, r.Label) AS Exam,
       coalesce(r.ResultNumber, r.ResultText) AS Result, coalesce(nullif(r.Unit, ''), item.Unit) AS Unit,
       r.Remarks, r.RequestNum
FROM vwGridRequest g
JOIN tbLabResultIndividual r ON r.RequestNum = g.MemberNum
LEFT JOIN tbCoLabValues v ON sameCode(v.Code, r.ItemID)
LEFT JOIN tbCoLabGridItem item ON sameCode(item.Code, r.ItemID)
WHERE g.RequestNum = @RequestNum AND (r.GridNumber IS NULL OR r.GridNumber = iif(@EntryMode = 4, 2, 1))
ORDER BY r.RequestNum, r.Position,
         (SELECT min(Position) FROM tbCoLabExamItem
          WHERE sameCode(ExamCode, g.ItemID) AND sameCode(ItemCode, r.ItemID));
