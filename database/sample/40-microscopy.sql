-- The value lists. The body-fluid window shares its categories with the urinalysis, and the stool window with
-- the fecalysis, so a list that serves two different findings holds the values of both.

WITH list (List, Category, Choices) AS (VALUES
    -- Color; transparency
    ('Urinalysis', 0, '["Yellow", "Light Yellow", "Dark Yellow", "Straw", "Amber", "Red", "Colorless"]'),
    ('Urinalysis', 1, '["Clear", "Slightly Hazy", "Hazy", "Cloudy", "Turbid"]'),
    -- Reaction, or a fluid's volume; specific gravity, or a fluid's pH; sugar, albumin, or a fluid's gravity
    ('Urinalysis', 2, '["6.0", "5.0", "6.5", "7.0", "8.0", "1 mL", "2 mL", "5 mL", "10 mL"]'),
    ('Urinalysis', 3, '["1.015", "1.005", "1.010", "1.020", "1.025", "1.030", "7.0", "7.4", "8.0"]'),
    ('Urinalysis', 4, '["Negative", "Trace", "1+", "2+", "3+", "4+", "1.005", "1.010", "1.020"]'),
    -- Amounts, or a clot; cells per field, or a fibrin clot
    ('Urinalysis', 5, '["None", "Rare", "Few", "Moderate", "Many", "Present"]'),
    ('Urinalysis', 6, '["0-1", "0-2", "1-2", "2-5", "5-10", "10-20", "Too numerous to count", "None", "Present"]'),
    -- Body fluids only: mucin clot, viscosity, WBC, differential, RBC, method, glucose, all the rest
    ('Urinalysis', 7, '["Good", "Fair", "Poor"]'),
    ('Urinalysis', 8, '["High", "Moderate", "Low"]'),
    ('Urinalysis', 9, '["<200 /uL", "200-2000 /uL", ">2000 /uL"]'),
    ('Urinalysis', 10, '["Mostly mononuclear", "Mostly neutrophils", "Mixed", "Too few cells"]'),
    ('Urinalysis', 11, '["None seen", "<2000 /uL", ">2000 /uL"]'),
    ('Urinalysis', 12, '["Photometric", "Dry chemistry"]'),
    ('Urinalysis', 13, '["Normal", "Decreased", "Increased"]'),
    ('Urinalysis', 14, '["Negative", "Positive", "Normal", "Increased", "No growth", "To follow", "Not requested"]'),

    -- Color; gross blood, or a stool's consistency; urobilin; mucus, or a stool's pH; occult blood; bilirubin
    ('Fecalysis', 0, '["Brown", "Light Brown", "Dark Brown", "Yellow", "Green", "Black", "Red"]'),
    ('Fecalysis', 1, '["Negative", "Positive", "Hard", "Formed", "Soft", "Watery"]'),
    ('Fecalysis', 2, '["Negative", "Positive"]'),
    ('Fecalysis', 3, '["None", "Few", "Moderate", "Many", "6.0", "6.5", "7.0", "7.5"]'),
    ('Fecalysis', 4, '["Negative", "Positive"]'),
    ('Fecalysis', 5, '["Negative", "Positive"]'),
    -- The three lines of ova or parasites; amoeba; consistency, or a stool's occult blood
    ('Fecalysis', 6, '["None seen", "Ascaris lumbricoides ova", "Trichuris trichiura ova", "Hookworm ova"]'),
    ('Fecalysis', 7, '["None seen", "Ascaris lumbricoides ova", "Trichuris trichiura ova", "Hookworm ova"]'),
    ('Fecalysis', 8, '["None seen", "Ascaris lumbricoides ova", "Trichuris trichiura ova", "Hookworm ova"]'),
    ('Fecalysis', 9, '["None seen", "Entamoeba histolytica cyst", "Entamoeba coli cyst"]'),
    ('Fecalysis', 10, '["Formed", "Hard", "Soft", "Watery", "Negative", "Positive"]'))
INSERT INTO tbCoLabValueList
SELECT List, Category, choice.key, choice.value FROM list, json_each(Choices) choice;
