#pragma once

#include "data/dberror.h"
#include "reportsform/productivitytab.h"

#include <QSqlDatabase>
#include <QString>

namespace orvane {

// The "Effort Reports" choices of the "Schedule and Effort Metrics" tab.
namespace effortspent {
inline const QString kDetailed = QStringLiteral("Effort Spent on a Project - Detailed");
inline const QString kSummary = QStringLiteral("Effort Spent on a Project - Summary");
inline const QString kStaffMember = QStringLiteral("Effort Spent by Staff Member");
inline const QString kAllModules = QStringLiteral("All Modules");
inline const QString kAllComponents = QStringLiteral("All Components");
inline const QString kDetailedType = QStringLiteral("Detailed");
inline const QString kSummaryType = QStringLiteral("Summary");
} // namespace effortspent

// What OK was given: the texts of the tab's lists as they stand, the company
// name, and the ids of the staff member and the project chosen (none when
// there is none). The entries and figures are the chosen project's; its
// name is shown.
struct EffortChoice {
    QString scope, type, project, module, component, employee, company;
    QVariant employeeId, projectId;
};

// The layout of an effort-spent choice, its command's parameters, and every
// caption: headings, and the footer that sets the booked hours beside the
// estimate. The estimate is the project's in person-days (the hours column
// shows it at 8 hours a day); with one module chosen in the summary, the
// module's estimate in hours. The actual figures count the entries the
// report lists: the project's (module's, component's), or on the staff
// member layouts only that employee's. The summary of all modules first
// rebuilds tqvzv_est_summary_report. False (nothing to show) for a choice
// without a layout; *tasksWithoutDetails counts the task-based modules
// without task rows.
DbResult<bool> effortSpentRun(const QSqlDatabase &db, const EffortChoice &choice, LayoutRun *run,
                              int *tasksWithoutDetails);

// Replaces the rows of tqvzv_est_summary_report with the project's hours
// per module (each entry rounded to one decimal, entries of employees
// missing from emptable left out), each module's estimated hours and the
// hours less the estimate. One transaction.
DbStatus rebuildEstimateSummary(const QSqlDatabase &db, const QString &projectId, int *tasksWithoutDetails);

// A module's estimate in hours: its counted size (function, object or use
// case points, or its task averages) at the project's own productivity, the
// project's estimated person-days over its whole counted size.
DbResult<double> moduleEstimateHours(const QSqlDatabase &db, const QString &projectId, const QString &module,
                                     bool *noTaskDetails);

} // namespace orvane
