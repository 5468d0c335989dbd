-- The Mark II summary of the project printed last, read by the sub-report
-- "fpa2_summary" of the Mark II report.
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
