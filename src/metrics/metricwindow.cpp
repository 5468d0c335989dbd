/*
 * Holds the shared work of the metric windows: listing the projects an employee is allocated to,
 * opening the window's connections on demand, finding the user's employee id, and printing. In
 * project windows the picker drives the work. allocated_projects_list fills the picker with its
 * signals blocked, then chooses the first entry. Each choice runs cmb_prjname_Click, which looks
 * the project up with a statement that is prepared once and kept. It stores prjid, projectType and
 * estTech, then calls the subclass's fillProject, or its clearProject when the project has gone.
 */
#include "metrics/metricwindow.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "core/session.h"
#include "data/sql.h"

#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

namespace orvane {

DbResult<AllocatedProjects> allocatedProjects(const QSqlDatabase &db, qint64 empid)
{
    // One statement for the whole list: the allocations still in force, in
    // the order first made, with the project each names (if it still exists).
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Grouping by project id keeps one row per project, and min(rowid) orders the list by each
    // project's first allocation; an empty de-allocation date counts as still in force, like a
    // null one.
    q.prepare(QStringLiteral(
        "SELECT a.id, p.fqv_zv_project_name, p.rowid IS NOT NULL "
        "FROM (SELECT fqv_zv_project_id AS id, min(rowid) AS first FROM allocation "
        "      WHERE fqv_zv_empid = ? AND nullif(fqv_zv_de_allocated_date, '') IS NULL "
        "      GROUP BY fqv_zv_project_id) a "
        "LEFT JOIN project p ON p.rowid = (SELECT rowid FROM project WHERE fqv_zv_project_id = a.id LIMIT 1) "
        "ORDER BY a.first"));
    q.addBindValue(empid);
    if (DbStatus s = sql::exec(q, QStringLiteral("list the employee's projects")); !s)
        return s.error();
    AllocatedProjects out;
    while (q.next()) {
        // The third column is false when no project row has the allocation's id; such an
        // allocation is only counted.
        if (q.value(2).toBool())
            out.projects.append({q.value(0).toString(), q.value(1).toString()});
        else
            ++out.wrongIds;
    }
    return out;
}

MetricWindow::MetricWindow(QWidget *parent) : DatabaseWindow(parent) {}

MetricWindow::~MetricWindow() = default;

QSqlDatabase MetricWindow::openedMainDb()
{
    openConnections();
    return mainDb();
}

QSqlDatabase MetricWindow::openedReportDb()
{
    if (!reportConnection().isOpen())
        reportConnection().Conopen();
    return reportDb();
}

bool MetricWindow::reportConnectionOpen() const { return reportDb().isOpen(); }

QString MetricWindow::lookupEmployeeId()
{
    QSqlQuery q(openedMainDb());
    if (!succeeded(sql::exec(q, QStringLiteral("look up the current user"),
                             QStringLiteral("SELECT empid FROM emptable WHERE upper(userid) = upper(?) "
                                            "ORDER BY rowid LIMIT 1"),
                             {currentUser().userid})))
        return QString();
    // Without a matching row the user is told, and the id is empty.
    if (!q.next()) {
        inform(kUserIdNotFound);
        return QString();
    }
    return q.value(0).toString();
}

void MetricWindow::printReport(const QString &layout, const QList<PrintLine> &lines)
{
    const DbStatus filled = fillPrintTable(openedReportDb(), lines);
    // The viewer's engine reads the file itself; the window lets go first.
    reportConnection().close();
    if (!succeeded(filled))
        return;
    repname = layout;
    frm_sql_reports::showPrintOut(*this);
}

void MetricWindow::inform(const QString &text) { Messages::info(text, kAppTitle); }

ProjectMetricWindow::ProjectMetricWindow(QWidget *parent) : MetricWindow(parent) {}

ProjectMetricWindow::~ProjectMetricWindow() = default;

std::optional<QString> ProjectMetricWindow::printedProjectName() const
{
    // Without a picker the name is an empty text, not nullopt.
    return m_picker ? m_picker->currentText() : QString();
}

void ProjectMetricWindow::setProjectPicker(QComboBox *combo)
{
    m_picker = combo;
    m_picker->setEditable(false);
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_picker->setMinimumContentsLength(24);
    // A choice made from code is handled like the user's; a user's choice of
    // the entry already chosen computes it again.
    connect(m_picker, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means nothing is chosen, so there is nothing to look up.
        if (index < 0)
            return;
        m_changedJustNow = true;
        QTimer::singleShot(0, this, [this] { m_changedJustNow = false; });
        cmb_prjname_Click();
    });
    connect(m_picker, &QComboBox::activated, this, [this] {
        if (m_changedJustNow) {
            m_changedJustNow = false;
            return;
        }
        cmb_prjname_Click();
    });
}

void ProjectMetricWindow::chooseProject(int index)
{
    // Setting the index that is already current emits no change, so the handling is called
    // directly.
    if (index == m_picker->currentIndex())
        cmb_prjname_Click();
    else
        m_picker->setCurrentIndex(index);
}

void ProjectMetricWindow::allocated_projects_list(qint64 empid)
{
    {
        // With signals blocked, emptying the picker runs no lookup.
        const QSignalBlocker block(m_picker);
        m_picker->clear();
    }
    const DbResult<AllocatedProjects> allocated = allocatedProjects(openedMainDb(), empid);
    if (!succeeded(allocated))
        return;
    for (int i = 0; i < allocated->wrongIds; ++i)
        inform(kWrongProjectIds);
    {
        const QSignalBlocker block(m_picker);
        for (const PickerProject &p : allocated->projects)
            m_picker->addItem(p.name, p.id);
        // Adding the first item makes it current without a signal, so the index is reset to -1;
        // chooseProject(0) then changes the index and runs the lookup.
        m_picker->setCurrentIndex(-1);
    }
    if (m_picker->count() > 0)
        chooseProject(0);
}

void ProjectMetricWindow::cmb_prjname_Click()
{
    const QString purpose = QStringLiteral("look up the chosen project");
    // Prepared on the first pick; the main connection stays open with the window.
    if (!m_lookup) {
        m_lookup = std::make_unique<QSqlQuery>(openedMainDb());
        m_lookup->setForwardOnly(true);
        if (!m_lookup->prepare(QStringLiteral("SELECT fqv_hv_est_tech, fqv_zv_project_id, fqv_zv_project_type "
                                              "FROM project WHERE fqv_zv_project_id = ? ORDER BY rowid LIMIT 1"))) {
            const DbError failed = dbError(purpose, m_lookup->lastError());
            m_lookup.reset();
            succeeded(failed);
            return;
        }
    }
    QSqlQuery &q = *m_lookup;
    // The entry's id is bound rather than its text, so projects with the same name stay apart.
    q.addBindValue(m_picker->currentData().toString());
    if (!succeeded(sql::exec(q, purpose)))
        return;
    if (!q.next()) {
        // The project went away after the list was filled: show nothing
        // rather than the previous project's figures under the new name.
        q.finish();
        inform(kIntegrityAffected);
        prjid.clear();
        projectType.clear();
        estTech.clear();
        clearProject();
        return;
    }
    estTech = q.value(0).toString();
    prjid = q.value(1).toString();
    projectType = q.value(2).toString();
    // The statement is finished before the fill, so the kept query holds no open result while the
    // window reads.
    q.finish();
    fillProject();
}

} // namespace orvane
