-- Task-based (three-point) estimation: one row per project, phase and task,
-- and the per-project report row that spreads the averages over the
-- seventeen standard phases.

CREATE TABLE IF NOT EXISTS tqvzv_task_values (
    fqv_zv_project_id TEXT COLLATE NOCASE,
    fqv_zv_task_module TEXT COLLATE NOCASE,
    fqv_zv_phase_name TEXT COLLATE NOCASE,
    fqv_zv_task_name TEXT COLLATE NOCASE,
    fqv_zv_optimistic REAL,
    fqv_zv_mostlikely REAL,
    fqv_zv_pessimistic REAL,
    fqv_zv_average REAL
);
CREATE INDEX IF NOT EXISTS tqvzv_task_values_project ON tqvzv_task_values (fqv_zv_project_id);

CREATE TABLE IF NOT EXISTS Report_TaskEstimator (
    Project_Id TEXT COLLATE NOCASE,
    EPI REAL,
    ERA REAL,
    ESRS REAL,
    EDesg REAL,
    EPP REAL,
    EConst REAL,
    ETP REAL,
    EUT REAL,
    EInteg REAL,
    EIT REAL,
    ETraining REAL,
    EReview REAL,
    est REAL,
    EPC REAL,
    EDoc REAL,
    EUAccep REAL,
    EPD REAL
);
