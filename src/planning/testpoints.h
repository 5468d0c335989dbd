#pragma once

#include "data/dberror.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvane {

// The test list holds ten slots; the first four always hold the locked tests.
inline constexpr int kTestSlots = 10;

// "Unit Testing", "Integration Testing", "System Testing", "Acceptance Testing".
const QStringList &lockedTests();
// True when the name, blanks trimmed, is one of the locked tests.
bool isLockedTest(const QString &name);

// The boxes compute_testpoints reads, as their texts stand.
struct TestPointBoxes {
    QStringList weights; // the weights of rows 1 to 10; a missing row counts as empty
    QString apwt;
    QString langwt;
    bool tools = false;
    QString toolswt;
    QString size;
    QString convFactor;
    QString productivity;
};

// The texts compute_testpoints writes back.
struct TestPointFigures {
    QString vaf;          // composite weightage factor, 4 decimals
    QString convFactor;   // "1" in place of 0 or less
    QString utp;          // unadjusted test points
    QString tpsize;       // test-point size
    QString productivity; // "1" in place of 0 or less
    QString effort;       // person-days, 2 decimals
};

// The composite factor: the sum of the positive test weights times the
// application weight, times the tools weight when tools are used, times the
// language weight when unit testing has a weight; in single precision as the
// estimate has always been kept.
float compositeWeightageFactor(const TestPointBoxes &boxes);

// The recomputation of the test-point window. Every figure is read from the
// text that shows it, so the test points use the rounded factor as shown.
TestPointFigures compute_testpoints(const TestPointBoxes &boxes);

// The productivity box's text with 0 or less replaced by "1".
QString productivityText(const QString &productivity);
// Testing effort in person-days from the test-point size and productivity texts.
QString effortText(const QString &tpsize, const QString &productivity);

// A row of the test list.
struct TestRow {
    QString name;
    QString weight;
};
// Deletes the test in slot (1 to 10): the rows below move up and the last row
// is left blank.
void deleteTestRow(QList<TestRow> &rows, int slot);

// The column pairs (name, weight) of the ten slots of tqvzv_tstpts.
struct SlotColumns {
    QString name;
    QString weight;
};
const QList<SlotColumns> &testSlotColumns();

// A saved tqvzv_tstpts row as the report reads it.
struct SavedTestPoints {
    QVariant size;
    QString tech;
    QVariant convfactor;
    QString aptype;
    QVariant apwt;
    QString lang;
    QVariant langwt;
    QList<std::pair<QString, QVariant>> tests; // name and weight of slots 1 to 10
    bool tools = false;
    QVariant toolswt;
    QVariant vaf;
    QString tstpts;
    QVariant productivity;
    QVariant effort;
};

// One line of the test-point report (a row of tqvzv_tstptrep).
struct TestPointReportLine {
    QString field1;
    QString field2;
    QVariant field3;
};
// The report's lines in print order: the language only where unit testing has
// a weight, a line per named test, the tools line only where tools are used.
QList<TestPointReportLine> testPointReportLines(const SavedTestPoints &saved);

// Empties tqvzv_tstptrep (report database) and writes the report lines of the
// project's saved estimate, as one transaction: true when it was written,
// false when the project has no saved estimate (the table is left empty).
DbResult<bool> fillTestPointReport(QSqlDatabase mainDb, QSqlDatabase reportDb, const QString &projectId);

} // namespace orvane
