/*
 * Reads where a project stands, stage by stage and in summary, for the status lists. Each stage
 * list comes from one aggregate SELECT built from a table of column names, with four sums per
 * stage, and countStages reads them back by position. ProjectStatusReader prepares the three stage
 * statements and the summary statement once in its constructor, and they share one status that
 * keeps the first prepare failure. Each read returns that failure without running anything.
 * overall runs the prepared summary and then the estimate on the report database, and turns both
 * into attribute/value rows.
 */
#include "metrics/projectstatus.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "metrics/metriccells.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

namespace {

// One stage of a record: the flag that says the record has it (none: every
// record has it), its start column and its actual end column.
struct StageColumns {
    const char *stage;
    const char *flag;
    const char *start;
    const char *end;
};

// One statement counts every stage of the project's records. Only a
// missing date counts as empty (an empty text is no date either).
QString countStagesSql(const char *table, const char *key, const QList<StageColumns> &stages)
{
    // Four sums per stage, in the order StageProgress takes them, so four WBS stages give a SELECT
    // of 16 columns.
    QStringList sums;
    for (const StageColumns &s : stages) {
        // Without a flag the test is the constant 1, so every record counts. A flag that is null
        // or not 1 makes the condition null or false, and sum skips it.
        const QString has = s.flag ? QStringLiteral("(%1 = 1)").arg(QLatin1String(s.flag)) : QStringLiteral("1");
        const QString start = QStringLiteral("nullif(%1, '')").arg(QLatin1String(s.start));
        const QString end = QStringLiteral("nullif(%1, '')").arg(QLatin1String(s.end));
        // A SQL comparison yields 0 or 1, so each sum counts the records that meet it, and
        // coalesce turns the null sum of a project with no records into 0. The sums overlap: a
        // record with an end but no start counts as completed and also as to be allocated.
        sums << QStringLiteral("coalesce(sum(%1), 0)").arg(has)
             << QStringLiteral("coalesce(sum(%1 AND %2 IS NOT NULL), 0)").arg(has, end)
             << QStringLiteral("coalesce(sum(%1 AND %2 IS NOT NULL AND %3 IS NULL), 0)").arg(has, start, end)
             << QStringLiteral("coalesce(sum(%1 AND %2 IS NULL), 0)").arg(has, start);
    }
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
        .arg(sums.join(QStringLiteral(", ")), QLatin1String(table), QLatin1String(key));
}

DbResult<QList<StageProgress>> countStages(QSqlQuery &q, const QList<StageColumns> &stages, const QString &prjid)
{
    q.addBindValue(prjid);
    if (DbStatus s = sql::exec(q, QStringLiteral("count the project's stages")); !s)
        return s.error();
    // An aggregate without GROUP BY returns exactly one row even when nothing matches, so the
    // result of next() is not checked.
    q.next();
    QList<StageProgress> out;
    for (int i = 0; i < stages.size(); ++i) {
        StageProgress p;
        p.stage = QLatin1String(stages.at(i).stage);
        // Stage i's counts sit in columns 4i to 4i+3, so the second stage reads columns 4 to 7.
        p.defined = q.value(4 * i).toLongLong();
        p.completed = q.value(4 * i + 1).toLongLong();
        p.underProgress = q.value(4 * i + 2).toLongLong();
        p.toBeAllocated = q.value(4 * i + 3).toLongLong();
        out.append(p);
    }
    // Finishing releases the result so the same prepared statement can run again on the next pick.
    q.finish();
    return out;
}

// Construction has no flag, so every WBS element of the project counts for it.
const QList<StageColumns> kWbsStages = {
    {"Construction", nullptr, "fqv_construction_sch_startdate", "fqv_construction_act_enddate"},
    {"Review", "fqv_wbs_review", "fqv_review_sch_startdate", "fqv_review_act_enddate"},
    {"Unit Testing", "fqv_wbs_Unittesting", "fqv_unittesting_sch_startdate", "fqv_unittesting_act_enddate"},
    {"Integration", "fqv_wbs_integration", "fqv_integration_sch_startdate", "fqv_integration_act_enddate"},
};

const QList<StageColumns> kDefectStages = {
    {"Analysis", nullptr, "fqvbm_analyzed_sch_startdate", "fqvbm_analyzed_act_enddate"},
    {"Fixing", nullptr, "fqvbm_fixed_sch_startdate", "fqvbm_fixed_act_enddate"},
    {"Review", nullptr, "fqvbm_review_sch_startdate", "fqvbm_review_act_enddate"},
    {"Testing", nullptr, "fqvbm_unittesting_sch_startdate", "fqvbm_unittesting_act_enddate"},
};

const QList<StageColumns> kChangeStages = {
    {"Analysis", nullptr, "fqvcm_analyzed_est_stdate", "fqvcm_analyzed_act_enddate"},
    {"Fixing", nullptr, "fqvcm_fixed_estt_stdate", "fqvcm_fixed_act_enddate"},
    {"Testing", nullptr, "fqvcm_Test_est_stdt", "fqvcm_Test_act_enddt"},
};

const QString &wbsSql()
{
    // Built once on first use and returned by reference, so the reader prepares the same text that
    // projectStatusMainStatements returns.
    static const QString sql = countStagesSql("tqvzv_pro_component", "fqv_wbs_id", kWbsStages);
    return sql;
}
const QString &defectSql()
{
    static const QString sql = countStagesSql("tqvbm_bug", "fqvbm_projectid", kDefectStages);
    return sql;
}
const QString &changeSql()
{
    static const QString sql = countStagesSql("tqvcm_chgmgr", "fqvcm_project_id", kChangeStages);
    return sql;
}

// The project row, the people allocated now and the hours booked.
const QString kSummarySql = QStringLiteral(
    "SELECT p.rowid IS NOT NULL, p.fqv_hv_gl, p.fqv_hv_pm, p.fqv_zv_project_incharge, "
    "  (SELECT count(*) FROM allocation WHERE fqv_zv_project_id = :id "
    "     AND nullif(fqv_zv_de_allocated_date, '') IS NULL), "
    "  (SELECT total(ts_totaltime) FROM timesheets WHERE ts_prjid = :id) "
    "FROM (SELECT 1) LEFT JOIN project p "
    "  ON p.rowid = (SELECT rowid FROM project WHERE fqv_zv_project_id = :id LIMIT 1)");
// When the project has several consolidation rows, the one with the lowest rowid is used.
const QString kEstimateSql = QStringLiteral("SELECT fqvzv_size, fqvzv_tech, fqvzv_pd FROM Report_EstimationData "
                                            "WHERE fqvzv_prjid = ? ORDER BY rowid LIMIT 1");

} // namespace

QString StageProgress::percentText() const
{
    // A blank avoids dividing by zero. For example, 3 completed of 8 defined gives 37.5 before
    // rounding.
    if (defined == 0)
        return QStringLiteral(" ");
    return roundedText(double(completed) * 100.0 / double(defined));
}

QStringList StageProgress::cells() const
{
    return {stage, QString::number(defined), QString::number(completed), QString::number(underProgress),
            QString::number(toBeAllocated), percentText()};
}

QStringList projectStatusMainStatements() { return {wbsSql(), defectSql(), changeSql(), kSummarySql}; }
QString projectStatusReportStatement() { return kEstimateSql; }

namespace {
QSqlQuery preparedQuery(const QSqlDatabase &db, const QString &statement, DbStatus &status)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // After one prepare fails, later calls skip preparing, so the status keeps the first error.
    // This relies on m_prepared being declared, and so constructed, before the queries.
    if (status && !q.prepare(statement))
        status = dbError(QStringLiteral("prepare the project's status"), q.lastError());
    return q;
}
} // namespace

ProjectStatusReader::ProjectStatusReader(const QSqlDatabase &mainDb)
    : m_wbs(preparedQuery(mainDb, wbsSql(), m_prepared)),
      m_defects(preparedQuery(mainDb, defectSql(), m_prepared)),
      m_changes(preparedQuery(mainDb, changeSql(), m_prepared)),
      m_summary(preparedQuery(mainDb, kSummarySql, m_prepared))
{
}

DbResult<QList<StageProgress>> ProjectStatusReader::wbs(const QString &prjid)
{
    // A failed prepare is returned on every read, and no statement runs.
    if (!m_prepared)
        return m_prepared.error();
    return countStages(m_wbs, kWbsStages, prjid);
}

DbResult<QList<StageProgress>> ProjectStatusReader::defects(const QString &prjid)
{
    if (!m_prepared)
        return m_prepared.error();
    return countStages(m_defects, kDefectStages, prjid);
}

DbResult<QList<StageProgress>> ProjectStatusReader::changes(const QString &prjid)
{
    if (!m_prepared)
        return m_prepared.error();
    return countStages(m_changes, kChangeStages, prjid);
}

DbResult<QList<SummaryRow>> ProjectStatusReader::overall(const QSqlDatabase &reportDb, const QString &prjid)
{
    if (!m_prepared)
        return m_prepared.error();
    const QString purpose = QStringLiteral("read the project's overall summary");
    QList<SummaryRow> out;
    QSqlQuery &q = m_summary;
    // Binding :id by name fills all three places where it appears in the summary.
    q.bindValue(QStringLiteral(":id"), prjid);
    if (DbStatus s = sql::exec(q, purpose); !s)
        return s.error();
    q.next();
    // FROM (SELECT 1) LEFT JOIN makes the summary return one row even without a project row.
    // Column 0 is then false, so the three leader rows are left out while the allocation count and
    // hours still appear.
    if (q.value(0).toBool()) {
        out.append({QStringLiteral("Group Leader/Manager"), cellText(q.value(1))});
        out.append({QStringLiteral("Project Manager"), cellText(q.value(2))});
        out.append({QStringLiteral("Project Leader"), cellText(q.value(3))});
    }
    // Counts the allocations whose de-allocation date is null or empty.
    out.append({QStringLiteral("Number of Persons Allocated"), cellText(q.value(4))});
    // total() gives 0.0 rather than null when there are no timesheets. The value is read before
    // finish() releases the row, and 20 hours become 2.5 person-days below.
    const double hours = q.value(5).toDouble();
    q.finish();

    QSqlQuery e(reportDb);
    e.setForwardOnly(true);
    if (DbStatus s = sql::exec(e, purpose, kEstimateSql, {prjid}); !s)
        return s.error();
    // Without an estimate row, only the size and effort rows are left out.
    if (e.next()) {
        out.append({QStringLiteral("Estimated Size"), cellText(e.value(0)) + QStringLiteral(" - ") + cellText(e.value(1))});
        out.append({QStringLiteral("Estimated Effort in PD"), cellText(e.value(2))});
    }
    // Timesheet hours in person-days of 8 hours.
    out.append({QStringLiteral("Actual Effort in PD"), roundedText(hours / 8.0)});
    return out;
}

} // namespace orvane
