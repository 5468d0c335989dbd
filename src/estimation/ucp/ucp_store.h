#pragma once

#include "data/dberror.h"
#include "data/projectlookup.h"
#include "estimation/ucp/ucp_counting.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orvane::ucp {

// The statements of the Use Case Points windows. Each returns the data
// layer's outcome; the window reports a failure once.


using ::orvane::ProjectFigures;
using ::orvane::projectFigures;

// One use case with its actors.
struct UseCase {
    QString module, name, complexity;
    QVariant actorsSimple, actorsAverage, actorsComplex;
};
DbResult<QStringList> modules(const QSqlDatabase &db, const QString &projectId);
// The project's use cases in the order they were entered.
DbResult<QList<UseCase>> useCases(const QSqlDatabase &db, const QString &projectId);
// Changes the first use case of that name (module in capitals, complexity,
// actors) or adds it, and stamps the productivity on every use case of the
// project, in one transaction.
DbStatus saveUseCase(const QSqlDatabase &db, const QString &projectId, const UseCase &u, double productivity);
// Deletes the first use case of that module and name.
DbStatus deleteUseCase(const QSqlDatabase &db, const QString &projectId, const QString &module,
                       const QString &name);

// The project's technical (or environmental) ratings in factor order; none
// before they are first saved.
DbResult<std::optional<QList<double>>> storedRatings(const QSqlDatabase &db, bool technical,
                                                     const QString &projectId);
// Stores the ratings in the project's one row, adding the row the first time.
DbStatus saveRatings(const QSqlDatabase &db, bool technical, const QString &projectId,
                     const QList<double> &ratings);

// The factor titles and weights of tqvzv_ucwts in factor order (a null
// weight stays null); none when the table holds no row.
struct StoredFactor {
    QString title;
    QVariant weight;
};
DbResult<std::optional<QList<StoredFactor>>> factorWeights(const QSqlDatabase &db, bool technical);
// Changes one factor's title and weight; index counts from 0.
DbStatus saveFactorWeight(const QSqlDatabase &db, bool technical, int index, const QString &title, double weight);

// The project's summary row (Report_UseCase): its productivity; none without
// a row.
DbResult<std::optional<QVariant>> storedProductivity(const QSqlDatabase &db, const QString &projectId);
// Actors summed over the project's use cases and use cases by complexity.
DbResult<UseCaseCounts> useCaseCounts(const QSqlDatabase &db, const QString &projectId);
// The summary as the window shows it, written to the project's row, which
// is added the first time, in one transaction.
struct Summary {
    UseCaseCounts counts;
    double actorWeight = 0, useCaseWeight = 0, uucp = 0, tcf = 0, ef = 0, aucp = 0, productivity = 0;
    double effort = 0;
};
DbStatus saveSummary(const QSqlDatabase &db, const QString &projectId, const Summary &s);
DbStatus saveProductivity(const QSqlDatabase &db, const QString &projectId, double productivity);

// What Save project writes: the summary row's result and the project's
// figures, in one transaction.
struct Estimate {
    double productivity = 0, effort = 0, tcf = 0, ef = 0;
    double perDaysFp = 0, equivalentFp = 0;
    QString prodType;
};
DbStatus saveEstimate(const QSqlDatabase &db, const QString &projectId, const Estimate &e);

} // namespace orvane::ucp
