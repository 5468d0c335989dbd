-- A project's planned phases are read in the order they were saved: index the
-- project alone, so that no index order stands in for the table's own.
DROP INDEX IF EXISTS tqvorv_eff_dist_project_phase;
CREATE INDEX IF NOT EXISTS tqvorv_eff_dist_project ON tqvorv_eff_dist (tqvyv_projid);
