-- The items of the cut-off, short-form, common-codes and specific-format exams.

CREATE TEMP TABLE sampleItem AS
WITH item (ExamCode, Position, Code, Exam, Unit, DefaultValue, GridNumber) AS (VALUES
    ('TORCH', 1, 'TOXO', 'Toxoplasma IgG', '< 1.6 IU/mL', 'CMIA', NULL),
    ('TORCH', 2, 'RUBG', 'Rubella IgG', '< 5.0 IU/mL', 'CMIA', NULL),
    ('TORCH', 3, 'CMVG', 'Cytomegalovirus IgG', '< 6.0 AU/mL', 'ELISA', NULL),
    ('LYMPH', 1, 'CD4P', 'CD4 Helper T Cells', '%', NULL, NULL),
    ('LYMPH', 2, 'CD8P', 'CD8 Cytotoxic T Cells', '%', NULL, NULL),
    ('LYMPH', 3, 'CD4A', 'CD4 Absolute Count', 'cells/mm3', NULL, NULL),
    ('AFB', 1, 'AFB1', 'Spot Specimen', NULL, NULL, NULL),
    ('AFB', 2, 'AFB2', 'Early-Morning Specimen', NULL, NULL, NULL),
    ('PBS', 1, 'PBSR', 'Red Cells', NULL, NULL, NULL),
    ('PBS', 2, 'PBSW', 'White Cells', NULL, NULL, NULL),
    ('PBS', 3, 'PBSI', 'Impression', NULL, NULL, NULL),
    ('STONE', 1, 'STN1', 'Color' || char(13, 10) || 'Size' || char(13, 10), NULL, NULL, 2),
    ('STONE', 2, 'STN2', 'Weight', NULL, NULL, 2),
    ('STONE', 3, 'STN3', 'Calcium oxalate' || char(13, 10) || 'Uric acid', NULL, NULL, 1))
SELECT * FROM item;

INSERT INTO tbCoLabValues (Code, Exam, FormType, ValueType)
SELECT item.Code, item.Exam, exam.FormType, exam.ValueType
FROM sampleItem item JOIN tbCoLabValues exam ON exam.Code = item.ExamCode;

INSERT INTO tbCoLabExamItem (ExamCode, Position, ItemCode) SELECT ExamCode, Position, Code FROM sampleItem;

INSERT INTO tbCoLabGridItem (Code, Unit, DefaultValue, GridNumber)
SELECT Code, Unit, DefaultValue, GridNumber FROM sampleItem;

DROP TABLE sampleItem;

-- Exams that are their own only item.
INSERT INTO tbCoLabGridItem (Code, Unit, DefaultValue, LowLimit, HighLimit) VALUES
    ('HBSAG', 'S/CO', '1.00', NULL, NULL),
    ('AHCV', 'S/CO', NULL, NULL, NULL),
    ('DENGUE', 'index', NULL, NULL, NULL),
    ('RPR', NULL, NULL, NULL, NULL),
    ('TPHA', NULL, NULL, NULL, NULL),
    ('CRP', 'mg/L', NULL, 0.2, 5);
