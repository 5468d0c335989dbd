-- Test-point estimation: one saved estimate per project and the seed weights
-- it starts from.

-- The ten name and weight pairs are positional: pair k holds row k of the
-- window's test list, whatever test that row names.
CREATE TABLE tqvzv_tstpts (
    fqv_zv_project_id TEXT COLLATE NOCASE NOT NULL,
    fqv_zv_size REAL,
    fqv_zv_aptype TEXT,
    fqv_zv_apwt REAL,
    fqv_zv_tech TEXT,
    fqv_zv_lang TEXT,
    fqv_zv_langwt REAL,
    fqv_zv_convfactor REAL,
    fqv_zv_vaf REAL,
    fqv_zv_tstpts TEXT,
    fqv_ut_desc TEXT,
    fqv_zv_utwt REAL,
    fqv_it_desc TEXT,
    fqv_zv_itwt REAL,
    fqv_st_desc TEXT,
    fqv_zv_stwt REAL,
    fqv_at_desc TEXT,
    fqv_zv_atwt REAL,
    fqv_ldt_desc TEXT,
    fqv_zv_ldtwt REAL,
    fqv_pt_desc TEXT,
    fqv_zv_ptwt REAL,
    fqv_stt_desc TEXT,
    fqv_zv_sttwt REAL,
    fqv_eet_desc TEXT,
    fqv_zv_eetwt REAL,
    fqv_ft_desc TEXT,
    fqv_zv_ftwt REAL,
    fqv_nt_desc TEXT,
    fqv_zv_ntwt REAL,
    fqv_zv_tools INTEGER,
    fqv_zv_toolswt REAL,
    fqv_zv_productivity REAL,
    fqv_zv_effort REAL
);
CREATE UNIQUE INDEX tqvzv_tstpts_project ON tqvzv_tstpts (fqv_zv_project_id);

-- The tests offered for a project without a saved estimate, in slot order,
-- and the weight of test tools (below 1: tools cut the effort).
CREATE TABLE tqvzv_tstwts (
    fqv_zv_test TEXT COLLATE NOCASE,
    fqv_zv_tstwt REAL
);
INSERT INTO tqvzv_tstwts (fqv_zv_test, fqv_zv_tstwt) VALUES
    ('Unit Testing', 1),
    ('Integration Testing', 0.8),
    ('System Testing', 1),
    ('Acceptance Testing', 0.5),
    ('Load Testing', 0.3),
    ('Parallel Testing', 0.2),
    ('Stress Testing', 0.3),
    ('End to end testing', 0.5),
    ('Functional Testing', 0.6),
    ('Negative Testing', 0.3),
    ('Tools', 0.8);

-- Application types: how much harder the application is to test than a
-- plain business application.
CREATE TABLE tqvzv_aptypes (
    fqv_zv_aptype TEXT COLLATE NOCASE,
    fqv_zv_apwt REAL
);
INSERT INTO tqvzv_aptypes (fqv_zv_aptype, fqv_zv_apwt) VALUES
    ('Business Application', 1),
    ('Web Application', 1.1),
    ('Client/Server Application', 1.1),
    ('Mobile Application', 1.2),
    ('Data Warehouse', 1.2),
    ('Scientific / Engineering', 1.3),
    ('Real-time / Embedded System', 1.5);

-- Programming languages: the weight applies to unit testing, which works at
-- the level of the code.
CREATE TABLE tqvzv_langs (
    fqv_zv_lang TEXT COLLATE NOCASE,
    fqv_zv_langwt REAL
);
INSERT INTO tqvzv_langs (fqv_zv_lang, fqv_zv_langwt) VALUES
    ('Java', 1),
    ('C#', 1),
    ('C++', 1.15),
    ('C', 1.2),
    ('Visual Basic', 0.9),
    ('Python', 0.9),
    ('JavaScript', 1),
    ('PL/SQL', 1),
    ('COBOL', 1.3),
    ('Assembly', 1.5);
