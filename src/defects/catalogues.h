#pragma once

#include "data/dberror.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace orvane {

// At most this many distinct defect sources: the metrics and reports keep
// the sources in tables of this size.
inline constexpr int kMaxDefectSources = 50;

struct DefectType {
    QString name;
    QString severity;
    QString source;
};

struct ChangeType {
    QString category;
    QString impact;
};

// The two type catalogues. Names are found by the database's text
// comparison, which ignores case.
DbResult<QList<DefectType>> defectTypes(const QSqlDatabase &db);
DbResult<QStringList> defectSeverities(const QSqlDatabase &db);
// The distinct sources the catalogue would hold once the type of that name
// is saved with that source (its old source no longer counting).
DbResult<int> sourcesAfterSaving(const QSqlDatabase &db, const QString &name, const QString &source);
// Changes the type of that name, or adds it when there is none.
DbStatus saveDefectType(const QSqlDatabase &db, const DefectType &type);
DbStatus deleteDefectType(const QSqlDatabase &db, const QString &name);

DbResult<QList<ChangeType>> changeTypes(const QSqlDatabase &db);
DbStatus saveChangeType(const QSqlDatabase &db, const ChangeType &type);
DbStatus deleteChangeType(const QSqlDatabase &db, const QString &category);

} // namespace orvane
