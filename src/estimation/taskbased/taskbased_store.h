#pragma once

#include "data/dberror.h"
#include "estimation/taskbased/taskestimate.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orvane::taskbased {

// The statements of the Task Based window. Each returns the data layer's
// outcome; the window reports a failure once.

// The project's leaders and stored person-days per FP and equivalent FP.
struct ProjectInfo {
    QString incharge, pm, gl;
    QVariant perDaysFp, equivalentFp;
};
DbResult<std::optional<ProjectInfo>> projectInfo(const QSqlDatabase &db, const QString &projectId);
// Tasks of the phase name under every project type, sorted.
DbResult<QStringList> phaseTasks(const QSqlDatabase &db, const QString &phase);
DbResult<QStringList> modules(const QSqlDatabase &db, const QString &projectId);

// The project's saved tasks (phase and average), in the order saved.
DbResult<QList<TaskRow>> taskRows(const QSqlDatabase &db, const QString &projectId);
// The project's report row of phase sums (reportColumns() order).
DbStatus saveReportRow(const QSqlDatabase &db, const QString &projectId, const QList<double> &sums);

// A task is keyed by phase and task; the module moves with the save.
struct Task {
    QString module, phase, name;
    double optimistic = 0, mostLikely = 0, pessimistic = 0, average = 0;
};
DbStatus saveTask(const QSqlDatabase &db, const QString &projectId, const Task &t);
DbStatus deleteTask(const QSqlDatabase &db, const QString &projectId, const QString &module, const QString &phase,
                    const QString &name);
DbResult<QList<Task>> tasks(const QSqlDatabase &db, const QString &projectId);

// The project's estimate (none: left as stored), person-days per FP and
// equivalent FP.
DbStatus saveProjectFigures(const QSqlDatabase &db, const QString &projectId, std::optional<double> estimate,
                            double perDaysFp, double equivalentFp);

} // namespace orvane::taskbased
