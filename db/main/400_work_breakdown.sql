-- Work breakdown: the work elements of each project with their four stages,
-- the component attribute names and the component types.

-- One row per work element, identified by project, module, component, phase
-- and task together. A stage's member is an employee id (0 or null: nobody
-- holds it); dates are ISO text.
CREATE TABLE tqvzv_pro_component (
    fqv_wbs_id TEXT COLLATE NOCASE NOT NULL,
    fqv_wbs_module TEXT COLLATE NOCASE NOT NULL,
    fqv_wbs_com_name TEXT COLLATE NOCASE NOT NULL,
    fqv_wbs_com_phase TEXT COLLATE NOCASE DEFAULT '',
    fqv_wbs_com_task TEXT COLLATE NOCASE DEFAULT '',
    fqv_wbs_com_type TEXT COLLATE NOCASE,
    fqv_wbs_com_est_attribute TEXT COLLATE NOCASE,
    fqv_wbs_com_est_size TEXT,
    fqv_wbs_com_effort TEXT,
    fqv_wbs_review INTEGER DEFAULT 0,
    fqv_wbs_unittesting INTEGER DEFAULT 0,
    fqv_wbs_integration INTEGER DEFAULT 0,
    fqv_construction_empid INTEGER,
    fqv_construction_sch_startdate TEXT,
    fqv_construction_sch_enddate TEXT,
    fqv_construction_act_startdate TEXT,
    fqv_construction_act_enddate TEXT,
    fqv_review_empid INTEGER,
    fqv_review_sch_startdate TEXT,
    fqv_review_sch_enddate TEXT,
    fqv_review_act_startdate TEXT,
    fqv_review_act_enddate TEXT,
    fqv_unittesting_empid INTEGER,
    fqv_unittesting_sch_startdate TEXT,
    fqv_unittesting_sch_enddate TEXT,
    fqv_unittesting_act_startdate TEXT,
    fqv_unittesting_act_enddate TEXT,
    fqv_integration_empid INTEGER,
    fqv_integration_sch_startdate TEXT,
    fqv_integration_sch_enddate TEXT,
    fqv_integration_act_startdate TEXT,
    fqv_integration_act_enddate TEXT,
    fqv_wbs_com_act_size REAL,
    fqv_wbs_com_act_attribute TEXT COLLATE NOCASE,
    fqv_reiview_defects REAL,
    fqv_review_def_closed TEXT,
    fqv_unittesting_defects REAL,
    fqv_unittesting_def_closed TEXT
);
-- The identity, which also serves every lookup by project, by project and
-- module, and by project, module and component.
CREATE UNIQUE INDEX pro_component_identity ON tqvzv_pro_component
    (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_phase, fqv_wbs_com_task);
CREATE INDEX pro_component_project_component ON tqvzv_pro_component (fqv_wbs_id, fqv_wbs_com_name);
-- Employee loading and the personal views find elements by the member of a stage.
CREATE INDEX pro_component_construction_emp ON tqvzv_pro_component (fqv_construction_empid);
CREATE INDEX pro_component_review_emp ON tqvzv_pro_component (fqv_review_empid);
CREATE INDEX pro_component_unittesting_emp ON tqvzv_pro_component (fqv_unittesting_empid);
CREATE INDEX pro_component_integration_emp ON tqvzv_pro_component (fqv_integration_empid);

CREATE TABLE tqvzv_attributes (
    fqv_yv_attrib TEXT COLLATE NOCASE NOT NULL
);
CREATE UNIQUE INDEX attributes_name ON tqvzv_attributes (fqv_yv_attrib);

CREATE TABLE tqvzv_comp_types (
    fqv_zv_comp_type TEXT COLLATE NOCASE NOT NULL
);
INSERT INTO tqvzv_comp_types (fqv_zv_comp_type) VALUES
    ('Screen'), ('Report'), ('Business Logic'), ('Database Table'), ('Stored Procedure'),
    ('Interface'), ('Web Service'), ('Batch Job'), ('Library'), ('Configuration'),
    ('Test Script'), ('Documentation');
