-- Object Points: the project's summary row.
CREATE TABLE IF NOT EXISTS Report_ObjectPoints (
    projectid TEXT COLLATE NOCASE,
    ScreenLow INTEGER,
    ScreenMedium INTEGER,
    ScreenHigh INTEGER,
    ReportLow INTEGER,
    ReportMedium INTEGER,
    ReportHigh INTEGER,
    CompHigh INTEGER,
    ScreenObjectPoints REAL,
    ReportObjectPoints REAL,
    CompObjectPoints REAL,
    TotalObjectPoints REAL,
    reuse REAL,
    NewObjectPoints REAL,
    Product REAL,
    EffortPerMonth REAL
);
