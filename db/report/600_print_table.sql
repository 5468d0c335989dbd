-- The print table: the lines of the last metric print-out or report fill,
-- ten text cells each, read back in the order they were written.
CREATE TABLE tbl_prj_status (
    line_no INTEGER PRIMARY KEY AUTOINCREMENT,
    field1 TEXT,
    field2 TEXT,
    field3 TEXT,
    field4 TEXT,
    field5 TEXT,
    field6 TEXT,
    field7 TEXT,
    field8 TEXT,
    field9 TEXT,
    field10 TEXT
);
