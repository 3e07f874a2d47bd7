-- The saved cut-off items of a request and of those that share its grid. Mind the names that the window reads:
-- CutOffValue is its "Rate Note" column, and Result its "Cut-Off Value".
CREATE PROCEDURE Lab_GetResultWithCutOff (@RequestNum) AS

SELECT r.ItemID, r.ExamName, r.PatientValue, r.RateNote AS CutOffValue, r.CutOff AS Result, r.RequestNum,
       header.Method, r.ProfNum
FROM vwGridRequest g
JOIN tbLabResultCutOff r ON r.RequestNum = g.MemberNum
JOIN tbLabResult header ON header.RequestNum = r.RequestNum
WHERE g.RequestNum = @RequestNum
ORDER BY r.RequestNum, r.Position;
