-- The organisation's size and hours per attribute, kept by triggers: the
-- organisation's productivity (its report, and the figure beside each
-- project's) read every element and looked up each one's hours on every
-- opening. An attribute's size is that of every element carrying it; its
-- hours are those of each component (project, module, component) with an
-- element carrying it, counted once however many of its elements do.
-- attribute_components counts those elements per component and attribute.
-- Hours are kept as the element hours are: added and taken off as entries
-- change.
CREATE TABLE attribute_components (
    ac_prjid TEXT COLLATE NOCASE NOT NULL,
    ac_module TEXT COLLATE NOCASE NOT NULL,
    ac_component TEXT COLLATE NOCASE NOT NULL,
    ac_attribute TEXT COLLATE NOCASE NOT NULL,
    ac_elements INTEGER NOT NULL,
    PRIMARY KEY (ac_prjid, ac_module, ac_component, ac_attribute)
) WITHOUT ROWID;

CREATE TABLE attribute_effort (
    ae_attribute TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    ae_elements INTEGER NOT NULL,
    ae_size REAL NOT NULL,
    ae_hours REAL NOT NULL
) WITHOUT ROWID;

INSERT INTO attribute_components (ac_prjid, ac_module, ac_component, ac_attribute, ac_elements)
SELECT fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_act_attribute, count(*)
FROM tqvzv_pro_component WHERE fqv_wbs_com_act_attribute IS NOT NULL
GROUP BY fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_act_attribute;

INSERT INTO attribute_effort (ae_attribute, ae_elements, ae_size, ae_hours)
SELECT fqv_wbs_com_act_attribute, count(*), total(fqv_wbs_com_act_size), 0.0
FROM tqvzv_pro_component WHERE fqv_wbs_com_act_attribute IS NOT NULL
GROUP BY fqv_wbs_com_act_attribute;

UPDATE attribute_effort
SET ae_hours = (SELECT total(x.eh_hours) FROM attribute_components c
                JOIN timesheet_element_hours x
                  ON x.eh_prjid = c.ac_prjid AND x.eh_module = c.ac_module AND x.eh_component = c.ac_component
                WHERE c.ac_attribute = attribute_effort.ae_attribute);

-- An element: its size, and the component's hours when it is the first of
-- the component to carry the attribute (the last, when it goes).
CREATE TRIGGER pro_component_attribute_insert AFTER INSERT ON tqvzv_pro_component
WHEN NEW.fqv_wbs_com_act_attribute IS NOT NULL
BEGIN
    INSERT INTO attribute_effort (ae_attribute, ae_elements, ae_size, ae_hours)
    VALUES (NEW.fqv_wbs_com_act_attribute, 0, 0.0, 0.0) ON CONFLICT (ae_attribute) DO NOTHING;
    UPDATE attribute_effort
    SET ae_elements = ae_elements + 1,
        ae_size = ae_size + coalesce(NEW.fqv_wbs_com_act_size, 0.0),
        ae_hours = ae_hours + CASE WHEN EXISTS (
                       SELECT 1 FROM attribute_components c
                       WHERE c.ac_prjid = NEW.fqv_wbs_id AND c.ac_module = NEW.fqv_wbs_module
                         AND c.ac_component = NEW.fqv_wbs_com_name AND c.ac_attribute = NEW.fqv_wbs_com_act_attribute)
                   THEN 0.0 ELSE coalesce((SELECT x.eh_hours FROM timesheet_element_hours x
                                           WHERE x.eh_prjid = NEW.fqv_wbs_id AND x.eh_module = NEW.fqv_wbs_module
                                             AND x.eh_component = NEW.fqv_wbs_com_name), 0.0) END
    WHERE ae_attribute = NEW.fqv_wbs_com_act_attribute;
    INSERT INTO attribute_components (ac_prjid, ac_module, ac_component, ac_attribute, ac_elements)
    VALUES (NEW.fqv_wbs_id, NEW.fqv_wbs_module, NEW.fqv_wbs_com_name, NEW.fqv_wbs_com_act_attribute, 1)
    ON CONFLICT (ac_prjid, ac_module, ac_component, ac_attribute) DO UPDATE SET ac_elements = ac_elements + 1;
END;

CREATE TRIGGER pro_component_attribute_delete AFTER DELETE ON tqvzv_pro_component
WHEN OLD.fqv_wbs_com_act_attribute IS NOT NULL
BEGIN
    UPDATE attribute_components SET ac_elements = ac_elements - 1
    WHERE ac_prjid = OLD.fqv_wbs_id AND ac_module = OLD.fqv_wbs_module AND ac_component = OLD.fqv_wbs_com_name
      AND ac_attribute = OLD.fqv_wbs_com_act_attribute;
    UPDATE attribute_effort
    SET ae_elements = ae_elements - 1,
        ae_size = ae_size - coalesce(OLD.fqv_wbs_com_act_size, 0.0),
        ae_hours = ae_hours - CASE WHEN EXISTS (
                       SELECT 1 FROM attribute_components c
                       WHERE c.ac_prjid = OLD.fqv_wbs_id AND c.ac_module = OLD.fqv_wbs_module
                         AND c.ac_component = OLD.fqv_wbs_com_name AND c.ac_attribute = OLD.fqv_wbs_com_act_attribute
                         AND c.ac_elements > 0)
                   THEN 0.0 ELSE coalesce((SELECT x.eh_hours FROM timesheet_element_hours x
                                           WHERE x.eh_prjid = OLD.fqv_wbs_id AND x.eh_module = OLD.fqv_wbs_module
                                             AND x.eh_component = OLD.fqv_wbs_com_name), 0.0) END
    WHERE ae_attribute = OLD.fqv_wbs_com_act_attribute;
    DELETE FROM attribute_components
    WHERE ac_prjid = OLD.fqv_wbs_id AND ac_module = OLD.fqv_wbs_module AND ac_component = OLD.fqv_wbs_com_name
      AND ac_attribute = OLD.fqv_wbs_com_act_attribute AND ac_elements <= 0;
    DELETE FROM attribute_effort WHERE ae_attribute = OLD.fqv_wbs_com_act_attribute AND ae_elements <= 0;
END;

-- A change of the element's component, attribute or size: taken off as it
-- was, added as it is.
CREATE TRIGGER pro_component_attribute_update
AFTER UPDATE OF fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size
ON tqvzv_pro_component
BEGIN
    UPDATE attribute_components SET ac_elements = ac_elements - 1
    WHERE OLD.fqv_wbs_com_act_attribute IS NOT NULL
      AND ac_prjid = OLD.fqv_wbs_id AND ac_module = OLD.fqv_wbs_module AND ac_component = OLD.fqv_wbs_com_name
      AND ac_attribute = OLD.fqv_wbs_com_act_attribute;
    UPDATE attribute_effort
    SET ae_elements = ae_elements - 1,
        ae_size = ae_size - coalesce(OLD.fqv_wbs_com_act_size, 0.0),
        ae_hours = ae_hours - CASE WHEN EXISTS (
                       SELECT 1 FROM attribute_components c
                       WHERE c.ac_prjid = OLD.fqv_wbs_id AND c.ac_module = OLD.fqv_wbs_module
                         AND c.ac_component = OLD.fqv_wbs_com_name AND c.ac_attribute = OLD.fqv_wbs_com_act_attribute
                         AND c.ac_elements > 0)
                   THEN 0.0 ELSE coalesce((SELECT x.eh_hours FROM timesheet_element_hours x
                                           WHERE x.eh_prjid = OLD.fqv_wbs_id AND x.eh_module = OLD.fqv_wbs_module
                                             AND x.eh_component = OLD.fqv_wbs_com_name), 0.0) END
    WHERE OLD.fqv_wbs_com_act_attribute IS NOT NULL AND ae_attribute = OLD.fqv_wbs_com_act_attribute;
    DELETE FROM attribute_components
    WHERE OLD.fqv_wbs_com_act_attribute IS NOT NULL
      AND ac_prjid = OLD.fqv_wbs_id AND ac_module = OLD.fqv_wbs_module AND ac_component = OLD.fqv_wbs_com_name
      AND ac_attribute = OLD.fqv_wbs_com_act_attribute AND ac_elements <= 0;
    DELETE FROM attribute_effort
    WHERE OLD.fqv_wbs_com_act_attribute IS NOT NULL AND ae_attribute = OLD.fqv_wbs_com_act_attribute
      AND ae_elements <= 0;

    INSERT INTO attribute_effort (ae_attribute, ae_elements, ae_size, ae_hours)
    SELECT NEW.fqv_wbs_com_act_attribute, 0, 0.0, 0.0 WHERE NEW.fqv_wbs_com_act_attribute IS NOT NULL
    ON CONFLICT (ae_attribute) DO NOTHING;
    UPDATE attribute_effort
    SET ae_elements = ae_elements + 1,
        ae_size = ae_size + coalesce(NEW.fqv_wbs_com_act_size, 0.0),
        ae_hours = ae_hours + CASE WHEN EXISTS (
                       SELECT 1 FROM attribute_components c
                       WHERE c.ac_prjid = NEW.fqv_wbs_id AND c.ac_module = NEW.fqv_wbs_module
                         AND c.ac_component = NEW.fqv_wbs_com_name AND c.ac_attribute = NEW.fqv_wbs_com_act_attribute)
                   THEN 0.0 ELSE coalesce((SELECT x.eh_hours FROM timesheet_element_hours x
                                           WHERE x.eh_prjid = NEW.fqv_wbs_id AND x.eh_module = NEW.fqv_wbs_module
                                             AND x.eh_component = NEW.fqv_wbs_com_name), 0.0) END
    WHERE NEW.fqv_wbs_com_act_attribute IS NOT NULL AND ae_attribute = NEW.fqv_wbs_com_act_attribute;
    INSERT INTO attribute_components (ac_prjid, ac_module, ac_component, ac_attribute, ac_elements)
    SELECT NEW.fqv_wbs_id, NEW.fqv_wbs_module, NEW.fqv_wbs_com_name, NEW.fqv_wbs_com_act_attribute, 1
    WHERE NEW.fqv_wbs_com_act_attribute IS NOT NULL
    ON CONFLICT (ac_prjid, ac_module, ac_component, ac_attribute) DO UPDATE SET ac_elements = ac_elements + 1;
END;

-- A component's hours: every attribute its elements carry follows them.
CREATE TRIGGER element_hours_attribute_insert AFTER INSERT ON timesheet_element_hours
BEGIN
    UPDATE attribute_effort SET ae_hours = ae_hours + NEW.eh_hours
    WHERE ae_attribute IN (SELECT c.ac_attribute FROM attribute_components c
                           WHERE c.ac_prjid = NEW.eh_prjid AND c.ac_module = NEW.eh_module
                             AND c.ac_component = NEW.eh_component);
END;

CREATE TRIGGER element_hours_attribute_update AFTER UPDATE OF eh_hours ON timesheet_element_hours
BEGIN
    UPDATE attribute_effort SET ae_hours = ae_hours - OLD.eh_hours + NEW.eh_hours
    WHERE ae_attribute IN (SELECT c.ac_attribute FROM attribute_components c
                           WHERE c.ac_prjid = NEW.eh_prjid AND c.ac_module = NEW.eh_module
                             AND c.ac_component = NEW.eh_component);
END;

CREATE TRIGGER element_hours_attribute_delete AFTER DELETE ON timesheet_element_hours
BEGIN
    UPDATE attribute_effort SET ae_hours = ae_hours - OLD.eh_hours
    WHERE ae_attribute IN (SELECT c.ac_attribute FROM attribute_components c
                           WHERE c.ac_prjid = OLD.eh_prjid AND c.ac_module = OLD.eh_module
                             AND c.ac_component = OLD.eh_component);
END;
