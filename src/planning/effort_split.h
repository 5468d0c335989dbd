#pragma once

#include "data/dberror.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

namespace orvane {

// The equal split of an estimate over n phases: estimate / n person-days
// each, to 2 decimals (halves to even). No phases, no split.
QList<double> equalSplit(double estimate, int phases);

// The total of the listed person-days: the number at the start of each text,
// summed, held as the single-precision figure the window shows.
float assignedTotal(const QStringList &personDays);

// The total as a percentage of the estimate, to 2 decimals; none when the
// estimate is not above 0.
std::optional<double> assignedPercentage(float total, double estimate);

// A person-days figure as the phase box shows it: at least a point and two
// decimals, no leading zero (12.5 -> "12.50", 0 -> ".00").
QString phaseDaysText(double personDays);

// The signed-in user's employee id, found by user id without case; none
// when no employee has it.
DbResult<std::optional<int>> employeeIdOfUser(const QSqlDatabase &db, const QString &userId);

// The projects allocated in force to the employee, in the order first
// allocated; a project that no longer exists has no name.
struct AllocatedProject {
    QString id;
    std::optional<QString> name;
};
DbResult<QList<AllocatedProject>> allocatedProjects(const QSqlDatabase &db, int empid);

// The project of that id: its id, type and estimate (null when none).
struct PlannedProject {
    QString id, type;
    QVariant estimate;
};
DbResult<std::optional<PlannedProject>> plannedProject(const QSqlDatabase &db, const QVariant &id);

// The project's stored distribution, in the order saved; a null figure is
// a null variant.
DbResult<QList<std::pair<QString, QVariant>>> storedDistribution(const QSqlDatabase &db,
                                                                 const QString &projectId);
// The phases of a project type, in the order first listed.
DbResult<QStringList> typePhases(const QSqlDatabase &db, const QString &projectType);

// Replaces the project's stored distribution with the phases and their
// person-days, all or nothing.
DbStatus saveEffortDistribution(QSqlDatabase db, const QString &projectId,
                                const QList<std::pair<QString, double>> &phases);

} // namespace orvane
