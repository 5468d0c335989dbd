/*
 * Reads and writes the Object Points tables. tqvzv_obj holds one row per screen, report or 3GL
 * component of a project, with the project's reuse share stamped on each of its rows.
 * Report_ObjectPoints holds one result row per project with its counts, points, productivity and
 * effort. ensureResultRow has to run before the updates on Report_ObjectPoints, because an update
 * finds no row to change otherwise. Writes of more than one statement run in a Transaction and
 * return before commit at the first failure.
 */
#include "estimation/objpoints/objpoints_store.h"

#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

namespace orvane::objpoints {

namespace {
// Index of text in the list, in any case; -1 when absent.
int indexIn(const QString &text, std::initializer_list<QString> list)
{
    // This is a linear search over the brace list. The position it returns indexes the cells table
    // in objectCounts, so the list order must match that table's rows and columns.
    int i = 0;
    for (const QString &item : list) {
        if (text.compare(item, Qt::CaseInsensitive) == 0)
            return i;
        ++i;
    }
    return -1;
}
} // namespace

DbResult<QList<Object>> objects(const QSqlDatabase &db, const QString &projectId, const QString &type)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("list the objects"),
                               QStringLiteral("select fqv_zv_obj_module, fqv_zv_obj_Name, fqv_zv_complexity "
                                              "from tqvzv_obj where fqv_zv_Prj_id = ? and fqv_zv_obj_type = ? "
                                              "order by rowid"),
                               {projectId, type});
        !s)
        return s.error();
    QList<Object> list;
    // The type is not read back: each object carries the type it was asked for. Ordering by rowid
    // gives the order of entry, and copyRows keeps that order for copied projects.
    while (q.next())
        list.append({q.value(0).toString(), q.value(1).toString(), type, q.value(2).toString()});
    return list;
}

DbResult<QStringList> modules(const QSqlDatabase &db, const QString &projectId)
{
    // Objects saved without a module are left out. The list is distinct and sorted, so a module
    // shows once however many objects it holds.
    return sql::column(db, QStringLiteral("list the modules"),
                       QStringLiteral("select distinct fqv_zv_obj_module from tqvzv_obj where fqv_zv_Prj_id = ? "
                                      "and fqv_zv_obj_module <> '' order by 1"),
                       {projectId});
}

DbResult<bool> objectExists(const QSqlDatabase &db, const QString &projectId, const Object &o)
{
    // Compared here rather than by SQL upper(), which knows only ASCII.
    const DbResult<QStringList> names =
        sql::column(db, QStringLiteral("look for the object"),
                    QStringLiteral("select fqv_zv_obj_Name from tqvzv_obj where fqv_zv_Prj_id = ? "
                                   "and fqv_zv_obj_type = ? and fqv_zv_obj_module = ?"),
                    {projectId, o.type, o.module});
    if (!names)
        return names.error();
    // Only the new name is trimmed, while stored names are only uppercased. The SQL matches the
    // project, type and module exactly, so only objects in the same module are compared.
    const QString wanted = o.name.trimmed().toUpper();
    for (const QString &name : *names)
        if (name.toUpper() == wanted)
            return true;
    return false;
}

DbStatus saveObject(const QSqlDatabase &db, const QString &projectId, const Object &o, double reuse)
{
    const QString purpose = QStringLiteral("save the object");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    // The module is stored in capitals, so modules() lists it that way. deleteObject matches the
    // module exactly and has to be given this stored form.
    if (DbStatus s = sql::exec(db, purpose,
                               QStringLiteral("insert into tqvzv_obj (fqv_zv_Prj_id, fqv_zv_obj_module, "
                                              "fqv_zv_obj_Name, fqv_zv_obj_type, fqv_zv_complexity) "
                                              "values (?, ?, ?, ?, ?)"),
                               {projectId, o.module.toUpper(), o.name, o.type, o.complexity});
        !s)
        return s;
    // Stamping after the insert puts the reuse on the new row too. If either statement fails, the
    // function returns before commit and the transaction is left uncommitted.
    if (DbStatus s = stampReuse(db, projectId, reuse); !s)
        return s;
    return tx.commit();
}

DbStatus deleteObject(const QSqlDatabase &db, const QString &projectId, const Object &o)
{
    return sql::exec(db, QStringLiteral("delete the object"),
                     QStringLiteral("delete from tqvzv_obj where fqv_zv_Prj_id = ? and fqv_zv_obj_type = ? "
                                    "and fqv_zv_obj_module = ? and fqv_zv_obj_Name = ?"),
                     {projectId, o.type, o.module, o.name});
}

DbStatus stampReuse(const QSqlDatabase &db, const QString &projectId, double reuse)
{
    // Updates every row of the project, so all its objects carry the same reuse value.
    return sql::exec(db, QStringLiteral("save the reuse"),
                     QStringLiteral("update tqvzv_obj set fqv_zv_reuse = ? where fqv_zv_Prj_id = ?"),
                     {reuse, projectId});
}

DbResult<QVariant> objectReuse(const QSqlDatabase &db, const QString &projectId)
{
    // The newest non-null stamp is taken, by highest rowid. With no objects, or none stamped, the
    // result is null.
    return sql::scalar(db, QStringLiteral("read the reuse"),
                       QStringLiteral("select fqv_zv_reuse from tqvzv_obj where fqv_zv_Prj_id = ? "
                                      "and fqv_zv_reuse is not null order by rowid desc limit 1"),
                       {projectId});
}

DbResult<ObjectCounts> objectCounts(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("count the objects"),
                               QStringLiteral("select fqv_zv_obj_type, fqv_zv_complexity, count(*) from tqvzv_obj "
                                              "where fqv_zv_Prj_id = ? group by 1, 2"),
                               {projectId});
        !s)
        return s.error();
    ObjectCounts c;
    // Rows are types (Screens, Reports, 3GL) and columns are complexities (Low, Medium, High). The
    // null cells make 3GL rows of Low or Medium count nowhere.
    int *cells[3][3] = {{&c.screenLow, &c.screenMedium, &c.screenHigh},
                        {&c.reportLow, &c.reportMedium, &c.reportHigh},
                        {nullptr, nullptr, &c.compHigh}};
    while (q.next()) {
        const int type = indexIn(q.value(0).toString(), {kScreens, kReports, k3GL});
        const int complexity = indexIn(q.value(1).toString(), {kComplexities[0], kComplexities[1], kComplexities[2]});
        // Matching here ignores case, but the SQL grouping does not. So "Low" and "low" arrive as
        // two groups and are added into the same cell, which is why the cell is increased rather
        // than set. Unknown types or complexities are skipped.
        if (type >= 0 && complexity >= 0 && cells[type][complexity])
            *cells[type][complexity] += q.value(2).toInt();
    }
    return c;
}

DbStatus ensureResultRow(const QSqlDatabase &db, const QString &projectId)
{
    // The select yields a row only when none exists for the project, so a second call for the same
    // project inserts nothing.
    return sql::exec(db, QStringLiteral("make the project's result row"),
                     QStringLiteral("insert into Report_ObjectPoints (projectid) select ? where not exists "
                                    "(select 1 from Report_ObjectPoints where projectid = ?)"),
                     {projectId, projectId});
}

DbResult<std::optional<StoredResult>> storedResult(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project's result"),
                               QStringLiteral("select reuse, Product from Report_ObjectPoints where projectid = ?"),
                               {projectId});
        !s)
        return s.error();
    // A project with no result row yet gives an empty optional, not an error. The values stay
    // QVariants, so a null reuse or productivity can be told apart from 0.
    if (!q.next())
        return std::optional<StoredResult>();
    return std::optional<StoredResult>(StoredResult{q.value(0), q.value(1)});
}

DbStatus saveResultReuse(const QSqlDatabase &db, const QString &projectId, double reuse)
{
    return sql::exec(db, QStringLiteral("save the reuse"),
                     QStringLiteral("update Report_ObjectPoints set reuse = ? where projectid = ?"),
                     {reuse, projectId});
}

DbStatus saveProductivity(const QSqlDatabase &db, const QString &projectId, double productivity)
{
    return sql::exec(db, QStringLiteral("save the productivity"),
                     QStringLiteral("update Report_ObjectPoints set Product = ? where projectid = ?"),
                     {productivity, projectId});
}

DbStatus saveSummary(const QSqlDatabase &db, const QString &projectId, const Summary &s)
{
    const ObjectCounts &c = s.counts;
    // The fifteen values follow the placeholders in order, with projectId last for the where
    // clause. A new column has to be added at the same place in both lists.
    return sql::exec(
        db, QStringLiteral("save the summary"),
        QStringLiteral("update Report_ObjectPoints set ScreenLow = ?, ScreenMedium = ?, ScreenHigh = ?, "
                       "ReportLow = ?, ReportMedium = ?, ReportHigh = ?, CompHigh = ?, ScreenObjectPoints = ?, "
                       "ReportObjectPoints = ?, CompObjectPoints = ?, TotalObjectPoints = ?, "
                       "NewObjectPoints = ?, Product = ?, EffortPerMonth = ? where projectid = ?"),
        {c.screenLow, c.screenMedium, c.screenHigh, c.reportLow, c.reportMedium, c.reportHigh, c.compHigh,
         s.points.screens, s.points.reports, s.points.components, s.points.total, s.newObjectPoints, s.productivity,
         s.effort, projectId});
}

DbStatus saveEstimate(const QSqlDatabase &db, const QString &projectId, const Estimate &e)
{
    const QString purpose = QStringLiteral("save the project's estimate");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    // Both writes share the purpose text and the transaction, so the result row and the project's
    // figures change together or not at all.
    if (DbStatus s = sql::exec(db, purpose,
                               QStringLiteral("update Report_ObjectPoints set reuse = ?, Product = ?, "
                                              "EffortPerMonth = ?, NewObjectPoints = ? where projectid = ?"),
                               {e.reuse, e.productivity, e.effort, e.newObjectPoints, projectId});
        !s)
        return s;
    if (DbStatus s = writeProjectFigures(db, purpose, projectId, e.perDaysFp, e.equivalentFp, e.prodType); !s)
        return s;
    return tx.commit();
}

} // namespace orvane::objpoints
