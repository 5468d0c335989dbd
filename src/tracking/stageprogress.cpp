/*
 * Counts, per stage, how many of a project's items have the stage, are completed, are under
 * progress and are to be allocated, and shows those counts in a tree list. stageProgressStatement
 * builds one SQL statement with four count columns per stage, and keptProgressStatement keeps that
 * text per thread. stageProgress binds the project id, reads the single result row back in the
 * same order and turns it into ProgressRow values. fillProgressTable turns those rows into list
 * entries whose seven texts line up with progressHeaders.
 */
#include "tracking/stageprogress.h"

#include "core/conventions.h"
#include "data/sql.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>

namespace orvane {

QString percentCompletedText(const ProgressRow &row)
{
    // With nothing defined the percentage would divide by zero, so the cell shows a single blank
    // instead.
    if (row.defined == 0)
        return QStringLiteral(" ");
    // For example, 1 completed of 3 defined gives 33.333..., rounded to 33.33, and 1 of 8 gives
    // 12.5.
    return numberText(roundHalfEven(row.completed * 100.0 / row.defined, 2));
}

namespace {
// Null and all-blank text both count as not set: trim of null stays null, and coalesce turns it
// into the empty text.
QString isSet(const QString &column) { return QStringLiteral("coalesce(trim(%1), '') <> ''").arg(column); }

QString count(const QString &condition)
{
    // Summing 1 or 0 per row counts the matching rows. The coalesce gives 0 where a sum over no
    // rows gives null, so a project without items still reads zeros.
    return QStringLiteral("coalesce(sum(case when %1 then 1 else 0 end), 0)").arg(condition);
}
} // namespace

QString stageProgressStatement(const StageItems &items)
{
    // Four counts per stage over the project's items in a single pass. Short
    // column names: the driver reads every name on every run.
    QStringList columns;
    for (const StageColumns &s : items.stages) {
        // A stage without a flag column belongs to every item, so its condition is the constant 1;
        // otherwise a null flag counts as 0.
        const QString has = s.flag.isEmpty() ? QStringLiteral("1")
                                             : QStringLiteral("coalesce(%1, 0) = 1").arg(s.flag);
        // The four counts, in the order stageProgress reads them: defined, completed, started but
        // not ended, and not yet started.
        columns << count(has) << count(has + QStringLiteral(" and ") + isSet(s.actEnd))
                << count(has + QStringLiteral(" and ") + isSet(s.schStart) + QStringLiteral(" and not ")
                         + isSet(s.actEnd))
                << count(has + QStringLiteral(" and not ") + isSet(s.schStart));
    }
    // Aliases run n1, n2, ... across all stages together, so two stages give n1 to n8.
    for (qsizetype i = 0; i < columns.size(); ++i)
        columns[i] += QStringLiteral(" as n%1").arg(i + 1);
    // The project id is only bound to this one placeholder and is never placed in the text.
    return QStringLiteral("select %1 from %2 where %3 = ?")
        .arg(columns.join(QStringLiteral(", ")), items.table, items.projectColumn);
}

namespace {
// A window refills its progress table on every project choice: the
// statement is built once per stage list and thread.
QString keptProgressStatement(const StageItems &items)
{
    // The key holds every column the statement uses, so stage lists that differ only in captions
    // or member columns share one text.
    QString key = items.table + u'|' + items.projectColumn;
    for (const StageColumns &s : items.stages)
        key += u'|' + s.flag + u'|' + s.schStart + u'|' + s.actEnd;
    thread_local QHash<QString, QString> statements;
    auto found = statements.find(key);
    if (found == statements.end())
        found = statements.insert(key, stageProgressStatement(items));
    return *found;
}
} // namespace

DbResult<QList<ProgressRow>> stageProgress(const QSqlDatabase &db, const StageItems &items,
                                           const QString &projectId)
{
    const QString purpose = QStringLiteral("count the stage progress of the project");
    QList<ProgressRow> rows;
    bool counted = false;
    // Only the first result row is read; its counts come in blocks of four per stage, in stage
    // order.
    const DbStatus read = sql::readKept(db, purpose, keptProgressStatement(items), {projectId}, [&](QSqlQuery &q) {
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
    // A run that returned no row is reported as an error with an empty message, not as an empty
    // list.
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
        // Columns 2 to 6 hold the counts and the percentage and are right-aligned; the number and
        // the caption stay left-aligned.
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
    // The result goes back as the status the window shows.
    return rows;
}

} // namespace orvane
