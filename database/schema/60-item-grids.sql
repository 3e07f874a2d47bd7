-- The cut-off, short-form, Widal, common-codes and specific-format exams.

-- How an item starts out in its grid. An exam that lists no items is its own only item.
CREATE TABLE tbCoLabGridItem (
    Code         TEXT PRIMARY KEY,
    Unit         TEXT,
    DefaultValue TEXT,
    LowLimit     NUMERIC,
    HighLimit    NUMERIC,
    GridNumber   INTEGER -- specific format only: 2 is the page "Result Column 1", and 1 the other
) WITHOUT ROWID;
CREATE INDEX tbCoLabGridItem_ByCode ON tbCoLabGridItem (codeIndexKey(Code));

CREATE TABLE tbLabResultCutOff (
    RequestNum   TEXT NOT NULL REFERENCES tbLabMaster,
    ItemID       TEXT NOT NULL,
    Position     INTEGER NOT NULL,
    ExamName     TEXT,
    PatientValue TEXT,
    RateNote     TEXT, -- or the normal values
    CutOff       TEXT, -- or the index value, or the item's method
    ProfNum      TEXT,
    PRIMARY KEY (RequestNum, ItemID)
) WITHOUT ROWID;

CREATE TABLE tbLabResultIndividual (
    RequestNum   TEXT NOT NULL REFERENCES tbLabMaster,
    ItemID       TEXT NOT NULL,
    Line         INTEGER NOT NULL, -- tells a specific format's lines apart, which share one code; else 0
    Position     INTEGER,
    GridNumber   INTEGER,
    Label        TEXT,
    ResultNumber TEXT, -- NULL unless the result was sent as a number
    ResultText   TEXT,
    Unit         TEXT,
    LowLimit     NUMERIC,
    HighLimit    NUMERIC,
    Remarks      TEXT,
    PRIMARY KEY (RequestNum, ItemID, Line)
) WITHOUT ROWID;

-- One column for each antigen and dilution.
CREATE TABLE tbLabResultWidal (
    RequestNum TEXT PRIMARY KEY REFERENCES tbLabMaster,
    TyphoidO20 TEXT, TyphoidO40 TEXT, TyphoidO80 TEXT, TyphoidO160 TEXT, TyphoidO320 TEXT,
    TyphoidH20 TEXT, TyphoidH40 TEXT, TyphoidH80 TEXT, TyphoidH160 TEXT, TyphoidH320 TEXT,
    ParaASomatic20 TEXT, ParaASomatic40 TEXT, ParaASomatic80 TEXT, ParaASomatic160 TEXT, ParaASomatic320 TEXT,
    ParaAFlagellar20 TEXT, ParaAFlagellar40 TEXT, ParaAFlagellar80 TEXT, ParaAFlagellar160 TEXT, ParaAFlagellar320 TEXT,
    ParaBSomatic20 TEXT, ParaBSomatic40 TEXT, ParaBSomatic80 TEXT, ParaBSomatic160 TEXT, ParaBSomatic320 TEXT,
    ParaBFlagellar20 TEXT, ParaBFlagellar40 TEXT, ParaBFlagellar80 TEXT, ParaBFlagellar160 TEXT, ParaBFlagellar320 TEXT
);

-- The requests that share a grid with a request, itself among them: single exams of one order, section and
-- format. A save gives them all one header, so only those whose headers agree, or that have none yet, share.
-- Times agree as times: "08:15:00" and "08:15:00.000" are one moment. A text that reads as no time agrees only
-- with itself.
CREATE VIEW vwGridRequest AS
SELECT own.RequestNum, other.RequestNum AS MemberNum, other.ItemID
FROM tbLabMaster own
JOIN tbCoLabValues ownExam ON sameCode(ownExam.Code, own.ItemID)
JOIN tbLabMaster other ON sameCode(other.IDNum, own.IDNum) AND sameCode(other.RefNum, own.RefNum)
                      AND sameCode(other.HospNum, own.HospNum) AND sameCode(other.SectionID, own.SectionID)
JOIN tbCoLabValues otherExam ON sameCode(otherExam.Code, other.ItemID)
LEFT JOIN tbLabResult a ON a.RequestNum = own.RequestNum
LEFT JOIN tbLabResult b ON b.RequestNum = other.RequestNum
WHERE other.RequestNum = own.RequestNum
   OR (ownExam.FormType NOT IN ('P', '4') AND other.RequestStatus COLLATE server NOT IN ('C', 'R')
       AND (otherExam.FormType, otherExam.ValueType) = (ownExam.FormType, ownExam.ValueType)
       AND (a.AccessionNum, coalesce(julianday(a.SampleSubmitted), a.SampleSubmitted),
            coalesce(julianday(a.LRATime), a.LRATime), coalesce(julianday(a.DateFinished), a.DateFinished),
            a.Method, a.Remarks)
        IS (b.AccessionNum, coalesce(julianday(b.SampleSubmitted), b.SampleSubmitted),
            coalesce(julianday(b.LRATime), b.LRATime), coalesce(julianday(b.DateFinished), b.DateFinished),
            b.Method, b.Remarks));

-- The items of those requests.
CREATE VIEW vwGridItem AS
SELECT g.RequestNum, g.MemberNum, listed.Position, v.Exam, item.*
FROM vwGridRequest g
LEFT JOIN tbCoLabExamItem listed ON sameCode(listed.ExamCode, g.ItemID)
JOIN tbCoLabGridItem item ON sameCode(item.Code, coalesce(listed.ItemCode, g.ItemID))
JOIN tbCoLabValues v ON sameCode(v.Code, item.Code);

-- The last batch number given out.
CREATE TABLE tbLabSlip (BatchNum INTEGER NOT NULL);
INSERT INTO tbLabSlip VALUES (0);
