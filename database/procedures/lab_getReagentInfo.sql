-- The reagents of an exam. The first is the one that its reagent record holds.
CREATE PROCEDURE lab_getReagentInfo (@ExamCode) AS

SELECT ReagentCode, LocationID, Quantity, Reagent
FROM tbCoLabExamReagent JOIN TbCoLabReagents USING (ReagentCode)
WHERE ExamCode = @ExamCode
ORDER BY ReagentCode;
