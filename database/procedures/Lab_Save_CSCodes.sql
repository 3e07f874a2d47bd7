-- Stores how one organism of a culture responds to one antibiotic.
CREATE PROCEDURE Lab_Save_CSCodes (@RequestNum, @Code, @Result, @Organism int, @Zone) AS

DELETE FROM tbLabResultCSCodes
WHERE RequestNum = @RequestNum AND sameCode(Code, @Code) AND Organism = @Organism;

INSERT INTO tbLabResultCSCodes VALUES (@RequestNum, @Code, @Organism, @Result, @Zone);
