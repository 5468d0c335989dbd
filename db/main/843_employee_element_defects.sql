-- The employee defect figures per project, attribute, size and employee (the
-- members of the elements with defects, their defects summed), kept by the
-- triggers of element_members: the employee defect table is then a copy of
-- these rows instead of a grouping of every member. A key's row is counted
-- again from its members whenever one of them changes, so it holds what the
-- grouping gives, the spelling of its last member included.
CREATE TABLE employee_element_defects (
    ed_prjid TEXT COLLATE NOCASE NOT NULL,
    ed_attribute TEXT COLLATE NOCASE NOT NULL,
    ed_size REAL NOT NULL,
    ed_empid INTEGER NOT NULL,
    ed_defects INTEGER NOT NULL,
    PRIMARY KEY (ed_prjid, ed_attribute, ed_size, ed_empid)
) WITHOUT ROWID;

INSERT INTO employee_element_defects (ed_prjid, ed_attribute, ed_size, ed_empid, ed_defects)
SELECT em_prjid, em_attribute, em_size, em_empid, sum(em_defects) FROM element_members WHERE em_defects > 0
GROUP BY em_prjid, em_attribute, em_size, em_empid;

CREATE TRIGGER element_members_defects_insert AFTER INSERT ON element_members
BEGIN
    DELETE FROM employee_element_defects
    WHERE ed_prjid = NEW.em_prjid AND ed_attribute = NEW.em_attribute AND ed_size = NEW.em_size
      AND ed_empid = NEW.em_empid;
    INSERT INTO employee_element_defects (ed_prjid, ed_attribute, ed_size, ed_empid, ed_defects)
    SELECT em_prjid, em_attribute, em_size, em_empid, sum(em_defects) FROM element_members
    WHERE em_prjid = NEW.em_prjid AND em_attribute = NEW.em_attribute AND em_size = NEW.em_size
      AND em_empid = NEW.em_empid AND em_defects > 0
    GROUP BY em_prjid, em_attribute, em_size, em_empid;
END;

CREATE TRIGGER element_members_defects_delete AFTER DELETE ON element_members
BEGIN
    DELETE FROM employee_element_defects
    WHERE ed_prjid = OLD.em_prjid AND ed_attribute = OLD.em_attribute AND ed_size = OLD.em_size
      AND ed_empid = OLD.em_empid;
    INSERT INTO employee_element_defects (ed_prjid, ed_attribute, ed_size, ed_empid, ed_defects)
    SELECT em_prjid, em_attribute, em_size, em_empid, sum(em_defects) FROM element_members
    WHERE em_prjid = OLD.em_prjid AND em_attribute = OLD.em_attribute AND em_size = OLD.em_size
      AND em_empid = OLD.em_empid AND em_defects > 0
    GROUP BY em_prjid, em_attribute, em_size, em_empid;
END;

-- Only a change of the key or of the defects changes the figures.
CREATE TRIGGER element_members_defects_update
AFTER UPDATE OF em_empid, em_attribute, em_size, em_prjid, em_module, em_component, em_defects ON element_members
BEGIN
    DELETE FROM employee_element_defects
    WHERE ed_prjid = OLD.em_prjid AND ed_attribute = OLD.em_attribute AND ed_size = OLD.em_size
      AND ed_empid = OLD.em_empid;
    INSERT INTO employee_element_defects (ed_prjid, ed_attribute, ed_size, ed_empid, ed_defects)
    SELECT em_prjid, em_attribute, em_size, em_empid, sum(em_defects) FROM element_members
    WHERE em_prjid = OLD.em_prjid AND em_attribute = OLD.em_attribute AND em_size = OLD.em_size
      AND em_empid = OLD.em_empid AND em_defects > 0
    GROUP BY em_prjid, em_attribute, em_size, em_empid;
    DELETE FROM employee_element_defects
    WHERE ed_prjid = NEW.em_prjid AND ed_attribute = NEW.em_attribute AND ed_size = NEW.em_size
      AND ed_empid = NEW.em_empid;
    INSERT INTO employee_element_defects (ed_prjid, ed_attribute, ed_size, ed_empid, ed_defects)
    SELECT em_prjid, em_attribute, em_size, em_empid, sum(em_defects) FROM element_members
    WHERE em_prjid = NEW.em_prjid AND em_attribute = NEW.em_attribute AND em_size = NEW.em_size
      AND em_empid = NEW.em_empid AND em_defects > 0
    GROUP BY em_prjid, em_attribute, em_size, em_empid;
END;
