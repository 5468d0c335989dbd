-- The employee defect table is kept by triggers, as the stages of Employee
-- Overloading are: its rows are always those a rebuild gives (each kept
-- employee figure of an employee and a project that exist), so the employee
-- defect reports read it at once instead of copying every figure again on
-- each Generate. The reports of one project or of a manager's projects find
-- their rows by the project.
DELETE FROM tqvzv_rp_bug_emp;
INSERT INTO tqvzv_rp_bug_emp (fqv_bug_empid, fqv_bug_attribute, fqv_bug_at_size, fqv_bug_num, fqv_bug_eff, fqv_bug_prj)
SELECT k.ed_empid, k.ed_attribute, k.ed_size, k.ed_defects, 1000.0 * k.ed_defects / k.ed_size, k.ed_prjid
FROM employee_element_defects k
WHERE k.ed_empid IN (SELECT empid FROM emptable) AND k.ed_prjid IN (SELECT fqv_zv_project_id FROM project)
ORDER BY k.ed_empid, k.ed_attribute, k.ed_size, k.ed_prjid;

CREATE INDEX tqvzv_rp_bug_emp_project ON tqvzv_rp_bug_emp (fqv_bug_prj);

-- A figure: its row follows it.
CREATE TRIGGER employee_defect_rows_insert AFTER INSERT ON employee_element_defects
WHEN NEW.ed_empid IN (SELECT empid FROM emptable) AND NEW.ed_prjid IN (SELECT fqv_zv_project_id FROM project)
BEGIN
    INSERT OR REPLACE INTO tqvzv_rp_bug_emp (fqv_bug_empid, fqv_bug_attribute, fqv_bug_at_size, fqv_bug_num,
                                             fqv_bug_eff, fqv_bug_prj)
    VALUES (NEW.ed_empid, NEW.ed_attribute, NEW.ed_size, NEW.ed_defects, 1000.0 * NEW.ed_defects / NEW.ed_size,
            NEW.ed_prjid);
END;

CREATE TRIGGER employee_defect_rows_delete AFTER DELETE ON employee_element_defects
BEGIN
    DELETE FROM tqvzv_rp_bug_emp
    WHERE fqv_bug_empid = OLD.ed_empid AND fqv_bug_attribute = OLD.ed_attribute AND fqv_bug_at_size = OLD.ed_size
      AND fqv_bug_prj = OLD.ed_prjid;
END;

CREATE TRIGGER employee_defect_rows_update AFTER UPDATE ON employee_element_defects
BEGIN
    DELETE FROM tqvzv_rp_bug_emp
    WHERE fqv_bug_empid = OLD.ed_empid AND fqv_bug_attribute = OLD.ed_attribute AND fqv_bug_at_size = OLD.ed_size
      AND fqv_bug_prj = OLD.ed_prjid;
    INSERT OR REPLACE INTO tqvzv_rp_bug_emp (fqv_bug_empid, fqv_bug_attribute, fqv_bug_at_size, fqv_bug_num,
                                             fqv_bug_eff, fqv_bug_prj)
    SELECT NEW.ed_empid, NEW.ed_attribute, NEW.ed_size, NEW.ed_defects, 1000.0 * NEW.ed_defects / NEW.ed_size,
           NEW.ed_prjid
    WHERE NEW.ed_empid IN (SELECT empid FROM emptable) AND NEW.ed_prjid IN (SELECT fqv_zv_project_id FROM project);
END;

-- An employee: the rows of his figures come and go with him.
CREATE TRIGGER emptable_defect_rows_insert AFTER INSERT ON emptable
BEGIN
    INSERT OR REPLACE INTO tqvzv_rp_bug_emp (fqv_bug_empid, fqv_bug_attribute, fqv_bug_at_size, fqv_bug_num,
                                             fqv_bug_eff, fqv_bug_prj)
    SELECT k.ed_empid, k.ed_attribute, k.ed_size, k.ed_defects, 1000.0 * k.ed_defects / k.ed_size, k.ed_prjid
    FROM employee_element_defects k
    WHERE k.ed_empid = NEW.empid AND k.ed_prjid IN (SELECT fqv_zv_project_id FROM project);
END;

CREATE TRIGGER emptable_defect_rows_delete AFTER DELETE ON emptable
BEGIN
    DELETE FROM tqvzv_rp_bug_emp WHERE fqv_bug_empid = OLD.empid;
END;

CREATE TRIGGER emptable_defect_rows_update AFTER UPDATE OF empid ON emptable
BEGIN
    DELETE FROM tqvzv_rp_bug_emp WHERE fqv_bug_empid = OLD.empid;
    INSERT OR REPLACE INTO tqvzv_rp_bug_emp (fqv_bug_empid, fqv_bug_attribute, fqv_bug_at_size, fqv_bug_num,
                                             fqv_bug_eff, fqv_bug_prj)
    SELECT k.ed_empid, k.ed_attribute, k.ed_size, k.ed_defects, 1000.0 * k.ed_defects / k.ed_size, k.ed_prjid
    FROM employee_element_defects k
    WHERE k.ed_empid = NEW.empid AND k.ed_prjid IN (SELECT fqv_zv_project_id FROM project);
END;

-- A project: likewise, by its id (as the ids compare, without regard to case).
CREATE TRIGGER project_defect_rows_insert AFTER INSERT ON project
BEGIN
    INSERT OR REPLACE INTO tqvzv_rp_bug_emp (fqv_bug_empid, fqv_bug_attribute, fqv_bug_at_size, fqv_bug_num,
                                             fqv_bug_eff, fqv_bug_prj)
    SELECT k.ed_empid, k.ed_attribute, k.ed_size, k.ed_defects, 1000.0 * k.ed_defects / k.ed_size, k.ed_prjid
    FROM employee_element_defects k
    WHERE k.ed_prjid = NEW.fqv_zv_project_id AND k.ed_empid IN (SELECT empid FROM emptable);
END;

CREATE TRIGGER project_defect_rows_delete AFTER DELETE ON project
WHEN OLD.fqv_zv_project_id NOT IN (SELECT fqv_zv_project_id FROM project)
BEGIN
    DELETE FROM tqvzv_rp_bug_emp WHERE fqv_bug_prj = OLD.fqv_zv_project_id;
END;

CREATE TRIGGER project_defect_rows_update AFTER UPDATE OF fqv_zv_project_id ON project
BEGIN
    DELETE FROM tqvzv_rp_bug_emp
    WHERE fqv_bug_prj = OLD.fqv_zv_project_id AND OLD.fqv_zv_project_id NOT IN (SELECT fqv_zv_project_id FROM project);
    INSERT OR REPLACE INTO tqvzv_rp_bug_emp (fqv_bug_empid, fqv_bug_attribute, fqv_bug_at_size, fqv_bug_num,
                                             fqv_bug_eff, fqv_bug_prj)
    SELECT k.ed_empid, k.ed_attribute, k.ed_size, k.ed_defects, 1000.0 * k.ed_defects / k.ed_size, k.ed_prjid
    FROM employee_element_defects k
    WHERE k.ed_prjid = NEW.fqv_zv_project_id AND k.ed_empid IN (SELECT empid FROM emptable);
END;
