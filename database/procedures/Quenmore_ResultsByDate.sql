-- The lines of the tabular report: a patient's results with normal values, side by side by date, the latest
-- first. The first line is of the kind 'hospital'. Then each exam has a block for every four requests: a line of
-- 'dates', the 'item' lines, any 'remarks' and an 'end'.
-- An item whose unit or normal value changed gets a line for each; one that the server reads as the same, in
-- another case or padded with blanks, does not.
CREATE PROCEDURE Quenmore_ResultsByDate (@HospNum) AS

WITH request AS MATERIALIZED (
    SELECT m.RequestNum, m.ItemID, v.Exam, r.AccessionNum, r.Remarks, r.SampleSubmitted,
           row_number() OVER (PARTITION BY m.ItemID COLLATE server
                              ORDER BY r.SampleSubmitted DESC, m.RequestNum DESC) - 1 AS Age
    FROM tbLabMaster m
    JOIN tbLabResult r USING (RequestNum)
    JOIN tbCoLabValues v ON sameCode(v.Code, m.ItemID)
    WHERE sameCode(m.HospNum, @HospNum) AND m.RequestStatus COLLATE server NOT IN ('C', 'R')
      AND EXISTS (SELECT 1 FROM tbLabResultNormalValues WHERE RequestNum = m.RequestNum)),
cell (ItemID, Age, Kind, Position, Code, Caption, NormalValue, Unit, Value) AS (
    SELECT ItemID, Age, 'dates', -2, '', Exam, '', '', SampleSubmitted FROM request
    UNION ALL
    SELECT ItemID, Age, 'item', -1, '', 'Sample No.', '', '', AccessionNum FROM request
    UNION ALL
    SELECT ItemID, Age, 'item', n.Position, n.ExamCode, v.Exam, n.sNValues, n.sUnit, n.sResult
    FROM request CROSS JOIN tbLabResultNormalValues n USING (RequestNum)
    JOIN tbCoLabValues v ON sameCode(v.Code, n.ExamCode)
    UNION ALL
    SELECT ItemID, Age, 'remarks', 100000 + Age, RequestNum, SampleSubmitted, '', '', Remarks
    FROM request WHERE Remarks <> ''
    UNION ALL
    SELECT ItemID, Age, 'end', 200000, '', '', '', '', '' FROM request)
SELECT '' AS ItemID, 0 AS Block, 0 AS Line, 'hospital' AS Kind, address1 AS Address, '' AS Caption,
       '' AS NormalValue, '' AS Unit, '' AS Value1, '' AS Value2, '' AS Value3, '' AS Value4
FROM tbHospitalInfo
UNION ALL
SELECT ItemID, Age / 4, min(Position), Kind, '', Caption, NormalValue, Unit,
       max(iif(Age % 4 = 0, Value, NULL)), max(iif(Age % 4 = 1, Value, NULL)),
       max(iif(Age % 4 = 2, Value, NULL)), max(iif(Age % 4 = 3, Value, NULL))
FROM cell
GROUP BY ItemID COLLATE server, Age / 4, Kind, Code COLLATE server, Caption, NormalValue COLLATE server,
         Unit COLLATE server
ORDER BY 1 COLLATE server, 2, 3;
