-- Invented people, and one request for each kind of window. None of these requests has a saved result.

INSERT INTO tbHospitalInfo VALUES
    ('Department of Laboratory Medicine', 'Harrowmere General Hospital', '14 Alder Quay, Harrowmere');

INSERT INTO tbCoDoctor VALUES
    ('D01', 'Dr. Imelda Farrow', 'A'),
    ('D02', 'Dr. Tomas Okafor', 'A'),
    ('D03', 'Dr. Helen Quiambao', 'A'),
    ('D04', 'Dr. Ruben Castell', 'I'),
    ('P01', 'Dr. Beatriz Lindqvist', 'A'),
    ('P02', 'Dr. Anselm Dacanay', 'A'),
    ('R01', 'Dr. Noor Villareal', 'A');

INSERT INTO tbCoLabSection VALUES
    ('A', 'Clinical Chemistry', 'P01'),
    ('H', 'Hematology', 'P01'),
    ('1', 'Clinical Microscopy', 'P01'),
    ('3', 'Serology and Immunology', 'P01'),
    ('B', 'Blood Bank', 'P01'),
    ('M', 'Microbiology', 'P01'),
    ('P', 'Anatomic Pathology', 'P02'),
    ('FLW', 'Flow Cytometry', 'P02'),
    ('CEL', 'Cell Morphology', 'P02');

INSERT INTO tbPatient VALUES
    ('100231', 'Marasigan, Edgar T.', 'M', '58', 'Married', '7 Mill Lane, Harrowmere', 'O+'),
    ('100418', 'Oyelaran, Celeste B.', 'F', '34', 'Single', '22 Tanner Street, Harrowmere', 'A+'),
    ('100552', 'Peñaflor, Joaquín R.', 'M', '41', 'Married', '3 Orchard Row, Eastwick', 'B+'),
    ('100677', 'Whitcombe, Agnes L.', 'F', '67', 'Widowed', '90 Harbour Road, Harrowmere', 'AB+'),
    ('100713', 'Delacroix, Mina S.', 'F', '46', 'Married', '15 Heron Close, Eastwick', 'O-'),
    ('100840', 'Tennant, Isaac P.', 'M', '29', 'Single', '48 Foundry Way, Harrowmere', 'A-');

INSERT INTO tbCoLabValues (Code, Exam, FormType, ValueType, SpecimenID, Specimen) VALUES
    ('LIPID', 'Lipid Panel', 'P', '1', 'SER', 'Serum'),
    ('CBC', 'Complete Blood Count', 'P', '1', 'WB', 'Whole blood'),
    ('FBS', 'Glucose, Fasting', '1', '', 'SER', 'Serum'),
    ('HBSAG', 'Hepatitis B Surface Antigen', '5', '', 'SER', 'Serum'),
    ('AHCV', 'Hepatitis C Antibody', '5', 'A', 'SER', 'Serum'),
    ('TORCH', 'TORCH Screen', 'P', 'N', 'SER', 'Serum'),
    ('DENGUE', 'Dengue NS1 Antigen', 'D', '', 'SER', 'Serum'),
    ('WIDAL', 'Widal Test', 'W', '', 'SER', 'Serum'),
    ('RPR', 'Rapid Plasma Reagin', '2', '', 'SER', 'Serum'),
    ('TPHA', 'Treponema pallidum Haemagglutination', '2', '', 'SER', 'Serum'),
    ('LYMPH', 'Lymphocyte Subsets', 'P', '3', 'WB', 'Whole blood'),
    ('AFB', 'Acid-Fast Smear', '6', '', 'SPU', 'Sputum'),
    ('CRP', 'C-Reactive Protein', '9', '', 'SER', 'Serum'),
    ('PBS', 'Peripheral Blood Smear', '2', '', 'WB', 'Whole blood'),
    ('STONE', 'Stone Analysis', '4', '', 'CAL', 'Urinary calculus'),
    ('APTT', 'Activated Partial Thromboplastin Time', 'H', 'A', 'PLA', 'Citrated plasma'),
    ('APTTI', 'APTT with INR', 'H', 'B', 'PLA', 'Citrated plasma'),
    ('HIV', 'HIV Antibody Screening', 'H', 'W', 'SER', 'Serum'),
    ('463', 'Estrogen and Progesterone Receptor Assay', 'H', 'Z', 'TIS', 'Breast tissue'),
    ('464', 'HER-2 Receptor Assay', 'H', 'Z', 'TIS', 'Breast tissue'),
    ('XMATCH', 'Crossmatching', 'X', '1', 'WB', 'Whole blood'),
    ('ABO', 'Blood Typing', 'X', '2', 'WB', 'Whole blood'),
    ('UA', 'Urinalysis', 'H', 'U', 'URI', 'Urine'),
    ('FECAL', 'Fecalysis', 'H', 'T', 'STO', 'Stool'),
    ('STOOL', 'Stool Examination', 'H', 'S', 'STO', 'Stool'),
    ('FLUID', 'Body Fluid Analysis', 'H', 'L', 'SYN', 'Synovial fluid'),
    ('SPERM', 'Sperm Count', 'H', 'F', 'SEM', 'Semen'),
    ('CS', 'Culture and Sensitivity', 'J', '', 'URI', 'Urine'),
    ('BIOPSY', 'Renal Biopsy', 'H', 'H', 'TIS', 'Kidney tissue'),
    ('PAP', 'Pap Smear', 'H', 'P', 'SME', 'Cervical smear'),
    ('FNAB', 'Thyroid Fine-Needle Aspiration', 'H', 'P', 'ASP', 'Thyroid aspirate'),
    ('SWEAT', 'Sweat Chloride', 'H', 'Q', 'SWE', 'Sweat');

WITH request (RequestNum, HospNum, ItemID, SectionID, DoctorID) AS (VALUES
    ('1001', '100231', 'LIPID', 'A', 'D01'),
    ('1002', '100418', 'CBC', 'H', 'D02'),
    ('1003', '100677', 'FBS', 'A', 'D03'),
    ('1101', '100552', 'HBSAG', '3', 'D01'),
    ('1102', '100840', 'AHCV', '3', 'D02'),
    ('1103', '100418', 'TORCH', '3', 'D03'),
    ('1104', '100713', 'DENGUE', '3', 'D01'),
    ('1105', '100231', 'WIDAL', '3', 'D02'),
    ('1201', '100840', 'RPR', '3', 'D03'),
    ('1202', '100552', 'LYMPH', 'FLW', 'D01'),
    ('1203', '100677', 'AFB', 'M', 'D02'),
    ('1204', '100713', 'CRP', 'A', 'D03'),
    ('1205', '100418', 'PBS', 'CEL', 'D01'),
    ('1301', '100231', 'STONE', '1', 'D02'),
    ('2001', '100552', 'APTT', 'H', 'D01'),
    ('2002', '100677', 'APTTI', 'H', 'D02'),
    ('2003', '100840', 'HIV', '3', 'D03'),
    ('2004', '100713', '463', 'P', 'D01'),
    ('2005', '100677', '464', 'P', 'D02'),
    ('2006', '100231', 'XMATCH', 'B', 'D03'),
    ('2007', '100418', 'ABO', 'B', 'D01'),
    ('3001', '100713', 'UA', '1', 'D02'),
    ('3002', '100840', 'FECAL', '1', 'D03'),
    ('3003', '100231', 'STOOL', '1', 'D01'),
    ('3004', '100677', 'FLUID', '1', 'D02'),
    ('3005', '100552', 'SPERM', '1', 'D03'),
    ('4001', '100418', 'CS', 'M', 'D01'),
    ('4002', '100231', 'BIOPSY', 'P', 'D02'),
    ('4003', '100713', 'PAP', 'P', 'D03'),
    ('4004', '100677', 'FNAB', 'P', 'D01'),
    ('9001', '100840', 'SWEAT', 'A', 'D02'))
INSERT INTO tbLabMaster (RequestNum, HospNum, IDNum, RefNum, ItemID, SectionID, RequestDate, DoctorID, Ward)
SELECT RequestNum, HospNum, 'V' || RequestNum, 'R' || RequestNum, ItemID, SectionID,
       datetime(getdate(), '-3 hours'), DoctorID, 'Outpatient'
FROM request;

-- A second exam of request 1201's order, in its section and format, so that the two share one grid.
INSERT INTO tbLabMaster (RequestNum, HospNum, IDNum, RefNum, ItemID, SectionID, RequestDate, DoctorID, Ward)
SELECT '1206', HospNum, IDNum, RefNum, 'TPHA', SectionID, RequestDate, DoctorID, Ward
FROM tbLabMaster WHERE RequestNum = '1201';

UPDATE tbLabMaster SET ReaderID = 'P02', PhysicianID = DoctorID, ResidentID = 'R01' WHERE SectionID = 'P';
