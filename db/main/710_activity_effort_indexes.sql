-- The effort on a stage of a defect or change request is what the stage's
-- member booked on the item's module of its project within the stage's
-- actual dates; the hours ride along so the index alone answers.
CREATE INDEX timesheets_project_emp_module_day
    ON timesheets (ts_prjid, ts_empid, ts_module, ts_fordate, ts_totaltime);
-- Hours on one phase per project, from the index alone.
CREATE INDEX timesheets_phase_project_hours ON timesheets (ts_description, ts_prjid, ts_totaltime);
