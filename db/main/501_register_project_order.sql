-- A register lists a project's items in id order: an index on the project
-- alone holds them in that order, so the list needs no sort.
CREATE INDEX tqvbm_bug_project_id ON tqvbm_bug (fqvbm_projectid);
CREATE INDEX tqvcm_chgmgr_project_id ON tqvcm_chgmgr (fqvcm_project_id);
