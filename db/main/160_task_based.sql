-- Task-based estimation: one three-point estimate per task.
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
