-- The employee defect table is written in the order its all-projects report
-- reads it (employee, attribute, size, project): the report walks the
-- employees by name and reads each one's rows by the key, so nothing is
-- sorted on a click. The kept figures are indexed in the same order (with
-- the defects, so the fill reads the index alone) for the fill to append.
-- The table holds only the rows of its last fill.
CREATE INDEX employee_element_defects_employee
    ON employee_element_defects (ed_empid, ed_attribute, ed_size, ed_prjid, ed_defects);

DROP TABLE tqvzv_rp_bug_emp;
CREATE TABLE tqvzv_rp_bug_emp (
    fqv_bug_empid INTEGER NOT NULL,
    fqv_bug_attribute TEXT COLLATE NOCASE NOT NULL,
    fqv_bug_at_size REAL NOT NULL,
    fqv_bug_num INTEGER,
    fqv_bug_eff REAL,
    fqv_bug_prj TEXT COLLATE NOCASE NOT NULL,
    PRIMARY KEY (fqv_bug_empid, fqv_bug_attribute, fqv_bug_at_size, fqv_bug_prj)
) WITHOUT ROWID;
