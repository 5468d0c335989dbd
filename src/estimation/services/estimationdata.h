#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>

#include "data/dberror.h"

namespace orvane {

// The Mark II summary row of one project, as report_fpa2 holds it.
struct MarkIISummary {
    qint64 etrs = 0;  // entity types referenced, over all transactions
    qint64 idets = 0; // input data element types
    qint64 odets = 0; // output data element types
    QVariant prod;    // the project's productivity as stored
    float tcaf = 0.65f;
    float fpi = 0.0f;
    double pd = 0.0; // effort, rounded to 2 decimals
};

// TCAF from the sum of the twenty ratings (no ratings row: 0.65), FPI and
// effort from the three counts and the stored productivity (empty or 0 counts
// as 0.65). Single precision where the technique keeps single precision.
MarkIISummary markIISummary(qint64 etrs, qint64 idets, qint64 odets, bool hasRatings,
                            float ratingSum, const QVariant &productivity);

// A single-precision value as the shortest decimal that reads back as the same
// single, so REAL columns hold 11.466 rather than 11.465999603271484.
double storedSingle(float value);

// The statement that reads every project with its technique's figures (for
// the benchmark's sqlite3-alone comparison).
QString estimatesQuery();

// Called as the consolidation goes with the rows done of the total; returning
// false cancels it (nothing is changed then, and the error is of the kind
// DbError::Kind::Cancelled).
using ConsolidationProgress = std::function<bool(int done, int total)>;

// The estimate consolidation, a service without widgets: rebuilds
// Report_EstimationData (report database) with one row per project, writes
// fqv_zv_estime back for every project whose technique has a result and
// rebuilds the main database's report_fpa2 for Mark II projects.
//
// Both databases change as one unit: the service opens its own connection to
// the main database, attaches the report database and makes every change in
// one transaction, so a failure anywhere (a write or the commit of either
// file) leaves both as they were and returns the purpose with the database's
// text. (The files run in WAL mode, where only a crash in the middle of the
// commit could part them; the next consolidation rebuilds the report rows.)
DbStatus consolidateEstimates(const QString &mainPath, const QString &reportPath,
                              const ConsolidationProgress &progress = {});

} // namespace orvane
