-- Mark II function points: logical transactions, technical complexity
-- ratings and the summary row the report prints.

-- One row per logical transaction of a project. The estimate copy copies the
-- columns after the first two by position, so their order is fixed.
CREATE TABLE IF NOT EXISTS tqvzv_fpamk2 (
    fqv_zv_proj_id TEXT COLLATE NOCASE,
    fqv_zv_trans_desc TEXT COLLATE NOCASE,
    fqv_zv_idets REAL,
    fqv_zv_odets REAL,
    fqv_zv_etr1 TEXT COLLATE NOCASE,
    fqv_zv_etr2 TEXT COLLATE NOCASE,
    fqv_zv_etr3 TEXT COLLATE NOCASE,
    fqv_zv_etr4 TEXT COLLATE NOCASE,
    fqv_zv_etr5 TEXT COLLATE NOCASE,
    fqv_zv_etr6 TEXT COLLATE NOCASE,
    fqv_zv_etr7 TEXT COLLATE NOCASE,
    fqv_zv_etr8 TEXT COLLATE NOCASE,
    fqv_zv_etr9 TEXT COLLATE NOCASE,
    fqv_zv_etr10 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS tqvzv_fpamk2_project ON tqvzv_fpamk2 (fqv_zv_proj_id);

-- The twenty technical complexity ratings (0 to 5) of a project.
CREATE TABLE IF NOT EXISTS tqvzv_tcaf (
    fqv_zv_projectid TEXT COLLATE NOCASE,
    fqv_zv_data_comm REAL,
    fqv_zv_distri_data_proc REAL,
    fqv_zv_performance REAL,
    fqv_zv_trans_rate REAL,
    fqv_zv_config REAL,
    fqv_zv_old REAL,
    fqv_zv_eue REAL,
    fqv_zv_ou REAL,
    fqv_zv_complex_proc REAL,
    fqv_zv_reuse REAL,
    fqv_zv_inst_ease REAL,
    fqv_zv_ops_ease REAL,
    fqv_zv_multi_sites REAL,
    fqv_zv_facil_chng REAL,
    fqv_zv_security REAL,
    fqv_zv_docs REAL,
    fqv_zv_usr_defs REAL,
    fqv_zv_third REAL,
    fqv_zv_trg_needs REAL,
    fqv_zv_other_apps REAL
);

-- The Mark II summary of one project; the same columns as the report
-- database's table of that name.
CREATE TABLE IF NOT EXISTS report_fpa2 (
    fqv_zv_projid TEXT COLLATE NOCASE,
    fqv_zv_etrs INTEGER,
    fqv_zv_idets INTEGER,
    fqv_zv_odets INTEGER,
    fqv_zv_prod REAL,
    fqv_zv_tcaf REAL,
    fqv_zv_fpi REAL,
    fqv_zv_pd REAL
);
