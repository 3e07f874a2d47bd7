-- Items with normal values, their results, and what the hematology analyser delivers. The "s" columns are in SI
-- units and the "C" ones in conventional units. Results are texts, stored exactly as they were entered.

-- How an item's results are worked out. The conventional result is the SI result times the factor for the
-- operator '*', and divided by it for any other; blanks around the operator do not count.
CREATE TABLE tbCoLabCalculation (
    Code     TEXT PRIMARY KEY COLLATE server REFERENCES tbCoLabValues,
    Operator TEXT,
    Formula  TEXT
) WITHOUT ROWID;

-- An item's sets of normal values. A new result starts with the first one that fits the patient's sex.
CREATE TABLE tbCoLabNormalValue (
    Code        TEXT NOT NULL COLLATE server REFERENCES tbCoLabValues,
    Position    INTEGER NOT NULL,
    Description TEXT NOT NULL,
    Sex         TEXT, -- NULL for either
    sNValue     TEXT,
    sUnit       TEXT,
    sMin        TEXT,
    sMax        TEXT,
    CNValue     TEXT,
    CUnit       TEXT,
    CMin        TEXT,
    CMax        TEXT,
    Factor      TEXT,
    PRIMARY KEY (Code, Position)
) WITHOUT ROWID;

CREATE TABLE tbLabResultNormalValues (
    RequestNum TEXT NOT NULL REFERENCES tbLabMaster,
    ExamCode   TEXT NOT NULL COLLATE server REFERENCES tbCoLabValues,
    sResult    TEXT,
    sNValues   TEXT,
    sUnit      TEXT,
    sMin       TEXT,
    sMax       TEXT,
    CResult    TEXT,
    cNValues   TEXT,
    CUnit      TEXT,
    CMin       TEXT,
    CMax       TEXT,
    Factor     TEXT,
    FormType   TEXT,
    Position   INTEGER NOT NULL,
    PRIMARY KEY (RequestNum, ExamCode)
) WITHOUT ROWID;

-- One row for each sample and test, in conventional units.
CREATE TABLE tbLabInstrumentDLHemaResult (
    Line         INTEGER PRIMARY KEY,
    Instrumentid TEXT NOT NULL COLLATE server,
    SampleNum    TEXT NOT NULL COLLATE server,
    ResultDate   TEXT NOT NULL,
    ExamName     TEXT NOT NULL COLLATE server, -- the analyser's name for the test
    reserve10    TEXT COLLATE server,          -- the exam code
    Result       TEXT,
    Unit         TEXT,
    Flag         TEXT,
    Status       TEXT NOT NULL COLLATE server DEFAULT '0', -- '1' once it has been used
    Requestnum   TEXT COLLATE server,
    RefNum       TEXT,
    UserID       TEXT
);
CREATE INDEX tbLabInstrumentDLHemaResult_BySample ON tbLabInstrumentDLHemaResult (SampleNum, Instrumentid);
CREATE INDEX tbLabInstrumentDLHemaResult_ByDate ON tbLabInstrumentDLHemaResult (ResultDate);

-- The items of each request with their normal values: those of a panel, or else the exam itself. A set of
-- normal values fits a patient of its sex in any spelling.
CREATE VIEW vwNormalValueItem AS
SELECT m.RequestNum, i.Position, v.Code, v.Exam, n.sNValue, n.sUnit, n.sMin, n.sMax, n.CNValue, n.CUnit, n.CMin,
       n.CMax, n.Factor, v.FormType, c.Formula, c.Operator
FROM tbLabMaster m
JOIN tbPatient p ON p.HospNum = m.HospNum
LEFT JOIN tbCoLabExamItem i ON i.ExamCode = m.ItemID
JOIN tbCoLabValues v ON v.Code = coalesce(i.ItemCode, m.ItemID) AND v.FormType <> 'P'
LEFT JOIN tbCoLabCalculation c ON c.Code = v.Code
LEFT JOIN tbCoLabNormalValue n ON n.Code = v.Code AND n.Position =
    (SELECT min(Position) FROM tbCoLabNormalValue
     WHERE Code = v.Code AND coalesce(Sex, p.Sex) = p.Sex COLLATE server);
