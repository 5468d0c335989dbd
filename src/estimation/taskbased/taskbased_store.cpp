/*
 * The SQL behind the task-based window. It reads the project's leaders and figures, the master
 * tasks of a phase, a project's modules and its task rows. It writes a task by update-or-insert,
 * deletes one task row, rebuilds the project's report row and updates the project's figures. Every
 * function returns a DbResult or DbStatus that carries the sql helpers' error under a purpose
 * label, and every SQL value is bound as a parameter.
 */
#include "estimation/taskbased/taskbased_store.h"

#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

namespace orvane::taskbased {

DbResult<std::optional<ProjectInfo>> projectInfo(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project"),
                               QStringLiteral("select fqv_zv_project_incharge, fqv_hv_pm, fqv_hv_gl, fqv_zv_perdays_fp, "
                                              "fqv_zv_equi_fp from project where fqv_zv_project_id = ?"),
                               {projectId});
        !s)
        return s.error();
    // A missing project is not an error: the result is an empty optional.
    if (!q.next())
        return std::optional<ProjectInfo>();
    // The per-days and equivalent figures stay QVariant, so the caller can tell a null from 0.
    return std::optional<ProjectInfo>(
        ProjectInfo{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3), q.value(4)});
}

DbResult<QStringList> phaseTasks(const QSqlDatabase &db, const QString &phase)
{
    // Phase tasks come from the master table, without nulls and sorted by name.
    return sql::column(db, QStringLiteral("list the phase's tasks"),
                       QStringLiteral("select fqv_zv_task from tqvzv_task_master where fqv_zv_phase = ? "
                                      "and fqv_zv_task is not null order by fqv_zv_task"),
                       {phase});
}

DbResult<QStringList> modules(const QSqlDatabase &db, const QString &projectId)
{
    // Returns each module used in the project once, sorted, with nulls dropped.
    return sql::column(db, QStringLiteral("list the modules"),
                       QStringLiteral("select distinct fqv_zv_task_module from tqvzv_task_values "
                                      "where fqv_zv_project_id = ? and fqv_zv_task_module is not null "
                                      "order by fqv_zv_task_module"),
                       {projectId});
}

DbResult<QList<TaskRow>> taskRows(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    // Ordering by rowid keeps the entry order, which the summary and the report sums follow.
    if (DbStatus s = sql::exec(q, QStringLiteral("read the tasks"),
                               QStringLiteral("select fqv_zv_phase_name, fqv_zv_average from tqvzv_task_values "
                                              "where fqv_zv_project_id = ? order by rowid"),
                               {projectId});
        !s)
        return s.error();
    QList<TaskRow> rows;
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toDouble()});
    return rows;
}

DbStatus saveReportRow(const QSqlDatabase &db, const QString &projectId, const QList<double> &sums)
{
    const QString purpose = QStringLiteral("save the phase sums");
    // Only the project's first report row by rowid is used. A null result means no row exists, so
    // one is inserted.
    const DbResult<QVariant> row = sql::scalar(db, purpose,
                                               QStringLiteral("select rowid from Report_TaskEstimator where Project_Id = ? "
                                                              "order by rowid limit 1"),
                                               {projectId});
    if (!row)
        return row;
    QStringList columns;
    for (const ReportColumn &c : reportColumns())
        columns.append(c.column);
    // The values are the project id followed by one sum per report column, so sums must hold
    // exactly as many entries as reportColumns. With columns a, b and c, the update reads "set
    // Project_Id = ?, a = ?, b = ?, c = ? where rowid = ?" and the insert reads "(Project_Id, a,
    // b, c) values (?, ?, ?, ?)".
    QVariantList values{projectId};
    for (double sum : sums)
        values.append(sum);
    if (!row->isNull())
        return sql::exec(db, purpose,
                         QStringLiteral("update Report_TaskEstimator set Project_Id = ?, ")
                             + columns.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? where rowid = ?"),
                         values + QVariantList{*row});
    return sql::exec(db, purpose,
                     QStringLiteral("insert into Report_TaskEstimator (Project_Id, ") + columns.join(QStringLiteral(", "))
                         + QStringLiteral(") values (?") + QStringLiteral(", ?").repeated(columns.size())
                         + QStringLiteral(")"),
                     values);
}

DbStatus saveTask(const QSqlDatabase &db, const QString &projectId, const Task &t)
{
    const QString purpose = QStringLiteral("save the task");
    // The update and the fallback insert share one transaction.
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    QSqlQuery update(db);
    // Name and phase match case-sensitively. The module is not part of the match, so the same
    // phase and name under another module are overwritten with the new module.
    if (DbStatus s = sql::exec(update, purpose,
                               QStringLiteral("update tqvzv_task_values set fqv_zv_task_module = ?, fqv_zv_optimistic = ?, "
                                              "fqv_zv_mostlikely = ?, fqv_zv_pessimistic = ?, fqv_zv_average = ? "
                                              "where fqv_zv_project_id = ? and fqv_zv_task_name = ? collate binary "
                                              "and fqv_zv_phase_name = ? collate binary"),
                               {t.module, t.optimistic, t.mostLikely, t.pessimistic, t.average, projectId, t.name,
                                t.phase});
        !s)
        return s;
    // If no row matched, the task is new and gets inserted.
    if (update.numRowsAffected() == 0) {
        if (DbStatus s = sql::exec(db, purpose,
                                   QStringLiteral("insert into tqvzv_task_values (fqv_zv_project_id, fqv_zv_task_module, "
                                                  "fqv_zv_phase_name, fqv_zv_task_name, fqv_zv_optimistic, "
                                                  "fqv_zv_mostlikely, fqv_zv_pessimistic, fqv_zv_average) "
                                                  "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                                   {projectId, t.module, t.phase, t.name, t.optimistic, t.mostLikely, t.pessimistic,
                                    t.average});
            !s)
            return s;
    }
    return tx.commit();
}

DbStatus deleteTask(const QSqlDatabase &db, const QString &projectId, const QString &module, const QString &phase,
                    const QString &name)
{
    // Only the first matching row by rowid is deleted, so identical rows go away one per call.
    return sql::exec(db, QStringLiteral("delete the task"),
                     QStringLiteral("delete from tqvzv_task_values where rowid = (select rowid from tqvzv_task_values "
                                    "where fqv_zv_project_id = ? and fqv_zv_task_module = ? and fqv_zv_phase_name = ? "
                                    "and fqv_zv_task_name = ? order by rowid limit 1)"),
                     {projectId, module, phase, name});
}

DbResult<QList<Task>> tasks(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("list the tasks"),
                               QStringLiteral("select fqv_zv_task_module, fqv_zv_task_name, fqv_zv_phase_name, "
                                              "fqv_zv_optimistic, fqv_zv_mostlikely, fqv_zv_pessimistic, fqv_zv_average "
                                              "from tqvzv_task_values where fqv_zv_project_id = ? order by rowid"),
                               {projectId});
        !s)
        return s.error();
    QList<Task> list;
    while (q.next())
        list.append({q.value(0).toString(), q.value(2).toString(), q.value(1).toString(), q.value(3).toDouble(),
                     q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble()});
    return list;
}

DbStatus saveProjectFigures(const QSqlDatabase &db, const QString &projectId, std::optional<double> estimate,
                            double perDaysFp, double equivalentFp)
{
    const QString purpose = QStringLiteral("save the project's figures");
    // Only this branch changes the stored estimate. Without one, only the equivalent points and
    // the per-days value are updated.
    if (estimate)
        return sql::exec(db, purpose,
                         QStringLiteral("update project set fqv_zv_estime = ?, fqv_zv_perdays_fp = ?, "
                                        "fqv_zv_equi_fp = ? where fqv_zv_project_id = ?"),
                         {*estimate, perDaysFp, equivalentFp, projectId});
    return sql::exec(db, purpose,
                     QStringLiteral("update project set fqv_zv_equi_fp = ?, fqv_zv_perdays_fp = ? "
                                    "where fqv_zv_project_id = ?"),
                     {equivalentFp, perDaysFp, projectId});
}

} // namespace orvane::taskbased
