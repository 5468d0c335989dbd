-- The sized work elements (an actual attribute and a size other than 0) with
-- their defects, kept by the triggers of the elements and of the defects
-- whoever writes them: the defect injection figures read one row per element
-- instead of matching its rows and counting its defects each time. An
-- element is its project, module, component, attribute and size; se_rows
-- counts its rows, so it goes with the last of them. A defect belongs to an
-- element by project, module and component.
CREATE TABLE sized_elements (
    se_prjid TEXT COLLATE NOCASE NOT NULL,
    se_attribute TEXT COLLATE NOCASE NOT NULL,
    se_size REAL NOT NULL,
    se_module TEXT COLLATE NOCASE NOT NULL,
    se_component TEXT COLLATE NOCASE NOT NULL,
    se_rows INTEGER NOT NULL,
    se_defects INTEGER NOT NULL,
    PRIMARY KEY (se_prjid, se_attribute, se_size, se_module, se_component)
) WITHOUT ROWID;
-- A defect finds its elements by project, module and component.
CREATE INDEX sized_elements_component ON sized_elements (se_prjid, se_module, se_component);

INSERT INTO sized_elements (se_prjid, se_attribute, se_size, se_module, se_component, se_rows, se_defects)
SELECT c.fqv_wbs_id, c.fqv_wbs_com_act_attribute, c.fqv_wbs_com_act_size, c.fqv_wbs_module, c.fqv_wbs_com_name,
       count(*),
       (SELECT count(*) FROM tqvbm_bug b WHERE b.fqvbm_projectid = c.fqv_wbs_id AND b.fqvbm_module = c.fqv_wbs_module
        AND b.fqvbm_componentname = c.fqv_wbs_com_name)
FROM tqvzv_pro_component c
WHERE c.fqv_wbs_com_act_attribute IS NOT NULL AND c.fqv_wbs_com_act_size <> 0
GROUP BY c.fqv_wbs_id, c.fqv_wbs_com_act_attribute, c.fqv_wbs_com_act_size, c.fqv_wbs_module, c.fqv_wbs_com_name;

CREATE TRIGGER pro_component_sized_insert AFTER INSERT ON tqvzv_pro_component
WHEN NEW.fqv_wbs_com_act_attribute IS NOT NULL AND NEW.fqv_wbs_com_act_size <> 0
BEGIN
    INSERT INTO sized_elements (se_prjid, se_attribute, se_size, se_module, se_component, se_rows, se_defects)
    VALUES (NEW.fqv_wbs_id, NEW.fqv_wbs_com_act_attribute, NEW.fqv_wbs_com_act_size, NEW.fqv_wbs_module,
            NEW.fqv_wbs_com_name, 1,
            (SELECT count(*) FROM tqvbm_bug b WHERE b.fqvbm_projectid = NEW.fqv_wbs_id
             AND b.fqvbm_module = NEW.fqv_wbs_module AND b.fqvbm_componentname = NEW.fqv_wbs_com_name))
    ON CONFLICT (se_prjid, se_attribute, se_size, se_module, se_component) DO UPDATE SET se_rows = se_rows + 1;
END;

CREATE TRIGGER pro_component_sized_delete AFTER DELETE ON tqvzv_pro_component
WHEN OLD.fqv_wbs_com_act_attribute IS NOT NULL AND OLD.fqv_wbs_com_act_size <> 0
BEGIN
    UPDATE sized_elements SET se_rows = se_rows - 1
    WHERE se_prjid = OLD.fqv_wbs_id AND se_attribute = OLD.fqv_wbs_com_act_attribute
      AND se_size = OLD.fqv_wbs_com_act_size AND se_module = OLD.fqv_wbs_module AND se_component = OLD.fqv_wbs_com_name;
    DELETE FROM sized_elements
    WHERE se_prjid = OLD.fqv_wbs_id AND se_attribute = OLD.fqv_wbs_com_act_attribute
      AND se_size = OLD.fqv_wbs_com_act_size AND se_module = OLD.fqv_wbs_module AND se_component = OLD.fqv_wbs_com_name
      AND se_rows <= 0;
END;

CREATE TRIGGER pro_component_sized_update
AFTER UPDATE OF fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size
ON tqvzv_pro_component
BEGIN
    UPDATE sized_elements SET se_rows = se_rows - 1
    WHERE se_prjid = OLD.fqv_wbs_id AND se_attribute = OLD.fqv_wbs_com_act_attribute
      AND se_size = OLD.fqv_wbs_com_act_size AND se_module = OLD.fqv_wbs_module AND se_component = OLD.fqv_wbs_com_name;
    DELETE FROM sized_elements
    WHERE se_prjid = OLD.fqv_wbs_id AND se_attribute = OLD.fqv_wbs_com_act_attribute
      AND se_size = OLD.fqv_wbs_com_act_size AND se_module = OLD.fqv_wbs_module AND se_component = OLD.fqv_wbs_com_name
      AND se_rows <= 0;
    INSERT INTO sized_elements (se_prjid, se_attribute, se_size, se_module, se_component, se_rows, se_defects)
    SELECT NEW.fqv_wbs_id, NEW.fqv_wbs_com_act_attribute, NEW.fqv_wbs_com_act_size, NEW.fqv_wbs_module,
           NEW.fqv_wbs_com_name, 1,
           (SELECT count(*) FROM tqvbm_bug b WHERE b.fqvbm_projectid = NEW.fqv_wbs_id
            AND b.fqvbm_module = NEW.fqv_wbs_module AND b.fqvbm_componentname = NEW.fqv_wbs_com_name)
    WHERE NEW.fqv_wbs_com_act_attribute IS NOT NULL AND NEW.fqv_wbs_com_act_size <> 0
    ON CONFLICT (se_prjid, se_attribute, se_size, se_module, se_component) DO UPDATE SET se_rows = se_rows + 1;
END;

CREATE TRIGGER tqvbm_bug_sized_insert AFTER INSERT ON tqvbm_bug
BEGIN
    UPDATE sized_elements SET se_defects = se_defects + 1
    WHERE se_prjid = NEW.fqvbm_projectid AND se_module = NEW.fqvbm_module AND se_component = NEW.fqvbm_componentname;
END;

CREATE TRIGGER tqvbm_bug_sized_delete AFTER DELETE ON tqvbm_bug
BEGIN
    UPDATE sized_elements SET se_defects = se_defects - 1
    WHERE se_prjid = OLD.fqvbm_projectid AND se_module = OLD.fqvbm_module AND se_component = OLD.fqvbm_componentname;
END;

CREATE TRIGGER tqvbm_bug_sized_update
AFTER UPDATE OF fqvbm_projectid, fqvbm_module, fqvbm_componentname ON tqvbm_bug
BEGIN
    UPDATE sized_elements SET se_defects = se_defects - 1
    WHERE se_prjid = OLD.fqvbm_projectid AND se_module = OLD.fqvbm_module AND se_component = OLD.fqvbm_componentname;
    UPDATE sized_elements SET se_defects = se_defects + 1
    WHERE se_prjid = NEW.fqvbm_projectid AND se_module = NEW.fqvbm_module AND se_component = NEW.fqvbm_componentname;
END;
