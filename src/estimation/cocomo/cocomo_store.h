#pragma once

#include "data/dberror.h"
#include "data/projectlookup.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orvane::cocomo {

// The statements of the COCOMO window. Each returns the data layer's
// outcome; the window reports a failure once.

// A project's stored estimate: lines of code, mode and the drivers' levels
// in costDrivers() order.
struct Stored {
    QVariant loc;
    QString mode;
    QStringList levels;
};
DbResult<std::optional<Stored>> storedEstimate(const QSqlDatabase &db, const QString &projectId);

using ::orvane::ProjectFigures;
using ::orvane::projectFigures;

// Stores the estimate as the project's row, in one transaction (nested in
// the caller's when there is one).
DbStatus saveEstimate(const QSqlDatabase &db, const QString &projectId, double loc, const QString &mode,
                      const QStringList &levels, double effort);
// Person-days per function point and, when not 0, the equivalent points.
DbStatus saveProjectFigures(const QSqlDatabase &db, const QString &projectId, double perDays, double equivalent);

} // namespace orvane::cocomo
