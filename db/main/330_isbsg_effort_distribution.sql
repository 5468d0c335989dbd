-- The ISBSG benchmark of a project (one row per project) and the plan of
-- person-days per phase (one row per phase of a project).

CREATE TABLE IF NOT EXISTS tqvzv_isbsg (
    fqv_zv_project_id TEXT COLLATE NOCASE NOT NULL,
    fqv_zv_project_name TEXT COLLATE NOCASE,
    fqv_zv_fp TEXT,
    fqv_zv_team REAL,
    fqv_zv_gen TEXT,
    fqv_zv_mf TEXT,
    fqv_zv_mr TEXT,
    fqv_zv_dt TEXT,
    fqv_zv_tgl TEXT,
    fqv_zv_fgl TEXT,
    fqv_zv_en TEXT,
    fqv_zv_nd TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS tqvzv_isbsg_project ON tqvzv_isbsg (fqv_zv_project_id);

-- tqvyv_act_pd is filled by the metric windows from the recorded time.
CREATE TABLE IF NOT EXISTS tqvorv_eff_dist (
    tqvyv_projid TEXT COLLATE NOCASE,
    tqvyv_phase TEXT COLLATE NOCASE,
    tqvyv_pd REAL,
    tqvyv_act_pd REAL
);
CREATE INDEX IF NOT EXISTS tqvorv_eff_dist_project_phase ON tqvorv_eff_dist (tqvyv_projid, tqvyv_phase);
