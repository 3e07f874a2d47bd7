-- Stores a crossmatch or a blood typing in place of any earlier one. A new or corrected blood type also goes on
-- the patient's record; merely verifying an old result does not undo a later typing there.
CREATE PROCEDURE Lab_Save_Crossmatching (
    @Mode int, @RequestNum, @Submitted datetime, @LRATime datetime, @AccessionNum,
    @Crossmatch, @AutoControl, @AntibodyScreening, @DonorSerialNum, @AmountAndGroup, @Rh, @Component, @Others,
    @Remarks, @Method, @BloodType, @Finished datetime) AS

EXEC Store_ResultHeader @RequestNum, @AccessionNum, @Submitted, @LRATime, @Finished, @Method, @Remarks;

UPDATE tbPatient SET BloodType = @BloodType
WHERE sameCode(HospNum, (SELECT HospNum FROM tbLabMaster WHERE RequestNum = @RequestNum))
  AND trim(@BloodType) <> ''
  AND NOT EXISTS (SELECT 1 FROM tbLabResultCrossmatch WHERE RequestNum = @RequestNum AND BloodType = @BloodType);

INSERT OR REPLACE INTO tbLabResultCrossmatch
VALUES (@RequestNum, @Crossmatch, @AutoControl, @AntibodyScreening, @DonorSerialNum, @AmountAndGroup, @Rh,
        @Component, @Others, @BloodType);
