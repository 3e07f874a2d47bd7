-- The technologists whose last name begins with a text, in any case.
CREATE PROCEDURE sp_listsearchmedtech (@Kind int, @Name) AS

SELECT MedTechID, LastName, FirstName, MiddleName
FROM tbCoMedTech
WHERE instr(lower(LastName), lower(@Name)) = 1
ORDER BY LastName, FirstName;
