-- The hours booked per phase and project and how many entries they come from
-- (and how many of those carry hours), kept by the time entries' own
-- triggers whoever writes them: the organisation's effort figures and the
-- effort-on-projects report read one row per phase and project instead of
-- every entry. A phase or project left empty is a key of its own (NULL), as
-- GROUP BY keeps it; a pair goes with its last entry.
CREATE TABLE timesheet_phase_hours (
    ph_phase TEXT COLLATE NOCASE,
    ph_prjid TEXT COLLATE NOCASE,
    ph_hours REAL NOT NULL,
    ph_entries INTEGER NOT NULL,
    ph_timed INTEGER NOT NULL
);
CREATE UNIQUE INDEX timesheet_phase_hours_key ON timesheet_phase_hours (ph_phase, ph_prjid);
CREATE INDEX timesheet_phase_hours_project ON timesheet_phase_hours (ph_prjid, ph_hours, ph_timed);

INSERT INTO timesheet_phase_hours (ph_phase, ph_prjid, ph_hours, ph_entries, ph_timed)
SELECT ts_description, ts_prjid, total(ts_totaltime), count(*), count(ts_totaltime)
FROM timesheets
GROUP BY ts_description, ts_prjid;

-- A NULL key is matched with IS; the row is added when no update found it.
CREATE TRIGGER timesheets_phase_hours_insert AFTER INSERT ON timesheets
BEGIN
    UPDATE timesheet_phase_hours
    SET ph_hours = ph_hours + (0.0 + coalesce(NEW.ts_totaltime, 0)), ph_entries = ph_entries + 1,
        ph_timed = ph_timed + (NEW.ts_totaltime IS NOT NULL)
    WHERE ph_phase IS NEW.ts_description AND ph_prjid IS NEW.ts_prjid;
    INSERT INTO timesheet_phase_hours (ph_phase, ph_prjid, ph_hours, ph_entries, ph_timed)
    SELECT NEW.ts_description, NEW.ts_prjid, 0.0 + coalesce(NEW.ts_totaltime, 0), 1, NEW.ts_totaltime IS NOT NULL
    WHERE NOT EXISTS (SELECT 1 FROM timesheet_phase_hours
                      WHERE ph_phase IS NEW.ts_description AND ph_prjid IS NEW.ts_prjid);
END;

CREATE TRIGGER timesheets_phase_hours_delete AFTER DELETE ON timesheets
BEGIN
    UPDATE timesheet_phase_hours
    SET ph_hours = ph_hours - (0.0 + coalesce(OLD.ts_totaltime, 0)), ph_entries = ph_entries - 1,
        ph_timed = ph_timed - (OLD.ts_totaltime IS NOT NULL)
    WHERE ph_phase IS OLD.ts_description AND ph_prjid IS OLD.ts_prjid;
    DELETE FROM timesheet_phase_hours
    WHERE ph_phase IS OLD.ts_description AND ph_prjid IS OLD.ts_prjid AND ph_entries <= 0;
END;

CREATE TRIGGER timesheets_phase_hours_update AFTER UPDATE OF ts_description, ts_prjid, ts_totaltime ON timesheets
BEGIN
    UPDATE timesheet_phase_hours
    SET ph_hours = ph_hours - (0.0 + coalesce(OLD.ts_totaltime, 0)), ph_entries = ph_entries - 1,
        ph_timed = ph_timed - (OLD.ts_totaltime IS NOT NULL)
    WHERE ph_phase IS OLD.ts_description AND ph_prjid IS OLD.ts_prjid;
    DELETE FROM timesheet_phase_hours
    WHERE ph_phase IS OLD.ts_description AND ph_prjid IS OLD.ts_prjid AND ph_entries <= 0;
    UPDATE timesheet_phase_hours
    SET ph_hours = ph_hours + (0.0 + coalesce(NEW.ts_totaltime, 0)), ph_entries = ph_entries + 1,
        ph_timed = ph_timed + (NEW.ts_totaltime IS NOT NULL)
    WHERE ph_phase IS NEW.ts_description AND ph_prjid IS NEW.ts_prjid;
    INSERT INTO timesheet_phase_hours (ph_phase, ph_prjid, ph_hours, ph_entries, ph_timed)
    SELECT NEW.ts_description, NEW.ts_prjid, 0.0 + coalesce(NEW.ts_totaltime, 0), 1, NEW.ts_totaltime IS NOT NULL
    WHERE NOT EXISTS (SELECT 1 FROM timesheet_phase_hours
                      WHERE ph_phase IS NEW.ts_description AND ph_prjid IS NEW.ts_prjid);
END;
