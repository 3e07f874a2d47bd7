-- A value list of the urinalysis and body-fluid windows: in mode 0 its usual finding, in mode 1 all of it.
CREATE PROCEDURE Lab_Load_UrinalysisValues (@Mode int, @Category int) AS

SELECT Value FROM tbCoLabValueList
WHERE sameCode(List, 'Urinalysis') AND Category = @Category AND (@Mode = 1 OR Position = 0)
ORDER BY Position;
