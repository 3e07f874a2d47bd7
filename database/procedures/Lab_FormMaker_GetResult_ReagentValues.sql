-- The saved items of a request, with the normal values that they were saved with.
CREATE PROCEDURE Lab_FormMaker_GetResult_ReagentValues (@RequestNum) AS

SELECT r.*, v.Exam AS ExamName, c.Formula
FROM tbLabResultNormalValues r
JOIN tbCoLabValues v ON sameCode(v.Code, r.ExamCode)
LEFT JOIN tbCoLabCalculation c ON sameCode(c.Code, r.ExamCode)
WHERE r.RequestNum = @RequestNum
ORDER BY r.Position;
