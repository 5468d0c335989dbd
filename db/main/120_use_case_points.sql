-- Use Case Points: the project's summary row.
CREATE TABLE IF NOT EXISTS Report_UseCase (
    Project_Id TEXT COLLATE NOCASE,
    Actors_Simple INTEGER,
    Actors_Avg INTEGER,
    Actors_Complex INTEGER,
    UseCase_Simple INTEGER,
    UseCase_Avg INTEGER,
    UseCase_Complex INTEGER,
    Actors_UAW REAL,
    UseCase_UAW REAL,
    Total_UUCP REAL,
    Tech_Factors REAL,
    Envi_Factors REAL,
    AUCP REAL,
    Product REAL,
    Effort_Req REAL
);
