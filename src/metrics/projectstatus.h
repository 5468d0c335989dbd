#pragma once

#include "data/dberror.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace orvane {

// Where one project stands: stage by stage, how many WBS elements, defects or
// change requests are defined, completed, under progress and still to be
// allocated, and the overall summary of its people and effort.

struct StageProgress {
    QString stage;
    qint64 defined = 0;       // "Received" for change requests
    qint64 completed = 0;     // actual end set
    qint64 underProgress = 0; // start set, no actual end
    qint64 toBeAllocated = 0; // no start

    // Completed x 100 / Defined rounded to two decimals; a single blank when
    // nothing is defined.
    QString percentText() const;
    // The list row: stage, the four counts and the percentage.
    QStringList cells() const;
};

// The rows of the overall summary (attribute, value), in order: the project's
// group leader/manager, manager and leader when the project row exists; the
// people allocated now; the estimate's size and effort when the consolidation
// has a row for it; the hours booked as person-days of 8 hours.
struct SummaryRow {
    QString attribute;
    QString value;
};

// The project's status read with statements prepared once on the main
// database and run again for every project picked (the estimate, on the
// report database that a print closes, is prepared on each read). Each stage
// count reads the project's records with one statement.
class ProjectStatusReader {
public:
    explicit ProjectStatusReader(const QSqlDatabase &mainDb);

    DbResult<QList<StageProgress>> wbs(const QString &prjid);
    DbResult<QList<StageProgress>> defects(const QString &prjid);
    DbResult<QList<StageProgress>> changes(const QString &prjid);
    DbResult<QList<SummaryRow>> overall(const QSqlDatabase &reportDb, const QString &prjid);

private:
    DbStatus m_prepared; // before the statements, which it records
    QSqlQuery m_wbs;
    QSqlQuery m_defects;
    QSqlQuery m_changes;
    QSqlQuery m_summary;
};
using StageReader = DbResult<QList<StageProgress>> (ProjectStatusReader::*)(const QString &prjid);

// The statements one pick runs, the project id bound to every parameter:
// those on the main database, then the one on the report database
// (benchmarks time them through the sqlite3 library alone).
QStringList projectStatusMainStatements();
QString projectStatusReportStatement();

} // namespace orvane
