#pragma once

#include <QList>
#include <QString>

namespace orvane::taskbased {

// The three-point average (o + 4m + p) / 6, rounded to 2 decimals (halves to even).
double threePointAverage(double optimistic, double mostLikely, double pessimistic);

// A text the old program took for a number: optional sign, digits with at
// most one point, optional exponent; blanks around it allowed.
bool isNumericText(const QString &text);

// The first entry check that fails, in the order the user is told about them.
struct EntryProblem {
    QString message;
    QString caption;
    QString control; // objectName of the control that gets the focus
    bool ok() const { return message.isEmpty(); }
};
EntryProblem checkEntry(const QString &module, const QString &task, const QString &phase,
                        const QString &optimistic, const QString &mostLikely,
                        const QString &pessimistic);

// One saved task row, as the summaries read it.
struct TaskRow {
    QString phase;
    double average = 0.0;
};

// Count of tasks and summed averages of one phase.
struct PhaseEntry {
    QString phase;
    int tasks = 0;
    double sum = 0.0;
};

// The phases in the order they first appear (names compared without regard
// to case, as the database does) and the project total, accumulated in
// single precision as the window shows it.
struct PhaseSummary {
    QList<PhaseEntry> phases;
    float total = 0.0f;
};
PhaseSummary summarise(const QList<TaskRow> &rows);

// The seventeen report columns of Report_TaskEstimator and the phase each sums.
struct ReportColumn {
    QString column;
    QString phase;
};
const QList<ReportColumn> &reportColumns();
// The sums of the report columns, in their order; other phases count nowhere.
QList<double> reportSums(const QList<TaskRow> &rows);

// Person-days per function point used for the division: the box's value when
// positive, else 0.66.
double perDaysForDivision(double boxValue);

} // namespace orvane::taskbased
