-- Reagents, what they consume, and the inventory's stock card.

-- A reagent system. The windows also call it a machine.
CREATE TABLE TbCoLabReagents (
    ReagentCode TEXT PRIMARY KEY,
    Reagent     TEXT UNIQUE,
    LocationID  TEXT NOT NULL -- where its stock is kept
);
CREATE INDEX TbCoLabReagents_ByCode ON TbCoLabReagents (codeIndexKey(ReagentCode));

CREATE TABLE tbCoLabExamReagent (
    ExamCode    TEXT NOT NULL,
    ReagentCode TEXT NOT NULL,
    Quantity    REAL NOT NULL DEFAULT 1,
    PRIMARY KEY (ExamCode, ReagentCode)
) WITHOUT ROWID;
CREATE INDEX tbCoLabExamReagent_ByExam ON tbCoLabExamReagent (codeIndexKey(ExamCode));

-- The stock items that one test on a reagent system uses up.
CREATE TABLE tbCoLabReagentItem (
    MachineCode  TEXT NOT NULL,
    ItemCode     TEXT NOT NULL,
    ItemName     TEXT,
    Unit         TEXT,
    Quantity     REAL,
    Price        REAL,
    SupplierName TEXT,
    Wastage      TEXT,
    PRIMARY KEY (MachineCode, ItemCode)
) WITHOUT ROWID;
CREATE INDEX tbCoLabReagentItem_ByMachine ON tbCoLabReagentItem (codeIndexKey(MachineCode));

CREATE TABLE tbStockCard (
    Line         INTEGER PRIMARY KEY,
    Account      TEXT NOT NULL, -- 'M' and the reagent's code
    Document     TEXT NOT NULL, -- 'L' and the request number
    RefNum       TEXT NOT NULL,
    ItemCode     TEXT NOT NULL,
    PostedOn     TEXT NOT NULL,
    Quantity     REAL NOT NULL,
    Amount       REAL NOT NULL,
    EmployeeCode TEXT,
    LocationID   TEXT
);
CREATE INDEX tbStockCard_ByDocument ON tbStockCard (codeIndexKey(RefNum), Document);
