-- Defect and change-request registers with their type catalogues.

CREATE TABLE tqvbm_bug_type (
    fqvbm_real_bug TEXT COLLATE NOCASE,
    fqvbm_bug_severity TEXT COLLATE NOCASE,
    fqvbm_bug_source TEXT COLLATE NOCASE
);

-- The defect types of a software organisation; the metrics know exactly the
-- severities Critical, Major and Minor. "Not a Defect" closes a report that
-- turns out not to be one.
INSERT INTO tqvbm_bug_type (fqvbm_real_bug, fqvbm_bug_severity, fqvbm_bug_source) VALUES
    ('Requirement Missed', 'Major', 'Requirements'),
    ('Requirement Misunderstood', 'Major', 'Requirements'),
    ('Design Flaw', 'Critical', 'Design'),
    ('Interface Mismatch', 'Major', 'Design'),
    ('Logic Error', 'Critical', 'Coding'),
    ('Crash or Data Loss', 'Critical', 'Coding'),
    ('Data Handling Error', 'Major', 'Coding'),
    ('Performance Problem', 'Major', 'Coding'),
    ('Screen Layout Error', 'Minor', 'Coding'),
    ('Coding Standard Violation', 'Minor', 'Review'),
    ('Test Case Error', 'Minor', 'Testing'),
    ('Documentation Error', 'Minor', 'Documentation'),
    ('Configuration Error', 'Major', 'Deployment'),
    ('Not a Defect', 'Minor', 'Not Applicable');

CREATE TABLE tqvcm_chmcategory (
    fqvcm_chm_category TEXT COLLATE NOCASE,
    fqvm_chm_impact TEXT COLLATE NOCASE
);

INSERT INTO tqvcm_chmcategory (fqvcm_chm_category, fqvm_chm_impact) VALUES
    ('Requirement Change', 'Moderate'),
    ('Scope Addition', 'Severe'),
    ('Design Change', 'Moderate'),
    ('Interface Change', 'Moderate'),
    ('Cosmetic Change', 'Minimal'),
    ('Regulatory Change', 'Severe');

-- Ids are never reused, so a window holding a deleted defect's id cannot
-- reach a newer one.
CREATE TABLE tqvbm_bug (
    fqvbm_id INTEGER PRIMARY KEY AUTOINCREMENT,
    fqvbm_projectid TEXT COLLATE NOCASE,
    fqvbm_module TEXT COLLATE NOCASE,
    fqvbm_componentname TEXT COLLATE NOCASE,
    fqvbm_com_type TEXT COLLATE NOCASE,
    fqvbm_com_phase TEXT COLLATE NOCASE,
    fqvbm_com_task TEXT COLLATE NOCASE,
    fqv_bm_bug_desc TEXT,
    fqvbm_reportedby TEXT,
    fqvbm_reportingdate TEXT,
    fqvbm_bugcategory TEXT COLLATE NOCASE,
    fqvbm_com_act_size REAL,
    fqvbm_com_act_attribute TEXT COLLATE NOCASE,
    fqvbm_siwue TEXT COLLATE NOCASE,
    fqvbm_analyzed_empid INTEGER,
    fqvbm_analyzed_sch_startdate TEXT,
    fqvbm_analyzed_sch_enddate TEXT,
    fqvbm_analyzed_act_startdate TEXT,
    fqvbm_analyzed_act_enddate TEXT,
    fqvbm_fixed_empid INTEGER,
    fqvbm_fixed_sch_startdate TEXT,
    fqvbm_fixed_sch_enddate TEXT,
    fqvbm_fixed_act_startdate TEXT,
    fqvbm_fixed_act_enddate TEXT,
    fqvbm_review_empid INTEGER,
    fqvbm_review_sch_startdate TEXT,
    fqvbm_review_sch_enddate TEXT,
    fqvbm_review_act_startdate TEXT,
    fqvbm_review_act_enddate TEXT,
    fqvbm_unittesting_empid INTEGER,
    fqvbm_unittesting_sch_startdate TEXT,
    fqvbm_unittesting_sch_enddate TEXT,
    fqvbm_unittesting_act_startdate TEXT,
    fqvbm_unittesting_act_enddate TEXT
);
CREATE INDEX tqvbm_bug_project ON tqvbm_bug (fqvbm_projectid, fqvbm_module, fqvbm_componentname);
CREATE INDEX tqvbm_bug_category ON tqvbm_bug (fqvbm_bugcategory);

CREATE TABLE tqvcm_chgmgr (
    fqvcm_id INTEGER PRIMARY KEY AUTOINCREMENT,
    fqvcm_project_id TEXT COLLATE NOCASE,
    fqvm_chm_id TEXT COLLATE NOCASE,
    fqvcm_module TEXT COLLATE NOCASE,
    fqvcm_chmcategory TEXT COLLATE NOCASE,
    fqvm_chm_desc TEXT,
    fqvcm_reportedby TEXT,
    fqvcm_reportingdate TEXT,
    fqvcm_cancelled INTEGER,
    fqvcm_chmclosedon TEXT,
    fqvcm_act_attr TEXT COLLATE NOCASE,
    fqvcm_analyzedby INTEGER,
    fqvcm_analyzed_est_stdate TEXT,
    fqvcm_analyzed_est_enddate TEXT,
    fqvcm_analyzed_act_stdate TEXT,
    fqvcm_analyzed_act_enddate TEXT,
    fqvcm_fixedby INTEGER,
    fqvcm_fixed_estt_stdate TEXT,
    fqvcm_fixed_est_enddate TEXT,
    fqvcm_fixed_act_stdate TEXT,
    fqvcm_fixed_act_enddate TEXT,
    fqvcm_chmtestedby INTEGER,
    fqvcm_Test_est_stdt TEXT,
    fqvcm_Test_est_enddt TEXT,
    fqvcm_Test_act_stdt TEXT,
    fqvcm_Test_act_enddt TEXT
);
CREATE INDEX tqvcm_chgmgr_project ON tqvcm_chgmgr (fqvcm_project_id, fqvcm_module);
CREATE INDEX tqvcm_chgmgr_category ON tqvcm_chgmgr (fqvcm_chmcategory);
