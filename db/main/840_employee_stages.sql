-- Every stage of a work element held by an employee, kept by the elements'
-- own triggers whoever writes them, so that Employee Overloading reads its
-- rows in order instead of rebuilding and sorting every stage on each
-- Generate. A row is the element (its rowid) and the stage in report order
-- (0 Review, 1 Integration, 2 UnitTesting, 3 Construction); the order index
-- holds every column the report reads, by employee, start date, element and
-- stage.
DROP TABLE tqvzv_report_master;

CREATE TABLE tqvzv_report_master (
    fqv_rep_prj_id TEXT COLLATE NOCASE,
    fqv_rep_emp_id INTEGER,
    fqv_rep_module TEXT COLLATE NOCASE,
    fqv_rep_component TEXT COLLATE NOCASE,
    fqv_rep_start_date TEXT,
    fqv_rep_end_date TEXT,
    fqv_rep_allocation TEXT,
    fqv_rep_element INTEGER NOT NULL,
    fqv_rep_stage INTEGER NOT NULL,
    PRIMARY KEY (fqv_rep_element, fqv_rep_stage)
);

INSERT INTO tqvzv_report_master (fqv_rep_prj_id, fqv_rep_emp_id, fqv_rep_module, fqv_rep_component,
                                 fqv_rep_start_date, fqv_rep_end_date, fqv_rep_allocation, fqv_rep_element,
                                 fqv_rep_stage)
SELECT fqv_wbs_id, fqv_review_empid, fqv_wbs_module, fqv_wbs_com_name, fqv_review_sch_startdate, fqv_review_sch_enddate,
       'Review', rowid, 0
FROM tqvzv_pro_component WHERE fqv_review_empid IS NOT NULL AND trim(fqv_review_empid) <> ''
UNION ALL
SELECT fqv_wbs_id, fqv_integration_empid, fqv_wbs_module, fqv_wbs_com_name, fqv_integration_sch_startdate, fqv_integration_sch_enddate,
       'Integration', rowid, 1
FROM tqvzv_pro_component WHERE fqv_integration_empid IS NOT NULL AND trim(fqv_integration_empid) <> ''
UNION ALL
SELECT fqv_wbs_id, fqv_unittesting_empid, fqv_wbs_module, fqv_wbs_com_name, fqv_unittesting_sch_startdate, fqv_unittesting_sch_enddate,
       'UnitTesting', rowid, 2
FROM tqvzv_pro_component WHERE fqv_unittesting_empid IS NOT NULL AND trim(fqv_unittesting_empid) <> ''
UNION ALL
SELECT fqv_wbs_id, fqv_construction_empid, fqv_wbs_module, fqv_wbs_com_name, fqv_construction_sch_startdate, fqv_construction_sch_enddate,
       'Construction', rowid, 3
FROM tqvzv_pro_component WHERE fqv_construction_empid IS NOT NULL AND trim(fqv_construction_empid) <> '';

CREATE INDEX report_master_order ON tqvzv_report_master
    (fqv_rep_emp_id, fqv_rep_start_date, fqv_rep_element, fqv_rep_stage, fqv_rep_prj_id, fqv_rep_end_date,
     fqv_rep_module, fqv_rep_component, fqv_rep_allocation);

-- The report walks the employees by name. The index is partial (every
-- employee has an id) so that lists that read the names in table order,
-- without a condition on the id, keep that order.
CREATE INDEX emptable_name ON emptable (ename) WHERE empid IS NOT NULL;

CREATE TRIGGER pro_component_stages_insert AFTER INSERT ON tqvzv_pro_component
BEGIN
    INSERT INTO tqvzv_report_master (fqv_rep_prj_id, fqv_rep_emp_id, fqv_rep_module, fqv_rep_component,
                                     fqv_rep_start_date, fqv_rep_end_date, fqv_rep_allocation, fqv_rep_element,
                                     fqv_rep_stage)
    SELECT NEW.fqv_wbs_id, s.member, NEW.fqv_wbs_module, NEW.fqv_wbs_com_name, s.start, s.finish, s.allocation,
           NEW.rowid, s.stage
    FROM (
          SELECT 0 AS stage, NEW.fqv_review_empid AS member, NEW.fqv_review_sch_startdate AS start, NEW.fqv_review_sch_enddate AS finish, 'Review' AS allocation
          UNION ALL SELECT 1, NEW.fqv_integration_empid, NEW.fqv_integration_sch_startdate, NEW.fqv_integration_sch_enddate, 'Integration'
          UNION ALL SELECT 2, NEW.fqv_unittesting_empid, NEW.fqv_unittesting_sch_startdate, NEW.fqv_unittesting_sch_enddate, 'UnitTesting'
          UNION ALL SELECT 3, NEW.fqv_construction_empid, NEW.fqv_construction_sch_startdate, NEW.fqv_construction_sch_enddate, 'Construction'
         ) s
    WHERE s.member IS NOT NULL AND trim(s.member) <> '';
END;

CREATE TRIGGER pro_component_stages_delete AFTER DELETE ON tqvzv_pro_component
BEGIN
    DELETE FROM tqvzv_report_master WHERE fqv_rep_element = OLD.rowid;
END;

CREATE TRIGGER pro_component_stages_update
AFTER UPDATE OF fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name,
    fqv_review_empid, fqv_review_sch_startdate, fqv_review_sch_enddate, fqv_integration_empid, fqv_integration_sch_startdate, fqv_integration_sch_enddate, fqv_unittesting_empid, fqv_unittesting_sch_startdate, fqv_unittesting_sch_enddate, fqv_construction_empid, fqv_construction_sch_startdate, fqv_construction_sch_enddate
ON tqvzv_pro_component
BEGIN
    DELETE FROM tqvzv_report_master WHERE fqv_rep_element = OLD.rowid;
    INSERT INTO tqvzv_report_master (fqv_rep_prj_id, fqv_rep_emp_id, fqv_rep_module, fqv_rep_component,
                                     fqv_rep_start_date, fqv_rep_end_date, fqv_rep_allocation, fqv_rep_element,
                                     fqv_rep_stage)
    SELECT NEW.fqv_wbs_id, s.member, NEW.fqv_wbs_module, NEW.fqv_wbs_com_name, s.start, s.finish, s.allocation,
           NEW.rowid, s.stage
    FROM (
          SELECT 0 AS stage, NEW.fqv_review_empid AS member, NEW.fqv_review_sch_startdate AS start, NEW.fqv_review_sch_enddate AS finish, 'Review' AS allocation
          UNION ALL SELECT 1, NEW.fqv_integration_empid, NEW.fqv_integration_sch_startdate, NEW.fqv_integration_sch_enddate, 'Integration'
          UNION ALL SELECT 2, NEW.fqv_unittesting_empid, NEW.fqv_unittesting_sch_startdate, NEW.fqv_unittesting_sch_enddate, 'UnitTesting'
          UNION ALL SELECT 3, NEW.fqv_construction_empid, NEW.fqv_construction_sch_startdate, NEW.fqv_construction_sch_enddate, 'Construction'
         ) s
    WHERE s.member IS NOT NULL AND trim(s.member) <> '';
END;
