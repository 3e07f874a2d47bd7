-- Clinical microscopy: urine, stool, body fluids and semen.

-- What the value-list boxes offer. The value at position 0 is the usual finding.
CREATE TABLE tbCoLabValueList (
    List     TEXT NOT NULL, -- 'Urinalysis' or 'Fecalysis'
    Category INTEGER NOT NULL,
    Position INTEGER NOT NULL,
    Value    TEXT NOT NULL,
    PRIMARY KEY (List, Category, Position)
) WITHOUT ROWID;
CREATE INDEX tbCoLabValueList_ByList ON tbCoLabValueList (codeIndexKey(List), Category, Position);

CREATE TABLE tbLabResultUrinalysis (
    RequestNum          TEXT PRIMARY KEY REFERENCES tbLabResult,
    Color               TEXT,
    Transparency        TEXT,
    Reaction            TEXT,
    SpecificGravity     TEXT,
    Sugar               TEXT,
    Albumin             TEXT,
    WBC                 TEXT,
    RBC                 TEXT,
    EpithelialCells     TEXT,
    MucusThreads        TEXT,
    Bacteria            TEXT,
    AmorphousUrates     TEXT,
    AmorphousPhosphates TEXT,
    YeastCells          TEXT,
    Others              TEXT,
    Crystals            TEXT,
    Casts               TEXT
);

CREATE TABLE tbLabResultFecalysis (
    RequestNum  TEXT PRIMARY KEY REFERENCES tbLabResult,
    Color       TEXT,
    GrossBlood  TEXT,
    Urobilin    TEXT,
    Mucus       TEXT,
    OccultBlood TEXT,
    Bilirubin   TEXT,
    ParasiteA   TEXT,
    ParasiteB   TEXT,
    ParasiteC   TEXT,
    Amoeba      TEXT,
    Consistency TEXT
);

CREATE TABLE tbLabResultStool (
    RequestNum  TEXT PRIMARY KEY REFERENCES tbLabResult,
    Color       TEXT,
    Consistency TEXT,
    OccultBlood TEXT,
    pH          TEXT,
    ResultText  TEXT
);

CREATE TABLE tbLabResultBodyFluid (
    RequestNum         TEXT PRIMARY KEY REFERENCES tbLabResult,
    Color              TEXT,
    Transparency       TEXT,
    Volume             TEXT,
    pH                 TEXT,
    SpecificGravity    TEXT,
    ClotFormation      TEXT,
    FibrinClot         TEXT,
    MucinClot          TEXT,
    Viscosity          TEXT,
    WBCCount           TEXT,
    DifferentialCount  TEXT,
    RBCCount           TEXT,
    QuantitativeMethod TEXT,
    Glucose            TEXT,
    TotalProtein       TEXT,
    LDH                TEXT,
    Cytology           TEXT,
    CellBlock          TEXT,
    GramStain          TEXT,
    AFB                TEXT,
    KOHStain           TEXT,
    DifferentialText   TEXT,
    NotCrenated        TEXT,
    Crenated           TEXT
);

CREATE TABLE tbLabResultSpermCount (
    RequestNum     TEXT PRIMARY KEY REFERENCES tbLabResult,
    Color          TEXT,
    Odor           TEXT,
    Viscosity      TEXT,
    Volume         TEXT,
    Motility       TEXT,
    TotalCellCount TEXT,
    NormalCells    TEXT,
    DeadCells      TEXT,
    DoubleHead     TEXT,
    PinHead        TEXT,
    LongTailed     TEXT,
    AmorphousForms TEXT
);

CREATE TABLE tbLabResultSemenAnalysis (
    RequestNum       TEXT PRIMARY KEY REFERENCES tbLabResult,
    Color            TEXT,
    Volume           TEXT,
    pH               TEXT,
    Viscosity        TEXT,
    LiquefactionTime TEXT,
    Motile           TEXT,
    NonMotile        TEXT,
    Grade            TEXT,
    NormalForms      TEXT,
    AbnormalForms    TEXT,
    SpermCount       TEXT,
    AbnormalText     TEXT
);
