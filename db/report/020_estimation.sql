-- The consolidated estimate of every project, rebuilt by each consolidation.
CREATE TABLE IF NOT EXISTS Report_EstimationData (
    fqvzv_prjid TEXT COLLATE NOCASE,
    fqvzv_prjname TEXT COLLATE NOCASE,
    fqvzv_tech TEXT COLLATE NOCASE,
    fqv_zv_equi_fp REAL,
    fqvzv_size REAL,
    fqvzv_pd REAL
);
