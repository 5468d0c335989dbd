#pragma once

#include "data/dberror.h"
#include "data/listentry.h"
#include "estimation/fp/fp_counting.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace orvane::fp {

// The statements of the Function Points window. Each returns the data
// layer's outcome; the window reports a failure once.


// The first project of that name with its stored time per FP and its unit.
struct ProjectSettings {
    QString id;
    QVariant timePerFp;
    QString prodType;
};
DbResult<std::optional<ProjectSettings>> projectSettings(const QSqlDatabase &db, const QString &projectId);
DbResult<QStringList> modules(const QSqlDatabase &db, const QString &projectId);
DbResult<ComponentCounts> countComponents(const QSqlDatabase &db, const QString &projectId);

// General system characteristics: the list in the order entered, the texts
// of one characteristic's degrees, and the project's stored degrees (none
// before the first is saved).
DbResult<QStringList> characteristics(const QSqlDatabase &db);
DbResult<QStringList> degreeTexts(const QSqlDatabase &db, const QString &characteristic);
DbResult<std::optional<std::array<int, 14>>> storedDegrees(const QSqlDatabase &db, const QString &projectId);
// Stores one characteristic's degree (gsc: index into gscNames(); none when
// negative) and the resulting factor in report_fp, in one transaction;
// returns the factor.
DbResult<double> saveDegree(const QSqlDatabase &db, const QString &projectId, int gsc, int degree);

// The summary figures of report_fp, in the order of reportFigureColumns().
QStringList reportFigureColumns();
DbStatus saveReportFigures(const QSqlDatabase &db, const QString &projectId, const QList<double> &figures);

// The project's estimate: the summary figures, the project's size, effort
// and unit, and report_fp's totals, in one transaction.
struct Estimate {
    QList<double> figures; // reportFigureColumns() order
    double unadjusted = 0, vaf = 0, adjusted = 0, timePerFp = 0, effort = 0;
    QString prodType;
};
DbStatus saveEstimate(const QSqlDatabase &db, const QString &projectId, const Estimate &e);

// Components
struct Component {
    QString module, name, type, complexity, notes;
    qint64 ftrs = 0, dets = 0;
};
// Adds the component or changes the first of that module and name.
DbStatus saveComponent(const QSqlDatabase &db, const QString &projectId, const Component &c);
DbStatus deleteComponent(const QSqlDatabase &db, const QString &projectId, const QString &module,
                         const QString &name);
// The project's size, effort and time per FP as a component save leaves them.
DbStatus saveProjectSize(const QSqlDatabase &db, const QString &projectId, double adjusted, double effort,
                         double timePerFp);
// The components of one type in the order entered (module and notes as stored).
DbResult<QList<Component>> components(const QSqlDatabase &db, const QString &projectId, const QString &type);
// FTRs, DETs and notes of the first component of that module and name, as
// stored (null when empty).
struct ComponentDetail {
    QVariant ftrs, dets, notes;
};
DbResult<std::optional<ComponentDetail>> componentDetail(const QSqlDatabase &db, const QString &projectId,
                                                          const QString &module, const QString &name);

} // namespace orvane::fp
