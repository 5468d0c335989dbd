-- Chart tables: each holds the rows of the last chart drawn from it, read
-- back in the order written.

-- One entry of a one-series chart: its label and its value as text.
CREATE TABLE graph (
    firstfield TEXT,
    secondfield TEXT
);

-- One stage of a project status chart.
CREATE TABLE PrjStatGraph (
    stage TEXT,
    defined INTEGER,
    completed INTEGER
);

-- One attribute of the project productivity chart.
CREATE TABLE PrjStatMetgraph (
    attribute TEXT,
    productivity TEXT,
    org_productivity REAL
);
