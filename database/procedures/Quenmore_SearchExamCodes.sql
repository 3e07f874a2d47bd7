-- An item's sets of normal values whose description holds a text, those that fit the request's patient first,
-- of the patient's sex in any spelling.
CREATE PROCEDURE Quenmore_SearchExamCodes (@Filter, @ExamCode, @RequestNum) AS

SELECT n.Code, v.Exam || ', ' || n.Description AS Description, n.sNValue, n.sMin, n.sMax, n.sUnit, n.CNValue, n.CMin,
       n.CMax, n.CUnit, n.Factor, v.FormType
FROM tbCoLabNormalValue n
JOIN tbCoLabValues v ON sameCode(v.Code, n.Code)
WHERE sameCode(n.Code, @ExamCode) AND instr(lower(n.Description), lower(@Filter)) > 0
ORDER BY coalesce(n.Sex COLLATE server <> (SELECT p.Sex FROM tbLabMaster m
                                           JOIN tbPatient p ON sameCode(p.HospNum, m.HospNum)
                                           WHERE m.RequestNum = @RequestNum), 0),
         n.Position;
