-- Items with normal values, their results, and what the hematology analyser delivers. The "s" columns are in SI
-- units and the "C" ones in conventional units. Results are texts, stored exactly as they were entered.

-- How an item's results are worked out. The conventional result is the SI result times the factor for the
-- operator '*', and divided by it for any other; blanks around the operator do not count.
CREATE TABLE tbCoLabCalculation (
    Code     TEXT PRIMARY KEY,
    Operator TEXT,
    Formula  TEXT
) WITHOUT ROWID;
CREATE INDEX tbCoLabCalculation_ByCode ON tbCoLabCalculation (codeIndexKey(Code));

-- An item's sets of normal values. A new result starts with the first one that fits the patient's sex.
CREATE TABLE tbCoLabNormalValue (
    Code        TEXT NOT NULL,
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
CREATE INDEX tbCoLabNormalValue_ByCode ON tbCoLabNormalValue (codeIndexKey(Code), Position);

CREATE TABLE tbLabResultNormalValues (
    RequestNum TEXT NOT NULL REFERENCES tbLabMaster,
    ExamCode   TEXT NOT NULL,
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
    Instrumentid TEXT NOT NULL,
    SampleNum    TEXT NOT NULL,
    ResultDate   TEXT NOT NULL,
    ExamName     TEXT NOT NULL, -- the analyser's name for the test
    reserve10    TEXT,          -- the exam code
    Result       TEXT,
    Unit         TEXT,
    Flag         TEXT,
    Status       TEXT NOT NULL DEFAULT '0', -- '1' once it has been used
    Requestnum   TEXT,
    RefNum       TEXT,
    UserID       TEXT
);
CREATE INDEX tbLabInstrumentDLHemaResult_BySample
    ON tbLabInstrumentDLHemaResult (codeIndexKey(SampleNum), codeIndexKey(Instrumentid));
CREATE INDEX tbLabInstrumentDLHemaResult_ByDate ON tbLabInstrumentDLHemaResult (ResultDate);

-- The items of each request with their normal values: those of a panel, or else the exam itself. A set of
-- normal values fits a patient of its sex in any spelling.
CREATE VIEW vwNormalValueItem AS
SELECT m.RequestNum, i.Position, v.Code, v.Exam, n.sNValue, n.sUnit, n.sMin, n.sMax, n.CNValue, n.CUnit, n.CMin,
       n.CMax, n.Factor, v.FormType, c.Formula, c.Operator
FROM tbLabMaster m
JOIN tbPatient p ON sameCode(p.HospNum, m.HospNum)
LEFT JOIN tbCoLabExamItem i ON sameCode(i.ExamCode, m.ItemID)
JOIN tbCoLabValues v ON sameCode(v.Code, coalesce(i.ItemCode, m.ItemID)) AND v.FormType <> 'P'
LEFT JOIN tbCoLabCalculation c ON sameCode(c.Code, v.Code)
LEFT JOIN tbCoLabNormalValue n ON sameCode(n.Code, v.Code) AND n.Position =
    (SELECT min(Position) FROM tbCoLabNormalValue
     WHERE sameCode(Code, v.Code) AND coalesce(Sex, p.Sex) = p.Sex COLLATE server);
