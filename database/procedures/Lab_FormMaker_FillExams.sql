-- The items to enter for a request, each with the number of the request that it belongs to. For a specific
-- format, entry mode 4 selects the second grid and any other the first.
CREATE PROCEDURE Lab_FormMaker_FillExams (@RequestNum, @EntryMode int) AS

SELECT Code AS ExamId, Exam, Unit, DefaultValue, MemberNum AS "Lab#"
FROM vwGridItem
WHERE RequestNum = @RequestNum AND (GridNumber IS NULL OR GridNumber = iif(@EntryMode = 4, 2, 1))
ORDER BY MemberNum, Position;
