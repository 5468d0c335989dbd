#pragma once

#include <QString>
#include <QStringList>

namespace orvane::technique {

// The estimation techniques as project.fqv_hv_est_tech stores them; the
// technique windows, the consolidation and the estimation reports all
// compare with these.
inline const QString FunctionPoints = QStringLiteral("Function Points");
inline const QString ObjectPoints = QStringLiteral("Object Points");
inline const QString UseCasePoints = QStringLiteral("Use Case Points");
inline const QString TaskBased = QStringLiteral("Task Based Estimation");
inline const QString Loc = QStringLiteral("LOC");
inline const QString Cocomo = QStringLiteral("COCOMO-I");
inline const QString MarkII = QStringLiteral("FPAII");

// In the order the dispatcher compares them.
inline QStringList all() { return {FunctionPoints, ObjectPoints, UseCasePoints, TaskBased, Loc, Cocomo, MarkII}; }

} // namespace orvane::technique
