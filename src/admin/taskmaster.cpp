/*
 * Reads and changes the project-type, phase and task catalogue in tqvzv_task_master through one
 * database connection. Every query goes through run, which prepares the statement, binds the
 * values by position, executes it, and records the database's error text or clears it, so failed()
 * and error() always describe the latest call. On top of run, names collects the first column of
 * each row, exists tests for at least one row, and remove counts the deleted rows. Adding a type
 * or phase inserts a seed row, since neither exists without a row. fillMasterList puts a name list
 * into a numbered tree view.
 */
#include "admin/taskmaster.h"

#include <QEvent>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>
#include <QVariant>

namespace orvane {

// Runs a statement with its values bound in order; a failure keeps the
// database's text.
bool TaskMaster::run(QSqlQuery &q, const QString &sql, const QVariantList &values)
{
    // Cleared first so that a success after an earlier failure leaves failed() false.
    m_error.clear();
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return false;
    }
    return true;
}

QStringList TaskMaster::names(const QString &sql, const QVariantList &values)
{
    QStringList result;
    QSqlQuery q(m_db);
    // A failed query returns an empty list, which looks the same as no matches; callers tell the
    // two apart with failed().
    if (!run(q, sql, values))
        return result;
    while (q.next())
        result.append(q.value(0).toString());
    return result;
}

bool TaskMaster::exists(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(m_db);
    // A failed query also reads as false, and failed() is what tells it apart from "no such row".
    return run(q, sql, values) && q.next();
}

// Lists keep the order in which the names were first entered.
QStringList TaskMaster::types()
{
    // Grouping with ORDER BY min(rowid) lists each name once, where it first appeared: rows
    // A(rowid 1), B(2), A(3) give A, B.
    return names(QStringLiteral("SELECT fqv_zv_prjtype FROM tqvzv_task_master "
                                "GROUP BY fqv_zv_prjtype ORDER BY min(rowid)"),
                 {});
}

QStringList TaskMaster::phases(const QString &type)
{
    return names(QStringLiteral("SELECT fqv_zv_phase FROM tqvzv_task_master WHERE fqv_zv_prjtype = ? "
                                "GROUP BY fqv_zv_phase ORDER BY min(rowid)"),
                 {type});
}

QStringList TaskMaster::tasks(const QString &type, const QString &phase)
{
    return names(QStringLiteral("SELECT fqv_zv_task FROM tqvzv_task_master "
                                "WHERE fqv_zv_prjtype = ? AND fqv_zv_phase = ? "
                                "GROUP BY fqv_zv_task ORDER BY min(rowid)"),
                 {type, phase});
}

bool TaskMaster::typeExists(const QString &type)
{
    return exists(QStringLiteral("SELECT 1 FROM tqvzv_task_master WHERE fqv_zv_prjtype = ?"), {type});
}

bool TaskMaster::phaseExists(const QString &type, const QString &phase)
{
    return exists(QStringLiteral("SELECT 1 FROM tqvzv_task_master "
                                 "WHERE fqv_zv_prjtype = ? AND fqv_zv_phase = ?"),
                  {type, phase});
}

bool TaskMaster::taskExists(const QString &type, const QString &phase, const QString &task)
{
    return exists(QStringLiteral("SELECT 1 FROM tqvzv_task_master "
                                 "WHERE fqv_zv_prjtype = ? AND fqv_zv_phase = ? AND fqv_zv_task = ?"),
                  {type, phase, task});
}

bool TaskMaster::add(const QString &type, const QString &phase, const QString &task)
{
    QSqlQuery q(m_db);
    return run(q,
               QStringLiteral("INSERT INTO tqvzv_task_master (fqv_zv_prjtype, fqv_zv_phase, fqv_zv_task) "
                              "VALUES (?, ?, ?)"),
               {type, phase, task});
}

// The seed row uses kFirstPhase and kKickoffTask, so a new type appears in types() and
// phases(type) at once.
bool TaskMaster::addType(const QString &type) { return add(type, kFirstPhase, kKickoffTask); }

bool TaskMaster::addPhase(const QString &type, const QString &phase)
{
    // The seed row makes the new phase visible to phases() before any real task is added.
    return add(type, phase, kKickoffTask);
}

bool TaskMaster::addTask(const QString &type, const QString &phase, const QString &task)
{
    return add(type, phase, task);
}

int TaskMaster::remove(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(m_db);
    // Zero means the statement ran but matched nothing; -1 means it failed, with the reason in
    // error().
    return run(q, sql, values) ? q.numRowsAffected() : -1;
}

// The windows compare the selected name exactly, not as the database would.
int TaskMaster::deleteType(const QString &type)
{
    return remove(QStringLiteral("DELETE FROM tqvzv_task_master WHERE fqv_zv_prjtype = ? COLLATE BINARY"),
                  {type});
}

int TaskMaster::deletePhase(const QString &type, const QString &phase)
{
    return remove(QStringLiteral("DELETE FROM tqvzv_task_master "
                                 "WHERE fqv_zv_prjtype = ? AND fqv_zv_phase = ? COLLATE BINARY"),
                  {type, phase});
}

int TaskMaster::deleteTask(const QString &type, const QString &phase, const QString &task)
{
    return remove(QStringLiteral("DELETE FROM tqvzv_task_master WHERE fqv_zv_prjtype = ? "
                                 "AND fqv_zv_phase = ? AND fqv_zv_task = ? COLLATE BINARY"),
                  {type, phase, task});
}

void fillMasterList(QTreeWidget *list, const QStringList &names)
{
    list->clear();
    // Numbering starts at 1, so names {"x", "y"} become the rows "1 x" and "2 y"; clear() first
    // removes the previous rows.
    int number = 0;
    // Each item is created with the list as its parent, so the list owns it and deletes it on the
    // next clear().
    for (const QString &name : names)
        new QTreeWidgetItem(list, {QString::number(++number), name});
}

} // namespace orvane
