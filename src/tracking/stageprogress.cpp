#include "tracking/stageprogress.h"

#include "app/core/conventions.h"
#include "data/sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>

namespace orvane {

QString percentCompletedText(const ProgressRow &row)
{
    if (row.defined == 0)
        return QStringLiteral(" ");
    return numberText(roundHalfEven(row.completed * 100.0 / row.defined, 2));
}

namespace {
QString isSet(const QString &column) { return QStringLiteral("coalesce(trim(%1), '') <> ''").arg(column); }

QString count(const QString &condition)
{
    return QStringLiteral("coalesce(sum(case when %1 then 1 else 0 end), 0)").arg(condition);
}
} // namespace

QString stageProgressStatement(const StageItems &items)
{
    // Four counts per stage over the project's items in a single pass.
    QStringList columns;
    for (const StageColumns &s : items.stages) {
        const QString has = s.flag.isEmpty() ? QStringLiteral("1")
                                             : QStringLiteral("coalesce(%1, 0) = 1").arg(s.flag);
        columns << count(has) << count(has + QStringLiteral(" and ") + isSet(s.actEnd))
                << count(has + QStringLiteral(" and ") + isSet(s.schStart) + QStringLiteral(" and not ")
                         + isSet(s.actEnd))
                << count(has + QStringLiteral(" and not ") + isSet(s.schStart));
    }
    return QStringLiteral("select %1 from %2 where %3 = ?")
        .arg(columns.join(QStringLiteral(", ")), items.table, items.projectColumn);
}

DbResult<QList<ProgressRow>> stageProgress(const QSqlDatabase &db, const StageItems &items,
                                           const QString &projectId)
{
    const QString purpose = QStringLiteral("count the stage progress of the project");
    QList<ProgressRow> rows;
    bool counted = false;
    const DbStatus read = sql::readKept(db, purpose, stageProgressStatement(items), {projectId}, [&](QSqlQuery &q) {
        if (!q.next())
            return;
        counted = true;
        int c = 0;
        for (const StageColumns &s : items.stages) {
            ProgressRow row;
            row.caption = s.caption;
            row.defined = q.value(c++).toInt();
            row.completed = q.value(c++).toInt();
            row.underProgress = q.value(c++).toInt();
            row.toBeAllocated = q.value(c++).toInt();
            rows.append(row);
        }
    });
    if (!read)
        return read.error();
    if (!counted)
        return DbError{purpose, QString()};
    return rows;
}

QStringList progressHeaders(const QString &definedHeading)
{
    return {QStringLiteral("Ref. No."),       QStringLiteral("Attribute"),      definedHeading,
            QStringLiteral("Completed"),      QStringLiteral("Under Progress"), QStringLiteral("To be Allocated"),
            QStringLiteral("% Completed")};
}

void fillProgressTable(QTreeWidget *list, const QList<ProgressRow> &rows)
{
    list->clear();
    QList<QTreeWidgetItem *> items;
    int number = 0;
    for (const ProgressRow &row : rows) {
        auto *item = new QTreeWidgetItem(
            QStringList{QString::number(++number), row.caption, QString::number(row.defined),
                        QString::number(row.completed), QString::number(row.underProgress),
                        QString::number(row.toBeAllocated), percentCompletedText(row)});
        for (int column = 2; column < 7; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    list->addTopLevelItems(items);
}

DbStatus fill_progress_table(QTreeWidget *list, const QSqlDatabase &db, const StageItems &items,
                             const QString &projectId)
{
    const DbResult<QList<ProgressRow>> rows = stageProgress(db, items, projectId);
    fillProgressTable(list, rows.value());
    return rows;
}

} // namespace orvane
