-- A step of the pathology save procedures; no window calls it. The request record gives these doctors back.
CREATE PROCEDURE Store_PathologyDoctors (@RequestNum, @ReaderID, @PhysicianID, @Physician, @ResidentID) AS

UPDATE tbLabMaster
SET ReaderID = @ReaderID, PhysicianID = @PhysicianID, Physician = @Physician, ResidentID = @ResidentID
WHERE RequestNum = @RequestNum;
