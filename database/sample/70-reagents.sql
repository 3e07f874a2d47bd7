-- Invented reagents: one for the hepatitis B antigen, a choice of two for hepatitis C, one for the blood count.

INSERT INTO TbCoLabReagents VALUES
    ('R10', 'Immunoassay analyser', 'LAB1'),
    ('R11', 'Manual ELISA', 'LAB1'),
    ('R20', 'Hematology analyser', 'LAB2');

INSERT INTO tbCoLabExamReagent (ExamCode, ReagentCode) VALUES
    ('HBSAG', 'R10'), ('AHCV', 'R10'), ('AHCV', 'R11'), ('CBC', 'R20');

UPDATE tbCoLabValues SET WithReagent = 1 WHERE Code IN (SELECT ExamCode FROM tbCoLabExamReagent);

INSERT INTO tbCoLabReagentItem VALUES
    ('R10', 'I101', 'Reaction cuvette', 'piece', 1, 12, 'Eastwick Diagnostics', '0'),
    ('R10', 'I102', 'Wash buffer', 'mL', 2.5, 1.1, 'Eastwick Diagnostics', '0.5'),
    ('R11', 'I111', 'Coated well', 'piece', 1, 30, 'Alder Medical Supply', '0'),
    ('R20', 'I201', 'Diluent', 'mL', 20, 0.15, 'Alder Medical Supply', '2');
