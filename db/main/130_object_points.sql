-- Object Points: the counted objects of a project and its summary row.

-- An object is told apart by project, type, module and name; the entry window
-- keeps that combination unique. The reuse percentage belongs to the project
-- and is repeated on each of its rows.
CREATE TABLE IF NOT EXISTS tqvzv_obj (
    fqv_zv_Prj_id TEXT COLLATE NOCASE,
    fqv_zv_obj_module TEXT COLLATE NOCASE,
    fqv_zv_obj_Name TEXT COLLATE NOCASE,
    fqv_zv_obj_type TEXT COLLATE NOCASE,
    fqv_zv_complexity TEXT COLLATE NOCASE,
    fqv_zv_reuse REAL
);
CREATE INDEX IF NOT EXISTS tqvzv_obj_project ON tqvzv_obj (fqv_zv_Prj_id);

-- One row per project: counts, object points, reuse, productivity and effort
-- (EffortPerMonth is the total effort in the unit of the productivity).
CREATE TABLE IF NOT EXISTS Report_ObjectPoints (
    projectid TEXT COLLATE NOCASE,
    ScreenLow INTEGER,
    ScreenMedium INTEGER,
    ScreenHigh INTEGER,
    ReportLow INTEGER,
    ReportMedium INTEGER,
    ReportHigh INTEGER,
    CompHigh INTEGER,
    ScreenObjectPoints REAL,
    ReportObjectPoints REAL,
    CompObjectPoints REAL,
    TotalObjectPoints REAL,
    reuse REAL,
    NewObjectPoints REAL,
    Product REAL,
    EffortPerMonth REAL
);
