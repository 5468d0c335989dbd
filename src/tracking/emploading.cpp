/*
 * Finds the work elements assigned to an employee whose scheduled dates for any stage meet a date
 * range, and shows them in a tree list. employeeLoadingStatement joins one select per stage of
 * workElements() with union all, and each select tags its rows with the stage's index.
 * employeeLoading binds the employee and the range, reads the rows and turns each index back into
 * the stage's caption. fillLoadingList writes the rows as a numbered list.
 */
#include "tracking/emploading.h"

#include "core/conventions.h"
#include "tracking/stagemodel.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>

namespace orvane {

namespace {
// The stage's columns s and e against the range :f to :t, every comparison
// including equality; a null date makes a comparison false.
QString stageBranch(const StageColumns &stage, int order)
{
    const QString s = QStringLiteral("c.") + stage.schStart;
    const QString e = QStringLiteral("c.") + stage.schEnd;
    // The three alternatives are: the start lies inside the range; the start lies before it and
    // the end inside it; or the stage spans the whole range. For the range 1-10, a stage of 5-20
    // matches the first, 0-5 the second and 0-20 the third.
    return QStringLiteral("select c.rowid as element, %1 as stage, p.fqv_zv_project_name as project, "
                          "%2 as s, %3 as e from tqvzv_pro_component c "
                          "left join project p on p.fqv_zv_project_id = c.fqv_wbs_id "
                          "where c.fqv_construction_empid = :emp and ("
                          "(:f <= %2 and %2 <= :t) or (%2 <= :f and :f <= %3 and %3 <= :t) "
                          "or (%2 <= :f and %3 >= :t))")
        .arg(order)
        .arg(s, e);
}
} // namespace

QString employeeLoadingStatement()
{
    const QList<StageColumns> &stages = workElements().stages;
    QStringList branches;
    for (int i = 0; i < stages.size(); ++i)
        branches.append(stageBranch(stages.at(i), i));
    return branches.join(QStringLiteral(" union all ")) + QStringLiteral(" order by element, stage");
}

DbResult<QList<LoadingRow>> employeeLoading(const QSqlDatabase &db, int empid, const QDate &from, const QDate &to)
{
    const QList<StageColumns> &stages = workElements().stages;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString purpose = QStringLiteral("read the employee's loading");
    if (!q.prepare(employeeLoadingStatement()))
        return dbError(purpose, q.lastError());
    q.bindValue(QStringLiteral(":emp"), empid);
    q.bindValue(QStringLiteral(":f"), isoDate(from));
    q.bindValue(QStringLiteral(":t"), isoDate(to));
    if (!q.exec())
        return dbError(purpose, q.lastError());
    QList<LoadingRow> rows;
    while (q.next()) {
        // The stage column indexes workElements().stages, so this must be the same list the
        // statement was built from.
        rows.append({q.value(2).toString(), stages.at(q.value(1).toInt()).caption,
                     dateFromText(q.value(3).toString()), dateFromText(q.value(4).toString())});
    }
    return rows;
}

void fillLoadingList(QTreeWidget *list, const QList<LoadingRow> &rows)
{
    // An invalid (null) date shows as a single blank.
    const auto dateText = [](const QDate &d) { return d.isValid() ? shortDateText(d) : QStringLiteral(" "); };
    list->clear();
    QList<QTreeWidgetItem *> items;
    int number = 0;
    for (const LoadingRow &row : rows)
        items.append(new QTreeWidgetItem(
            QStringList{QString::number(++number), row.project, row.activity, dateText(row.start), dateText(row.end)}));
    list->addTopLevelItems(items);
}

DbStatus emploading_list(const QSqlDatabase &db, int empid, const QDate &from, const QDate &to, QTreeWidget *list)
{
    const DbResult<QList<LoadingRow>> rows = employeeLoading(db, empid, from, to);
    fillLoadingList(list, rows.value());
    return rows;
}

} // namespace orvane
