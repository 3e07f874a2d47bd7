-- What every window needs: the hospital, its people, the exams, the requests and the header of each result.
-- Dates are ISO texts. A column name that a window reads is the name that a hospital's server gives it.
-- Codes are stored as the hospital's tables give them, and compared as its server compares them: blanks at their
-- end and case not counting. Our views and procedures compare them with sameCode, which the indexes on
-- codeIndexKey serve. A key, index or constraint of the file names nothing but what every SQLite knows,
-- and no foreign key holds a code, since SQLite would compare it exactly.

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
CREATE INDEX tbPatient_ByNumber ON tbPatient (codeIndexKey(HospNum));

CREATE TABLE tbCoDoctor (
    DoctorID TEXT PRIMARY KEY,
    Doctor   TEXT NOT NULL,
    Status   TEXT NOT NULL DEFAULT 'A' -- 'A' is active
);
CREATE INDEX tbCoDoctor_ByCode ON tbCoDoctor (codeIndexKey(DoctorID));

CREATE TABLE tbCoLabSection (
    SectionID     TEXT PRIMARY KEY,
    LabSection    TEXT NOT NULL,
    PathologistID TEXT
);
CREATE INDEX tbCoLabSection_ByCode ON tbCoLabSection (codeIndexKey(SectionID));

-- The exams, and the items that panels are made of.
CREATE TABLE tbCoLabValues (
    Code        TEXT PRIMARY KEY,
    Exam        TEXT NOT NULL,
    FormType    TEXT NOT NULL,
    ValueType   TEXT NOT NULL DEFAULT '',
    SpecimenID  TEXT,
    Specimen    TEXT,
    WithReagent INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX tbCoLabValues_ByCode ON tbCoLabValues (codeIndexKey(Code));

-- The items of an exam, in the order of its grid.
CREATE TABLE tbCoLabExamItem (
    ExamCode TEXT NOT NULL,
    Position INTEGER NOT NULL,
    ItemCode TEXT NOT NULL,
    PRIMARY KEY (ExamCode, Position)
) WITHOUT ROWID;
CREATE INDEX tbCoLabExamItem_ByExam ON tbCoLabExamItem (codeIndexKey(ExamCode), Position);

-- The requests. The doctors' codes are saved as typed, so they are no foreign keys.
CREATE TABLE tbLabMaster (
    RequestNum    TEXT PRIMARY KEY,
    HospNum       TEXT NOT NULL,
    IDNum         TEXT NOT NULL, -- the patient's admission or visit
    RefNum        TEXT NOT NULL, -- the order, which may hold several requests
    ItemID        TEXT NOT NULL,
    SectionID     TEXT NOT NULL,
    RequestStatus TEXT NOT NULL DEFAULT 'X', -- 'X' or '' pending, 'S' saved, 'V' verified, 'C' or 'R' withdrawn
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
CREATE INDEX tbLabMaster_ByVisit ON tbLabMaster (codeIndexKey(IDNum), codeIndexKey(RefNum));
CREATE INDEX tbLabMaster_ByPatient ON tbLabMaster (codeIndexKey(HospNum), codeIndexKey(ItemID));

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
