-- Every active antibiotic, and any other that has a saved code, with the result and the zone diameter for each
-- organism. A final culture gets the same list, so that later growth can be added to it.
CREATE PROCEDURE Lab_Get_CSCodes (@RequestNum, @Final) AS

SELECT a.Code, a.Description,
       max(c.Result) FILTER (WHERE c.Organism = 1) AS Result1, max(c.Zone) FILTER (WHERE c.Organism = 1) AS Zone1,
       max(c.Result) FILTER (WHERE c.Organism = 2) AS Result2, max(c.Zone) FILTER (WHERE c.Organism = 2) AS Zone2,
       max(c.Result) FILTER (WHERE c.Organism = 3) AS Result3, max(c.Zone) FILTER (WHERE c.Organism = 3) AS Zone3,
       max(c.Result) FILTER (WHERE c.Organism = 4) AS Result4, max(c.Zone) FILTER (WHERE c.Organism = 4) AS Zone4
FROM tbCoAntibiotic a
LEFT JOIN tbLabResultCSCodes c ON c.RequestNum = @RequestNum AND sameCode(c.Code, a.Code)
WHERE a.Status = 'A' COLLATE server OR c.Code IS NOT NULL
GROUP BY a.Code
ORDER BY a.Description;
