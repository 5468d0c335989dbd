-- Daily time entries: the system's only record of actual effort.
-- ts_slno is never reused, so a rewritten day gets new numbers.
CREATE TABLE timesheets (
    ts_slno INTEGER PRIMARY KEY AUTOINCREMENT,
    ts_empid INTEGER,
    ts_prjid TEXT COLLATE NOCASE,
    ts_fordate TEXT,
    ts_module TEXT COLLATE NOCASE,
    ts_component TEXT COLLATE NOCASE,
    ts_description TEXT COLLATE NOCASE,
    ts_task TEXT COLLATE NOCASE,
    ts_timefrom TEXT,
    ts_timeto TEXT,
    ts_totaltime REAL,
    ts_userid TEXT COLLATE NOCASE
);

-- The time sheet reads one employee's day; the metrics and reports read the
-- hours per project and phase, per work element and per date.
CREATE INDEX timesheets_emp_day ON timesheets (ts_empid, ts_fordate);
CREATE INDEX timesheets_project_phase ON timesheets (ts_prjid, ts_description);
CREATE INDEX timesheets_project_element ON timesheets (ts_prjid, ts_module, ts_component);
CREATE INDEX timesheets_day ON timesheets (ts_fordate);
