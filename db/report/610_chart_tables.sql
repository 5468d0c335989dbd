-- Chart tables: each holds the rows of the last chart drawn from it, read
-- back in the order written.

-- One entry of a one-series chart: its label and its value as text.
CREATE TABLE IF NOT EXISTS graph (
    firstfield TEXT,
    secondfield TEXT
);

-- One stage of a project status chart.
CREATE TABLE IF NOT EXISTS PrjStatGraph (
    stage TEXT,
    defined INTEGER,
    completed INTEGER
);

-- One attribute of the project productivity chart.
CREATE TABLE IF NOT EXISTS PrjStatMetgraph (
    attribute TEXT,
    productivity TEXT,
    org_productivity REAL
);
