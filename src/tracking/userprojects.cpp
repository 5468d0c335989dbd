/*
 * Finds the signed-in user's employee id and the projects that employee is allocated to, and fills
 * combo boxes without firing their handlers. findCurrentUser calls userEmployeeId and shows a
 * message when there is no employee. fill_user_projects then passes that id to userProjects and
 * fills the project box through refillBox, which leaves a box alone when it already lists the same
 * entries.
 */
#include "tracking/userprojects.h"

#include "app/framework/messages.h"
#include "core/session.h"
#include "app/shared/idlists.h"
#include "data/sql.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

DbResult<std::optional<int>> userEmployeeId(const QSqlDatabase &db, const QString &userid)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Upper on both sides makes the match ignore case; with several matches, the first by rowid
    // wins.
    q.prepare(QStringLiteral("select empid from emptable where upper(userid) = upper(?) order by rowid limit 1"));
    q.addBindValue(userid);
    if (!q.exec())
        return dbError(QStringLiteral("find the current user"), q.lastError());
    // No matching row is a result rather than an error: an empty optional.
    if (!q.next())
        return std::optional<int>();
    return std::optional<int>(q.value(0).toInt());
}

DbResult<UserProjects> userProjects(const QSqlDatabase &db, const QVariant &empid, bool currentOnly)
{
    // One statement: the distinct ids with their names; a null name marks an
    // id without a project row.
    UserProjects result;
    const DbStatus read = sql::readKept(
        db, QStringLiteral("read the user's projects"),
        QStringLiteral("select a.pid, p.fqv_zv_project_name, p.fqv_zv_project_id is null from "
                       "(select distinct fqv_zv_project_id as pid from allocation "
                       "where fqv_zv_empid = ?%1) a "
                       "left join project p on p.fqv_zv_project_id = a.pid")
            .arg(currentOnly ? QStringLiteral(" and fqv_zv_de_allocated_date is null") : QString()),
        {empid.isNull() ? QVariant(0) : empid}, [&](QSqlQuery &q) {
            while (q.next()) {
                // The third column is true for an id without a project row; such ids are only
                // counted.
                if (q.value(2).toBool())
                    ++result.wrongIds;
                else
                    result.projects.append({q.value(0), q.value(1).toString()});
            }
        });
    if (!read)
        return read.error();
    return result;
}

DbResult<std::optional<int>> findCurrentUser(const QSqlDatabase &db)
{
    const DbResult<std::optional<int>> empid = userEmployeeId(db, currentUser().userid);
    // The message is shown only when the read succeeded and found no employee; a read error is
    // passed on without it.
    if (empid && !empid.value())
        Messages::info(kUserNotFound, kAppTitle);
    return empid;
}

DbStatus fill_user_projects(QComboBox *box, const QSqlDatabase &db, const std::optional<int> &empid,
                            bool currentOnly)
{
    // A user without an employee row has no projects; an id read as 0 would
    // take the allocation rows that name nobody.
    if (!empid) {
        refillBox(box, ListEntries());
        return {};
    }
    const DbResult<UserProjects> projects = userProjects(db, *empid, currentOnly);
    // The message appears once per wrong id, so three wrong ids show it three times.
    for (int i = 0; i < projects->wrongIds; ++i)
        Messages::info(kWrongProjectIds, kAppTitle);
    refillBox(box, projects->projects);
    return projects;
}

void refillBox(QComboBox *box, const QStringList &entries)
{
    const QSignalBlocker blocker(box);
    // Skipping the clear when the lists already match keeps the box's items in place.
    if (!boxLists(box, entries)) {
        box->clear();
        box->addItems(entries);
    }
    // Index -1 leaves an empty box with nothing selected.
    box->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    // As a refilled box shows it, also when the user typed over the entry.
    if (box->isEditable())
        box->setEditText(entries.value(0));
}

bool boxLists(const QComboBox *box, const QStringList &entries)
{
    if (box->count() != entries.size())
        return false;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) != entries.at(i))
            return false;
    return true;
}

} // namespace orvane
