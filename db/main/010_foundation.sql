-- Foundation and administration tables of the main database.
-- Text compares without regard to case, as users expect of names and ids.

CREATE TABLE IF NOT EXISTS EmpGrps (
    Emp_grp_name TEXT COLLATE NOCASE NOT NULL
);
INSERT INTO EmpGrps (Emp_grp_name)
SELECT g FROM (SELECT 1 AS o, 'Administrator' AS g UNION ALL SELECT 2, 'Senior Management'
               UNION ALL SELECT 3, 'Project Leader' UNION ALL SELECT 4, 'Project Manager'
               UNION ALL SELECT 5, 'Group Leader' UNION ALL SELECT 6, 'Team Member')
WHERE NOT EXISTS (SELECT 1 FROM EmpGrps) ORDER BY o;

-- Rows are never removed, so a new employee's number is the highest plus 1.
CREATE TABLE IF NOT EXISTS emptable (
    empid INTEGER PRIMARY KEY,
    ename TEXT COLLATE NOCASE,
    userid TEXT COLLATE NOCASE,
    password TEXT,              -- Argon2id hash, never the password itself
    empgroup TEXT COLLATE NOCASE,
    designation TEXT COLLATE NOCASE,
    location TEXT COLLATE NOCASE,
    status TEXT COLLATE NOCASE,
    cname TEXT COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS project (
    fqv_zv_project_id TEXT COLLATE NOCASE NOT NULL,
    fqv_zv_project_name TEXT COLLATE NOCASE,
    fqv_zv_project_type TEXT COLLATE NOCASE,
    fqv_zv_project_incharge TEXT COLLATE NOCASE,
    fqv_zv_project_start_date TEXT,
    fqv_zv_project_end_date TEXT,
    fqv_hv_gl TEXT COLLATE NOCASE,
    fqv_hv_pm TEXT COLLATE NOCASE,
    fqv_hv_est_tech TEXT COLLATE NOCASE,
    fqv_zv_estime REAL,
    fqv_zv_est_size REAL,
    fqv_zv_productivity REAL,
    fqv_zv_prod_type TEXT COLLATE NOCASE,
    fqv_zv_equi_fp REAL,
    fqv_zv_perdays_fp REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS project_id ON project (fqv_zv_project_id);

CREATE TABLE IF NOT EXISTS allocation (
    fqv_zv_project_id TEXT COLLATE NOCASE,
    fqv_zv_empid INTEGER,
    fqv_zv_allocated_by INTEGER,
    fqv_zv_allocated_date TEXT,
    fqv_zv_de_allocated_date TEXT
);

CREATE TABLE IF NOT EXISTS lock (
    ldate TEXT
);

CREATE TABLE IF NOT EXISTS tqvzv_task_master (
    fqv_zv_prjtype TEXT COLLATE NOCASE,
    fqv_zv_phase TEXT COLLATE NOCASE,
    fqv_zv_task TEXT COLLATE NOCASE
);

-- The standard development project type and its seventeen phases, in the
-- order a project runs through them.
INSERT INTO tqvzv_task_master (fqv_zv_prjtype, fqv_zv_phase, fqv_zv_task)
SELECT 'SDP', p, t FROM (
              SELECT 1 AS o, 'Project Intiation' AS p, 'Conduct Phase Kickoff Meeting' AS t
    UNION ALL SELECT 2, 'Project Intiation', 'Identify Stakeholders'
    UNION ALL SELECT 3, 'Project Planning', 'Conduct Phase Kickoff Meeting'
    UNION ALL SELECT 4, 'Project Planning', 'Prepare Project Plan'
    UNION ALL SELECT 5, 'Requirment Analysis', 'Conduct Phase Kickoff Meeting'
    UNION ALL SELECT 6, 'Requirment Analysis', 'Gather Requirements'
    UNION ALL SELECT 7, 'SRS Preparation', 'Prepare SRS Document'
    UNION ALL SELECT 8, 'SRS Preparation', 'Review SRS with Customer'
    UNION ALL SELECT 9, 'Design', 'Prepare High Level Design'
    UNION ALL SELECT 10, 'Design', 'Prepare Detailed Design'
    UNION ALL SELECT 11, 'Test Planning', 'Prepare Test Plan'
    UNION ALL SELECT 12, 'Test Planning', 'Write Test Cases'
    UNION ALL SELECT 13, 'Construction', 'Code Modules'
    UNION ALL SELECT 14, 'Construction', 'Build and Integrate Daily'
    UNION ALL SELECT 15, 'Review', 'Review Code'
    UNION ALL SELECT 16, 'Review', 'Record Review Findings'
    UNION ALL SELECT 17, 'Unit Testing', 'Execute Unit Tests'
    UNION ALL SELECT 18, 'Unit Testing', 'Fix Unit Test Defects'
    UNION ALL SELECT 19, 'Integration', 'Integrate Modules'
    UNION ALL SELECT 20, 'Integration Testing', 'Execute Integration Tests'
    UNION ALL SELECT 21, 'System Testing', 'Execute System Tests'
    UNION ALL SELECT 22, 'System Testing', 'Regression Testing'
    UNION ALL SELECT 23, 'User Acceptance', 'Support Acceptance Testing'
    UNION ALL SELECT 24, 'Documentation', 'Write User Manual'
    UNION ALL SELECT 25, 'Training', 'Train End Users'
    UNION ALL SELECT 26, 'Project Closure', 'Conduct Closure Meeting'
    UNION ALL SELECT 27, 'Project Closure', 'Archive Project Records'
    UNION ALL SELECT 28, 'Post Delivery', 'Provide Warranty Support'
)
WHERE NOT EXISTS (SELECT 1 FROM tqvzv_task_master) ORDER BY o;

CREATE TABLE IF NOT EXISTS tqvzv_companydetails (
    fqv_zv_companyname TEXT,
    fqv_zv_address TEXT
);
