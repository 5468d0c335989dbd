-- The employee reports find the stages an employee finished by the member
-- of each stage of a defect or change request and its actual end.
CREATE INDEX tqvbm_bug_analysis_member ON tqvbm_bug (fqvbm_analyzed_empid, fqvbm_analyzed_act_enddate);
CREATE INDEX tqvbm_bug_fixing_member ON tqvbm_bug (fqvbm_fixed_empid, fqvbm_fixed_act_enddate);
CREATE INDEX tqvbm_bug_review_member ON tqvbm_bug (fqvbm_review_empid, fqvbm_review_act_enddate);
CREATE INDEX tqvbm_bug_unittesting_member ON tqvbm_bug (fqvbm_unittesting_empid, fqvbm_unittesting_act_enddate);
CREATE INDEX tqvcm_chgmgr_analysis_member ON tqvcm_chgmgr (fqvcm_analyzedby, fqvcm_analyzed_act_enddate);
CREATE INDEX tqvcm_chgmgr_fixing_member ON tqvcm_chgmgr (fqvcm_fixedby, fqvcm_fixed_act_enddate);
CREATE INDEX tqvcm_chgmgr_testing_member ON tqvcm_chgmgr (fqvcm_chmtestedby, fqvcm_Test_act_enddt);
