#include "metrics/metricwindow.h"

#include "app/core/conventions.h"
#include "app/core/messages.h"
#include "app/core/session.h"
#include "app/shared/timeconnectionclass.h"

#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

namespace orvane {

bool allocatedProjects(const QSqlDatabase &db, qint64 empid, AllocatedProjects *out, QString *error)
{
    // One statement for the whole list: the allocations still in force, in
    // the order first made, with the project each names (if it still exists).
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT a.id, p.fqv_zv_project_name, p.rowid IS NOT NULL "
        "FROM (SELECT fqv_zv_project_id AS id, min(rowid) AS first FROM allocation "
        "      WHERE fqv_zv_empid = ? AND nullif(fqv_zv_de_allocated_date, '') IS NULL "
        "      GROUP BY fqv_zv_project_id) a "
        "LEFT JOIN project p ON p.rowid = (SELECT rowid FROM project WHERE fqv_zv_project_id = a.id LIMIT 1) "
        "ORDER BY a.first"));
    q.addBindValue(empid);
    if (!q.exec()) {
        *error = q.lastError().text();
        return false;
    }
    out->projects.clear();
    out->wrongIds = 0;
    while (q.next()) {
        if (q.value(2).toBool())
            out->projects.append({q.value(0).toString(), q.value(1).toString()});
        else
            ++out->wrongIds;
    }
    return true;
}

MetricWindow::MetricWindow(QWidget *parent)
    : ChildWindow(parent), m_cn(std::make_unique<Timeconnectionclass>()), m_acn(std::make_unique<AccessClass>())
{
}

MetricWindow::~MetricWindow() = default;

QSqlDatabase MetricWindow::mainDb()
{
    if (!m_cn->isOpen())
        m_cn->Conopen();
    return m_cn->cn();
}

QSqlDatabase MetricWindow::reportDb()
{
    if (!m_acn->isOpen())
        m_acn->Conopen();
    return m_acn->acn();
}

void MetricWindow::closeReportConnection()
{
    if (m_acn->isOpen())
        m_acn->close();
}

bool MetricWindow::reportConnectionOpen() const { return m_acn->isOpen(); }

QString MetricWindow::lookupEmployeeId()
{
    QSqlQuery q(mainDb());
    q.prepare(QStringLiteral("SELECT empid FROM emptable WHERE upper(userid) = upper(?) ORDER BY rowid LIMIT 1"));
    q.addBindValue(currentUser().userid);
    if (!q.exec()) {
        reportFailure(q.lastError().text());
        return QString();
    }
    if (!q.next()) {
        inform(kUserIdNotFound);
        return QString();
    }
    return q.value(0).toString();
}

void MetricWindow::printReport(const QString &layout, const QList<PrintLine> &lines)
{
    QString error;
    const bool filled = fillPrintTable(reportDb(), lines, &error);
    // The viewer's engine reads the file itself; the window lets go first.
    closeReportConnection();
    if (!filled) {
        reportFailure(error);
        return;
    }
    repname = layout;
    frm_sql_reports::showPrintOut(*this);
}

void MetricWindow::reportFailure(const QString &error) { Messages::failure(error); }

void MetricWindow::inform(const QString &text) { Messages::info(text, kAppTitle); }

ProjectMetricWindow::ProjectMetricWindow(QWidget *parent) : MetricWindow(parent) {}

ProjectMetricWindow::~ProjectMetricWindow() = default;

std::optional<QString> ProjectMetricWindow::printedProjectName() const
{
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
    if (index == m_picker->currentIndex())
        cmb_prjname_Click();
    else
        m_picker->setCurrentIndex(index);
}

void ProjectMetricWindow::allocated_projects_list(qint64 empid)
{
    {
        const QSignalBlocker block(m_picker);
        m_picker->clear();
    }
    AllocatedProjects allocated;
    QString error;
    if (!allocatedProjects(mainDb(), empid, &allocated, &error)) {
        reportFailure(error);
        return;
    }
    for (int i = 0; i < allocated.wrongIds; ++i)
        inform(kWrongProjectIds);
    {
        const QSignalBlocker block(m_picker);
        for (const PickerProject &p : allocated.projects)
            m_picker->addItem(p.name, p.id);
        m_picker->setCurrentIndex(-1);
    }
    if (m_picker->count() > 0)
        chooseProject(0);
}

void ProjectMetricWindow::cmb_prjname_Click()
{
    const QString id = m_picker->currentData().toString();
    QSqlQuery q(mainDb());
    q.prepare(QStringLiteral("SELECT fqv_hv_est_tech, fqv_zv_project_id, fqv_zv_project_type FROM project "
                             "WHERE fqv_zv_project_id = ? ORDER BY rowid LIMIT 1"));
    q.addBindValue(id);
    if (!q.exec()) {
        reportFailure(q.lastError().text());
        return;
    }
    if (!q.next()) {
        // The project went away after the list was filled: show nothing
        // rather than the previous project's figures under the new name.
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
    q.finish();
    fillProject();
}

} // namespace orvane
