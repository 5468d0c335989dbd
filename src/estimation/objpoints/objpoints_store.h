#pragma once

#include "data/dberror.h"
#include "data/projectlookup.h"
#include "estimation/objpoints/objpoints_counting.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orvane::objpoints {

// The statements of the Object Points window. Each returns the data layer's
// outcome; the window reports a failure once.


using ::orvane::ProjectFigures;
using ::orvane::projectFigures;

// One object of the project's lists.
struct Object {
    QString module, name, type, complexity;
};
// The objects of one type in the order they were entered.
DbResult<QList<Object>> objects(const QSqlDatabase &db, const QString &projectId, const QString &type);
DbResult<QStringList> modules(const QSqlDatabase &db, const QString &projectId);
// True when the module already holds an object of that type and name, in
// any case.
DbResult<bool> objectExists(const QSqlDatabase &db, const QString &projectId, const Object &o);
// Adds the object (its module in capitals) and stamps the reuse on every
// object of the project, in one transaction.
DbStatus saveObject(const QSqlDatabase &db, const QString &projectId, const Object &o, double reuse);
DbStatus deleteObject(const QSqlDatabase &db, const QString &projectId, const Object &o);
// The reuse share every object of the project carries.
DbStatus stampReuse(const QSqlDatabase &db, const QString &projectId, double reuse);
// The reuse last stamped on an object; null when none is.
DbResult<QVariant> objectReuse(const QSqlDatabase &db, const QString &projectId);
// The project's objects counted by type and complexity; rows of other
// types or complexities, and 3GL components below High, count nowhere.
DbResult<ObjectCounts> objectCounts(const QSqlDatabase &db, const QString &projectId);

// The project's result row (Report_ObjectPoints), made on first need.
DbStatus ensureResultRow(const QSqlDatabase &db, const QString &projectId);
// Reuse and productivity of the result row; none without a row.
struct StoredResult {
    QVariant reuse, product;
};
DbResult<std::optional<StoredResult>> storedResult(const QSqlDatabase &db, const QString &projectId);
DbStatus saveResultReuse(const QSqlDatabase &db, const QString &projectId, double reuse);
DbStatus saveProductivity(const QSqlDatabase &db, const QString &projectId, double productivity);
// The counts and everything computed from them.
struct Summary {
    ObjectCounts counts;
    ObjectPoints points;
    double newObjectPoints = 0;
    double productivity = 0;
    double effort = 0;
};
DbStatus saveSummary(const QSqlDatabase &db, const QString &projectId, const Summary &s);

// What Save project writes: the result row and the project's figures, in
// one transaction.
struct Estimate {
    double reuse = 0;
    double productivity = 0;
    double effort = 0;
    double newObjectPoints = 0;
    double perDaysFp = 0;
    double equivalentFp = 0;
    QString prodType;
};
DbStatus saveEstimate(const QSqlDatabase &db, const QString &projectId, const Estimate &e);

} // namespace orvane::objpoints
