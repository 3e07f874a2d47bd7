-- '3': the reagents of the exam @Key, the one with @ReagentCode first.
-- '1' and '4': the items of a reagent, if the exam ('1') or an exam of the order ('4') @Key uses it.
CREATE PROCEDURE Lab_Inv_RetrieveReagent_PerExam (@What, @Key, @Unused, @ReagentCode) AS

SELECT Reagent
FROM tbCoLabExamReagent e JOIN TbCoLabReagents r ON sameCode(r.ReagentCode, e.ReagentCode)
WHERE @What = '3' AND sameCode(e.ExamCode, @Key)
ORDER BY e.ReagentCode <> @ReagentCode COLLATE server, e.ReagentCode COLLATE server;

SELECT ItemCode AS ReagentCode, ItemName, Unit, Quantity, Price AS Amount, SupplierName, MachineCode, Wastage
FROM tbCoLabReagentItem
WHERE sameCode(MachineCode, @ReagentCode)
  AND EXISTS (SELECT 1 FROM tbCoLabExamReagent e
              WHERE sameCode(e.ReagentCode, MachineCode)
                AND ((@What = '1' AND sameCode(e.ExamCode, @Key))
                     OR (@What = '4' AND EXISTS (SELECT 1 FROM tbLabMaster m
                                                 WHERE sameCode(m.RefNum, @Key) AND sameCode(m.ItemID, e.ExamCode)))))
ORDER BY ItemCode;
