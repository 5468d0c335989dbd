-- Defect figures of the quality reports and the effort variance of the
-- schedule and effort reports of the reports-and-graphs window. Each table
-- holds the rows of its last fill.

-- Per project: its defects and those found in each testing stage, with
-- their shares of the total.
CREATE TABLE tqvzv_rp_defect (
    fqv_pro_id TEXT COLLATE NOCASE,
    fqv_tot_bugs INTEGER,
    fqv_tot_review INTEGER,
    fqv_tot_unittesting INTEGER,
    fqv_tot_integrationtesting INTEGER,
    fqv_tot_systemtesting INTEGER,
    fqv_per_review REAL,
    fqv_per_unittesting REAL,
    fqv_per_integrationtesting REAL,
    fqv_per_systemtesting REAL,
    fqv_tot_others INTEGER,
    fqv_per_others REAL
);
CREATE INDEX tqvzv_rp_defect_project ON tqvzv_rp_defect (fqv_pro_id);

-- Per project, actual attribute and size: defects and defects per 1000 units.
CREATE TABLE tqvzv_rp_coding (
    fqv_rep_prjid TEXT COLLATE NOCASE,
    fqv_rep_attribte TEXT COLLATE NOCASE,
    fqv_rep_att_size REAL,
    fqv_rep_bugs INTEGER,
    fqv_rep_loc REAL
);
CREATE INDEX tqvzv_rp_coding_project ON tqvzv_rp_coding (fqv_rep_prjid);

-- The same per employee holding a stage of the work elements.
CREATE TABLE tqvzv_rp_bug_emp (
    fqv_bug_empid INTEGER,
    fqv_bug_attribute TEXT COLLATE NOCASE,
    fqv_bug_at_size REAL,
    fqv_bug_num INTEGER,
    fqv_bug_eff REAL,
    fqv_bug_prj TEXT COLLATE NOCASE
);
CREATE INDEX tqvzv_rp_bug_emp_project ON tqvzv_rp_bug_emp (fqv_bug_prj);
CREATE INDEX tqvzv_rp_bug_emp_employee ON tqvzv_rp_bug_emp (fqv_bug_empid);

-- Effort variance per project in person-days, as the last "All Projects" or
-- project-manager report computed it.
CREATE TABLE Tqvzv_EftMtrRep_Table (
    total REAL,
    fqv_zv_project_name TEXT,
    fqv_zv_estime REAL,
    diff REAL,
    efficiency REAL,
    deviation REAL
);

-- The reports pick a manager's projects and the defects found in a stage.
CREATE INDEX project_manager ON project (fqv_hv_pm);
CREATE INDEX tqvbm_bug_stage_found ON tqvbm_bug (fqvbm_siwue, fqvbm_projectid);
CREATE INDEX tqvbm_bug_project_stage ON tqvbm_bug (fqvbm_projectid, fqvbm_siwue);
