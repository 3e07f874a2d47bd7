-- Culture and sensitivity.

CREATE TABLE tbCoAntibiotic (
    Code        TEXT PRIMARY KEY,
    Description TEXT NOT NULL COLLATE NOCASE,
    Status      TEXT NOT NULL DEFAULT 'A' -- 'A' is active
);
CREATE INDEX tbCoAntibiotic_ByCode ON tbCoAntibiotic (codeIndexKey(Code));

CREATE TABLE tbLabResultCulture (
    RequestNum      TEXT PRIMARY KEY REFERENCES tbLabResult,
    Specimen        TEXT,
    Organism        TEXT, -- what grew, in words
    InoculationDate TEXT,
    Additional      TEXT,
    Microscopy      TEXT,
    Org1            TEXT,
    Org2            TEXT,
    Org3            TEXT,
    Org4            TEXT
);

-- The codes are saved before their result, so they hang on the request.
CREATE TABLE tbLabResultCSCodes (
    RequestNum TEXT NOT NULL REFERENCES tbLabMaster,
    Code       TEXT NOT NULL,
    Organism   INTEGER NOT NULL CHECK (Organism BETWEEN 1 AND 4),
    Result     TEXT NOT NULL, -- S, I or R; with an asterisk it is not to be released
    Zone       TEXT,
    PRIMARY KEY (RequestNum, Code, Organism)
) WITHOUT ROWID;

-- A culture is final once it has been verified.
CREATE VIEW tbLabResultCS AS
SELECT c.*, iif(l.VerifiedBy IS NULL, 'N', 'Y') AS FinalResult
FROM tbLabResultCulture c
LEFT JOIN tbLabLogbook l USING (RequestNum);
