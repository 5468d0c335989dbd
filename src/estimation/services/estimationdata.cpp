/*
 * Recomputes every project's estimate from its technique's tables and writes the results to two
 * databases. consolidateEstimates opens a private connection to the main database, attaches the
 * report file as "rep" and runs consolidateIn inside one transaction. consolidateIn reads all
 * projects with kProjectsSql and picks the figures of the project's technique. It writes changed
 * estimates back to project, replaces report_fpa2 with the last Mark II project's summary when
 * that row differs, and refills rep.Report_EstimationData in batches. Progress counts each project
 * twice, once while reading and once while inserting.
 */
#include "estimation/services/estimationdata.h"

#include "core/conventions.h"
#include "estimation/core/estimateframe.h"

#include "data/sql.h"
#include "data/sqlitefile.h"
#include "data/transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <QSqlQuery>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace orvane {

// std::to_chars with no format gives the shortest text that reads back as the same float. The last
// buffer byte is kept free for the terminator written at result.ptr. strtod then turns that text
// into the nearest double, so 11.466f becomes the double 11.466.
double storedSingle(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

MarkIISummary markIISummary(qint64 etrs, qint64 idets, qint64 odets, bool hasRatings,
                            float ratingSum, const QVariant &productivity)
{
    MarkIISummary s;
    s.etrs = etrs;
    s.idets = idets;
    s.odets = odets;
    s.prod = productivity;
    s.tcaf = hasRatings
                 ? static_cast<float>(roundHalfEven(0.65 + 0.005 * static_cast<double>(ratingSum), 3))
                 : 0.65f;
    s.fpi = static_cast<float>(static_cast<double>(s.tcaf)
                               * (1.66 * static_cast<double>(etrs) + 0.58 * static_cast<double>(idets)
                                  + 0.26 * static_cast<double>(odets)));
    // Both a null productivity and a stored 0 fall back to 0.65; any other value, negative
    // included, is used as it is.
    float perFp = productivity.isNull() ? 0.0f : static_cast<float>(productivity.toDouble());
    if (perFp == 0.0f)
        perFp = 0.65f;
    s.pd = roundHalfEven(static_cast<double>(s.fpi) * static_cast<double>(perFp), 2);
    return s;
}

namespace {

// Every project with the aggregates of each technique's result tables, in
// one pass. Several summary rows for one project: the last one counts
// (COCOMO and the Mark II ratings: the first); a bare column beside max() or
// min() comes from that row. The grouped subqueries are built once each, so
// the time stays linear whatever indexes the technique tables carry. Ids
// compare without case, as the technique windows select them.
const char *const kProjectsSql = R"SQL(
SELECT p.rowid, p.fqv_zv_project_id, p.fqv_zv_project_name, p.fqv_hv_est_tech,
       p.fqv_zv_equi_fp, p.fqv_zv_estime, p.fqv_zv_productivity,
       op.present, op.TotalObjectPoints, op.EffortPerMonth,
       fp.present, fp.T_AdjFP, fp.PerDays,
       uc.present, uc.AUCP, uc.Effort_Req,
       tb.n, tb.total,
       lc.total,
       cc.present, cc.fqv_zv_loc, cc.fqv_zv_effort,
       mk.etrs, mk.idets, mk.odets,
       tc.present, tc.ratings,
       ob.n, cc.fqv_zv_prj_type
FROM project p
LEFT JOIN (SELECT 1 AS present, projectid, TotalObjectPoints, EffortPerMonth, max(rowid)
           FROM Report_ObjectPoints GROUP BY projectid) op
       ON op.projectid = p.fqv_zv_project_id
LEFT JOIN (SELECT 1 AS present, projectid, T_AdjFP, PerDays, max(rowid)
           FROM report_fp GROUP BY projectid) fp
       ON fp.projectid = p.fqv_zv_project_id
LEFT JOIN (SELECT 1 AS present, Project_Id, AUCP, Effort_Req, max(rowid)
           FROM Report_UseCase GROUP BY Project_Id) uc
       ON uc.Project_Id = p.fqv_zv_project_id
LEFT JOIN (SELECT fqv_zv_project_id AS pid, count(*) AS n, total(fqv_zv_average) AS total
           FROM tqvzv_task_values GROUP BY fqv_zv_project_id) tb
       ON tb.pid = p.fqv_zv_project_id
LEFT JOIN (SELECT projid AS pid, total(fqv_zv_exp_loc) AS total
           FROM tqvzv_loc GROUP BY projid) lc
       ON lc.pid = p.fqv_zv_project_id
LEFT JOIN (SELECT fqv_zv_Prj_id AS pid, count(*) AS n FROM tqvzv_obj GROUP BY fqv_zv_Prj_id) ob
       ON ob.pid = p.fqv_zv_project_id
LEFT JOIN (SELECT 1 AS present, fqv_zv_prjno, fqv_zv_loc, fqv_zv_effort, fqv_zv_prj_type, min(rowid)
           FROM tqvzv_cocomo1 GROUP BY fqv_zv_prjno) cc
       ON cc.fqv_zv_prjno = p.fqv_zv_project_id
LEFT JOIN (SELECT fqv_zv_proj_id AS pid,
                  total((coalesce(fqv_zv_etr1, '') <> '') + (coalesce(fqv_zv_etr2, '') <> '')
                        + (coalesce(fqv_zv_etr3, '') <> '') + (coalesce(fqv_zv_etr4, '') <> '')
                        + (coalesce(fqv_zv_etr5, '') <> '') + (coalesce(fqv_zv_etr6, '') <> '')
                        + (coalesce(fqv_zv_etr7, '') <> '') + (coalesce(fqv_zv_etr8, '') <> '')
                        + (coalesce(fqv_zv_etr9, '') <> '') + (coalesce(fqv_zv_etr10, '') <> '')) AS etrs,
                  total(CAST(fqv_zv_idets AS REAL)) AS idets,
                  total(CAST(fqv_zv_odets AS REAL)) AS odets
           FROM tqvzv_fpamk2 GROUP BY fqv_zv_proj_id) mk
       ON mk.pid = p.fqv_zv_project_id
LEFT JOIN (SELECT 1 AS present, fqv_zv_projectid,
                  coalesce(CAST(fqv_zv_data_comm AS REAL), 0) + coalesce(CAST(fqv_zv_distri_data_proc AS REAL), 0)
                  + coalesce(CAST(fqv_zv_performance AS REAL), 0) + coalesce(CAST(fqv_zv_trans_rate AS REAL), 0)
                  + coalesce(CAST(fqv_zv_config AS REAL), 0) + coalesce(CAST(fqv_zv_old AS REAL), 0)
                  + coalesce(CAST(fqv_zv_eue AS REAL), 0) + coalesce(CAST(fqv_zv_ou AS REAL), 0)
                  + coalesce(CAST(fqv_zv_complex_proc AS REAL), 0) + coalesce(CAST(fqv_zv_reuse AS REAL), 0)
                  + coalesce(CAST(fqv_zv_inst_ease AS REAL), 0) + coalesce(CAST(fqv_zv_ops_ease AS REAL), 0)
                  + coalesce(CAST(fqv_zv_multi_sites AS REAL), 0) + coalesce(CAST(fqv_zv_facil_chng AS REAL), 0)
                  + coalesce(CAST(fqv_zv_security AS REAL), 0) + coalesce(CAST(fqv_zv_docs AS REAL), 0)
                  + coalesce(CAST(fqv_zv_third AS REAL), 0) + coalesce(CAST(fqv_zv_usr_defs AS REAL), 0)
                  + coalesce(CAST(fqv_zv_other_apps AS REAL), 0) + coalesce(CAST(fqv_zv_trg_needs AS REAL), 0)
                  AS ratings,
                  min(rowid)
           FROM tqvzv_tcaf GROUP BY fqv_zv_projectid) tc
       ON tc.fqv_zv_projectid = p.fqv_zv_project_id
ORDER BY p.rowid
)SQL";

// Indexes into the SELECT list of kProjectsSql, in the same order. A column added to or moved in
// the query must be added or moved here too, or every later value is read from the wrong column.
enum Column {
    RowId, ProjectId, ProjectName, Tech, EquiFp, Estime, Productivity,
    OpPresent, OpSize, OpEffort,
    FpPresent, FpSize, FpEffort,
    UcPresent, UcSize, UcEffort,
    TaskRows, TaskTotal,
    LocTotal,
    CocomoPresent, CocomoLoc, CocomoEffort,
    MkEtrs, MkIdets, MkOdets,
    TcafPresent, TcafRatings,
    ObjectRows, CocomoMode,
};

// One row of Report_EstimationData; a member left null is written as NULL.
struct EstimateRow {
    QVariant id, name, tech, equiFp;
    QVariant size; // null: not written
    QVariant pd;
};

// Round(value) of a stored effort; an empty effort gives no estimate.
std::optional<double> roundedEffort(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return roundHalfEven(v.toDouble(), 2);
}

// Rows written between two looks at the progress.
constexpr qsizetype kInsertBatch = 100;

// An absent estimate becomes a null QVariant, so the column receives NULL rather than 0.
QVariant orNull(const std::optional<double> &v) { return v ? QVariant(*v) : QVariant(); }

DbError fail(const QString &what, const QSqlError &sqlError)
{
    return dbError(what, sqlError);
}

} // namespace

// The same text that consolidateIn runs, so an outside comparison measures the identical query.
QString estimatesQuery() { return QString::fromLatin1(kProjectsSql); }

namespace {

// The work of consolidateEstimates on one connection that has the report
// database attached as "rep", inside the caller's transaction.
DbStatus consolidateIn(QSqlDatabase db, const ConsolidationProgress &progress)
{
    // Each project is stepped twice, once in the read loop and once after its insert. For example,
    // 120 projects give a total of 240.
    int total = 0;
    {
        const DbResult<QVariant> count = sql::scalar(db, QStringLiteral("Reading the estimates"),
                                                     QStringLiteral("SELECT count(*) FROM project"));
        if (!count)
            return count;
        total = 2 * count->toInt();
    }
    int done = 0;
    // The callback is called only on every 50th step, so a cancel takes effect at most 49 steps
    // late. With no callback, or a callback that returns true, the step never cancels.
    const auto step = [&]() {
        ++done;
        return !progress || done % 50 != 0 || progress(done, total);
    };

    QSqlQuery projects(db);
    projects.setForwardOnly(true);
    if (!projects.exec(QString::fromLatin1(kProjectsSql)))
        return fail(QStringLiteral("Reading the estimates"), projects.lastError());

    QSqlQuery update(db);
    // Prepared once and bound again for each changed project; the row is found by rowid, not by
    // project id.
    update.prepare(QStringLiteral("UPDATE main.project SET fqv_zv_estime = ? WHERE rowid = ?"));
    QList<EstimateRow> rows;
    rows.reserve(total / 2);
    // Overwritten by each Mark II project, so after the loop it holds the last one in rowid order.
    std::optional<MarkIISummary> lastMarkII;
    QVariant lastMarkIIId;
    while (projects.next()) {
        EstimateRow row;
        row.id = projects.value(ProjectId);
        row.name = projects.value(ProjectName);
        row.tech = projects.value(Tech);
        row.equiFp = projects.value(EquiFp);
        const QString tech = row.tech.toString();
        std::optional<double> estimate;

        // A project whose technique tables hold nothing for it has no result:
        // its stored estimate stays.
        if (tech == technique::ObjectPoints) {
            // A non-null present flag means the project has a Report_ObjectPoints row.
            if (!projects.value(OpPresent).isNull()) {
                row.size = projects.value(OpSize);
                row.pd = projects.value(OpEffort);
                // The summary row exists once the window has opened; without
                // counted objects it holds no estimate.
                if (projects.value(ObjectRows).toLongLong() > 0)
                    estimate = roundedEffort(row.pd);
            }
        } else if (tech == technique::FunctionPoints) {
            if (!projects.value(FpPresent).isNull()) {
                row.size = projects.value(FpSize);
                row.pd = projects.value(FpEffort);
                estimate = roundedEffort(row.pd);
            }
        } else if (tech == technique::TaskBased) {
            // total() in the query yields 0.0 rather than NULL, so the sum is taken as it is,
            // without rounding, once any task row exists.
            if (projects.value(TaskRows).toLongLong() > 0) {
                const double total = projects.value(TaskTotal).toDouble();
                row.pd = total;
                estimate = total;
            }
        } else if (tech == technique::UseCasePoints) {
            if (!projects.value(UcPresent).isNull()) {
                row.size = projects.value(UcSize);
                row.pd = projects.value(UcEffort);
                estimate = roundedEffort(row.pd);
            }
        } else if (tech == technique::Loc) {
            // Expected lines are whole numbers, so the total equals the
            // single-precision running sum.
            const float size = static_cast<float>(projects.value(LocTotal).toDouble());
            const float productivity = static_cast<float>(projects.value(Productivity).toDouble());
            // Without any tqvzv_loc row the null total reads as 0, so the size is still written,
            // as 0.
            row.size = storedSingle(size);
            const bool counted = !projects.value(LocTotal).isNull();
            // The division needs a positive productivity and at least one counted row. For
            // example, 1200 lines at 40 per day give 30.00. Otherwise the effort is written as 0
            // and the stored estimate stays.
            if (productivity > 0.0f && counted) {
                estimate = roundHalfEven(static_cast<double>(size / productivity), 2);
                row.pd = *estimate;
            } else {
                row.pd = 0.0;
            }
        } else if (tech == technique::Cocomo) {
            // A row saved without a project mode has no effort of its own.
            if (!projects.value(CocomoPresent).isNull()
                && !projects.value(CocomoMode).toString().trimmed().isEmpty()) {
                row.size = projects.value(CocomoLoc);
                estimate = roundedEffort(projects.value(CocomoEffort));
                row.pd = orNull(estimate);
            } else {
                // No usable COCOMO row: the report shows 0 for size and effort, while the
                // project's stored estimate is left alone.
                row.size = 0.0;
                row.pd = 0.0;
            }
        } else if (tech == technique::MarkII) {
            // The counts are whole numbers, so the total of each is the
            // running whole-number sum.
            const MarkIISummary s = markIISummary(
                toWholeNumber(projects.value(MkEtrs).toDouble()),
                toWholeNumber(projects.value(MkIdets).toDouble()),
                toWholeNumber(projects.value(MkOdets).toDouble()),
                !projects.value(TcafPresent).isNull(),
                static_cast<float>(projects.value(TcafRatings).toDouble()),
                projects.value(Productivity));
            // The summary is computed even for a project with no Mark II rows. Only the check
            // below decides whether it becomes the project's estimate.
            row.size = storedSingle(s.fpi);
            row.pd = roundHalfEven(s.pd, 2);
            // MkEtrs is non-null only when the project has tqvzv_fpamk2 rows, because the grouped
            // subquery yields no row for it otherwise.
            if (!projects.value(MkEtrs).isNull())
                estimate = row.pd.toDouble();
            lastMarkII = s;
            lastMarkIIId = row.id;
        }

        if (estimate) {
            const QVariant stored = projects.value(Estime);
            // Written only when the value is missing or differs exactly, which avoids needless
            // updates of unchanged projects.
            if (stored.isNull() || stored.toDouble() != *estimate) {
                update.addBindValue(*estimate);
                update.addBindValue(projects.value(RowId));
                if (!update.exec())
                    return fail(QStringLiteral("Writing the estimate of project %1").arg(row.id.toString()),
                                update.lastError());
            }
        }
        // Every project gets a report row, including one with an unknown technique, whose size and
        // effort stay null.
        rows.append(row);
        // The cancel returns before the commit, so none of the writes made so far are committed.
        if (!step())
            return DbError::cancelled(QStringLiteral("Consolidating the estimates"));
    }
    // next() returns false both at the end and on an error; only lastError tells them apart.
    if (projects.lastError().isValid())
        return fail(QStringLiteral("Reading the estimates"),
                    projects.lastError());
    // Ends the read statement before the summary and report tables are written on the same
    // connection.
    projects.finish();

    // The Mark II summary table holds the row of the last Mark II project;
    // when it holds that row already the main database is left unwritten.
    if (lastMarkII) {
        // TCAF and FPI pass through storedSingle, so they compare equal to the values that an
        // earlier run stored the same way.
        const QVariantList summary{lastMarkIIId,
                                   lastMarkII->etrs,
                                   lastMarkII->idets,
                                   lastMarkII->odets,
                                   lastMarkII->prod,
                                   storedSingle(lastMarkII->tcaf),
                                   storedSingle(lastMarkII->fpi),
                                   lastMarkII->pd};
        // True only when the table holds exactly one row matching every value. IS also matches
        // NULL to NULL. An empty table gives a NULL sum, which reads as false.
        const DbResult<QVariant> same = sql::scalar(
            db, QStringLiteral("Reading report_fpa2"),
            QStringLiteral("SELECT count(*) = 1 AND sum(fqv_zv_projid IS ? COLLATE BINARY AND fqv_zv_etrs IS ? AND fqv_zv_idets IS ? "
                           "AND fqv_zv_odets IS ? AND fqv_zv_prod IS ? COLLATE BINARY AND fqv_zv_tcaf IS ? AND fqv_zv_fpi IS ? "
                           "AND fqv_zv_pd IS ?) = 1 FROM main.report_fpa2"),
            summary);
        if (!same)
            return same;
        // Any difference, including extra rows, replaces the whole table with the single summary
        // row.
        if (!same->toBool()) {
            if (DbStatus s = sql::exec(db, QStringLiteral("Emptying report_fpa2"),
                                       QStringLiteral("DELETE FROM main.report_fpa2"));
                !s)
                return s;
            if (DbStatus s = sql::exec(db, QStringLiteral("Writing report_fpa2"),
                                       QStringLiteral("INSERT INTO main.report_fpa2 (fqv_zv_projid, fqv_zv_etrs, "
                                                      "fqv_zv_idets, fqv_zv_odets, fqv_zv_prod, fqv_zv_tcaf, "
                                                      "fqv_zv_fpi, fqv_zv_pd) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                       summary);
                !s)
                return s;
        }
    }

    // Emptied before the refill, so projects that no longer exist leave no rows behind.
    QSqlQuery clearReport(db);
    if (!clearReport.exec(QStringLiteral("DELETE FROM rep.Report_EstimationData")))
        return fail(QStringLiteral("Emptying Report_EstimationData"),
                    clearReport.lastError());
    // One insert prepared once and run for each row, a hundred rows between
    // looks at the progress.
    const QString insert = QStringLiteral("INSERT INTO rep.Report_EstimationData (fqvzv_prjid, fqvzv_prjname, "
                                          "fqvzv_tech, fqv_zv_equi_fp, fqvzv_size, fqvzv_pd) VALUES (?, ?, ?, ?, ?, ?)");
    // Values follow the column order of the insert statement.
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const EstimateRow &row : std::as_const(rows))
        values.append({row.id, row.name, row.tech, row.equiFp, row.size, row.pd});
    // Batches of kInsertBatch rows. For example, 250 rows go as 0–99, 100–199 and 200–249, the
    // last with a count of 50. The message names the first and last project id of the failing
    // batch.
    for (qsizetype first = 0; first < values.size(); first += kInsertBatch) {
        const qsizetype count = std::min<qsizetype>(kInsertBatch, values.size() - first);
        if (DbStatus s = sql::insertRows(db,
                                         QStringLiteral("Writing the estimates of projects %1 to %2")
                                             .arg(rows.at(first).id.toString(),
                                                  rows.at(first + count - 1).id.toString()),
                                         insert, values.mid(first, count));
            !s)
            return s;
        // Progress steps for each inserted row only after its batch has been written.
        for (qsizetype i = 0; i < count; ++i)
            if (!step())
                return DbError::cancelled(QStringLiteral("Consolidating the estimates"));
    }
    return {};
}

} // namespace

DbStatus consolidateEstimates(const QString &mainPath, const QString &reportPath,
                              const ConsolidationProgress &progress)
{
    // Checked first because the rw attach below will not create the file, and this gives a plainer
    // message.
    if (!QFileInfo::exists(reportPath))
        return DbError{QStringLiteral("Opening the report database"),
                       QStringLiteral("%1 does not exist").arg(QDir::toNativeSeparators(reportPath))};
    // A private connection name, so this work never shares a transaction with other connections of
    // the program.
    const QString name = newConnectionName(QStringLiteral("consolidation"));
    DbStatus result;
    {
        QString error;
        if (!openExistingDatabase(name, mainPath, &error)) {
            result = DbError{QStringLiteral("Opening the main database"), error};
        } else {
            // Takes the connection opened just above without opening it again.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            // mode=rw: the attach must not create a missing file.
            const QString uri = QUrl::fromLocalFile(QFileInfo(reportPath).absoluteFilePath())
                                    .toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw");
            // The path is bound as a parameter, so the URI text needs no quoting in the statement.
            result = sql::exec(db, QStringLiteral("Opening the report database"),
                               QStringLiteral("ATTACH DATABASE ? AS rep"), {uri});
            if (result) {
                {
                    // The Transaction lives in its own block, so it is finished before the DETACH
                    // runs on the connection.
                    Transaction tx(db, QStringLiteral("Saving the consolidated estimates"));
                    result = tx.status();
                    if (result)
                        result = consolidateIn(db, progress);
                    // Commit only after consolidateIn succeeded. On any failure the block ends
                    // without a commit.
                    if (result)
                        result = tx.commit();
                }
                // The result is ignored, because the outcome is already decided by the commit.
                sql::exec(db, QString(), QStringLiteral("DETACH DATABASE rep"));
            }
            db.close();
        }
    }
    // Runs after the block has destroyed every QSqlDatabase handle to this connection, so the
    // connection can be removed.
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace orvane
