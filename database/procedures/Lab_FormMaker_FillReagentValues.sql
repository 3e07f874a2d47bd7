-- The items of a request that has no result yet. They are the same in every entry mode.
CREATE PROCEDURE Lab_FormMaker_FillReagentValues (@RequestNum, @EntryMode int) AS

SELECT * FROM vwNormalValueItem WHERE RequestNum = @RequestNum ORDER BY Position;
