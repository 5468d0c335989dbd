-- The rework figures walk every stage of the defects and change requests
-- that has a member and both actual dates, in the order of the time-sheet
-- index (project, member, module, dates), so each stage finds its entries
-- next to the previous stage's and the register table itself is not read.
CREATE INDEX tqvbm_bug_analysis_effort
    ON tqvbm_bug (fqvbm_projectid, fqvbm_analyzed_empid, fqvbm_module,
                  fqvbm_analyzed_act_startdate, fqvbm_analyzed_act_enddate)
    WHERE fqvbm_analyzed_act_startdate <> '' AND fqvbm_analyzed_act_enddate <> '' AND fqvbm_analyzed_empid <> 0;
CREATE INDEX tqvbm_bug_fixing_effort
    ON tqvbm_bug (fqvbm_projectid, fqvbm_fixed_empid, fqvbm_module,
                  fqvbm_fixed_act_startdate, fqvbm_fixed_act_enddate)
    WHERE fqvbm_fixed_act_startdate <> '' AND fqvbm_fixed_act_enddate <> '' AND fqvbm_fixed_empid <> 0;
CREATE INDEX tqvbm_bug_review_effort
    ON tqvbm_bug (fqvbm_projectid, fqvbm_review_empid, fqvbm_module,
                  fqvbm_review_act_startdate, fqvbm_review_act_enddate)
    WHERE fqvbm_review_act_startdate <> '' AND fqvbm_review_act_enddate <> '' AND fqvbm_review_empid <> 0;
CREATE INDEX tqvbm_bug_unittesting_effort
    ON tqvbm_bug (fqvbm_projectid, fqvbm_unittesting_empid, fqvbm_module,
                  fqvbm_unittesting_act_startdate, fqvbm_unittesting_act_enddate)
    WHERE fqvbm_unittesting_act_startdate <> '' AND fqvbm_unittesting_act_enddate <> '' AND fqvbm_unittesting_empid <> 0;
CREATE INDEX tqvcm_chgmgr_analysis_effort
    ON tqvcm_chgmgr (fqvcm_project_id, fqvcm_analyzedby, fqvcm_module,
                     fqvcm_analyzed_act_stdate, fqvcm_analyzed_act_enddate)
    WHERE fqvcm_analyzed_act_stdate <> '' AND fqvcm_analyzed_act_enddate <> '' AND fqvcm_analyzedby <> 0;
CREATE INDEX tqvcm_chgmgr_fixing_effort
    ON tqvcm_chgmgr (fqvcm_project_id, fqvcm_fixedby, fqvcm_module,
                     fqvcm_fixed_act_stdate, fqvcm_fixed_act_enddate)
    WHERE fqvcm_fixed_act_stdate <> '' AND fqvcm_fixed_act_enddate <> '' AND fqvcm_fixedby <> 0;
CREATE INDEX tqvcm_chgmgr_testing_effort
    ON tqvcm_chgmgr (fqvcm_project_id, fqvcm_chmtestedby, fqvcm_module,
                     fqvcm_Test_act_stdt, fqvcm_Test_act_enddt)
    WHERE fqvcm_Test_act_stdt <> '' AND fqvcm_Test_act_enddt <> '' AND fqvcm_chmtestedby <> 0;
