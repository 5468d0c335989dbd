/*
 * Reads and writes a project's ISBSG benchmark row in tqvzv_isbsg, and reads the adjusted
 * function-point count from report_fp. storedBenchmark returns the size and team of the project's
 * first row, or an empty optional when it has none. storeBenchmark makes sure a row exists, then
 * sets the inputs and each kind's effort column, all in one transaction. Efforts are matched to
 * columns by their position in isbsgKinds.
 */
#include "planning/isbsg_store.h"

#include "core/techniques.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "planning/isbsg_benchmark.h"

#include <QSqlQuery>

namespace orvane {

DbResult<std::optional<BenchmarkInputs>> storedBenchmark(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    // If a project has several rows, rowid order picks the earliest one inserted.
    if (DbStatus s = sql::exec(q, QStringLiteral("read the benchmark"),
                               QStringLiteral("select fqv_zv_fp, fqv_zv_team from tqvzv_isbsg where fqv_zv_project_id = ? "
                                              "order by rowid limit 1"),
                               {projectId});
        !s)
        return s.error();
    // No row counts as success with an empty optional, which callers can tell apart from a read
    // error.
    if (!q.next())
        return std::optional<BenchmarkInputs>();
    // The values come back as QVariant with no conversion, so a null column stays null for the
    // caller.
    return std::optional<BenchmarkInputs>(BenchmarkInputs{q.value(0), q.value(1)});
}

DbResult<QVariant> adjustedFunctionPoints(const QSqlDatabase &db, const QString &projectId)
{
    // As in storedBenchmark, rowid order picks one row when a project has several.
    return sql::scalar(db, QStringLiteral("read the function-point count"),
                       QStringLiteral("select T_AdjFP from report_fp where projectid = ? order by rowid limit 1"),
                       {projectId});
}

DbStatus storeBenchmark(const QSqlDatabase &db, const QString &projectId, const QString &projectName,
                        const QString &size, double team, const QStringList &efforts)
{
    QVariantList values{size, team};
    QStringList assignments{QStringLiteral("fqv_zv_fp = ?"), QStringLiteral("fqv_zv_team = ?")};
    // The loop stops at the shorter list. With eight kinds and five efforts, only the first five
    // effort columns are set, and any effort past the eighth is ignored.
    for (int i = 0; i < isbsgKinds().size() && i < efforts.size(); ++i) {
        // Column names come from the fixed kinds table and are joined into the statement text;
        // every value is bound to a placeholder.
        assignments.append(isbsgKinds().at(i).column + QStringLiteral(" = ?"));
        values.append(efforts.at(i));
    }
    // The id goes last to match the where placeholder, which follows all the set placeholders.
    values.append(projectId);

    const QString purpose = QStringLiteral("store the benchmark figures");
    Transaction tx(db, purpose);
    // If the transaction could not begin, nothing is written.
    if (!tx.status())
        return tx.status();
    // This adds a row holding only the id and name when the project has none, so the update below
    // always finds a row; an existing row keeps its stored name.
    if (DbStatus s = sql::exec(db, purpose,
                               QStringLiteral("insert into tqvzv_isbsg (fqv_zv_project_id, fqv_zv_project_name) "
                                              "select ?, ? where not exists "
                                              "(select 1 from tqvzv_isbsg where fqv_zv_project_id = ?)"),
                               {projectId, projectName, projectId});
        !s)
        return s;
    if (DbStatus s = sql::exec(db, purpose,
                               QStringLiteral("update tqvzv_isbsg set %1 where fqv_zv_project_id = ?")
                                   .arg(assignments.join(QStringLiteral(", "))),
                               values);
        !s)
        return s;
    // The commit is reached only when both statements have succeeded.
    return tx.commit();
}

} // namespace orvane
