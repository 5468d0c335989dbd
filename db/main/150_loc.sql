-- Lines-of-code estimate: one row per component, identified by project,
-- module name and component name.
CREATE TABLE IF NOT EXISTS tqvzv_loc (
    projid TEXT COLLATE NOCASE,
    fqv_zv_mod_name TEXT COLLATE NOCASE,
    fqv_zv_cmp_name TEXT COLLATE NOCASE,
    fqv_zv_cmp_type TEXT COLLATE NOCASE,
    fqv_min_loc REAL,
    fqv_zv_lk_loc REAL,
    fqv_zv_max_loc REAL,
    fqv_zv_exp_loc REAL
);
CREATE INDEX IF NOT EXISTS tqvzv_loc_component ON tqvzv_loc (projid, fqv_zv_mod_name, fqv_zv_cmp_name);
