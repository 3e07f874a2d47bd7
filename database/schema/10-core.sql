-- What every window needs: the hospital, its people, the exams, the requests and the header of each result.
-- Dates are ISO texts. A column name that a window reads is the name that a hospital's server gives it.
-- The collation "server" compares codes as the hospital's server does, blanks at their end and case not
-- counting. The columns of codes that keys, joins and the windows' own statements compare are declared with it;
-- elsewhere a view or a procedure names it where it compares codes.

CREATE TABLE tbHospitalInfo (
    Title    TEXT,
    Company  TEXT,
    address1 TEXT
);

CREATE TABLE tbPatient (
    HospNum     TEXT PRIMARY KEY,
    PatientName TEXT NOT NULL,
    Sex         TEXT NOT NULL,
    Age         TEXT NOT NULL,
    CivilStatus TEXT,
    Address     TEXT,
    BloodType   TEXT
);

CREATE TABLE tbCoDoctor (
    DoctorID TEXT PRIMARY KEY COLLATE server,
    Doctor   TEXT NOT NULL,
    Status   TEXT NOT NULL COLLATE server DEFAULT 'A' -- 'A' is active
);

CREATE TABLE tbCoLabSection (
    SectionID     TEXT PRIMARY KEY COLLATE server,
    LabSection    TEXT NOT NULL,
    PathologistID TEXT REFERENCES tbCoDoctor
);

-- The exams, and the items that panels are made of.
CREATE TABLE tbCoLabValues (
    Code        TEXT PRIMARY KEY COLLATE server,
    Exam        TEXT NOT NULL,
    FormType    TEXT NOT NULL,
    ValueType   TEXT NOT NULL DEFAULT '',
    SpecimenID  TEXT,
    Specimen    TEXT,
    WithReagent INTEGER NOT NULL DEFAULT 0
);

-- The items of an exam, in the order of its grid.
CREATE TABLE tbCoLabExamItem (
    ExamCode TEXT NOT NULL COLLATE server REFERENCES tbCoLabValues,
    Position INTEGER NOT NULL,
    ItemCode TEXT NOT NULL COLLATE server REFERENCES tbCoLabValues,
    PRIMARY KEY (ExamCode, Position)
) WITHOUT ROWID;

-- The requests. The doctors' codes are saved as typed, so they are no foreign keys.
CREATE TABLE tbLabMaster (
    RequestNum    TEXT PRIMARY KEY,
    HospNum       TEXT NOT NULL REFERENCES tbPatient,
    IDNum         TEXT NOT NULL, -- the patient's admission or visit
    RefNum        TEXT NOT NULL, -- the order, which may hold several requests
    ItemID        TEXT NOT NULL COLLATE server REFERENCES tbCoLabValues,
    SectionID     TEXT NOT NULL COLLATE server REFERENCES tbCoLabSection,
    RequestStatus TEXT NOT NULL COLLATE server DEFAULT 'X', -- 'X' or '' pending, 'S' saved, 'V' verified, 'C' or 'R' withdrawn
    RequestDate   TEXT NOT NULL,
    DoctorID      TEXT,
    PatientType   TEXT NOT NULL DEFAULT 'O',
    Ward          TEXT,
    RoomID        TEXT,
    ReaderID      TEXT,
    PhysicianID   TEXT,
    Physician     TEXT, -- a name typed for a physician who has no code
    ResidentID    TEXT
);
CREATE INDEX tbLabMaster_ByVisit ON tbLabMaster (IDNum, RefNum);
CREATE INDEX tbLabMaster_ByPatient ON tbLabMaster (HospNum, ItemID);

CREATE TABLE tbLabLogbook (
    RequestNum      TEXT PRIMARY KEY REFERENCES tbLabMaster,
    LogbookRef      TEXT,
    EmployeeCode    TEXT,
    SampleSubmitted TEXT,
    LRATime         TEXT,
    AccessionNum    TEXT,
    ReaderID        TEXT,
    BatchNum        INTEGER,
    EntryMode       INTEGER,
    VerifiedBy      TEXT,
    VerifiedAt      TEXT
) WITHOUT ROWID;

-- The header of a saved result. Each exam keeps its findings in a table of its own.
CREATE TABLE tbLabResult (
    RequestNum      TEXT PRIMARY KEY REFERENCES tbLabMaster,
    AccessionNum    TEXT,
    SampleSubmitted TEXT,
    LRATime         TEXT,
    DateFinished    TEXT,
    ResultDate      TEXT NOT NULL,
    Method          TEXT,
    Remarks         TEXT
);

CREATE TABLE tbLabResultSummary (
    Line       INTEGER PRIMARY KEY,
    RequestNum TEXT NOT NULL REFERENCES tbLabMaster,
    Summary    TEXT NOT NULL
);
CREATE INDEX tbLabResultSummary_ByRequest ON tbLabResultSummary (RequestNum);

CREATE TABLE tbPatientQueue (
    Code         TEXT NOT NULL, -- 'W' after saving, 'P' after printing
    IDNum        TEXT NOT NULL,
    HospNum      TEXT NOT NULL,
    EmployeeCode TEXT,
    PostedAt     TEXT NOT NULL
);

-- The named columns with which every row of Lab_GetResultHcodes ends.
CREATE VIEW vwResultHeader AS
SELECT RequestNum, Remarks AS Result20, AccessionNum, ResultDate, SampleSubmitted, LRATime
FROM tbLabResult;
