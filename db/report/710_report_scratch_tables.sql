-- Scratch tables of the productivity, effort and defect reports; each fill
-- empties its table and writes its rows anew.

-- The time entries counted as effort on one project's change requests or on
-- its defects: one row per entry, under the stage it was counted for. The id
-- is the change request's own text id or the defect's number, so it keeps
-- whichever type the fill gives it; item and pass (the item's row id and the
-- stage's number) let a report print in register and stage order.
CREATE TABLE rptdrcm (
    cmdr_id,
    cmdr_desc TEXT,
    cmdr_category TEXT,
    cmdr_activity TEXT,
    cmdr_dt TEXT,
    cmdr_hrs REAL,
    cmdr_empname TEXT,
    cmdr_item INTEGER,
    cmdr_pass INTEGER
);

-- One employee's productivity per component attribute.
CREATE TABLE tbl_productivity (
    attr TEXT COLLATE NOCASE,
    Size REAL,
    hrs REAL,
    productivity REAL
);
