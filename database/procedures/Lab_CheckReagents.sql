-- One row for each machine that a request's consumption is posted under.
CREATE PROCEDURE Lab_CheckReagents (@RefNum, @Document) AS

SELECT r.Reagent AS MachineDescription
FROM tbStockCard s
LEFT JOIN TbCoLabReagents r ON sameCode(r.ReagentCode, substr(s.Account, 2))
WHERE sameCode(s.RefNum, @RefNum) AND s.Document = @Document
GROUP BY s.Account;
