INSERT INTO tbCoMedTech VALUES
    ('MT07', 'Abad', 'Lorna', 'Reyes'),
    ('MT12', 'Halloran', 'Desmond', 'Cruz');
