-- Cost estimation: the cost-item catalogue, a project's costing in its own
-- row (cost per person-day and up to ten item rows) and the cost report's
-- one-row scratch table.

-- The column ahead of the description is the item's key; the cost window
-- reads the description as the second column.
CREATE TABLE tqvzv_cost_items (
    fqv_zv_cst_itm_id INTEGER PRIMARY KEY,
    fqv_zv_cst_itm_desc TEXT COLLATE NOCASE NOT NULL,
    fqv_zv_cst_itm_utrt TEXT
);
CREATE UNIQUE INDEX tqvzv_cost_items_desc ON tqvzv_cost_items (fqv_zv_cst_itm_desc);

-- Empty until the project's costing is first saved; added to the rows a
-- database already holds.
ALTER TABLE project ADD COLUMN fqv_zv_pd_cost REAL;
ALTER TABLE project ADD COLUMN fqv_zv_cost1 TEXT;
ALTER TABLE project ADD COLUMN fqv_zv_cost2 TEXT;
ALTER TABLE project ADD COLUMN fqv_zv_cost3 TEXT;
ALTER TABLE project ADD COLUMN fqv_zv_cost4 TEXT;
ALTER TABLE project ADD COLUMN fqv_zv_cost5 TEXT;
ALTER TABLE project ADD COLUMN fqv_zv_cost6 TEXT;
ALTER TABLE project ADD COLUMN fqv_zv_cost7 TEXT;
ALTER TABLE project ADD COLUMN fqv_zv_cost8 TEXT;
ALTER TABLE project ADD COLUMN fqv_zv_cost9 TEXT;
ALTER TABLE project ADD COLUMN fqv_zv_cost10 TEXT;
ALTER TABLE project ADD COLUMN fqv_zv_qt1 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_qt2 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_qt3 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_qt4 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_qt5 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_qt6 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_qt7 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_qt8 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_qt9 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_qt10 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_utrt1 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_utrt2 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_utrt3 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_utrt4 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_utrt5 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_utrt6 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_utrt7 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_utrt8 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_utrt9 REAL;
ALTER TABLE project ADD COLUMN fqv_zv_utrt10 REAL;

-- The project printed last, with its amounts, cost of effort and total.
CREATE TABLE Report_costing (
    fqv_zv_project_id TEXT COLLATE NOCASE,
    fqv_zv_cost1 TEXT,
    fqv_zv_cost2 TEXT,
    fqv_zv_cost3 TEXT,
    fqv_zv_cost4 TEXT,
    fqv_zv_cost5 TEXT,
    fqv_zv_cost6 TEXT,
    fqv_zv_cost7 TEXT,
    fqv_zv_cost8 TEXT,
    fqv_zv_cost9 TEXT,
    fqv_zv_cost10 TEXT,
    fqv_zv_utrt1 REAL,
    fqv_zv_utrt2 REAL,
    fqv_zv_utrt3 REAL,
    fqv_zv_utrt4 REAL,
    fqv_zv_utrt5 REAL,
    fqv_zv_utrt6 REAL,
    fqv_zv_utrt7 REAL,
    fqv_zv_utrt8 REAL,
    fqv_zv_utrt9 REAL,
    fqv_zv_utrt10 REAL,
    fqv_zv_qt1 REAL,
    fqv_zv_qt2 REAL,
    fqv_zv_qt3 REAL,
    fqv_zv_qt4 REAL,
    fqv_zv_qt5 REAL,
    fqv_zv_qt6 REAL,
    fqv_zv_qt7 REAL,
    fqv_zv_qt8 REAL,
    fqv_zv_qt9 REAL,
    fqv_zv_qt10 REAL,
    fqv_zv_amt1 REAL,
    fqv_zv_amt2 REAL,
    fqv_zv_amt3 REAL,
    fqv_zv_amt4 REAL,
    fqv_zv_amt5 REAL,
    fqv_zv_amt6 REAL,
    fqv_zv_amt7 REAL,
    fqv_zv_amt8 REAL,
    fqv_zv_amt9 REAL,
    fqv_zv_amt10 REAL,
    fqv_zv_pd_cost REAL,
    fqv_zv_estime REAL,
    fqv_zv_eff_cost REAL,
    fqv_zv_tot_cost REAL
);
