-- Indexes whose columns open a longer index of the same table: every look-up
-- they served the longer one serves as well, while each costs its upkeep on
-- every save and its build when a large organisation is loaded.
DROP INDEX IF EXISTS timesheets_project_element;   -- timesheets_element_hours
DROP INDEX IF EXISTS timesheets_phase_hours;       -- timesheets_phase_project_hours
DROP INDEX IF EXISTS pro_component_act_attribute;  -- pro_component_attribute_size
DROP INDEX IF EXISTS tqvbm_bug_project_id;         -- tqvbm_bug_project
DROP INDEX IF EXISTS tqvbm_bug_analyzed_emp;       -- tqvbm_bug_analysis_member
DROP INDEX IF EXISTS tqvbm_bug_fixed_emp;          -- tqvbm_bug_fixing_member
DROP INDEX IF EXISTS tqvbm_bug_review_emp;         -- tqvbm_bug_review_member
DROP INDEX IF EXISTS tqvbm_bug_unittesting_emp;    -- tqvbm_bug_unittesting_member
