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
