-- The time-sheet reports read one project's (or one employee's) entries over
-- a date range, the project picked by its name.
CREATE INDEX timesheets_project_day ON timesheets (ts_prjid, ts_fordate);
CREATE INDEX project_name ON project (fqv_zv_project_name);
