-- The effort on a stage of a defect or change request is what the stage's
-- member booked on the item's module of its project within the stage's
-- actual dates; the hours ride along so the index alone answers.
CREATE INDEX timesheets_project_emp_module_day
    ON timesheets (ts_prjid, ts_empid, ts_module, ts_fordate, ts_totaltime);
-- Hours per work element (project, module, component) for productivity,
-- read from the index alone.
CREATE INDEX timesheets_element_hours
    ON timesheets (ts_prjid, ts_module, ts_component, ts_totaltime);
-- Elements by their actual attribute.
CREATE INDEX pro_component_act_attribute ON tqvzv_pro_component (fqv_wbs_com_act_attribute);
-- Hours on one phase across projects.
CREATE INDEX timesheets_phase_hours ON timesheets (ts_description, ts_prjid, ts_totaltime);
