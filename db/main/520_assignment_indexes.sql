-- My Projects finds a user's defect and change-request stages by the member
-- of each stage (the work elements' member columns are indexed already).
CREATE INDEX tqvbm_bug_analyzed_emp ON tqvbm_bug (fqvbm_analyzed_empid);
CREATE INDEX tqvbm_bug_fixed_emp ON tqvbm_bug (fqvbm_fixed_empid);
CREATE INDEX tqvbm_bug_review_emp ON tqvbm_bug (fqvbm_review_empid);
CREATE INDEX tqvbm_bug_unittesting_emp ON tqvbm_bug (fqvbm_unittesting_empid);
CREATE INDEX tqvcm_chgmgr_analyzed_emp ON tqvcm_chgmgr (fqvcm_analyzedby);
CREATE INDEX tqvcm_chgmgr_fixed_emp ON tqvcm_chgmgr (fqvcm_fixedby);
CREATE INDEX tqvcm_chgmgr_tested_emp ON tqvcm_chgmgr (fqvcm_chmtestedby);
