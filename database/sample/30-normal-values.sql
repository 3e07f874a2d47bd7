-- The lipid panel, the blood count and the glucose. The lipids lead with mg/dL, which the LDL estimate needs.

INSERT INTO tbCoLabValues (Code, Exam, FormType) VALUES
    ('CHOL', 'Total Cholesterol', '1'), ('TRIG', 'Triglycerides', '1'), ('HDL', 'HDL Cholesterol', '1'),
    ('LDL', 'LDL Cholesterol', '1'), ('RATIO', 'Cholesterol/HDL Ratio', '1'),
    ('HGB', 'Hemoglobin', '1'), ('HCT', 'Hematocrit', '1'), ('RBC', 'Red Cell Count', '1'),
    ('WBC', 'White Cell Count', '1'), ('PLT', 'Platelet Count', '1');

INSERT INTO tbCoLabExamItem VALUES
    ('LIPID', 1, 'CHOL'), ('LIPID', 2, 'TRIG'), ('LIPID', 3, 'HDL'), ('LIPID', 4, 'LDL'), ('LIPID', 5, 'RATIO'),
    ('CBC', 1, 'HGB'), ('CBC', 2, 'HCT'), ('CBC', 3, 'RBC'), ('CBC', 4, 'WBC'), ('CBC', 5, 'PLT');

INSERT INTO tbCoLabCalculation VALUES
    ('CHOL', '/', NULL), ('TRIG', '/', NULL), ('HDL', '/', NULL),
    ('LDL', '/', 'LDL|CHOL|HDL|TRIG'), ('RATIO', '/', 'RF|CHOL|HDL'),
    ('HGB', '/', NULL), ('HCT', '/', NULL), ('RBC', '/', NULL), ('WBC', '/', NULL), ('PLT', '/', NULL),
    ('FBS', '*', NULL);

INSERT INTO tbCoLabNormalValue VALUES
    ('CHOL', 1, 'Adult', NULL, '<200', 'mg/dL', '0', '200', '<5.17', 'mmol/L', '0', '5.17', '38.67'),
    ('TRIG', 1, 'Adult', NULL, '<150', 'mg/dL', '0', '150', '<1.69', 'mmol/L', '0', '1.69', '88.57'),
    ('HDL', 1, 'Adult', NULL, '>40', 'mg/dL', '40', '', '>1.03', 'mmol/L', '1.03', '', '38.67'),
    ('LDL', 1, 'Adult', NULL, '<130', 'mg/dL', '0', '130', '<3.36', 'mmol/L', '0', '3.36', '38.67'),
    ('RATIO', 1, 'Adult', NULL, '<5', '', '0', '5', '', '', '', '', '0'),
    ('HGB', 1, 'Woman', 'F', '120-160', 'g/L', '120', '160', '12-16', 'g/dL', '12', '16', '10'),
    ('HGB', 2, 'Man', 'M', '135-175', 'g/L', '135', '175', '13.5-17.5', 'g/dL', '13.5', '17.5', '10'),
    ('HCT', 1, 'Woman', 'F', '0.36-0.46', 'L/L', '0.36', '0.46', '36-46', '%', '36', '46', '0.01'),
    ('HCT', 2, 'Man', 'M', '0.41-0.53', 'L/L', '0.41', '0.53', '41-53', '%', '41', '53', '0.01'),
    ('RBC', 1, 'Adult', NULL, '4.0-5.9', '10^12/L', '4.0', '5.9', '4.0-5.9', '10^6/µL', '4.0', '5.9', '1'),
    ('WBC', 1, 'Adult', NULL, '4-10', '10^9/L', '4', '10', '4-10', '10^3/µL', '4', '10', '1'),
    ('PLT', 1, 'Adult', NULL, '150-400', '10^9/L', '150', '400', '150-400', '10^3/µL', '150', '400', '1'),
    ('FBS', 1, 'Adult', NULL, '3.9-5.5', 'mmol/L', '3.9', '5.5', '70-99', 'mg/dL', '70', '99', '18'),
    ('FBS', 2, 'Newborn', NULL, '2.2-3.3', 'mmol/L', '2.2', '3.3', '40-60', 'mg/dL', '40', '60', '18');

WITH reading (ExamName, Code, Result, Unit, Flag) AS (VALUES
    ('HGB', 'HGB', '11.4', 'g/dL', 'Low'), ('HCT', 'HCT', '35', '%', 'Low'), ('RBC', 'RBC', '4.21', '10^6/µL', ''),
    ('WBC', 'WBC', '5.678', '10^3/µL', ''), ('PLT', 'PLT', '265', '10^3/µL', ''))
INSERT INTO tbLabInstrumentDLHemaResult (Instrumentid, SampleNum, ResultDate, ExamName, reserve10, Result, Unit,
                                         Flag, Requestnum)
SELECT 'ALCYON-300i', 'S-100', getdate(), ExamName, Code, Result, Unit, Flag, '1002' FROM reading;

-- The earlier blood count of request 1002's patient.
INSERT INTO tbLabMaster (RequestNum, HospNum, IDNum, RefNum, ItemID, SectionID, RequestStatus, RequestDate,
                         DoctorID, Ward)
VALUES ('0902', '100418', 'V0902', 'R0902', 'CBC', 'H', 'V', '2025-11-04 08:10:00', 'D02', 'Outpatient');

INSERT INTO tbLabLogbook (RequestNum, EmployeeCode, SampleSubmitted, LRATime, AccessionNum, VerifiedBy, VerifiedAt)
VALUES ('0902', 'MT01', '2025-11-04 08:30:00', '2025-11-04 08:35:00', 'S-042', 'MT01', '2025-11-04 09:20:00');

INSERT INTO tbLabResult VALUES ('0902', 'S-042', '2025-11-04 08:30:00', '2025-11-04 08:35:00',
                                '2025-11-04 09:15:00', '2025-11-04 09:20:00', 'Impedance', '');

WITH result (Code, SI, Conventional) AS (VALUES
    ('HGB', '128', '12.8'), ('HCT', '0.39', '39'), ('RBC', '4.55', '4.55'), ('WBC', '7.2', '7.2'),
    ('PLT', '301', '301'))
INSERT INTO tbLabResultNormalValues
SELECT RequestNum, Code, SI, sNValue, sUnit, sMin, sMax, Conventional, CNValue, CUnit, CMin, CMax, Factor, FormType,
       Position
FROM vwNormalValueItem JOIN result USING (Code) WHERE RequestNum = '0902';
