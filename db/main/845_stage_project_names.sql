-- Employee Overloading prints each stage's project name. Looking the project
-- up for every stage (a case-blind comparison of ids, row after row) was most
-- of the report's statement, so each stage keeps its project's name beside
-- it, and whether that project exists (the report leaves out the stages of a
-- project that is gone, as its join did). The stages' own insert and the
-- projects' writes keep both.
ALTER TABLE tqvzv_report_master ADD COLUMN fqv_rep_prj_found INTEGER NOT NULL DEFAULT 0;
ALTER TABLE tqvzv_report_master ADD COLUMN fqv_rep_prj_name TEXT;

UPDATE tqvzv_report_master
SET fqv_rep_prj_found = EXISTS (SELECT 1 FROM project p WHERE p.fqv_zv_project_id = tqvzv_report_master.fqv_rep_prj_id),
    fqv_rep_prj_name = (SELECT p.fqv_zv_project_name FROM project p
                        WHERE p.fqv_zv_project_id = tqvzv_report_master.fqv_rep_prj_id ORDER BY p.rowid LIMIT 1);

DROP INDEX report_master_order;
CREATE INDEX report_master_order ON tqvzv_report_master
    (fqv_rep_emp_id, fqv_rep_start_date, fqv_rep_element, fqv_rep_stage, fqv_rep_prj_id, fqv_rep_end_date,
     fqv_rep_module, fqv_rep_component, fqv_rep_allocation, fqv_rep_prj_found, fqv_rep_prj_name);
-- A project's write finds its stages.
CREATE INDEX report_master_project ON tqvzv_report_master (fqv_rep_prj_id);

CREATE TRIGGER report_master_project_insert AFTER INSERT ON tqvzv_report_master
BEGIN
    UPDATE tqvzv_report_master
    SET fqv_rep_prj_found = EXISTS (SELECT 1 FROM project p WHERE p.fqv_zv_project_id = NEW.fqv_rep_prj_id),
        fqv_rep_prj_name = (SELECT p.fqv_zv_project_name FROM project p
                            WHERE p.fqv_zv_project_id = NEW.fqv_rep_prj_id ORDER BY p.rowid LIMIT 1)
    WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER report_master_project_update AFTER UPDATE OF fqv_rep_prj_id ON tqvzv_report_master
BEGIN
    UPDATE tqvzv_report_master
    SET fqv_rep_prj_found = EXISTS (SELECT 1 FROM project p WHERE p.fqv_zv_project_id = NEW.fqv_rep_prj_id),
        fqv_rep_prj_name = (SELECT p.fqv_zv_project_name FROM project p
                            WHERE p.fqv_zv_project_id = NEW.fqv_rep_prj_id ORDER BY p.rowid LIMIT 1)
    WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER project_stage_names_insert AFTER INSERT ON project
BEGIN
    UPDATE tqvzv_report_master
    SET fqv_rep_prj_found = 1,
        fqv_rep_prj_name = (SELECT p.fqv_zv_project_name FROM project p
                            WHERE p.fqv_zv_project_id = NEW.fqv_zv_project_id ORDER BY p.rowid LIMIT 1)
    WHERE fqv_rep_prj_id = NEW.fqv_zv_project_id;
END;

CREATE TRIGGER project_stage_names_delete AFTER DELETE ON project
BEGIN
    UPDATE tqvzv_report_master
    SET fqv_rep_prj_found = EXISTS (SELECT 1 FROM project p WHERE p.fqv_zv_project_id = OLD.fqv_zv_project_id),
        fqv_rep_prj_name = (SELECT p.fqv_zv_project_name FROM project p
                            WHERE p.fqv_zv_project_id = OLD.fqv_zv_project_id ORDER BY p.rowid LIMIT 1)
    WHERE fqv_rep_prj_id = OLD.fqv_zv_project_id;
END;

CREATE TRIGGER project_stage_names_update AFTER UPDATE OF fqv_zv_project_id, fqv_zv_project_name ON project
BEGIN
    UPDATE tqvzv_report_master
    SET fqv_rep_prj_found = EXISTS (SELECT 1 FROM project p WHERE p.fqv_zv_project_id = OLD.fqv_zv_project_id),
        fqv_rep_prj_name = (SELECT p.fqv_zv_project_name FROM project p
                            WHERE p.fqv_zv_project_id = OLD.fqv_zv_project_id ORDER BY p.rowid LIMIT 1)
    WHERE fqv_rep_prj_id = OLD.fqv_zv_project_id;
    UPDATE tqvzv_report_master
    SET fqv_rep_prj_found = 1,
        fqv_rep_prj_name = (SELECT p.fqv_zv_project_name FROM project p
                            WHERE p.fqv_zv_project_id = NEW.fqv_zv_project_id ORDER BY p.rowid LIMIT 1)
    WHERE fqv_rep_prj_id = NEW.fqv_zv_project_id;
END;
