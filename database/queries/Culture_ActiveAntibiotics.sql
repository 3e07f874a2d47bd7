-- The antibiotics that a new culture lists.
Select Code,Description from Build_File..tbCoAntibiotic Where Status = 'A' order by description
AS
SELECT Code, Description FROM tbCoAntibiotic WHERE Status = 'A' COLLATE server ORDER BY Description;
