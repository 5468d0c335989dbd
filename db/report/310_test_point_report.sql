-- The lines of the test-point report printed last, one row per line, in the
-- order they were added (rowid).
CREATE TABLE tqvzv_tstptrep (
    field1 TEXT,
    field2 TEXT,
    field3 REAL
);
