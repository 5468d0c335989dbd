#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>

namespace orvane {

// The defect figures of the "Quality Metrics" tab, kept in three tables of
// the main database that its reports read. Each fill replaces its table's
// rows in one transaction with one set-based statement. A defect belongs to
// a work element by project, module and component together and is counted
// once.
namespace quality {

inline const QString kBugsUnearthed = QStringLiteral("No of Bugs Unearthed");
inline const QString kBugsInPhase = QStringLiteral("Bugs in Phase");
inline const QString kRemovalEfficiency = QStringLiteral("Defect Removal Efficiency for All Projects");
inline const QString kInjectionRate = QStringLiteral("Defect Injection Rate");
inline const QString kEmployeeInjectionRate = QStringLiteral("Employee Defect Injection Rate");
inline const QString kAllProjects = QStringLiteral("All Projects");
inline const QString kSelectedProject = QStringLiteral("Selected Project");
inline const QString kDefectsOfPm = QStringLiteral("Defects Of PM");
inline const QString kAllModules = QStringLiteral("All Modules");
inline const QString kAllPhases = QStringLiteral("All Phases");

// tqvzv_rp_defect: per project its defects, those found in "Review", "Unit
// Testing", "Integration Testing" and "System Testing" with their shares of
// the total, and the others (all 0 for a project without defects). The stage
// is compared without regard to case, as the reports group it.
DbStatus rep_defect(const QSqlDatabase &db);
// tqvzv_rp_coding: per project, actual attribute and size of its work
// elements (size given and not 0) the defects of those elements and the
// defects per 1000 units of size. Read from the elements and defects kept
// per element in sized_elements.
DbStatus rep_coding(const QSqlDatabase &db);
// tqvzv_rp_bug_emp: the same per employee holding a stage of the elements
// (construction, review, unit testing or integration; two roles of one
// element count once), read from element_members. Triggers keep the table
// so between rebuilds; this writes it afresh.
DbStatus bugs_emp(const QSqlDatabase &db);
// The rows rep_coding writes, in table column order (for measuring them).
QString codingDefectStatement();

} // namespace quality
} // namespace orvane
