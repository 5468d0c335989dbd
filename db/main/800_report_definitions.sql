-- The time-sheet reports read one project's entries over a date range.
CREATE INDEX timesheets_project_day ON timesheets (ts_prjid, ts_fordate);
