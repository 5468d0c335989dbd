#pragma once

#include "data/dberror.h"
#include "metrics/charts/chartwidget.h"

#include <QSqlDatabase>
#include <QString>

namespace orvane {

// The figures of the effort charts of the "Graphs" tab, read from the time
// entries. Durations are hours; set beside an estimate (person-days) they are
// converted to person-days (hours / 8).
namespace graphs {

inline const QString kEmployeeWise = QStringLiteral("Effort Distribution - Employee Wise");
inline const QString kPhaseWise = QStringLiteral("Effort Distribution - Development Phase");
inline const QString kVariance = QStringLiteral("Effort Variance");
inline const QString kAllProjectsPhaseWise = QStringLiteral("Effort Distribution  For all Projects - Development Phase");
inline const QString kSpentOnProject = QStringLiteral("Effort Spent on a Project");
inline const QString kAllProjects = QStringLiteral("All Projects");
inline const QString kAllModules = QStringLiteral("All Modules");
inline const QString kAllComponents = QStringLiteral("All Components");

inline const QString kSelectProject = QStringLiteral("Select the Project Name");
inline const QString kNoRecords = QStringLiteral("No records found for this project");

// Hours per employee of the project, one entry per employee (by id, shown
// with the name), in name order.
DbResult<QList<ChartEntry>> employeeHours(const QSqlDatabase &db, const QString &projectId);
// Hours per phase (time-entry description) of the project, in phase order;
// of one module and component when both are given.
DbResult<QList<ChartEntry>> phaseHours(const QSqlDatabase &db, const QString &projectId,
                                       const QString &module = QString(), const QString &component = QString());
// All hours of the project.
DbResult<double> projectHours(const QSqlDatabase &db, const QString &projectId);

// A pie of the entries: one row labelled rowLabel, one slice per entry
// labelled "name (share%)", the share of the project's total rounded to one
// decimal (no share when the total is 0).
ChartGrid pieGrid(const QList<ChartEntry> &entries, double projectTotal, const QString &rowLabel);

// Estimated against actual person-days per project that has time entries
// (one project when projectId is given), in name order: label = project
// name, values = {estimate, actual rounded to one decimal}.
DbResult<QList<ChartRow>> effortVariance(const QSqlDatabase &db, const QString &projectId = QString());
// The bar chart of the variance of every project.
ChartGrid varianceGrid(const QList<ChartRow> &rows);
// The bar chart of one project's variance.
ChartGrid projectVarianceGrid(const ChartRow &row, const QString &projectName);

// The statements the charts read (for measuring them): the hours per
// employee, per phase (of one component) and in all of a project, and the
// estimated and actual effort of every project or one.
QString employeeHoursStatement();
QString projectPhaseHoursStatement(bool ofComponent);
QString projectHoursStatement();
QString effortVarianceStatement(bool oneProject);

// Refills the effort comparison of every project, then reads it: one row
// per phase (labelled with its phase), one column per project that has a row
// (labelled with its name), hours.
DbResult<ChartGrid> phaseHoursAllProjects(const QSqlDatabase &db);
// The statement that reads the effort comparison (for measuring it).
QString phaseHoursStatement();

} // namespace graphs
} // namespace orvane
