#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include "data/listentry.h"
#include <optional>

namespace orvane {


// A project's stored benchmark inputs: the size and the team size.
struct BenchmarkInputs {
    QVariant size, team;
};
DbResult<std::optional<BenchmarkInputs>> storedBenchmark(const QSqlDatabase &db, const QString &projectId);
// The project's adjusted function-point count; null when none is stored.
DbResult<QVariant> adjustedFunctionPoints(const QSqlDatabase &db, const QString &projectId);

// Stores the inputs and the efforts of the eight kinds (texts as the list
// shows them, in the kinds' order) as the project's one benchmark row.
DbStatus storeBenchmark(const QSqlDatabase &db, const QString &projectId, const QString &projectName,
                        const QString &size, double team, const QStringList &efforts);

} // namespace orvane
