#pragma once

#include "data/dberror.h"
#include "estimation/mark2/mark2_counting.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace orvane::mark2 {

// The statements of the Mark II window. Each returns the data layer's
// outcome; the window reports a failure once.

// Totals over the project's stored transactions. Whole numbers of full
// width: a large project's DETs do not overflow.
struct ProjectSums {
    int etrs = 0;
    int inputDets = 0;
    int outputDets = 0;
};
DbResult<ProjectSums> projectSums(const QSqlDatabase &db, const QString &projectId);

// The project's stored productivity, person-days per FP and unit.
struct ProjectSettings {
    QVariant productivity, perDaysFp;
    QString prodType;
};
DbResult<std::optional<ProjectSettings>> projectSettings(const QSqlDatabase &db, const QString &projectId);

// The entity types referenced by the transactions of that name, slot by slot
// (a later row's filled slot wins).
DbResult<EtrSlots> transactionEtrs(const QSqlDatabase &db, const QString &projectId, const QString &name);
// Changes the transactions of that name, or adds one.
DbStatus saveTransaction(const QSqlDatabase &db, const QString &projectId, const QString &name, double inputDets,
                         double outputDets, const EtrSlots &filled);
DbStatus deleteTransaction(const QSqlDatabase &db, const QString &projectId, const QString &name);
struct TransactionRow {
    QString name;
    int etrs = 0;
    QVariant inputDets, outputDets;
};
DbResult<QList<TransactionRow>> transactions(const QSqlDatabase &db, const QString &projectId);

// The project's rows of the twenty ratings, each in the window's order.
DbResult<QList<QVariantList>> ratingRows(const QSqlDatabase &db, const QString &projectId);
DbStatus saveRatings(const QSqlDatabase &db, const QString &projectId, const QList<double> &ratings);

DbResult<QVariant> storedProductivity(const QSqlDatabase &db, const QString &projectId);
DbStatus saveProjectEstimate(const QSqlDatabase &db, const QString &projectId, double productivity,
                             double effort, double equivalentFp, double perDaysFp, const QString &prodType);
// Replaces the report database's summary row with the project's, in one
// transaction.
DbStatus fillReport(const QSqlDatabase &report, const QString &projectId, const ProjectSums &sums,
                    const QVariant &productivity, double tcaf, double fpi, double pd);

} // namespace orvane::mark2
