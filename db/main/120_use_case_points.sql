-- Use Case Points: the use cases of each project, its technical and
-- environmental factor ratings, the factor titles and weights shared by all
-- projects, and each project's result.

CREATE TABLE IF NOT EXISTS tqvzv_usecase_list (
    fqv_zv_project_id TEXT COLLATE NOCASE,
    fqv_zv_use_module TEXT COLLATE NOCASE,
    fqv_zv_Usecase_Desc TEXT COLLATE NOCASE,
    fqv_zv_Usecase_Type TEXT COLLATE NOCASE,
    fqv_zv_complexity TEXT COLLATE NOCASE,
    fqv_zv_actors_simple INTEGER,
    fqv_zv_actors_average INTEGER,
    fqv_zv_actors_complex INTEGER,
    fqv_zv_productivity REAL
);
CREATE INDEX IF NOT EXISTS tqvzv_usecase_list_project ON tqvzv_usecase_list (fqv_zv_project_id);

-- Ratings 0 to 5, one row per project.
CREATE TABLE IF NOT EXISTS tqvzv_tf (
    fqv_zv_project_id TEXT COLLATE NOCASE,
    fqv_zv_distri_sys REAL,
    fqv_zv_resp_adj REAL,
    fqv_zv_eue REAL,
    fqv_zv_compl_proc REAL,
    fqv_zv_reuse_code REAL,
    fqv_zv_easy_install REAL,
    fqv_zv_easy_use REAL,
    fqv_zv_portable REAL,
    fqv_zv_easy_change REAL,
    fqv_zv_concurrent REAL,
    fqv_zv_secuirity REAL,
    fqv_zv_third_parties REAL,
    fqv_zv_spl_training REAL
);
CREATE INDEX IF NOT EXISTS tqvzv_tf_project ON tqvzv_tf (fqv_zv_project_id);

CREATE TABLE IF NOT EXISTS tqvzv_ef (
    fqv_zv_project_id TEXT COLLATE NOCASE,
    fqv_zv_rup REAL,
    fqv_zv_app_exp REAL,
    fqv_zv_ooe REAL,
    fqv_zv_lac REAL,
    fqv_zv_motivation REAL,
    fqv_zv_stable_req REAL,
    fqv_zv_ptw REAL,
    fqv_zv_dpl REAL
);
CREATE INDEX IF NOT EXISTS tqvzv_ef_project ON tqvzv_ef (fqv_zv_project_id);

-- One row: the titles and weights of the 13 technical and 8 environmental
-- factors, the same for every project.
CREATE TABLE IF NOT EXISTS tqvzv_ucwts (
    ucwts_tf1 TEXT COLLATE NOCASE,
    ucwts_tw1 REAL,
    ucwts_tf2 TEXT COLLATE NOCASE,
    ucwts_tw2 REAL,
    ucwts_tf3 TEXT COLLATE NOCASE,
    ucwts_tw3 REAL,
    ucwts_tf4 TEXT COLLATE NOCASE,
    ucwts_tw4 REAL,
    ucwts_tf5 TEXT COLLATE NOCASE,
    ucwts_tw5 REAL,
    ucwts_tf6 TEXT COLLATE NOCASE,
    ucwts_tw6 REAL,
    ucwts_tf7 TEXT COLLATE NOCASE,
    ucwts_tw7 REAL,
    ucwts_tf8 TEXT COLLATE NOCASE,
    ucwts_tw8 REAL,
    ucwts_tf9 TEXT COLLATE NOCASE,
    ucwts_tw9 REAL,
    ucwts_tf10 TEXT COLLATE NOCASE,
    ucwts_tw10 REAL,
    ucwts_tf11 TEXT COLLATE NOCASE,
    ucwts_tw11 REAL,
    ucwts_tf12 TEXT COLLATE NOCASE,
    ucwts_tw12 REAL,
    ucwts_tf13 TEXT COLLATE NOCASE,
    ucwts_tw13 REAL,
    ucwts_ef1 TEXT COLLATE NOCASE,
    ucwts_ew1 REAL,
    ucwts_ef2 TEXT COLLATE NOCASE,
    ucwts_ew2 REAL,
    ucwts_ef3 TEXT COLLATE NOCASE,
    ucwts_ew3 REAL,
    ucwts_ef4 TEXT COLLATE NOCASE,
    ucwts_ew4 REAL,
    ucwts_ef5 TEXT COLLATE NOCASE,
    ucwts_ew5 REAL,
    ucwts_ef6 TEXT COLLATE NOCASE,
    ucwts_ew6 REAL,
    ucwts_ef7 TEXT COLLATE NOCASE,
    ucwts_ew7 REAL,
    ucwts_ef8 TEXT COLLATE NOCASE,
    ucwts_ew8 REAL
);
INSERT INTO tqvzv_ucwts (
    ucwts_tf1, ucwts_tw1,
    ucwts_tf2, ucwts_tw2,
    ucwts_tf3, ucwts_tw3,
    ucwts_tf4, ucwts_tw4,
    ucwts_tf5, ucwts_tw5,
    ucwts_tf6, ucwts_tw6,
    ucwts_tf7, ucwts_tw7,
    ucwts_tf8, ucwts_tw8,
    ucwts_tf9, ucwts_tw9,
    ucwts_tf10, ucwts_tw10,
    ucwts_tf11, ucwts_tw11,
    ucwts_tf12, ucwts_tw12,
    ucwts_tf13, ucwts_tw13,
    ucwts_ef1, ucwts_ew1,
    ucwts_ef2, ucwts_ew2,
    ucwts_ef3, ucwts_ew3,
    ucwts_ef4, ucwts_ew4,
    ucwts_ef5, ucwts_ew5,
    ucwts_ef6, ucwts_ew6,
    ucwts_ef7, ucwts_ew7,
    ucwts_ef8, ucwts_ew8)
SELECT
    'Distributed System', 2,
    'Response Adjectives', 1,
    'End User Efficiency', 1,
    'Complex Processing', 1,
    'Reusable Code', 1,
    'Easy to Install', 0.5,
    'Easy To Use', 0.5,
    'Portable', 2,
    'Easy To Change', 1,
    'Concurrent', 1,
    'Security Features', 1,
    'Access for Third Parties', 1,
    'Special Training', 1,
    'Familiar With RUP', 1.5,
    'Application Experience', 0.5,
    'Object Oriented Experience', 1,
    'Lead Analyst Capability', 0.5,
    'Motivation', 1,
    'Stable Requirements', 2,
    'Part Time Workers', -1,
    'Difficult Programming Language', -1
WHERE NOT EXISTS (SELECT 1 FROM tqvzv_ucwts);

-- The result of each project's estimate, rewritten by every recount.
CREATE TABLE IF NOT EXISTS Report_UseCase (
    Project_Id TEXT COLLATE NOCASE,
    Actors_Simple INTEGER,
    Actors_Avg INTEGER,
    Actors_Complex INTEGER,
    UseCase_Simple INTEGER,
    UseCase_Avg INTEGER,
    UseCase_Complex INTEGER,
    Actors_UAW REAL,
    UseCase_UAW REAL,
    Total_UUCP REAL,
    Tech_Factors REAL,
    Envi_Factors REAL,
    AUCP REAL,
    Product REAL,
    Effort_Req REAL
);
CREATE INDEX IF NOT EXISTS Report_UseCase_project ON Report_UseCase (Project_Id);
