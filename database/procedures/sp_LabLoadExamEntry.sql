-- How an item's results are worked out.
CREATE PROCEDURE sp_LabLoadExamEntry (@Code) AS

SELECT Code, Operator, Formula FROM tbCoLabCalculation WHERE sameCode(Code, @Code);
