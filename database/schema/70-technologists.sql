-- The medical technologists, whom the remarks dialog looks up by name.
CREATE TABLE tbCoMedTech (
    MedTechID  TEXT PRIMARY KEY,
    LastName   TEXT NOT NULL,
    FirstName  TEXT NOT NULL,
    MiddleName TEXT
);
