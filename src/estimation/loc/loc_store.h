#pragma once

#include "data/dberror.h"
#include "data/projectlookup.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orvane::loc {

// The statements of the Lines of Code window. Each returns the data layer's
// outcome; the window reports a failure once.

DbResult<QStringList> modules(const QSqlDatabase &db, const QString &projectId);
DbResult<QStringList> componentNames(const QSqlDatabase &db, const QString &projectId, const QString &module);

using ::orvane::ProjectFigures;
using ::orvane::projectFigures;

// A component's lines: minimum, most likely and maximum as stored.
struct Component {
    QString module, name, type;
    QVariant minimum, likely, maximum;
};
// The project's components by module and type.
DbResult<QList<Component>> components(const QSqlDatabase &db, const QString &projectId);
// Changes the component of that module and name, or adds it.
DbStatus saveComponent(const QSqlDatabase &db, const QString &projectId, const Component &c, double expected);
DbStatus deleteComponent(const QSqlDatabase &db, const QString &projectId, const QString &module,
                         const QString &name);
// The project's figures; the number of projects changed (0: no such project).
DbResult<int> saveProjectFigures(const QSqlDatabase &db, const QString &projectId, double productivity,
                                 double perDays, double equivalentFp);

} // namespace orvane::loc
