#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

namespace orvane {

// The "Schedule and Effort Metrics" tab: its choices, messages and the
// effort-variance figures kept in Tqvzv_EftMtrRep_Table.
namespace schedeffort {

inline const QString kScheduleMetrics = QStringLiteral("Schedule Metrics");
inline const QString kEffortMetrics = QStringLiteral("Effort Metrics and Reports");
inline const QString kScheduleVariance = QStringLiteral("Schedule Variance Metrics");
inline const QString kEffortVariance = QStringLiteral("Effort Variance Metrics");
inline const QString kEffortReports = QStringLiteral("Effort Reports");
inline const QString kSelectedProject = QStringLiteral("A Selected Project");
inline const QString kAllProjects = QStringLiteral("All Projects");
inline const QString kProjectsOfPm = QStringLiteral("For All Projetcs of a PM");
inline const QString kSpentDetailed = QStringLiteral("Effort Spent on a Project - Detailed");
inline const QString kSpentSummary = QStringLiteral("Effort Spent on a Project - Summary");
inline const QString kSpentByStaff = QStringLiteral("Effort Spent by Staff Member");
inline const QString kAllModules = QStringLiteral("All Modules");
inline const QString kAllComponents = QStringLiteral("All Components");

inline const QString kEmptyOption = QStringLiteral("Please Select all the Required Options and try again...!");
inline const QString kEmptyOptionCaption = QStringLiteral("Empty Option");
inline const QString kNoManagerDetails = QStringLiteral("Details Not Available for this Project Manager");
inline const QString kNoManagerDetailsCaption = QStringLiteral("Project Details");
inline const QString kNoModules = QStringLiteral("Modules not Available for this Project");
inline const QString kNoModulesCaption = QStringLiteral("Available Modules");
inline const QString kNoProjects = QStringLiteral("No Projects Available for the Selected Employee");
inline const QString kNoProjectsCaption = QStringLiteral("Available Projects");

// One effort-variance row per project (by id, shown with its name) that
// has an estimate other than 0 and time entries, in name order; of one
// manager's projects when manager is given. Figures in person-days: total
// actual (hours / 8), name, estimate, difference, efficiency (estimate /
// actual x 100, null when the actual is 0), deviation ((actual - estimate) /
// estimate x 100).
DbResult<QList<QVariantList>> effortVarianceRows(const QSqlDatabase &db,
                                                 const std::optional<QString> &manager = std::nullopt);
// Replaces the rows of Tqvzv_EftMtrRep_Table with the rows (one transaction).
DbStatus storeEffortVariance(const QSqlDatabase &db, const QList<QVariantList> &rows);

} // namespace schedeffort
} // namespace orvane
