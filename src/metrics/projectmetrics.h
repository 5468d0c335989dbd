#pragma once

#include "data/dberror.h"
#include "metrics/charts/charttables.h"
#include "metrics/charts/chartwidget.h"
#include "metrics/orgmetrics.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orvane {

// The metrics of one project, as its lists and charts show them. Each read
// runs a few set-based statements; the list rows are built from what they
// return by plain functions that the tests call directly. Hours stand against
// person-day estimates only as person-days of 8 hours, and a quotient whose
// divisor is 0 is an empty cell.

// The project's row of the estimate consolidation (none: size and FP 0, no
// technique).
struct ProjectEstimate {
    bool found = false;
    QVariant size; // in the technique's unit; null without a result
    QString tech;
    QVariant fp;   // equivalent function points
    QVariant pd;   // estimated effort in person-days
};
DbResult<ProjectEstimate> projectEstimate(const QSqlDatabase &reportDb, const QString &prjid);

// Productivity per attribute of the catalogue that the project's WBS elements
// have, in catalogue order. A time entry belongs to an element by project,
// module and component, and counts once for an attribute however many of its
// elements share that module and component. The organisation's figures
// (org::attributeEfforts) are read only when the project has hours; given a
// place to keep them, they are read once and taken from there afterwards
// (a window keeps them for its life rather than recount every project on
// each pick).
struct AttributeEffort {
    QString attribute;
    double size = 0;     // the project's elements' actual size
    double hours = 0;    // the project's hours on them
    double orgSize = 0;  // every project's elements of the attribute
    double orgHours = 0; // every project's hours on them
};
DbResult<QList<AttributeEffort>> attributeEfforts(const QSqlDatabase &mainDb, const QString &prjid,
                                                  std::optional<QList<org::AttributeEffort>> *organisation = nullptr);

// The attribute's effort in person-days: hours / 8, rounded.
double personDays(double hours);
// The organisation's productivity for the attribute, size per person-day in
// single precision; empty when its person-days round to 0.
QString organisationProductivity(const AttributeEffort &a);
// The rows of "Productivity Metrics": attributes with hours booked, each
// Attribute, Size, Effort Spent (PD), Productivity (Size per PD),
// Organizational Productivity. A size of 0 shows a blank size and
// productivity.
QList<QStringList> productivityRows(const QList<AttributeEffort> &efforts);
// The same attributes for the productivity chart table.
QList<AttributeProductivity> productivityChartRows(const QList<AttributeEffort> &efforts);
// The number of attributes in the catalogue (the chart has one row each).
DbResult<int> attributeCount(const QSqlDatabase &mainDb);

// The project's defects counted by the type catalogue: severities (exact
// "Critical", "Major", "Minor"), types with at least one defect in catalogue
// order, and every source of the catalogue with its count. A defect whose
// type is not in the catalogue counts nowhere.
struct NamedCount {
    QString name;
    qint64 count = 0;
};
struct DefectCounts {
    qint64 critical = 0;
    qint64 major = 0;
    qint64 minor = 0;
    QList<NamedCount> categories;
    QList<NamedCount> origins;
    qint64 total() const { return critical + major + minor; }
};
DbResult<DefectCounts> defectCounts(const QSqlDatabase &mainDb, const QString &prjid);

// The defect sources a catalogue may hold before the metrics warn.
inline constexpr int kMaxDefectSources = 50;
inline const QString kTooManySources = QStringLiteral("It is possible to have a maximum of only 50 sources of defects");

// The ten rows of "Defect Metrics" (Attribute, Metric); the densities are
// function points per defect, empty when the count is 0.
QList<QStringList> defectMetricRows(const ProjectEstimate &estimate, const DefectCounts &counts);
// The four densities for the defect-metrics chart.
QList<ChartEntry> defectDensityEntries(const ProjectEstimate &estimate, const DefectCounts &counts);
// Rows of (name, count) for a list.
QList<QStringList> countRows(const QList<NamedCount> &counts);

// The project's hours booked, over all its time entries.
DbResult<double> projectHours(const QSqlDatabase &mainDb, const QString &prjid);
// The row of "Effort Variance Metrics": "Overall Effort", Estimated (PD),
// Actual (PD), % Variance (empty unless both are above 0).
QStringList overallEffortRow(const ProjectEstimate &estimate, double hours);

// Writes the actual effort of each phase of the project's effort distribution
// in person-days (its hours on the phase / 8, 0 without hours). The planned
// effort stays as stored.
DbStatus storePhaseActuals(const QSqlDatabase &mainDb, const QString &prjid);
struct PhaseEffort {
    QString phase;
    QVariant planned; // person-days
    QVariant actual;  // person-days
};
DbResult<QList<PhaseEffort>> phaseEfforts(const QSqlDatabase &mainDb, const QString &prjid);
// The rows of "Phase-wise Effort Metrics": Phase, Estimated, Actual,
// % Variance ((actual - estimate) / estimate x 100; empty over an estimate of
// 0), % Spent on phase (share of the total x 100; a blank when nothing is
// booked).
QList<QStringList> phaseRows(const QList<PhaseEffort> &phases);

// The project's change requests, all and per category of the catalogue with
// at least one, in catalogue order.
struct ChangeCounts {
    qint64 total = 0;
    QList<NamedCount> categories;
};
DbResult<ChangeCounts> changeCounts(const QSqlDatabase &mainDb, const QString &prjid);
// The four rows of "Change Metrics"; the per-change rows are empty without a
// change request.
QList<QStringList> changeMetricRows(const ProjectEstimate &estimate, const ChangeCounts &counts);
// The four entries of the change chart.
QList<ChartEntry> changeChartEntries(const ProjectEstimate &estimate, const ChangeCounts &counts);

// The statements of the four tabs on the main database, each with the project
// id bound to every parameter (benchmarks time them through the sqlite3
// library alone): the project's attribute efforts (the organisation's are
// org::orgMetricsMainStatements()'s first), defects by type, the defect
// types, the hours, the phase store, the phases, changes by category, the
// change categories; and the statement of the report database (the estimate).
QStringList projectMetricsMainStatements();
QString projectMetricsReportStatement();

} // namespace orvane
