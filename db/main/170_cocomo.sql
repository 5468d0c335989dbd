-- Intermediate COCOMO estimate: one row per project with its size, mode, the
-- rating level of each of the 15 cost drivers and the effort in person-months.
CREATE TABLE IF NOT EXISTS tqvzv_cocomo1 (
    fqv_zv_prjno TEXT COLLATE NOCASE,
    fqv_zv_loc REAL,
    fqv_zv_prj_type TEXT COLLATE NOCASE,
    fqv_zv_rsr TEXT COLLATE NOCASE,
    fqv_zv_ds TEXT COLLATE NOCASE,
    fqv_zv_pc TEXT COLLATE NOCASE,
    fqv_zv_etc TEXT COLLATE NOCASE,
    fqv_zv_msc TEXT COLLATE NOCASE,
    fqv_zv_vmv TEXT COLLATE NOCASE,
    fqv_zv_ctt TEXT COLLATE NOCASE,
    fqv_zv_ac TEXT COLLATE NOCASE,
    fqv_zv_ae TEXT COLLATE NOCASE,
    fqv_zv_prc TEXT COLLATE NOCASE,
    fqv_zv_vmc TEXT COLLATE NOCASE,
    fqv_zv_le TEXT COLLATE NOCASE,
    fqv_zv_mpp TEXT COLLATE NOCASE,
    fqv_zv_st TEXT COLLATE NOCASE,
    fqv_zv_dc TEXT COLLATE NOCASE,
    fqv_zv_effort REAL
);
CREATE INDEX IF NOT EXISTS tqvzv_cocomo1_project ON tqvzv_cocomo1 (fqv_zv_prjno);
