-- The hours booked on each work element (project, module and component) and
-- how many entries they come from, kept by the time entries' own triggers
-- whoever writes them: the organisation's productivity reads one row per
-- element instead of every entry booked on it. An entry without project,
-- module or component belongs to no element and is not counted.
CREATE TABLE timesheet_element_hours (
    eh_prjid TEXT COLLATE NOCASE NOT NULL,
    eh_module TEXT COLLATE NOCASE NOT NULL,
    eh_component TEXT COLLATE NOCASE NOT NULL,
    eh_hours REAL NOT NULL,
    eh_entries INTEGER NOT NULL,
    PRIMARY KEY (eh_prjid, eh_module, eh_component)
) WITHOUT ROWID;

INSERT INTO timesheet_element_hours (eh_prjid, eh_module, eh_component, eh_hours, eh_entries)
SELECT ts_prjid, ts_module, ts_component, total(ts_totaltime), count(*)
FROM timesheets
WHERE ts_prjid IS NOT NULL AND ts_module IS NOT NULL AND ts_component IS NOT NULL
GROUP BY ts_prjid, ts_module, ts_component;

-- Hours are added as total() reads them (no hours: 0). An element whose last
-- entry goes loses its row, so no remainder of the subtractions stays behind.
CREATE TRIGGER timesheets_element_hours_insert AFTER INSERT ON timesheets
WHEN NEW.ts_prjid IS NOT NULL AND NEW.ts_module IS NOT NULL AND NEW.ts_component IS NOT NULL
BEGIN
    INSERT INTO timesheet_element_hours (eh_prjid, eh_module, eh_component, eh_hours, eh_entries)
    VALUES (NEW.ts_prjid, NEW.ts_module, NEW.ts_component, 0.0 + coalesce(NEW.ts_totaltime, 0), 1)
    ON CONFLICT (eh_prjid, eh_module, eh_component) DO UPDATE
        SET eh_hours = eh_hours + excluded.eh_hours, eh_entries = eh_entries + 1;
END;

CREATE TRIGGER timesheets_element_hours_delete AFTER DELETE ON timesheets
WHEN OLD.ts_prjid IS NOT NULL AND OLD.ts_module IS NOT NULL AND OLD.ts_component IS NOT NULL
BEGIN
    UPDATE timesheet_element_hours
    SET eh_hours = eh_hours - (0.0 + coalesce(OLD.ts_totaltime, 0)), eh_entries = eh_entries - 1
    WHERE eh_prjid = OLD.ts_prjid AND eh_module = OLD.ts_module AND eh_component = OLD.ts_component;
    DELETE FROM timesheet_element_hours
    WHERE eh_prjid = OLD.ts_prjid AND eh_module = OLD.ts_module AND eh_component = OLD.ts_component
      AND eh_entries <= 0;
END;

CREATE TRIGGER timesheets_element_hours_update
AFTER UPDATE OF ts_prjid, ts_module, ts_component, ts_totaltime ON timesheets
BEGIN
    UPDATE timesheet_element_hours
    SET eh_hours = eh_hours - (0.0 + coalesce(OLD.ts_totaltime, 0)), eh_entries = eh_entries - 1
    WHERE eh_prjid = OLD.ts_prjid AND eh_module = OLD.ts_module AND eh_component = OLD.ts_component;
    DELETE FROM timesheet_element_hours
    WHERE eh_prjid = OLD.ts_prjid AND eh_module = OLD.ts_module AND eh_component = OLD.ts_component
      AND eh_entries <= 0;
    INSERT INTO timesheet_element_hours (eh_prjid, eh_module, eh_component, eh_hours, eh_entries)
    SELECT NEW.ts_prjid, NEW.ts_module, NEW.ts_component, 0.0 + coalesce(NEW.ts_totaltime, 0), 1
    WHERE NEW.ts_prjid IS NOT NULL AND NEW.ts_module IS NOT NULL AND NEW.ts_component IS NOT NULL
    ON CONFLICT (eh_prjid, eh_module, eh_component) DO UPDATE
        SET eh_hours = eh_hours + excluded.eh_hours, eh_entries = eh_entries + 1;
END;
