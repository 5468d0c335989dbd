-- The kinds of productivity report the reports-and-graphs window offers.
CREATE TABLE tqvzv_report_tech (
    fqv_tch_name TEXT COLLATE NOCASE NOT NULL
);
INSERT INTO tqvzv_report_tech (fqv_tch_name) VALUES
    ('Overall Productivity'), ('Attribute Productivity'), ('Phase Productivity'),
    ('Task Productivity'), ('Person Productivity'), ('Employee Overloading');

-- Every role of a work element held by an employee, rebuilt by the employee
-- overloading report.
CREATE TABLE tqvzv_report_master (
    fqv_rep_prj_id TEXT COLLATE NOCASE,
    fqv_rep_emp_id INTEGER,
    fqv_rep_module TEXT COLLATE NOCASE,
    fqv_rep_component TEXT COLLATE NOCASE,
    fqv_rep_start_date TEXT,
    fqv_rep_end_date TEXT,
    fqv_rep_allocation TEXT
);

-- One project's hours per module beside the module's estimate, rebuilt by
-- the effort-spent summary.
CREATE TABLE tqvzv_est_summary_report (
    fqvzv_Tot_Time REAL,
    fqvzv_Project_Name TEXT COLLATE NOCASE,
    fqvzv_Module_Name TEXT COLLATE NOCASE,
    fqvzv_Est_Time REAL,
    fqvzv_Variance REAL
);

-- The productivity reports find elements by phase and by task, and projects
-- by their manager.
CREATE INDEX pro_component_phase ON tqvzv_pro_component (fqv_wbs_com_phase);
CREATE INDEX pro_component_task ON tqvzv_pro_component (fqv_wbs_com_task);
CREATE INDEX project_hv_pm ON project (fqv_hv_pm);
