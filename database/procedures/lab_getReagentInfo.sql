-- The reagents of an exam. The first is the one that its reagent record holds.
CREATE PROCEDURE lab_getReagentInfo (@ExamCode) AS

SELECT e.ReagentCode, r.LocationID, e.Quantity, r.Reagent
FROM tbCoLabExamReagent e JOIN TbCoLabReagents r ON sameCode(r.ReagentCode, e.ReagentCode)
WHERE sameCode(e.ExamCode, @ExamCode)
ORDER BY e.ReagentCode COLLATE server;
