-- Anatomic pathology. One request can have a result in both tables, so each keeps its own number and dates.

CREATE TABLE tbLabResultHistopath (
    RequestNum               TEXT PRIMARY KEY REFERENCES tbLabResult,
    HistopathNum             TEXT,
    Specimen                 TEXT,
    HistopathologicDiagnosis TEXT,
    GrossDescription         TEXT,
    MicroscopicNotes         TEXT,
    Comments                 TEXT,
    RequestDateText          TEXT, -- as typed
    ResultDate               TEXT,
    SampleSubmitted          TEXT,
    LRATime                  TEXT
);

-- A Pap smear or a thyroid aspirate; the other's columns are null. The findings are lists joined by "|".
CREATE TABLE tbLabResultCytology (
    RequestNum            TEXT PRIMARY KEY REFERENCES tbLabResult,
    CytologyNum           TEXT,
    ResultDate            TEXT,
    SampleSubmitted       TEXT,
    LRATime               TEXT,
    LMP                   TEXT,
    Specimen              TEXT,
    SpAdequacy            TEXT,
    Generalcategory       TEXT,
    Squamous              TEXT,
    Glandular             TEXT,
    Vaginal               TEXT,
    Remarks               TEXT,
    ThyroidUnsatisfactory TEXT,
    ThyroidBenign         TEXT,
    ThyroidAtypia         TEXT,
    ThyroidFollicular     TEXT,
    ThyroidSuspicious     TEXT,
    ThyroidMalignant      TEXT,
    ThyroidComments       TEXT
);
