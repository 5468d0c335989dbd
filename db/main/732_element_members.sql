-- The members of each sized work element (an actual attribute and a size
-- other than 0), kept by the elements' own triggers whoever writes them. An
-- employee holding any stage (construction, review, unit testing,
-- integration) of any row of an element is one row, however many rows and
-- stages name him; em_slots counts those stages, so the row goes with the
-- last of them; em_defects are the element's defects, kept as in
-- sized_elements. The key is the order the employee defect figures are
-- written in (project, attribute, size, employee).
CREATE TABLE element_members (
    em_empid INTEGER NOT NULL,
    em_attribute TEXT COLLATE NOCASE NOT NULL,
    em_size REAL NOT NULL,
    em_prjid TEXT COLLATE NOCASE NOT NULL,
    em_module TEXT COLLATE NOCASE NOT NULL,
    em_component TEXT COLLATE NOCASE NOT NULL,
    em_slots INTEGER NOT NULL,
    em_defects INTEGER NOT NULL,
    PRIMARY KEY (em_prjid, em_attribute, em_size, em_empid, em_module, em_component)
) WITHOUT ROWID;
CREATE INDEX element_members_component ON element_members (em_prjid, em_module, em_component);

INSERT INTO element_members (em_empid, em_attribute, em_size, em_prjid, em_module, em_component, em_slots, em_defects)
SELECT emp, attribute, size, pid, module, component, count(*),
       (SELECT count(*) FROM tqvbm_bug b WHERE b.fqvbm_projectid = r.pid AND b.fqvbm_module = r.module
        AND b.fqvbm_componentname = r.component)
FROM (SELECT fqv_construction_empid AS emp, fqv_wbs_com_act_attribute AS attribute, fqv_wbs_com_act_size AS size,
             fqv_wbs_id AS pid, fqv_wbs_module AS module, fqv_wbs_com_name AS component FROM tqvzv_pro_component
      UNION ALL
      SELECT fqv_review_empid, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, fqv_wbs_id, fqv_wbs_module,
             fqv_wbs_com_name FROM tqvzv_pro_component
      UNION ALL
      SELECT fqv_unittesting_empid, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, fqv_wbs_id, fqv_wbs_module,
             fqv_wbs_com_name FROM tqvzv_pro_component
      UNION ALL
      SELECT fqv_integration_empid, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, fqv_wbs_id, fqv_wbs_module,
             fqv_wbs_com_name FROM tqvzv_pro_component) r
WHERE emp IS NOT NULL AND attribute IS NOT NULL AND size <> 0
GROUP BY emp, attribute, size, pid, module, component;

CREATE TRIGGER pro_component_members_insert AFTER INSERT ON tqvzv_pro_component
WHEN NEW.fqv_wbs_com_act_attribute IS NOT NULL AND NEW.fqv_wbs_com_act_size <> 0
BEGIN
    INSERT INTO element_members (em_empid, em_attribute, em_size, em_prjid, em_module, em_component, em_slots,
                                 em_defects)
    SELECT emp, NEW.fqv_wbs_com_act_attribute, NEW.fqv_wbs_com_act_size, NEW.fqv_wbs_id, NEW.fqv_wbs_module,
           NEW.fqv_wbs_com_name, 1,
           (SELECT count(*) FROM tqvbm_bug b WHERE b.fqvbm_projectid = NEW.fqv_wbs_id
            AND b.fqvbm_module = NEW.fqv_wbs_module AND b.fqvbm_componentname = NEW.fqv_wbs_com_name)
    FROM (SELECT NEW.fqv_construction_empid AS emp UNION ALL SELECT NEW.fqv_review_empid
          UNION ALL SELECT NEW.fqv_unittesting_empid UNION ALL SELECT NEW.fqv_integration_empid)
    WHERE emp IS NOT NULL
    ON CONFLICT (em_prjid, em_attribute, em_size, em_empid, em_module, em_component) DO UPDATE
        SET em_slots = em_slots + 1;
END;

-- A member named in two stages of the row loses both.
CREATE TRIGGER pro_component_members_delete AFTER DELETE ON tqvzv_pro_component
WHEN OLD.fqv_wbs_com_act_attribute IS NOT NULL AND OLD.fqv_wbs_com_act_size <> 0
BEGIN
    UPDATE element_members
    SET em_slots = em_slots - ((em_empid IS OLD.fqv_construction_empid) + (em_empid IS OLD.fqv_review_empid)
                               + (em_empid IS OLD.fqv_unittesting_empid) + (em_empid IS OLD.fqv_integration_empid))
    WHERE em_empid IN (OLD.fqv_construction_empid, OLD.fqv_review_empid, OLD.fqv_unittesting_empid,
                       OLD.fqv_integration_empid)
      AND em_attribute = OLD.fqv_wbs_com_act_attribute AND em_size = OLD.fqv_wbs_com_act_size
      AND em_prjid = OLD.fqv_wbs_id AND em_module = OLD.fqv_wbs_module AND em_component = OLD.fqv_wbs_com_name;
    DELETE FROM element_members
    WHERE em_empid IN (OLD.fqv_construction_empid, OLD.fqv_review_empid, OLD.fqv_unittesting_empid,
                       OLD.fqv_integration_empid)
      AND em_attribute = OLD.fqv_wbs_com_act_attribute AND em_size = OLD.fqv_wbs_com_act_size
      AND em_prjid = OLD.fqv_wbs_id AND em_module = OLD.fqv_wbs_module AND em_component = OLD.fqv_wbs_com_name
      AND em_slots <= 0;
END;

CREATE TRIGGER pro_component_members_update
AFTER UPDATE OF fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size,
    fqv_construction_empid, fqv_review_empid, fqv_unittesting_empid, fqv_integration_empid ON tqvzv_pro_component
BEGIN
    UPDATE element_members
    SET em_slots = em_slots - ((em_empid IS OLD.fqv_construction_empid) + (em_empid IS OLD.fqv_review_empid)
                               + (em_empid IS OLD.fqv_unittesting_empid) + (em_empid IS OLD.fqv_integration_empid))
    WHERE em_empid IN (OLD.fqv_construction_empid, OLD.fqv_review_empid, OLD.fqv_unittesting_empid,
                       OLD.fqv_integration_empid)
      AND em_attribute = OLD.fqv_wbs_com_act_attribute AND em_size = OLD.fqv_wbs_com_act_size
      AND em_prjid = OLD.fqv_wbs_id AND em_module = OLD.fqv_wbs_module AND em_component = OLD.fqv_wbs_com_name;
    DELETE FROM element_members
    WHERE em_empid IN (OLD.fqv_construction_empid, OLD.fqv_review_empid, OLD.fqv_unittesting_empid,
                       OLD.fqv_integration_empid)
      AND em_attribute = OLD.fqv_wbs_com_act_attribute AND em_size = OLD.fqv_wbs_com_act_size
      AND em_prjid = OLD.fqv_wbs_id AND em_module = OLD.fqv_wbs_module AND em_component = OLD.fqv_wbs_com_name
      AND em_slots <= 0;
    INSERT INTO element_members (em_empid, em_attribute, em_size, em_prjid, em_module, em_component, em_slots,
                                 em_defects)
    SELECT emp, NEW.fqv_wbs_com_act_attribute, NEW.fqv_wbs_com_act_size, NEW.fqv_wbs_id, NEW.fqv_wbs_module,
           NEW.fqv_wbs_com_name, 1,
           (SELECT count(*) FROM tqvbm_bug b WHERE b.fqvbm_projectid = NEW.fqv_wbs_id
            AND b.fqvbm_module = NEW.fqv_wbs_module AND b.fqvbm_componentname = NEW.fqv_wbs_com_name)
    FROM (SELECT NEW.fqv_construction_empid AS emp UNION ALL SELECT NEW.fqv_review_empid
          UNION ALL SELECT NEW.fqv_unittesting_empid UNION ALL SELECT NEW.fqv_integration_empid)
    WHERE emp IS NOT NULL AND NEW.fqv_wbs_com_act_attribute IS NOT NULL AND NEW.fqv_wbs_com_act_size <> 0
    ON CONFLICT (em_prjid, em_attribute, em_size, em_empid, em_module, em_component) DO UPDATE
        SET em_slots = em_slots + 1;
END;

CREATE TRIGGER tqvbm_bug_members_insert AFTER INSERT ON tqvbm_bug
BEGIN
    UPDATE element_members SET em_defects = em_defects + 1
    WHERE em_prjid = NEW.fqvbm_projectid AND em_module = NEW.fqvbm_module AND em_component = NEW.fqvbm_componentname;
END;

CREATE TRIGGER tqvbm_bug_members_delete AFTER DELETE ON tqvbm_bug
BEGIN
    UPDATE element_members SET em_defects = em_defects - 1
    WHERE em_prjid = OLD.fqvbm_projectid AND em_module = OLD.fqvbm_module AND em_component = OLD.fqvbm_componentname;
END;

CREATE TRIGGER tqvbm_bug_members_update
AFTER UPDATE OF fqvbm_projectid, fqvbm_module, fqvbm_componentname ON tqvbm_bug
BEGIN
    UPDATE element_members SET em_defects = em_defects - 1
    WHERE em_prjid = OLD.fqvbm_projectid AND em_module = OLD.fqvbm_module AND em_component = OLD.fqvbm_componentname;
    UPDATE element_members SET em_defects = em_defects + 1
    WHERE em_prjid = NEW.fqvbm_projectid AND em_module = NEW.fqvbm_module AND em_component = NEW.fqvbm_componentname;
END;
