-- Stores how one organism of a culture responds to one antibiotic.
CREATE PROCEDURE Lab_Save_CSCodes (@RequestNum, @Code, @Result, @Organism int, @Zone) AS

INSERT OR REPLACE INTO tbLabResultCSCodes VALUES (@RequestNum, @Code, @Organism, @Result, @Zone);
