-- Planned against actual effort per phase, one row per project. The estimate
-- copy adds the row; the reports-and-graphs window fills the phase columns,
-- which its effort report reads by position, so their order matters.
CREATE TABLE IF NOT EXISTS tqvhv_rp_effcmp (
    fqvhv_prjid TEXT COLLATE NOCASE,
    fqvhv_ph_con REAL,
    fqvhv_ph_des REAL,
    fqvhv_ph_doc REAL,
    fqvhv_ph_ing REAL,
    fqvhv_ph_int REAL,
    fqvhv_ph_pjc REAL,
    fqvhv_ph_pji REAL,
    fqvhv_ph_pjp REAL,
    fqvhv_ph_rea REAL,
    fqvhv_ph_rev REAL,
    fqvhv_ph_srs REAL,
    fqvhv_ph_sys REAL,
    fqvhv_ph_tep REAL,
    fqvhv_ph_tra REAL,
    fqvhv_ph_uni REAL,
    fqvhv_ph_use REAL,
    fqvhv_ph_pjd REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS tqvhv_rp_effcmp_project ON tqvhv_rp_effcmp (fqvhv_prjid);
