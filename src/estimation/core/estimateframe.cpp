/*
 * Shared support for the estimation technique windows: the current-project record, the person-days
 * and equivalent-point helpers, edit rights, and the dispatcher that opens a technique's window.
 * Windows register a factory and their write controls with registerTechniqueWindow. open_estimate
 * reads the project's technique through a connection of its own, then creates, loads and shows the
 * window. It disables write controls when projectLeaders and hasEditRights deny editing, and the
 * registry and the latest window per technique live in function-local statics.
 */
#include "estimation/core/estimateframe.h"

#include "core/conventions.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "data/sql.h"
#include "reportview/frm_est_reps.h"

#include <QHash>
#include <QPointer>
#include <QSqlQuery>
#include <QWidget>
#include <QVariant>
#include <memory>

namespace orvane {

CurrentProject &currentProject()
{
    // One record for the whole program; the estimate dialog writes it and each window's load reads
    // it.
    static CurrentProject project;
    return project;
}

// Any value not above 0, negatives included, becomes 0.66.
double perDaysPerFp(double boxValue) { return boxValue <= 0.0 ? 0.66 : boxValue; }

// Compares the first two characters case-sensitively: text starting "PH" means person-hours, and
// anything else means person-days.
bool isPersonHoursUnit(const QString &unitText) { return unitText.left(2) == QLatin1String("PH"); }

QString prodTypeText(const QString &unitText)
{
    return isPersonHoursUnit(unitText) ? QStringLiteral("Person Hours") : QStringLiteral("Person Days");
}

double equivalentFp(double effort, bool personHours, double perDays)
{
    // Person-hours become days at 8 per day. For example, 16 hours are 2 days, and 2 / 0.66 gives
    // 3.03.
    const double days = personHours ? effort / 8.0 : effort;
    return roundHalfEven(days / perDaysPerFp(perDays), 2);
}

namespace {
// Whether a leader column names the signed-in employee (name or user id).
bool namesCurrentUser(const QString &column)
{
    const CurrentUser &user = currentUser();
    const QString c = column.trimmed();
    // An empty column never matches, even when the user's name or id is also empty.
    if (c.isEmpty())
        return false;
    const QString name = user.username.trimmed();
    const QString id = user.userid.trimmed();
    return (!name.isEmpty() && c.compare(name, Qt::CaseInsensitive) == 0)
           || (!id.isEmpty() && c.compare(id, Qt::CaseInsensitive) == 0);
}
} // namespace

bool isAdministratorOrInCharge(const ProjectLeaders &leaders)
{
    // "Administrator" is matched exactly and case-sensitively against empgroup.
    return currentUser().empgroup == QLatin1String("Administrator") || namesCurrentUser(leaders.incharge);
}

bool hasEditRights(const QString &techniqueValue, const ProjectLeaders &leaders)
{
    if (isAdministratorOrInCharge(leaders))
        return true;
    // For this technique only the person in charge, already tested above, may edit.
    if (techniqueValue == technique::MarkII)
        return false;
    return namesCurrentUser(leaders.pm) || namesCurrentUser(leaders.gl);
}

namespace {
// Kept for the life of the program; reopened when closed or when the
// program folder has moved (tests give each case a folder of its own).
Timeconnectionclass &dispatcherConnection()
{
    static Timeconnectionclass connection;
    static QString openedPath;
    const QString path = Timeconnectionclass::mainDatabasePath();
    // Also reopened when the database path differs from the one it was last opened on.
    if (!connection.isOpen() || openedPath != path) {
        connection.Conopen();
        openedPath = path;
    }
    return connection;
}

QHash<QString, TechniqueWindow> &techniqueRegistry()
{
    // Registering a technique a second time replaces the first entry.
    static QHash<QString, TechniqueWindow> registry;
    return registry;
}

QHash<QString, QPointer<ChildWindow>> &latestWindows()
{
    // QPointer entries become null when their window is destroyed, so a closed window comes back
    // as nullptr.
    static QHash<QString, QPointer<ChildWindow>> latest;
    return latest;
}
} // namespace

ProjectLeaders projectLeaders(const QString &projectId)
{
    ProjectLeaders leaders;
    QSqlQuery q(dispatcherConnection().cn());
    if (!succeeded(sql::exec(q, QStringLiteral("read the project's leaders"),
                             QStringLiteral("select fqv_zv_project_incharge, fqv_hv_pm, fqv_hv_gl from project "
                                            "where fqv_zv_project_id = ?"),
                             {projectId})))
        return leaders;
    if (q.next()) {
        leaders.incharge = q.value(0).toString();
        leaders.pm = q.value(1).toString();
        leaders.gl = q.value(2).toString();
    }
    return leaders;
}

void registerTechniqueWindow(const QString &techniqueValue, TechniqueWindow entry)
{
    techniqueRegistry().insert(techniqueValue, std::move(entry));
}

bool isTechniqueRegistered(const QString &techniqueValue)
{
    return techniqueRegistry().contains(techniqueValue);
}

QStringList techniqueWriteControls(const QString &techniqueValue)
{
    // An unregistered technique gives an empty list.
    return techniqueRegistry().value(techniqueValue).writeControls;
}

ChildWindow *latestTechniqueWindow(const QString &techniqueValue)
{
    return latestWindows().value(techniqueValue).data();
}

void disableWriteControls(QWidget *window, const QStringList &names, bool wholeWindow)
{
    for (const QString &name : names)
        if (auto *w = window->findChild<QWidget *>(name))
            w->setEnabled(false);
    if (wholeWindow)
        window->setEnabled(false);
}

ChildWindow *open_estimate()
{
    CurrentProject &current = currentProject();
    QSqlQuery q(dispatcherConnection().cn());
    if (!succeeded(sql::exec(q, QStringLiteral("read the project's technique"),
                             QStringLiteral("select fqv_hv_est_tech from project where fqv_zv_project_id = ?"),
                             {current.current_project_id})))
        return nullptr;
    if (!q.next())
        return nullptr;
    current.current_est_tech = q.value(0).toString();
    q.finish(); // the window opened below may write on this connection
    // A technique outside technique::all() opens nothing, even if it is registered.
    if (!technique::all().contains(current.current_est_tech))
        return nullptr;
    const TechniqueWindow entry = techniqueRegistry().value(current.current_est_tech);
    if (!entry.create)
        return nullptr;
    const QString tech = current.current_est_tech;
    const QString name = current.current_project_name;
    const QString projectId = current.current_project_id;
    // Held in a QPointer because loading or showing may close and delete the window; each later
    // step checks it again.
    QPointer<ChildWindow> w = entry.create();
    // Recorded before loading, so the latest entry refers to this window even if it closes later,
    // in which case the entry reads null.
    latestWindows().insert(tech, w);
    w->ensureLoaded();
    if (!w) // its load closed it
        return nullptr;
    w->setWindowTitle(name);
    Windows::showInstance(w);
    if (!w)
        return nullptr;
    // Rights are applied after showing; for MarkII the whole window is disabled as well.
    if (!hasEditRights(tech, projectLeaders(projectId)))
        disableWriteControls(w, entry.writeControls, tech == technique::MarkII);
    return w;
}

void printEstimateReport(QWidget *cmd_rep, const QString &techniqueValue, const QString &projectId)
{
    // Stays disabled until the window's next project save enables it again.
    if (cmd_rep)
        cmd_rep->setEnabled(false);
    frm_est_reps::showFor({techniqueValue, projectId});
}

} // namespace orvane
