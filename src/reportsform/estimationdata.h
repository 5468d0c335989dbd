#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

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

// Rebuilds Report_EstimationData (report database) with one row per project,
// writes fqv_zv_estime back for every project whose technique has a result and
// rebuilds the main database's report_fpa2 for Mark II projects. Each
// database's changes are one transaction: on failure both are rolled back, the
// previous consolidation stays, and *error holds the database's text.
// The statement that reads every project with its technique's figures (for
// the benchmark's sqlite3-alone comparison).
QString estimatesQuery();

bool consolidateEstimates(QSqlDatabase mainDb, QSqlDatabase reportDb, QString *error = nullptr);

} // namespace orvane
