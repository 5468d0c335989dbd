-- Holiday calendar, the phase schedule of each project and the task list
-- its detailed schedule is built from.

-- One row per non-working date (ISO text); the add keeps each date once.
CREATE TABLE IF NOT EXISTS tqvzv_holidays (
    fqv_zv_holiday TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS tqvzv_holidays_day ON tqvzv_holidays (fqv_zv_holiday);

-- One row per project: its start date, the person-days of the eight phases
-- and the people doing them.
CREATE TABLE IF NOT EXISTS schedule (
    fqv_zv_project_id TEXT COLLATE NOCASE NOT NULL,
    fqv_zv_prj_stdt TEXT,
    fqv_zv_kickoff REAL,
    fqv_zv_reqs REAL,
    fqv_zv_design REAL,
    fqv_zv_const REAL,
    fqv_zv_test REAL,
    fqv_zv_docs REAL,
    fqv_zv_trg REAL,
    fqv_zv_close REAL,
    fqv_zv_anals REAL,
    fqv_zv_pgmrs REAL,
    fqv_zv_eff_pd REAL
);
CREATE UNIQUE INDEX IF NOT EXISTS schedule_project ON schedule (fqv_zv_project_id);

-- The 54 tasks of the detailed schedule, keyed by their position. A task's position decides its role:
-- 1 kick-off, 2-28 analysts one after another, 29-50 programmers one after
-- another, 51-53 analysts side by side, 54 close-out. The percentage is the
-- task's share of the requirements phase's duration (not read for 1 and 54).
CREATE TABLE IF NOT EXISTS tqvzv_sched_master (
    fqv_zv_order INTEGER PRIMARY KEY,
    fqv_zv_task TEXT NOT NULL,
    fqv_zv_percentage REAL
);
INSERT OR IGNORE INTO tqvzv_sched_master (fqv_zv_order, fqv_zv_task, fqv_zv_percentage) VALUES
    (1, 'Project Kick Off Meeting', 0),
    (2, 'Study the Existing System', 4),
    (3, 'Identify Stakeholders and Users', 2),
    (4, 'Conduct User Interviews', 6),
    (5, 'Gather Business Requirements', 6),
    (6, 'Document Business Processes', 4),
    (7, 'Define Functional Requirements', 6),
    (8, 'Define Non-Functional Requirements', 3),
    (9, 'Define Interface Requirements', 3),
    (10, 'Identify Data Requirements', 3),
    (11, 'Prepare Use Cases', 6),
    (12, 'Prepare Prototype Screens', 5),
    (13, 'Review Prototype with Users', 3),
    (14, 'Prepare SRS Document', 6),
    (15, 'Internal Review of SRS', 2),
    (16, 'Review SRS with Customer', 3),
    (17, 'Incorporate SRS Review Comments', 2),
    (18, 'Obtain SRS Sign-Off', 1),
    (19, 'Define Acceptance Criteria', 3),
    (20, 'Prepare System Test Plan', 4),
    (21, 'Design Database Model', 5),
    (22, 'Prepare High Level Design', 6),
    (23, 'Review High Level Design', 2),
    (24, 'Prepare Traceability Matrix', 2),
    (25, 'Prepare System Test Cases', 5),
    (26, 'Review System Test Cases', 2),
    (27, 'Prepare Test Data', 3),
    (28, 'Baseline Requirements and Design', 3),
    (29, 'Prepare Detailed Design', 15),
    (30, 'Review Detailed Design', 5),
    (31, 'Set Up Development Environment', 5),
    (32, 'Prepare Coding Standards Checklist', 2),
    (33, 'Prepare Unit Test Plan', 5),
    (34, 'Code Database Objects', 15),
    (35, 'Code User Interface Screens', 30),
    (36, 'Code Business Logic', 40),
    (37, 'Code Reports', 15),
    (38, 'Code Interfaces to External Systems', 15),
    (39, 'Review Code', 10),
    (40, 'Fix Code Review Findings', 5),
    (41, 'Execute Unit Tests', 15),
    (42, 'Fix Unit Test Defects', 10),
    (43, 'Build and Integrate Modules', 10),
    (44, 'Execute Integration Tests', 10),
    (45, 'Fix Integration Test Defects', 8),
    (46, 'Execute System Tests', 15),
    (47, 'Fix System Test Defects', 10),
    (48, 'Run Regression Tests', 8),
    (49, 'Prepare Release Build', 3),
    (50, 'Install in Acceptance Environment', 2),
    (51, 'Prepare User Manual', 15),
    (52, 'Prepare Training Material', 10),
    (53, 'Support User Acceptance Testing', 10),
    (54, 'Project Close Out', 0);
