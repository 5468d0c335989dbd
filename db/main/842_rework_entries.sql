-- The time entries that count as rework: an entry counts for the change
-- requests (kind 1) or the defects (kind 2) when some completed stage of an
-- item of its project has the entry's employee as member, the entry's
-- module as the item's module and the entry's date within the stage's
-- actual dates; each entry counts once per kind, with its hours. Kept by
-- the triggers of the time entries and of both registers, whoever writes
-- them, so that the organisation's rework figures read the counted entries
-- per project instead of matching every completed stage with the entries.
CREATE TABLE rework_entries (
    re_slno INTEGER NOT NULL,
    re_kind INTEGER NOT NULL,
    re_prjid TEXT COLLATE NOCASE NOT NULL,
    re_hours REAL,
    PRIMARY KEY (re_slno, re_kind)
) WITHOUT ROWID;
-- The figures are summed per kind and project from this index alone.
CREATE INDEX rework_entries_project ON rework_entries (re_kind, re_prjid, re_hours);

INSERT INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
SELECT DISTINCT ts_slno, 1, ts_prjid, ts_totaltime FROM (
    SELECT t.ts_slno, t.ts_prjid, t.ts_totaltime FROM tqvcm_chgmgr s
    JOIN timesheets t ON t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_analyzedby AND t.ts_module = s.fqvcm_module
          AND t.ts_fordate >= s.fqvcm_analyzed_act_stdate AND t.ts_fordate <= s.fqvcm_analyzed_act_enddate
          AND s.fqvcm_analyzed_act_stdate <> '' AND s.fqvcm_analyzed_act_enddate <> '' AND s.fqvcm_analyzedby <> 0
    UNION ALL SELECT t.ts_slno, t.ts_prjid, t.ts_totaltime FROM tqvcm_chgmgr s
    JOIN timesheets t ON t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_fixedby AND t.ts_module = s.fqvcm_module
          AND t.ts_fordate >= s.fqvcm_fixed_act_stdate AND t.ts_fordate <= s.fqvcm_fixed_act_enddate
          AND s.fqvcm_fixed_act_stdate <> '' AND s.fqvcm_fixed_act_enddate <> '' AND s.fqvcm_fixedby <> 0
    UNION ALL SELECT t.ts_slno, t.ts_prjid, t.ts_totaltime FROM tqvcm_chgmgr s
    JOIN timesheets t ON t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_chmtestedby AND t.ts_module = s.fqvcm_module
          AND t.ts_fordate >= s.fqvcm_Test_act_stdt AND t.ts_fordate <= s.fqvcm_Test_act_enddt
          AND s.fqvcm_Test_act_stdt <> '' AND s.fqvcm_Test_act_enddt <> '' AND s.fqvcm_chmtestedby <> 0
);

INSERT INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
SELECT DISTINCT ts_slno, 2, ts_prjid, ts_totaltime FROM (
    SELECT t.ts_slno, t.ts_prjid, t.ts_totaltime FROM tqvbm_bug s
    JOIN timesheets t ON t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_analyzed_empid AND t.ts_module = s.fqvbm_module
          AND t.ts_fordate >= s.fqvbm_analyzed_act_startdate AND t.ts_fordate <= s.fqvbm_analyzed_act_enddate
          AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0
    UNION ALL SELECT t.ts_slno, t.ts_prjid, t.ts_totaltime FROM tqvbm_bug s
    JOIN timesheets t ON t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_fixed_empid AND t.ts_module = s.fqvbm_module
          AND t.ts_fordate >= s.fqvbm_fixed_act_startdate AND t.ts_fordate <= s.fqvbm_fixed_act_enddate
          AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0
    UNION ALL SELECT t.ts_slno, t.ts_prjid, t.ts_totaltime FROM tqvbm_bug s
    JOIN timesheets t ON t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_review_empid AND t.ts_module = s.fqvbm_module
          AND t.ts_fordate >= s.fqvbm_review_act_startdate AND t.ts_fordate <= s.fqvbm_review_act_enddate
          AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0
    UNION ALL SELECT t.ts_slno, t.ts_prjid, t.ts_totaltime FROM tqvbm_bug s
    JOIN timesheets t ON t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_unittesting_empid AND t.ts_module = s.fqvbm_module
          AND t.ts_fordate >= s.fqvbm_unittesting_act_startdate AND t.ts_fordate <= s.fqvbm_unittesting_act_enddate
          AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0
);

CREATE TRIGGER timesheets_rework_insert AFTER INSERT ON timesheets
WHEN NEW.ts_prjid IS NOT NULL
BEGIN
    INSERT INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT NEW.ts_slno, 1, NEW.ts_prjid, NEW.ts_totaltime
    WHERE (EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE NEW.ts_prjid = s.fqvcm_project_id AND NEW.ts_empid = s.fqvcm_analyzedby AND NEW.ts_module = s.fqvcm_module
              AND NEW.ts_fordate >= s.fqvcm_analyzed_act_stdate AND NEW.ts_fordate <= s.fqvcm_analyzed_act_enddate
              AND s.fqvcm_analyzed_act_stdate <> '' AND s.fqvcm_analyzed_act_enddate <> '' AND s.fqvcm_analyzedby <> 0)
           OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE NEW.ts_prjid = s.fqvcm_project_id AND NEW.ts_empid = s.fqvcm_fixedby AND NEW.ts_module = s.fqvcm_module
              AND NEW.ts_fordate >= s.fqvcm_fixed_act_stdate AND NEW.ts_fordate <= s.fqvcm_fixed_act_enddate
              AND s.fqvcm_fixed_act_stdate <> '' AND s.fqvcm_fixed_act_enddate <> '' AND s.fqvcm_fixedby <> 0)
           OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE NEW.ts_prjid = s.fqvcm_project_id AND NEW.ts_empid = s.fqvcm_chmtestedby AND NEW.ts_module = s.fqvcm_module
              AND NEW.ts_fordate >= s.fqvcm_Test_act_stdt AND NEW.ts_fordate <= s.fqvcm_Test_act_enddt
              AND s.fqvcm_Test_act_stdt <> '' AND s.fqvcm_Test_act_enddt <> '' AND s.fqvcm_chmtestedby <> 0));
    INSERT INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT NEW.ts_slno, 2, NEW.ts_prjid, NEW.ts_totaltime
    WHERE (EXISTS (SELECT 1 FROM tqvbm_bug s WHERE NEW.ts_prjid = s.fqvbm_projectid AND NEW.ts_empid = s.fqvbm_analyzed_empid AND NEW.ts_module = s.fqvbm_module
              AND NEW.ts_fordate >= s.fqvbm_analyzed_act_startdate AND NEW.ts_fordate <= s.fqvbm_analyzed_act_enddate
              AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0)
           OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE NEW.ts_prjid = s.fqvbm_projectid AND NEW.ts_empid = s.fqvbm_fixed_empid AND NEW.ts_module = s.fqvbm_module
              AND NEW.ts_fordate >= s.fqvbm_fixed_act_startdate AND NEW.ts_fordate <= s.fqvbm_fixed_act_enddate
              AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0)
           OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE NEW.ts_prjid = s.fqvbm_projectid AND NEW.ts_empid = s.fqvbm_review_empid AND NEW.ts_module = s.fqvbm_module
              AND NEW.ts_fordate >= s.fqvbm_review_act_startdate AND NEW.ts_fordate <= s.fqvbm_review_act_enddate
              AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0)
           OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE NEW.ts_prjid = s.fqvbm_projectid AND NEW.ts_empid = s.fqvbm_unittesting_empid AND NEW.ts_module = s.fqvbm_module
              AND NEW.ts_fordate >= s.fqvbm_unittesting_act_startdate AND NEW.ts_fordate <= s.fqvbm_unittesting_act_enddate
              AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0));
END;

CREATE TRIGGER timesheets_rework_delete AFTER DELETE ON timesheets
BEGIN
    DELETE FROM rework_entries WHERE re_slno = OLD.ts_slno;
END;

CREATE TRIGGER timesheets_rework_update
AFTER UPDATE OF ts_slno, ts_empid, ts_prjid, ts_fordate, ts_module, ts_totaltime ON timesheets
BEGIN
    DELETE FROM rework_entries WHERE re_slno = OLD.ts_slno;
    INSERT INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT NEW.ts_slno, 1, NEW.ts_prjid, NEW.ts_totaltime
    WHERE (EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE NEW.ts_prjid = s.fqvcm_project_id AND NEW.ts_empid = s.fqvcm_analyzedby AND NEW.ts_module = s.fqvcm_module
              AND NEW.ts_fordate >= s.fqvcm_analyzed_act_stdate AND NEW.ts_fordate <= s.fqvcm_analyzed_act_enddate
              AND s.fqvcm_analyzed_act_stdate <> '' AND s.fqvcm_analyzed_act_enddate <> '' AND s.fqvcm_analyzedby <> 0)
           OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE NEW.ts_prjid = s.fqvcm_project_id AND NEW.ts_empid = s.fqvcm_fixedby AND NEW.ts_module = s.fqvcm_module
              AND NEW.ts_fordate >= s.fqvcm_fixed_act_stdate AND NEW.ts_fordate <= s.fqvcm_fixed_act_enddate
              AND s.fqvcm_fixed_act_stdate <> '' AND s.fqvcm_fixed_act_enddate <> '' AND s.fqvcm_fixedby <> 0)
           OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE NEW.ts_prjid = s.fqvcm_project_id AND NEW.ts_empid = s.fqvcm_chmtestedby AND NEW.ts_module = s.fqvcm_module
              AND NEW.ts_fordate >= s.fqvcm_Test_act_stdt AND NEW.ts_fordate <= s.fqvcm_Test_act_enddt
              AND s.fqvcm_Test_act_stdt <> '' AND s.fqvcm_Test_act_enddt <> '' AND s.fqvcm_chmtestedby <> 0));
    INSERT INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT NEW.ts_slno, 2, NEW.ts_prjid, NEW.ts_totaltime
    WHERE (EXISTS (SELECT 1 FROM tqvbm_bug s WHERE NEW.ts_prjid = s.fqvbm_projectid AND NEW.ts_empid = s.fqvbm_analyzed_empid AND NEW.ts_module = s.fqvbm_module
              AND NEW.ts_fordate >= s.fqvbm_analyzed_act_startdate AND NEW.ts_fordate <= s.fqvbm_analyzed_act_enddate
              AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0)
           OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE NEW.ts_prjid = s.fqvbm_projectid AND NEW.ts_empid = s.fqvbm_fixed_empid AND NEW.ts_module = s.fqvbm_module
              AND NEW.ts_fordate >= s.fqvbm_fixed_act_startdate AND NEW.ts_fordate <= s.fqvbm_fixed_act_enddate
              AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0)
           OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE NEW.ts_prjid = s.fqvbm_projectid AND NEW.ts_empid = s.fqvbm_review_empid AND NEW.ts_module = s.fqvbm_module
              AND NEW.ts_fordate >= s.fqvbm_review_act_startdate AND NEW.ts_fordate <= s.fqvbm_review_act_enddate
              AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0)
           OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE NEW.ts_prjid = s.fqvbm_projectid AND NEW.ts_empid = s.fqvbm_unittesting_empid AND NEW.ts_module = s.fqvbm_module
              AND NEW.ts_fordate >= s.fqvbm_unittesting_act_startdate AND NEW.ts_fordate <= s.fqvbm_unittesting_act_enddate
              AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0));
END;

-- The change requests: a new item's stages add the entries they cover; the
-- entries a changed or removed item covered stay only where another stage
-- still covers them.
CREATE TRIGGER tqvcm_chgmgr_rework_insert AFTER INSERT ON tqvcm_chgmgr
BEGIN
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 1, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvcm_project_id AND t.ts_empid = NEW.fqvcm_analyzedby AND t.ts_module = NEW.fqvcm_module
          AND t.ts_fordate >= NEW.fqvcm_analyzed_act_stdate AND t.ts_fordate <= NEW.fqvcm_analyzed_act_enddate
          AND NEW.fqvcm_analyzed_act_stdate <> '' AND NEW.fqvcm_analyzed_act_enddate <> '' AND NEW.fqvcm_analyzedby <> 0;
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 1, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvcm_project_id AND t.ts_empid = NEW.fqvcm_fixedby AND t.ts_module = NEW.fqvcm_module
          AND t.ts_fordate >= NEW.fqvcm_fixed_act_stdate AND t.ts_fordate <= NEW.fqvcm_fixed_act_enddate
          AND NEW.fqvcm_fixed_act_stdate <> '' AND NEW.fqvcm_fixed_act_enddate <> '' AND NEW.fqvcm_fixedby <> 0;
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 1, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvcm_project_id AND t.ts_empid = NEW.fqvcm_chmtestedby AND t.ts_module = NEW.fqvcm_module
          AND t.ts_fordate >= NEW.fqvcm_Test_act_stdt AND t.ts_fordate <= NEW.fqvcm_Test_act_enddt
          AND NEW.fqvcm_Test_act_stdt <> '' AND NEW.fqvcm_Test_act_enddt <> '' AND NEW.fqvcm_chmtestedby <> 0;
END;

CREATE TRIGGER tqvcm_chgmgr_rework_delete AFTER DELETE ON tqvcm_chgmgr
BEGIN
    DELETE FROM rework_entries
    WHERE re_kind = 1 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvcm_project_id AND t.ts_empid = OLD.fqvcm_analyzedby AND t.ts_module = OLD.fqvcm_module
          AND t.ts_fordate >= OLD.fqvcm_analyzed_act_stdate AND t.ts_fordate <= OLD.fqvcm_analyzed_act_enddate
          AND OLD.fqvcm_analyzed_act_stdate <> '' AND OLD.fqvcm_analyzed_act_enddate <> '' AND OLD.fqvcm_analyzedby <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_analyzedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_analyzed_act_stdate AND t.ts_fordate <= s.fqvcm_analyzed_act_enddate
                    AND s.fqvcm_analyzed_act_stdate <> '' AND s.fqvcm_analyzed_act_enddate <> '' AND s.fqvcm_analyzedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_fixedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_fixed_act_stdate AND t.ts_fordate <= s.fqvcm_fixed_act_enddate
                    AND s.fqvcm_fixed_act_stdate <> '' AND s.fqvcm_fixed_act_enddate <> '' AND s.fqvcm_fixedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_chmtestedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_Test_act_stdt AND t.ts_fordate <= s.fqvcm_Test_act_enddt
                    AND s.fqvcm_Test_act_stdt <> '' AND s.fqvcm_Test_act_enddt <> '' AND s.fqvcm_chmtestedby <> 0)));
    DELETE FROM rework_entries
    WHERE re_kind = 1 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvcm_project_id AND t.ts_empid = OLD.fqvcm_fixedby AND t.ts_module = OLD.fqvcm_module
          AND t.ts_fordate >= OLD.fqvcm_fixed_act_stdate AND t.ts_fordate <= OLD.fqvcm_fixed_act_enddate
          AND OLD.fqvcm_fixed_act_stdate <> '' AND OLD.fqvcm_fixed_act_enddate <> '' AND OLD.fqvcm_fixedby <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_analyzedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_analyzed_act_stdate AND t.ts_fordate <= s.fqvcm_analyzed_act_enddate
                    AND s.fqvcm_analyzed_act_stdate <> '' AND s.fqvcm_analyzed_act_enddate <> '' AND s.fqvcm_analyzedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_fixedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_fixed_act_stdate AND t.ts_fordate <= s.fqvcm_fixed_act_enddate
                    AND s.fqvcm_fixed_act_stdate <> '' AND s.fqvcm_fixed_act_enddate <> '' AND s.fqvcm_fixedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_chmtestedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_Test_act_stdt AND t.ts_fordate <= s.fqvcm_Test_act_enddt
                    AND s.fqvcm_Test_act_stdt <> '' AND s.fqvcm_Test_act_enddt <> '' AND s.fqvcm_chmtestedby <> 0)));
    DELETE FROM rework_entries
    WHERE re_kind = 1 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvcm_project_id AND t.ts_empid = OLD.fqvcm_chmtestedby AND t.ts_module = OLD.fqvcm_module
          AND t.ts_fordate >= OLD.fqvcm_Test_act_stdt AND t.ts_fordate <= OLD.fqvcm_Test_act_enddt
          AND OLD.fqvcm_Test_act_stdt <> '' AND OLD.fqvcm_Test_act_enddt <> '' AND OLD.fqvcm_chmtestedby <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_analyzedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_analyzed_act_stdate AND t.ts_fordate <= s.fqvcm_analyzed_act_enddate
                    AND s.fqvcm_analyzed_act_stdate <> '' AND s.fqvcm_analyzed_act_enddate <> '' AND s.fqvcm_analyzedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_fixedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_fixed_act_stdate AND t.ts_fordate <= s.fqvcm_fixed_act_enddate
                    AND s.fqvcm_fixed_act_stdate <> '' AND s.fqvcm_fixed_act_enddate <> '' AND s.fqvcm_fixedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_chmtestedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_Test_act_stdt AND t.ts_fordate <= s.fqvcm_Test_act_enddt
                    AND s.fqvcm_Test_act_stdt <> '' AND s.fqvcm_Test_act_enddt <> '' AND s.fqvcm_chmtestedby <> 0)));
END;

CREATE TRIGGER tqvcm_chgmgr_rework_update
AFTER UPDATE OF fqvcm_project_id, fqvcm_module, fqvcm_analyzedby, fqvcm_analyzed_act_stdate, fqvcm_analyzed_act_enddate, fqvcm_fixedby, fqvcm_fixed_act_stdate, fqvcm_fixed_act_enddate, fqvcm_chmtestedby, fqvcm_Test_act_stdt, fqvcm_Test_act_enddt ON tqvcm_chgmgr
BEGIN
    DELETE FROM rework_entries
    WHERE re_kind = 1 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvcm_project_id AND t.ts_empid = OLD.fqvcm_analyzedby AND t.ts_module = OLD.fqvcm_module
          AND t.ts_fordate >= OLD.fqvcm_analyzed_act_stdate AND t.ts_fordate <= OLD.fqvcm_analyzed_act_enddate
          AND OLD.fqvcm_analyzed_act_stdate <> '' AND OLD.fqvcm_analyzed_act_enddate <> '' AND OLD.fqvcm_analyzedby <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_analyzedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_analyzed_act_stdate AND t.ts_fordate <= s.fqvcm_analyzed_act_enddate
                    AND s.fqvcm_analyzed_act_stdate <> '' AND s.fqvcm_analyzed_act_enddate <> '' AND s.fqvcm_analyzedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_fixedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_fixed_act_stdate AND t.ts_fordate <= s.fqvcm_fixed_act_enddate
                    AND s.fqvcm_fixed_act_stdate <> '' AND s.fqvcm_fixed_act_enddate <> '' AND s.fqvcm_fixedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_chmtestedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_Test_act_stdt AND t.ts_fordate <= s.fqvcm_Test_act_enddt
                    AND s.fqvcm_Test_act_stdt <> '' AND s.fqvcm_Test_act_enddt <> '' AND s.fqvcm_chmtestedby <> 0)));
    DELETE FROM rework_entries
    WHERE re_kind = 1 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvcm_project_id AND t.ts_empid = OLD.fqvcm_fixedby AND t.ts_module = OLD.fqvcm_module
          AND t.ts_fordate >= OLD.fqvcm_fixed_act_stdate AND t.ts_fordate <= OLD.fqvcm_fixed_act_enddate
          AND OLD.fqvcm_fixed_act_stdate <> '' AND OLD.fqvcm_fixed_act_enddate <> '' AND OLD.fqvcm_fixedby <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_analyzedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_analyzed_act_stdate AND t.ts_fordate <= s.fqvcm_analyzed_act_enddate
                    AND s.fqvcm_analyzed_act_stdate <> '' AND s.fqvcm_analyzed_act_enddate <> '' AND s.fqvcm_analyzedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_fixedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_fixed_act_stdate AND t.ts_fordate <= s.fqvcm_fixed_act_enddate
                    AND s.fqvcm_fixed_act_stdate <> '' AND s.fqvcm_fixed_act_enddate <> '' AND s.fqvcm_fixedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_chmtestedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_Test_act_stdt AND t.ts_fordate <= s.fqvcm_Test_act_enddt
                    AND s.fqvcm_Test_act_stdt <> '' AND s.fqvcm_Test_act_enddt <> '' AND s.fqvcm_chmtestedby <> 0)));
    DELETE FROM rework_entries
    WHERE re_kind = 1 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvcm_project_id AND t.ts_empid = OLD.fqvcm_chmtestedby AND t.ts_module = OLD.fqvcm_module
          AND t.ts_fordate >= OLD.fqvcm_Test_act_stdt AND t.ts_fordate <= OLD.fqvcm_Test_act_enddt
          AND OLD.fqvcm_Test_act_stdt <> '' AND OLD.fqvcm_Test_act_enddt <> '' AND OLD.fqvcm_chmtestedby <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_analyzedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_analyzed_act_stdate AND t.ts_fordate <= s.fqvcm_analyzed_act_enddate
                    AND s.fqvcm_analyzed_act_stdate <> '' AND s.fqvcm_analyzed_act_enddate <> '' AND s.fqvcm_analyzedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_fixedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_fixed_act_stdate AND t.ts_fordate <= s.fqvcm_fixed_act_enddate
                    AND s.fqvcm_fixed_act_stdate <> '' AND s.fqvcm_fixed_act_enddate <> '' AND s.fqvcm_fixedby <> 0)
                 OR EXISTS (SELECT 1 FROM tqvcm_chgmgr s WHERE t.ts_prjid = s.fqvcm_project_id AND t.ts_empid = s.fqvcm_chmtestedby AND t.ts_module = s.fqvcm_module
                    AND t.ts_fordate >= s.fqvcm_Test_act_stdt AND t.ts_fordate <= s.fqvcm_Test_act_enddt
                    AND s.fqvcm_Test_act_stdt <> '' AND s.fqvcm_Test_act_enddt <> '' AND s.fqvcm_chmtestedby <> 0)));
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 1, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvcm_project_id AND t.ts_empid = NEW.fqvcm_analyzedby AND t.ts_module = NEW.fqvcm_module
          AND t.ts_fordate >= NEW.fqvcm_analyzed_act_stdate AND t.ts_fordate <= NEW.fqvcm_analyzed_act_enddate
          AND NEW.fqvcm_analyzed_act_stdate <> '' AND NEW.fqvcm_analyzed_act_enddate <> '' AND NEW.fqvcm_analyzedby <> 0;
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 1, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvcm_project_id AND t.ts_empid = NEW.fqvcm_fixedby AND t.ts_module = NEW.fqvcm_module
          AND t.ts_fordate >= NEW.fqvcm_fixed_act_stdate AND t.ts_fordate <= NEW.fqvcm_fixed_act_enddate
          AND NEW.fqvcm_fixed_act_stdate <> '' AND NEW.fqvcm_fixed_act_enddate <> '' AND NEW.fqvcm_fixedby <> 0;
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 1, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvcm_project_id AND t.ts_empid = NEW.fqvcm_chmtestedby AND t.ts_module = NEW.fqvcm_module
          AND t.ts_fordate >= NEW.fqvcm_Test_act_stdt AND t.ts_fordate <= NEW.fqvcm_Test_act_enddt
          AND NEW.fqvcm_Test_act_stdt <> '' AND NEW.fqvcm_Test_act_enddt <> '' AND NEW.fqvcm_chmtestedby <> 0;
END;

-- The defects: a new item's stages add the entries they cover; the
-- entries a changed or removed item covered stay only where another stage
-- still covers them.
CREATE TRIGGER tqvbm_bug_rework_insert AFTER INSERT ON tqvbm_bug
BEGIN
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 2, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvbm_projectid AND t.ts_empid = NEW.fqvbm_analyzed_empid AND t.ts_module = NEW.fqvbm_module
          AND t.ts_fordate >= NEW.fqvbm_analyzed_act_startdate AND t.ts_fordate <= NEW.fqvbm_analyzed_act_enddate
          AND NEW.fqvbm_analyzed_act_startdate <> '' AND NEW.fqvbm_analyzed_act_enddate <> '' AND NEW.fqvbm_analyzed_empid <> 0;
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 2, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvbm_projectid AND t.ts_empid = NEW.fqvbm_fixed_empid AND t.ts_module = NEW.fqvbm_module
          AND t.ts_fordate >= NEW.fqvbm_fixed_act_startdate AND t.ts_fordate <= NEW.fqvbm_fixed_act_enddate
          AND NEW.fqvbm_fixed_act_startdate <> '' AND NEW.fqvbm_fixed_act_enddate <> '' AND NEW.fqvbm_fixed_empid <> 0;
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 2, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvbm_projectid AND t.ts_empid = NEW.fqvbm_review_empid AND t.ts_module = NEW.fqvbm_module
          AND t.ts_fordate >= NEW.fqvbm_review_act_startdate AND t.ts_fordate <= NEW.fqvbm_review_act_enddate
          AND NEW.fqvbm_review_act_startdate <> '' AND NEW.fqvbm_review_act_enddate <> '' AND NEW.fqvbm_review_empid <> 0;
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 2, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvbm_projectid AND t.ts_empid = NEW.fqvbm_unittesting_empid AND t.ts_module = NEW.fqvbm_module
          AND t.ts_fordate >= NEW.fqvbm_unittesting_act_startdate AND t.ts_fordate <= NEW.fqvbm_unittesting_act_enddate
          AND NEW.fqvbm_unittesting_act_startdate <> '' AND NEW.fqvbm_unittesting_act_enddate <> '' AND NEW.fqvbm_unittesting_empid <> 0;
END;

CREATE TRIGGER tqvbm_bug_rework_delete AFTER DELETE ON tqvbm_bug
BEGIN
    DELETE FROM rework_entries
    WHERE re_kind = 2 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvbm_projectid AND t.ts_empid = OLD.fqvbm_analyzed_empid AND t.ts_module = OLD.fqvbm_module
          AND t.ts_fordate >= OLD.fqvbm_analyzed_act_startdate AND t.ts_fordate <= OLD.fqvbm_analyzed_act_enddate
          AND OLD.fqvbm_analyzed_act_startdate <> '' AND OLD.fqvbm_analyzed_act_enddate <> '' AND OLD.fqvbm_analyzed_empid <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_analyzed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_analyzed_act_startdate AND t.ts_fordate <= s.fqvbm_analyzed_act_enddate
                    AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_fixed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_fixed_act_startdate AND t.ts_fordate <= s.fqvbm_fixed_act_enddate
                    AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_review_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_review_act_startdate AND t.ts_fordate <= s.fqvbm_review_act_enddate
                    AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_unittesting_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_unittesting_act_startdate AND t.ts_fordate <= s.fqvbm_unittesting_act_enddate
                    AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0)));
    DELETE FROM rework_entries
    WHERE re_kind = 2 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvbm_projectid AND t.ts_empid = OLD.fqvbm_fixed_empid AND t.ts_module = OLD.fqvbm_module
          AND t.ts_fordate >= OLD.fqvbm_fixed_act_startdate AND t.ts_fordate <= OLD.fqvbm_fixed_act_enddate
          AND OLD.fqvbm_fixed_act_startdate <> '' AND OLD.fqvbm_fixed_act_enddate <> '' AND OLD.fqvbm_fixed_empid <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_analyzed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_analyzed_act_startdate AND t.ts_fordate <= s.fqvbm_analyzed_act_enddate
                    AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_fixed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_fixed_act_startdate AND t.ts_fordate <= s.fqvbm_fixed_act_enddate
                    AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_review_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_review_act_startdate AND t.ts_fordate <= s.fqvbm_review_act_enddate
                    AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_unittesting_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_unittesting_act_startdate AND t.ts_fordate <= s.fqvbm_unittesting_act_enddate
                    AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0)));
    DELETE FROM rework_entries
    WHERE re_kind = 2 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvbm_projectid AND t.ts_empid = OLD.fqvbm_review_empid AND t.ts_module = OLD.fqvbm_module
          AND t.ts_fordate >= OLD.fqvbm_review_act_startdate AND t.ts_fordate <= OLD.fqvbm_review_act_enddate
          AND OLD.fqvbm_review_act_startdate <> '' AND OLD.fqvbm_review_act_enddate <> '' AND OLD.fqvbm_review_empid <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_analyzed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_analyzed_act_startdate AND t.ts_fordate <= s.fqvbm_analyzed_act_enddate
                    AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_fixed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_fixed_act_startdate AND t.ts_fordate <= s.fqvbm_fixed_act_enddate
                    AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_review_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_review_act_startdate AND t.ts_fordate <= s.fqvbm_review_act_enddate
                    AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_unittesting_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_unittesting_act_startdate AND t.ts_fordate <= s.fqvbm_unittesting_act_enddate
                    AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0)));
    DELETE FROM rework_entries
    WHERE re_kind = 2 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvbm_projectid AND t.ts_empid = OLD.fqvbm_unittesting_empid AND t.ts_module = OLD.fqvbm_module
          AND t.ts_fordate >= OLD.fqvbm_unittesting_act_startdate AND t.ts_fordate <= OLD.fqvbm_unittesting_act_enddate
          AND OLD.fqvbm_unittesting_act_startdate <> '' AND OLD.fqvbm_unittesting_act_enddate <> '' AND OLD.fqvbm_unittesting_empid <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_analyzed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_analyzed_act_startdate AND t.ts_fordate <= s.fqvbm_analyzed_act_enddate
                    AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_fixed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_fixed_act_startdate AND t.ts_fordate <= s.fqvbm_fixed_act_enddate
                    AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_review_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_review_act_startdate AND t.ts_fordate <= s.fqvbm_review_act_enddate
                    AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_unittesting_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_unittesting_act_startdate AND t.ts_fordate <= s.fqvbm_unittesting_act_enddate
                    AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0)));
END;

CREATE TRIGGER tqvbm_bug_rework_update
AFTER UPDATE OF fqvbm_projectid, fqvbm_module, fqvbm_analyzed_empid, fqvbm_analyzed_act_startdate, fqvbm_analyzed_act_enddate, fqvbm_fixed_empid, fqvbm_fixed_act_startdate, fqvbm_fixed_act_enddate, fqvbm_review_empid, fqvbm_review_act_startdate, fqvbm_review_act_enddate, fqvbm_unittesting_empid, fqvbm_unittesting_act_startdate, fqvbm_unittesting_act_enddate ON tqvbm_bug
BEGIN
    DELETE FROM rework_entries
    WHERE re_kind = 2 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvbm_projectid AND t.ts_empid = OLD.fqvbm_analyzed_empid AND t.ts_module = OLD.fqvbm_module
          AND t.ts_fordate >= OLD.fqvbm_analyzed_act_startdate AND t.ts_fordate <= OLD.fqvbm_analyzed_act_enddate
          AND OLD.fqvbm_analyzed_act_startdate <> '' AND OLD.fqvbm_analyzed_act_enddate <> '' AND OLD.fqvbm_analyzed_empid <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_analyzed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_analyzed_act_startdate AND t.ts_fordate <= s.fqvbm_analyzed_act_enddate
                    AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_fixed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_fixed_act_startdate AND t.ts_fordate <= s.fqvbm_fixed_act_enddate
                    AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_review_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_review_act_startdate AND t.ts_fordate <= s.fqvbm_review_act_enddate
                    AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_unittesting_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_unittesting_act_startdate AND t.ts_fordate <= s.fqvbm_unittesting_act_enddate
                    AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0)));
    DELETE FROM rework_entries
    WHERE re_kind = 2 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvbm_projectid AND t.ts_empid = OLD.fqvbm_fixed_empid AND t.ts_module = OLD.fqvbm_module
          AND t.ts_fordate >= OLD.fqvbm_fixed_act_startdate AND t.ts_fordate <= OLD.fqvbm_fixed_act_enddate
          AND OLD.fqvbm_fixed_act_startdate <> '' AND OLD.fqvbm_fixed_act_enddate <> '' AND OLD.fqvbm_fixed_empid <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_analyzed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_analyzed_act_startdate AND t.ts_fordate <= s.fqvbm_analyzed_act_enddate
                    AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_fixed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_fixed_act_startdate AND t.ts_fordate <= s.fqvbm_fixed_act_enddate
                    AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_review_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_review_act_startdate AND t.ts_fordate <= s.fqvbm_review_act_enddate
                    AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_unittesting_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_unittesting_act_startdate AND t.ts_fordate <= s.fqvbm_unittesting_act_enddate
                    AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0)));
    DELETE FROM rework_entries
    WHERE re_kind = 2 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvbm_projectid AND t.ts_empid = OLD.fqvbm_review_empid AND t.ts_module = OLD.fqvbm_module
          AND t.ts_fordate >= OLD.fqvbm_review_act_startdate AND t.ts_fordate <= OLD.fqvbm_review_act_enddate
          AND OLD.fqvbm_review_act_startdate <> '' AND OLD.fqvbm_review_act_enddate <> '' AND OLD.fqvbm_review_empid <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_analyzed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_analyzed_act_startdate AND t.ts_fordate <= s.fqvbm_analyzed_act_enddate
                    AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_fixed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_fixed_act_startdate AND t.ts_fordate <= s.fqvbm_fixed_act_enddate
                    AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_review_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_review_act_startdate AND t.ts_fordate <= s.fqvbm_review_act_enddate
                    AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_unittesting_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_unittesting_act_startdate AND t.ts_fordate <= s.fqvbm_unittesting_act_enddate
                    AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0)));
    DELETE FROM rework_entries
    WHERE re_kind = 2 AND re_slno IN (
        SELECT t.ts_slno FROM timesheets t
        WHERE t.ts_prjid = OLD.fqvbm_projectid AND t.ts_empid = OLD.fqvbm_unittesting_empid AND t.ts_module = OLD.fqvbm_module
          AND t.ts_fordate >= OLD.fqvbm_unittesting_act_startdate AND t.ts_fordate <= OLD.fqvbm_unittesting_act_enddate
          AND OLD.fqvbm_unittesting_act_startdate <> '' AND OLD.fqvbm_unittesting_act_enddate <> '' AND OLD.fqvbm_unittesting_empid <> 0
          AND NOT (EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_analyzed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_analyzed_act_startdate AND t.ts_fordate <= s.fqvbm_analyzed_act_enddate
                    AND s.fqvbm_analyzed_act_startdate <> '' AND s.fqvbm_analyzed_act_enddate <> '' AND s.fqvbm_analyzed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_fixed_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_fixed_act_startdate AND t.ts_fordate <= s.fqvbm_fixed_act_enddate
                    AND s.fqvbm_fixed_act_startdate <> '' AND s.fqvbm_fixed_act_enddate <> '' AND s.fqvbm_fixed_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_review_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_review_act_startdate AND t.ts_fordate <= s.fqvbm_review_act_enddate
                    AND s.fqvbm_review_act_startdate <> '' AND s.fqvbm_review_act_enddate <> '' AND s.fqvbm_review_empid <> 0)
                 OR EXISTS (SELECT 1 FROM tqvbm_bug s WHERE t.ts_prjid = s.fqvbm_projectid AND t.ts_empid = s.fqvbm_unittesting_empid AND t.ts_module = s.fqvbm_module
                    AND t.ts_fordate >= s.fqvbm_unittesting_act_startdate AND t.ts_fordate <= s.fqvbm_unittesting_act_enddate
                    AND s.fqvbm_unittesting_act_startdate <> '' AND s.fqvbm_unittesting_act_enddate <> '' AND s.fqvbm_unittesting_empid <> 0)));
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 2, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvbm_projectid AND t.ts_empid = NEW.fqvbm_analyzed_empid AND t.ts_module = NEW.fqvbm_module
          AND t.ts_fordate >= NEW.fqvbm_analyzed_act_startdate AND t.ts_fordate <= NEW.fqvbm_analyzed_act_enddate
          AND NEW.fqvbm_analyzed_act_startdate <> '' AND NEW.fqvbm_analyzed_act_enddate <> '' AND NEW.fqvbm_analyzed_empid <> 0;
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 2, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvbm_projectid AND t.ts_empid = NEW.fqvbm_fixed_empid AND t.ts_module = NEW.fqvbm_module
          AND t.ts_fordate >= NEW.fqvbm_fixed_act_startdate AND t.ts_fordate <= NEW.fqvbm_fixed_act_enddate
          AND NEW.fqvbm_fixed_act_startdate <> '' AND NEW.fqvbm_fixed_act_enddate <> '' AND NEW.fqvbm_fixed_empid <> 0;
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 2, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvbm_projectid AND t.ts_empid = NEW.fqvbm_review_empid AND t.ts_module = NEW.fqvbm_module
          AND t.ts_fordate >= NEW.fqvbm_review_act_startdate AND t.ts_fordate <= NEW.fqvbm_review_act_enddate
          AND NEW.fqvbm_review_act_startdate <> '' AND NEW.fqvbm_review_act_enddate <> '' AND NEW.fqvbm_review_empid <> 0;
    INSERT OR IGNORE INTO rework_entries (re_slno, re_kind, re_prjid, re_hours)
    SELECT t.ts_slno, 2, t.ts_prjid, t.ts_totaltime FROM timesheets t
    WHERE t.ts_prjid = NEW.fqvbm_projectid AND t.ts_empid = NEW.fqvbm_unittesting_empid AND t.ts_module = NEW.fqvbm_module
          AND t.ts_fordate >= NEW.fqvbm_unittesting_act_startdate AND t.ts_fordate <= NEW.fqvbm_unittesting_act_enddate
          AND NEW.fqvbm_unittesting_act_startdate <> '' AND NEW.fqvbm_unittesting_act_enddate <> '' AND NEW.fqvbm_unittesting_empid <> 0;
END;
