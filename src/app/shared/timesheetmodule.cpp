/*
 * Fills employee and project lists and views from the main database through one module-wide
 * handle, created lazily in a function-local static. Every filler opens the handle on demand. The
 * combo-box fillers release it afterwards, so the next one starts on a new handle, while
 * employee_combo_lists and the two tree-view fillers leave it open. A failed statement is reported
 * once through succeeded() and makes the filler return false.
 */
#include "app/shared/timesheetmodule.h"

#include "core/conventions.h"
#include "core/session.h"
#include "app/shared/windowhelpers.h"
#include "data/sql.h"
#include "app/shared/timeconnectionclass.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QTreeWidget>
#include <memory>

namespace orvane {

namespace {
std::unique_ptr<Timeconnectionclass> &moduleSlot()
{
    // Created on first call; reset() destroys the handle, and the next module_connection() makes a
    // new one.
    static std::unique_ptr<Timeconnectionclass> connection;
    return connection;
}

QSqlDatabase openModuleConnection()
{
    Timeconnectionclass &connection = module_connection();
    // Opens only a closed handle, so successive fillers reuse one open connection until it is
    // released.
    if (!connection.isOpen())
        connection.Conopen();
    return connection.cn();
}

QString employeeNamesQuery(const QString &statusFlag, const QString &keepFlag)
{
    // Only the exact flag "D" counts as resigned. In open administration mode, "D" with an empty
    // keep flag lists only resigned employees, "D" with any other keep flag lists all of them, and
    // any other status flag lists the active ones.
    const bool resigned = statusFlag == QLatin1String("D");
    if (adminMode() == kAdminModeOpen) {
        if (!resigned)
            return QStringLiteral("Select empid, ename from emptable where status<>'D'");
        if (keepFlag.isEmpty())
            return QStringLiteral("Select empid, ename from emptable where status ='D'");
        return QStringLiteral("Select empid, ename from emptable");
    }
    if (resigned && keepFlag.isEmpty())
        return QStringLiteral("Select empid, ename from emptable where status ='D'");
    if (resigned)
        return QStringLiteral("Select empid, ename from emptable where status <>'D'");
    return QStringLiteral("Select empid, ename from emptable");
}
} // namespace

Timeconnectionclass &module_connection()
{
    auto &slot = moduleSlot();
    if (!slot)
        slot = std::make_unique<Timeconnectionclass>();
    return *slot;
}

void releaseModuleConnection() { moduleSlot().reset(); }

bool moduleConnectionOpen() { return moduleSlot() && moduleSlot()->isOpen(); }

bool employeenames_list(QComboBox *box, const QString &statusFlag, const QString &keepFlag)
{
    box->clear();
    bool ok = true;
    {
        QSqlQuery q(openModuleConnection());
        const QString username = currentUser().username;
        // Outside open administration mode the current user comes first, trimmed, with the
        // employee id. The loop below then skips rows with that name, compared without case,
        // unless the keep flag is "Y".
        if (adminMode() != kAdminModeOpen)
            box->addItem(username.trimmed(), currentUser().empid);
        ok = succeeded(sql::exec(q, QStringLiteral("list the employees"), employeeNamesQuery(statusFlag, keepFlag)));
        // A failed statement stops the loop before any row is read; items added before it, such as
        // the current user, stay in the box.
        while (ok && q.next()) {
            const QString ename = q.value(1).toString();
            if (keepFlag == QLatin1String("Y") || ename.toUpper() != username.toUpper())
                box->addItem(ename, q.value(0).toInt());
        }
    }
    // The next filler opens a fresh connection.
    releaseModuleConnection();
    return ok;
}

namespace {
// Runs a list's statement; a failure is shown once.
bool listed(QSqlQuery &q, const QString &statement, const QVariantList &values = {})
{
    return succeeded(sql::exec(q, QStringLiteral("list the projects"), statement, values));
}
} // namespace

bool userprojects_list(QComboBox *box, const QString &username, const QString &flag)
{
    box->clear();
    bool ok = true;
    {
        QSqlQuery q(openModuleConnection());
        if (!username.isEmpty()) {
            // Both the bound name and the column are upper-cased, so "abc" matches "ABC".
            ok = listed(q, QStringLiteral("SELECT fqv_zv_project_name, fqv_zv_project_id FROM project "
                                            "WHERE upper(fqv_zv_project_incharge) = ?"),
                          {username.toUpper()});
        } else if (flag == QLatin1String("E")) {
            // The time sheet records entries by employee id and leaves the
            // user id empty: entries count as the user's by either.
            ok = listed(q, QStringLiteral("SELECT p.fqv_zv_project_name, p.fqv_zv_project_id FROM "
                                            "(SELECT DISTINCT ts_prjid FROM timesheets WHERE ts_userid = ? OR ts_empid = ?) t "
                                            "JOIN project p ON p.fqv_zv_project_id = t.ts_prjid"),
                          {currentUser().userid, int(currentUser().empid)});
        } else {
            ok = listed(q, QStringLiteral("SELECT fqv_zv_project_name, fqv_zv_project_id FROM project"));
        }
        // Column 0 is the shown name, and column 1 becomes the item data.
        while (ok && q.next())
            box->addItem(q.value(0).toString(), q.value(1));
    }
    releaseModuleConnection();
    return ok;
}

bool employee_combo_lists(QComboBox *group, QComboBox *designation, QComboBox *location,
                          QComboBox *status)
{
    QSqlQuery q(openModuleConnection());
    group->clear();
    designation->clear();
    location->clear();
    // One query runs the three statements in turn. Each row's first column becomes an item of its
    // box, and null values are skipped.
    const struct {
        QComboBox *box;
        const char *sql;
    } lists[] = {{group, "select Emp_grp_name from EmpGrps"},
                 {designation, "Select distinct(designation) from emptable"},
                 {location, "Select distinct(location) from emptable"}};
    for (const auto &list : lists) {
        // A failure returns at once: later boxes stay cleared but unfilled, and status keeps its
        // old items.
        if (!succeeded(sql::exec(q, QStringLiteral("fill the employee lists"), QString::fromLatin1(list.sql))))
            return false;
        while (q.next()) {
            if (!q.value(0).isNull())
                list.box->addItem(q.value(0).toString());
        }
    }
    status->clear();
    status->addItems({QStringLiteral("A"), QStringLiteral("D")});
    return true;
}

bool projects_listview(QTreeWidget *list)
{
    QSqlQuery q(openModuleConnection());
    if (!succeeded(sql::exec(q, QStringLiteral("list the projects"), QStringLiteral(
                         "select fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, "
                         "fqv_zv_project_incharge, fqv_zv_project_start_date, "
                         "fqv_zv_project_end_date, fqv_zv_estime from project "
                         "order by fqv_zv_project_name"))))
        return false;
    // Rows are appended; the view is not cleared first.
    while (q.next()) {
        auto *item = new QTreeWidgetItem(list);
        for (int c = 0; c < 4; ++c)
            item->setText(c, q.value(c).toString());
        // Dates are stored as ISO text and shown in the short date format.
        for (int c = 4; c < 6; ++c) {
            // A date that does not parse is shown as stored.
            const QDate d = dateFromText(q.value(c).toString());
            item->setText(c, d.isValid() ? shortDateText(d) : q.value(c).toString());
        }
        // A null estimate shows "0"; any other value goes through numberText.
        item->setText(6, q.value(6).isNull() ? QStringLiteral("0")
                                             : numberText(q.value(6).toDouble()));
    }
    list->viewport()->update();
    return true;
}

bool employees_listview(QTreeWidget *list)
{
    QSqlQuery q(openModuleConnection());
    if (!succeeded(sql::exec(q, QStringLiteral("list the employees"),
                             QStringLiteral("select empid, ename, userid, empgroup, designation, "
                                    "location, status, cname from emptable "
                                    "where status <> 'D' order by empid"))))
        return false;
    while (q.next()) {
        auto *item = new QTreeWidgetItem(list);
        for (int c = 0; c < 7; ++c)
            item->setText(c, q.value(c).toString());
        // A null computer name is shown as a single space.
        item->setText(7, q.value(7).isNull() ? QStringLiteral(" ") : q.value(7).toString());
    }
    list->viewport()->update();
    return true;
}

} // namespace orvane
