-- '3': the reagents of the exam @Key, the one with @ReagentCode first.
-- '1' and '4': the items of a reagent, if the exam ('1') or an exam of the order ('4') @Key uses it.
CREATE PROCEDURE Lab_Inv_RetrieveReagent_PerExam (@What, @Key, @Unused, @ReagentCode) AS

SELECT Reagent
FROM tbCoLabExamReagent JOIN TbCoLabReagents USING (ReagentCode)
WHERE @What = '3' AND ExamCode = @Key
ORDER BY ReagentCode <> @ReagentCode, ReagentCode;

SELECT ItemCode AS ReagentCode, ItemName, Unit, Quantity, Price AS Amount, SupplierName, MachineCode, Wastage
FROM tbCoLabReagentItem
WHERE MachineCode = @ReagentCode
  AND MachineCode IN (SELECT e.ReagentCode FROM tbCoLabExamReagent e
                      WHERE (@What = '1' AND e.ExamCode = @Key)
                         OR (@What = '4' AND e.ExamCode IN (SELECT ItemID FROM tbLabMaster WHERE RefNum = @Key)))
ORDER BY ItemCode;
