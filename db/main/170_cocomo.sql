-- Intermediate COCOMO: size, mode, cost-driver ratings and effort of a project.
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
