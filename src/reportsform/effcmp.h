#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace orvane {

// The actual effort per phase of the effort-comparison table
// tqvhv_rp_effcmp: one row per project (added by the estimate copy), one
// column per development phase.
struct EffortPhase {
    const char *column;     // fqvhv_ph_con, ...
    const char *name;       // the phase as the project types name it
    const char *formerName; // the name the phase list once held, or nullptr
};

// The seventeen phase columns in table order.
const QList<EffortPhase> &effortPhases();
// Their phase names in the same order (the labels of a chart of the columns).
QStringList effortPhaseNames();

// Writes the summed hours of each phase of the project's time entries into
// the project's row (every phase without entries, and every phase of a
// project without entries, gets 0). A description is matched to a phase as a
// whole, exact text. No row for the project: nothing is written.
DbStatus report_eff_cmp(const QSqlDatabase &db, const QString &projectId);
// The same for every project that has a row, in one statement.
DbStatus report_eff_cmp_all(const QSqlDatabase &db);
// The statement of report_eff_cmp_all (for measuring it).
QString effortComparisonStatement();

} // namespace orvane
