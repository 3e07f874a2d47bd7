-- Coagulation, serology, receptor assays and the blood bank.

CREATE TABLE tbLabResultAPTT (
    RequestNum           TEXT PRIMARY KEY REFERENCES tbLabResult,
    Method               TEXT,
    PatientValue         TEXT,
    NormalPatientValue   TEXT,
    ControlValue         TEXT,
    NormalControlValue   TEXT,
    AbnormalControlValue TEXT,
    AbnormalControlRange TEXT,
    INR                  TEXT,
    NormalValue          TEXT
);

CREATE TABLE tbLabResultAssay (
    RequestNum    TEXT PRIMARY KEY REFERENCES tbLabResult,
    ERResult      TEXT, -- estrogen receptors
    ERReaction    TEXT,
    ERCells       TEXT,
    ERIntensity   TEXT,
    ERAllredScore TEXT,
    PRResult      TEXT, -- progesterone receptors
    PRReaction    TEXT,
    PRCells       TEXT,
    PRIntensity   TEXT,
    PRAllredScore TEXT,
    HER2Result    TEXT,
    HER2Cells     TEXT,
    HER2Staining  TEXT,
    HER2Intensity TEXT,
    HER2Score     TEXT
);

-- The result itself is the header's remarks. The window reads the numbered columns by these names.
CREATE TABLE tbLabResultHIV (
    RequestNum    TEXT PRIMARY KEY REFERENCES tbLabResult,
    DateExtracted TEXT,
    DateExamined  TEXT,
    Result3       TEXT, -- address
    Result4       TEXT, -- procedure
    Result5       TEXT, -- the kit's batch number
    Result6       TEXT, -- brand
    Result7       TEXT, -- the patient's absorbance
    Result8       TEXT, -- cut-off value
    Result9       TEXT  -- Prof. ID
);

CREATE TABLE tbLabResultCrossmatch (
    RequestNum        TEXT PRIMARY KEY REFERENCES tbLabResult,
    Crossmatch        TEXT,
    AutoControl       TEXT,
    AntibodyScreening TEXT,
    DonorSerialNum    TEXT,
    AmountAndGroup    TEXT,
    Rh                TEXT,
    Component         TEXT,
    Result8           TEXT, -- other findings, which the window reads by this name
    BloodType         TEXT  -- as found for this request, whatever a later typing finds
);
