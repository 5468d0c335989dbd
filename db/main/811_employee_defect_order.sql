-- The employee defect table is written in its key's order (project,
-- attribute, size, employee): a refill appends its rows instead of placing
-- them in two more indexes, and the reports of one project or of a
-- manager's projects find its rows by the key. It holds only the rows of its
-- last fill.
DROP TABLE tqvzv_rp_bug_emp;
CREATE TABLE tqvzv_rp_bug_emp (
    fqv_bug_empid INTEGER NOT NULL,
    fqv_bug_attribute TEXT COLLATE NOCASE NOT NULL,
    fqv_bug_at_size REAL NOT NULL,
    fqv_bug_num INTEGER,
    fqv_bug_eff REAL,
    fqv_bug_prj TEXT COLLATE NOCASE NOT NULL,
    PRIMARY KEY (fqv_bug_prj, fqv_bug_attribute, fqv_bug_at_size, fqv_bug_empid)
) WITHOUT ROWID;
