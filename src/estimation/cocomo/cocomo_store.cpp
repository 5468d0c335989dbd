/*
 * Reads and writes a project's COCOMO row in tqvzv_cocomo1, and its person-days and equivalent
 * points in project. Column lists are assembled from costDrivers(), so the level list passed in or
 * returned lines up with the drivers in that order. storedEstimate selects LOC, mode and the
 * levels. saveEstimate updates the row inside a Transaction and inserts it when no row was
 * touched, while saveProjectFigures updates only the project row.
 */
#include "estimation/cocomo/cocomo_store.h"

#include "data/sql.h"
#include "data/transaction.h"
#include "estimation/cocomo/cocomo_model.h"

#include <QSqlQuery>

namespace orvane::cocomo {

namespace {
// The stored column of each driver in costDrivers() order; the select, update and insert all use
// it, so their placeholders line up.
QStringList driverColumns()
{
    QStringList columns;
    for (const CostDriver &driver : costDrivers())
        columns.append(driver.column);
    return columns;
}
} // namespace

DbResult<std::optional<Stored>> storedEstimate(const QSqlDatabase &db, const QString &projectId)
{
    const QStringList columns = QStringList{QStringLiteral("fqv_zv_loc"), QStringLiteral("fqv_zv_prj_type")}
                                + driverColumns();
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the COCOMO estimate"),
                               QStringLiteral("select %1 from tqvzv_cocomo1 where fqv_zv_prjno = ?")
                                   .arg(columns.join(QStringLiteral(", "))),
                               {projectId});
        !s)
        return s.error();
    // A project with no row is a success with an empty optional, not an error.
    if (!q.next())
        return std::optional<Stored>();
    // Index 0 is LOC and index 1 the mode. LOC stays a QVariant so that a null column can be told
    // apart from 0.
    Stored stored{q.value(0), q.value(1).toString(), {}};
    for (int c = 2; c < columns.size(); ++c)
        stored.levels.append(q.value(c).toString());
    return std::optional<Stored>(stored);
}

DbStatus saveEstimate(const QSqlDatabase &db, const QString &projectId, double loc, const QString &mode,
                      const QStringList &levels, double effort)
{
    const QString purpose = QStringLiteral("save the COCOMO estimate");
    // Effort comes last, after the levels. values is built in the same order, so levels needs one
    // entry per driver for the placeholder count to match.
    const QStringList columns = QStringList{QStringLiteral("fqv_zv_loc"), QStringLiteral("fqv_zv_prj_type")}
                                + driverColumns() + QStringList{QStringLiteral("fqv_zv_effort")};
    QVariantList values{loc, mode};
    for (const QString &level : levels)
        values.append(level);
    values.append(effort);

    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    QSqlQuery update(db);
    // Joining with " = ?, " and adding the trailing " = ?" gives "a = ?, b = ?, …, fqv_zv_effort =
    // ?". The project id is bound last, for the where clause.
    if (DbStatus s = sql::exec(update, purpose,
                               QStringLiteral("update tqvzv_cocomo1 set %1 = ? where fqv_zv_prjno = ?")
                                   .arg(columns.join(QStringLiteral(" = ?, "))),
                               values + QVariantList{projectId});
        !s)
        return s;
    // No row updated is taken to mean the project has no row yet. It is then inserted with the id
    // first and one "?" for each column after it.
    if (update.numRowsAffected() == 0) {
        if (DbStatus s = sql::exec(db, purpose,
                                   QStringLiteral("insert into tqvzv_cocomo1 (fqv_zv_prjno, %1) values (?%2)")
                                       .arg(columns.join(QStringLiteral(", ")),
                                            QStringLiteral(", ?").repeated(columns.size())),
                                   QVariantList{projectId} + values);
            !s)
            return s;
    }
    // Nothing is committed before this point; every earlier return leaves tx uncommitted.
    return tx.commit();
}

DbStatus saveProjectFigures(const QSqlDatabase &db, const QString &projectId, double perDays, double equivalent)
{
    const QString purpose = QStringLiteral("save the project's figures");
    // An equivalent of 0 leaves the stored fqv_zv_equi_fp as it was and writes only the
    // person-days.
    if (equivalent != 0)
        return sql::exec(db, purpose,
                         QStringLiteral("update project set fqv_zv_perdays_fp = ?, fqv_zv_equi_fp = ? "
                                        "where fqv_zv_project_id = ?"),
                         {perDays, equivalent, projectId});
    return sql::exec(db, purpose, QStringLiteral("update project set fqv_zv_perdays_fp = ? where fqv_zv_project_id = ?"),
                     {perDays, projectId});
}

} // namespace orvane::cocomo
