#pragma once

#include "data/dberror.h"
#include "metrics/charts/chartwidget.h"
#include "metrics/metriclist.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orvane::org {

// The organisation's metrics over all projects. Each figure is read with one
// set-based statement; the cell builders turn the figures into the rows the
// lists, the print-out and the charts show (without "Ref. No.").
//
// Time entries are hours; wherever they stand against person-day figures
// they are converted at 8 hours a day first.

inline const QString kTooManyDefectSources =
    QStringLiteral("It is possible to have a maximum of only 50 sources of defects");
inline constexpr int kMaxDefectSources = 50;

// Productivity of one attribute of the catalogue: the actual size of the
// elements built with it and the hours booked on those elements (an entry
// belongs to an element by project, module and component, and counts once).
struct AttributeEffort {
    QString attribute;
    double size = 0;
    double hours = 0;

    // Hours / 8, rounded.
    double personDays() const;
};
// Every attribute of tqvzv_attributes in table order.
DbResult<QList<AttributeEffort>> attributeEfforts(const QSqlDatabase &mainDb);
// The productivity rows (attribute, size, effort in PD, size per PD), for
// the attributes with effort.
QList<QStringList> productivityRows(const QList<AttributeEffort> &efforts);

// A name and how many records carry it.
struct NamedCount {
    QString name;
    qint64 count = 0;
};

// The defects of all projects by the severity of their type.
struct DefectTotals {
    double fp = 0; // equivalent function points of all consolidated estimates
    qint64 total = 0;
    qint64 critical = 0;
    qint64 major = 0;
    qint64 minor = 0;
};
DbResult<double> estimatedFunctionPoints(const QSqlDatabase &reportDb);
DbResult<DefectTotals> defectTotals(const QSqlDatabase &mainDb, const QSqlDatabase &reportDb);
// The nine rows (attribute, metric); a density of no defects is empty.
QList<QStringList> defectMetricRows(const DefectTotals &totals);
// The distinct defect sources of the type catalogue.
DbResult<qint64> defectSourceCount(const QSqlDatabase &mainDb);
// The defect types with defects, in catalogue order.
DbResult<QList<NamedCount>> defectCategoryCounts(const QSqlDatabase &mainDb);
// Every source of the catalogue, in order of first appearance, with the
// defects whose type comes from it.
DbResult<QList<NamedCount>> defectOriginCounts(const QSqlDatabase &mainDb);
QList<QStringList> countRows(const QList<NamedCount> &counts);

// Estimated and actual effort of one consolidated project.
struct ProjectEffort {
    QString projectName; // empty when no project has the id
    double estimated = 0; // person-days, rounded; 0 without an estimate
    double hours = 0;

    double actualPersonDays() const { return hours / 8.0; }
    // (actual - estimate) / estimate x 100, rounded; none unless both are above 0.
    std::optional<double> variance() const;
};
// The hours booked per project and per phase (keys case-folded), read in one
// pass over the time entries.
struct BookedHours {
    QHash<QString, double> byProject;
    QHash<QString, double> byPhase;
};
DbResult<BookedHours> bookedHours(const QSqlDatabase &mainDb);

// One per row of Report_EstimationData, in stored order.
DbResult<QList<ProjectEffort>> projectEfforts(const QSqlDatabase &mainDb, const QSqlDatabase &reportDb,
                                              const BookedHours &booked);
DbResult<QList<ProjectEffort>> projectEfforts(const QSqlDatabase &mainDb, const QSqlDatabase &reportDb);
QList<QStringList> effortRows(const QList<ProjectEffort> &efforts);

// Planned and actual effort of one phase over all projects.
struct PhaseEffort {
    QString phase;
    double estimated = 0; // planned person-days
    double hours = 0;

    double actualPersonDays() const { return hours / 8.0; }
    std::optional<double> variance() const;
};
// Every distinct phase of the task master, in order of first appearance.
DbResult<QList<PhaseEffort>> phaseEfforts(const QSqlDatabase &mainDb, const BookedHours &booked);
DbResult<QList<PhaseEffort>> phaseEfforts(const QSqlDatabase &mainDb);
// Phase, estimated, actual, % variance, % spent of phase (empty in every row
// when no phase has hours).
QList<QStringList> phaseRows(const QList<PhaseEffort> &phases);

struct ChangeTotals {
    double fp = 0;
    qint64 changes = 0; // every change request, cancelled ones included
};
DbResult<ChangeTotals> changeTotals(const QSqlDatabase &mainDb, const QSqlDatabase &reportDb);
QList<QStringList> changeMetricRows(const ChangeTotals &totals);
// The change types with change requests, in catalogue order.
DbResult<QList<NamedCount>> changeCategoryCounts(const QSqlDatabase &mainDb);

// The schedule list's cells, a project after another in table order, four
// each: name, planned end, actual end (short dates) and the variance in days
// (actual - planned, empty unless both are set), read and written in one
// pass.
inline constexpr int kScheduleColumns = 4;
DbResult<MetricCells> scheduleCells(const QSqlDatabase &mainDb);

// The data points of the organisation's charts, each label beside its own
// value (the value as text; empty where the figure is).

QList<ChartEntry> productivityEntries(const QList<AttributeEffort> &efforts);
// FP per defect, per critical, major and minor defect.
QList<ChartEntry> defectDensityEntries(const DefectTotals &totals);
QList<ChartEntry> countEntries(const QList<NamedCount> &counts);
// The effort variance of each project; 0 where there is none.
QList<ChartEntry> effortVarianceEntries(const QList<ProjectEffort> &efforts);
// The list's "% Variance" of each phase, 0 where it is empty.
QList<ChartEntry> phaseVarianceEntries(const QList<QStringList> &phaseRows);
// The list's "% spent of phase" of each phase, as it stands.
QList<ChartEntry> phaseSpentEntries(const QList<QStringList> &phaseRows);
QList<ChartEntry> changeMetricEntries(const ChangeTotals &totals);
// The list's "Variance Days" of each project, 0 where it is empty.
QList<ChartEntry> scheduleEntries(const MetricCells &scheduleCells);

// The statements the fills run on each database (benchmarks time them
// through the sqlite3 library alone).
QStringList orgMetricsMainStatements();
QStringList orgMetricsReportStatements();

} // namespace orvane::org
