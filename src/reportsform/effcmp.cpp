#include "reportsform/effcmp.h"

#include "data/sql.h"

namespace orvane {

const QList<EffortPhase> &effortPhases()
{
    static const QList<EffortPhase> phases = {
        {"fqvhv_ph_con", "Construction", nullptr},
        {"fqvhv_ph_des", "Design", nullptr},
        {"fqvhv_ph_doc", "Documentation", nullptr},
        {"fqvhv_ph_ing", "Integration", nullptr},
        {"fqvhv_ph_int", "Integration Testing", nullptr},
        {"fqvhv_ph_pjc", "Project Closure", nullptr},
        {"fqvhv_ph_pji", "Project Initiation", "Project Intiation"},
        {"fqvhv_ph_pjp", "Project Planning", nullptr},
        {"fqvhv_ph_rea", "Requirements Analysis", "Requirment Analysis"},
        {"fqvhv_ph_rev", "Review", nullptr},
        {"fqvhv_ph_srs", "SRS Preparation", nullptr},
        {"fqvhv_ph_sys", "System Testing", nullptr},
        {"fqvhv_ph_tep", "Test Planning", nullptr},
        {"fqvhv_ph_tra", "Training", nullptr},
        {"fqvhv_ph_uni", "Unit Testing", nullptr},
        {"fqvhv_ph_use", "User Acceptance", nullptr},
        {"fqvhv_ph_pjd", "Post-Delivery", "Post Delivery"},
    };
    return phases;
}

QStringList effortPhaseNames()
{
    QStringList names;
    for (const EffortPhase &p : effortPhases())
        names << QLatin1String(p.name);
    return names;
}

namespace {

// One UPDATE setting all seventeen columns. For one project it reads the
// project's entries (the phase index keeps it to them). For all projects the
// hours per project and phase are summed once from the covering index of the
// phases, counting only the entries whose description is a phase name
// exactly; each row then picks its project's sums. Entries written before the
// phase list was corrected still carry the former names.
QString updateStatement(bool oneProject)
{
    QStringList columns, sums, names;
    for (const EffortPhase &p : effortPhases()) {
        columns << QLatin1String(p.column);
        QStringList forms{QLatin1String(p.name)};
        if (p.formerName)
            forms << QLatin1String(p.formerName);
        QStringList match;
        for (const QString &form : forms) {
            names << QStringLiteral("'%1'").arg(form);
            match << (oneProject ? QStringLiteral("ts_description = '%1' COLLATE BINARY").arg(form)
                                 : QStringLiteral("d = '%1' COLLATE NOCASE").arg(form));
        }
        sums << QStringLiteral("total(CASE WHEN %1 THEN %2 END)")
                    .arg(match.join(QStringLiteral(" OR ")), oneProject ? QStringLiteral("ts_totaltime") : QStringLiteral("h"));
    }
    if (oneProject)
        return QStringLiteral("UPDATE tqvhv_rp_effcmp SET (%1) = (SELECT %2 FROM timesheets "
                              "WHERE ts_prjid = tqvhv_rp_effcmp.fqvhv_prjid) WHERE fqvhv_prjid = ?")
            .arg(columns.join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")));
    return QStringLiteral("WITH s AS MATERIALIZED (SELECT ts_prjid AS pid, ts_description AS d, "
                          "total(CASE WHEN ts_description COLLATE BINARY IN (%3) THEN ts_totaltime END) AS h "
                          "FROM timesheets GROUP BY ts_description, ts_prjid) "
                          "UPDATE tqvhv_rp_effcmp SET (%1) = (SELECT %2 FROM s WHERE s.pid = tqvhv_rp_effcmp.fqvhv_prjid)")
        .arg(columns.join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")));
}

} // namespace

DbStatus report_eff_cmp(const QSqlDatabase &db, const QString &projectId)
{
    static const QString statement = updateStatement(true);
    return sql::exec(db, QStringLiteral("fill the effort comparison of the project"), statement, {projectId});
}

QString effortComparisonStatement()
{
    static const QString statement = updateStatement(false);
    return statement;
}

DbStatus report_eff_cmp_all(const QSqlDatabase &db)
{
    return sql::exec(db, QStringLiteral("fill the effort comparison of all projects"), effortComparisonStatement());
}

} // namespace orvane
