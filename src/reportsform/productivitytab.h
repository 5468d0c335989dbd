#pragma once

#include "data/dberror.h"
#include "reportview/engine/reportdocument.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace orvane {

// The productivity kinds the "Productivity Metrics" tab acts on (the names
// of tqvzv_report_tech) and its scopes.
namespace productivity {
inline const QString kOverall = QStringLiteral("Overall Productivity");
inline const QString kAttribute = QStringLiteral("Attribute Productivity");
inline const QString kPhase = QStringLiteral("Phase Productivity");
inline const QString kTask = QStringLiteral("Task Productivity");
inline const QString kPerson = QStringLiteral("Person Productivity");
inline const QString kOverloading = QStringLiteral("Employee Overloading");
inline const QString kAllProjects = QStringLiteral("All Projects");
inline const QString kSelectedProject = QStringLiteral("Selected Project");
inline const QString kByManager = QStringLiteral("Productivity By PM");
} // namespace productivity

// What Generate was given: the texts of the tab's lists as they stand, the
// company name, the id of the chosen project (empty when its name is not
// in the project table) and the id of the chosen employee.
struct ProductivityChoice {
    QString kind, scope, project, projectId, manager, attribute, phase, task, employee, company;
    QVariant employeeId;
};

// One report run of a tab: the layout of a command set, the values of its
// command's parameters by name, and the captions to set.
struct LayoutRun {
    int set = 0;
    QString layout;
    QString command;
    QList<QPair<QString, QVariant>> parameters;
    QList<report::LabelCaption> labels;
};

// The layout, parameters and captions of a choice; false when the kind and
// scope offer no report. Employee Overloading reads tqvzv_report_master,
// which the elements' triggers keep current.
bool productivityRun(const ProductivityChoice &choice, LayoutRun *run);

// Replaces the rows of tqvzv_report_master with one row per stage of every
// work element that has a member: the element's project, module and
// component, the member, the stage's scheduled dates and "Review",
// "Integration", "UnitTesting" or "Construction", elements in table order
// and each element's stages in that order. One transaction. The elements'
// triggers keep the same rows on every write, so Generate needs no rebuild;
// this recount repairs a table and is what the kept rows are tested against.
DbStatus rebuildReportMaster(const QSqlDatabase &db);

} // namespace orvane
