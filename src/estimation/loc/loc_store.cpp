/*
 * SQL access for the Lines of Code window over tqvzv_loc rows, which are keyed by project, module
 * and component name, plus one update of the project row. Each function runs its statement through
 * the sql helpers and returns their DbResult or DbStatus rather than reporting errors itself.
 * Reads come back sorted, so lists fill in a stable order. saveComponent changes a row or adds one
 * inside a transaction, and saveProjectFigures tells the caller whether the project row existed.
 */
#include "estimation/loc/loc_store.h"

#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

namespace orvane::loc {

DbResult<QStringList> modules(const QSqlDatabase &db, const QString &projectId)
{
    // The database returns distinct names, sorted, so each module appears once however many
    // components it has.
    return sql::column(db, QStringLiteral("list the modules"),
                       QStringLiteral("select distinct fqv_zv_mod_name from tqvzv_loc where projid = ? "
                                      "order by fqv_zv_mod_name"),
                       {projectId});
}

DbResult<QStringList> componentNames(const QSqlDatabase &db, const QString &projectId, const QString &module)
{
    // Returns only the components of the given module; a module with none gives an empty list.
    return sql::column(db, QStringLiteral("list the components"),
                       QStringLiteral("select distinct fqv_zv_cmp_name from tqvzv_loc where projid = ? "
                                      "and fqv_zv_mod_name = ? order by fqv_zv_cmp_name"),
                       {projectId, module});
}

DbResult<QList<Component>> components(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("list the components"),
                               QStringLiteral("select fqv_zv_mod_name, fqv_zv_cmp_name, fqv_zv_cmp_type, fqv_min_loc, "
                                              "fqv_zv_lk_loc, fqv_zv_max_loc from tqvzv_loc where projid = ? "
                                              "order by fqv_zv_mod_name, fqv_zv_cmp_type"),
                               {projectId});
        !s)
        return s.error();
    // The three counts stay QVariant straight from the query, so the window can still tell a null
    // column from a number.
    QList<Component> list;
    while (q.next())
        list.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3), q.value(4),
                     q.value(5)});
    return list;
}

DbStatus saveComponent(const QSqlDatabase &db, const QString &projectId, const Component &c, double expected)
{
    const QString purpose = QStringLiteral("save the component");
    // The update and the possible insert run inside one transaction, and commit is reached only
    // when every statement has succeeded.
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    QSqlQuery update(db);
    if (DbStatus s = sql::exec(update, purpose,
                               QStringLiteral("update tqvzv_loc set fqv_zv_cmp_type = ?, fqv_min_loc = ?, "
                                              "fqv_zv_lk_loc = ?, fqv_zv_max_loc = ?, fqv_zv_exp_loc = ? "
                                              "where projid = ? and fqv_zv_mod_name = ? and fqv_zv_cmp_name = ?"),
                               {c.type, c.minimum, c.likely, c.maximum, expected, projectId, c.module, c.name});
        !s)
        return s;
    // When no row changed, the project has no component of that module and name yet, so the same
    // values are inserted; both paths write the expected size.
    if (update.numRowsAffected() == 0) {
        if (DbStatus s = sql::exec(db, purpose,
                                   QStringLiteral("insert into tqvzv_loc (projid, fqv_zv_mod_name, fqv_zv_cmp_name, "
                                                  "fqv_zv_cmp_type, fqv_min_loc, fqv_zv_lk_loc, fqv_zv_max_loc, "
                                                  "fqv_zv_exp_loc) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                                   {projectId, c.module, c.name, c.type, c.minimum, c.likely, c.maximum, expected});
            !s)
            return s;
    }
    return tx.commit();
}

DbStatus deleteComponent(const QSqlDatabase &db, const QString &projectId, const QString &module,
                         const QString &name)
{
    // Runs without a transaction. A module and name that match no row remove nothing.
    return sql::exec(db, QStringLiteral("delete the component"),
                     QStringLiteral("delete from tqvzv_loc where projid = ? and fqv_zv_mod_name = ? "
                                    "and fqv_zv_cmp_name = ?"),
                     {projectId, module, name});
}

DbResult<int> saveProjectFigures(const QSqlDatabase &db, const QString &projectId, double productivity,
                                 double perDays, double equivalentFp)
{
    QSqlQuery q(db);
    // The unit is always written as Person Days, whatever the window showed; productivity and the
    // per-days figure are written as given.
    if (DbStatus s = sql::exec(q, QStringLiteral("save the project's figures"),
                               QStringLiteral("update project set fqv_zv_productivity = ?, fqv_zv_perdays_fp = ?, "
                                              "fqv_zv_equi_fp = ?, fqv_zv_prod_type = ? where fqv_zv_project_id = ?"),
                               {productivity, perDays, equivalentFp, QStringLiteral("Person Days"), projectId});
        !s)
        return s.error();
    // A count of zero is returned as a result, not as an error, so the caller decides how to
    // report it.
    return q.numRowsAffected();
}

} // namespace orvane::loc
