-- Whether the patient has another pending request of the order whose result keeps the patient out of the queue.
Select M.IDNum from Laboratory..tbLabMaster M Left Outer Join Build_file..tbcolabvalues v on m.Itemid = v.code
Where IDNum = ? and (RequestStatus in ('X','') and RequestStatus not in ('C','R'))
and (V.formtype in ('P','H','1','7','8','B') or V.valuetype in ('U','1','7','8','B')) and RefNum = ?
AS
SELECT M.IDNum
FROM tbLabMaster M
LEFT JOIN tbCoLabValues v ON sameCode(v.Code, M.ItemID)
WHERE sameCode(M.IDNum, ?1)
  AND M.RequestStatus COLLATE server IN ('X', '') AND M.RequestStatus COLLATE server NOT IN ('C', 'R')
  AND (v.FormType IN ('P', 'H', '1', '7', '8', 'B') OR v.ValueType IN ('U', '1', '7', '8', 'B'))
  AND sameCode(M.RefNum, ?2);
