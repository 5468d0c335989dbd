// The Projects tab of the administration window.
#include "admin/mainform.h"
#include "ui_mainform.h"

#include "app/shared/windowquery.h"
#include "admin/adminrules.h"
#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/timesheetmodule.h"
#include "app/shared/timeconnectionclass.h"

#include <QGuiApplication>
#include <QSqlQuery>

namespace orvane {

namespace {
const QString kProjectLeaders = QStringLiteral(
    "select ename from emptable where empgroup = 'Project Leader' and status<>'D'");
const QString kProjectManagers =
    QStringLiteral("select ename from emptable where empgroup = 'Project Manager'");
const QString kGroupLeaders =
    QStringLiteral("select ename from emptable where empgroup = 'Group Leader'");

void clearCombo(QComboBox *box)
{
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->clearEditText();
}
} // namespace

void MainForm::enterProjectsTab()
{
    ui->DTPicker6->setDate(QDate::currentDate());
    ui->DTPicker7->setDate(QDate::currentDate());
    ui->lstprj->clear();
    projects_listview(ui->lstprj);
    fitColumns(ui->lstprj);
    fillTypesAndLeaders();
    fillPeople(ui->cmb_PM, kProjectManagers);
    fillPeople(ui->cmb_GL, kGroupLeaders);
    if (ui->cmbprjtype->count() > 0)
        ui->cmbprjtype->setCurrentIndex(0);
    fillProjectIds();
    ui->txtprjid->setCurrentIndex(0);
    projectIdChosen(QStringLiteral("Add New"));
}

void MainForm::fillPeople(QComboBox *box, const QString &sql)
{
    box->clear();
    for (const QString &name : queryColumn(m_connection->cn(), sql))
        box->addItem(name.trimmed());
    box->setCurrentIndex(-1);
}

void MainForm::fillTypesAndLeaders()
{
    ui->cmbprjtype->clear();
    ui->cmbprjtype->addItems(queryColumn(m_connection->cn(),
                                         QStringLiteral("select distinct(fqv_zv_prjtype) from tqvzv_task_master "
                                                        "where fqv_zv_prjtype is not null")));
    clearCombo(ui->cmbprjtype);
    fillPeople(ui->cmbprjin, kProjectLeaders);
}

void MainForm::fillProjectIds()
{
    ui->txtprjid->clear();
    ui->txtprjid->addItem(QStringLiteral("Add New"));
    ui->txtprjid->addItems(queryColumn(m_connection->cn(), QStringLiteral("select fqv_zv_project_id from project")));
}

void MainForm::projectIdChosen(const QString &text)
{
    if (text == QLatin1String("Add New")) {
        ui->txtprjid->clearEditText();
        m_projectAddMode = true;
        m_shownProjectId.clear();
        m_shownEstimate.clear();
        ui->txtprjname->clear();
        ui->txtest->clear();
        fillTypesAndLeaders();
        ui->DTPicker6->setEnabled(true);
        ui->DTPicker6->setDate(QDate::currentDate());
        ui->DTPicker7->setDate(QDate::currentDate());
        ui->txtprjname->setEnabled(true);
        return;
    }
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q,
                   QStringLiteral("select fqv_zv_project_name, fqv_zv_project_type, fqv_hv_est_tech, "
                                  "fqv_zv_project_incharge, fqv_hv_pm, fqv_hv_gl, "
                                  "fqv_zv_project_start_date, fqv_zv_project_end_date, "
                                  "fqv_zv_estime, fqv_zv_project_id from project "
                                  "where fqv_zv_project_id = ?"),
                   {text.trimmed()})
        || !q.next())
        return;
    ui->txtprjid->setEditText(q.value(9).toString());
    m_shownProjectId = q.value(9).toString();
    ui->txtprjname->setText(q.value(0).toString());
    ui->cmbprjtype->setEditText(q.value(1).toString());
    ui->cmb_tech->setCurrentIndex(ui->cmb_tech->findText(q.value(2).toString()));
    selectPerson(ui->cmbprjin, q.value(3));
    selectPerson(ui->cmb_PM, q.value(4));
    selectPerson(ui->cmb_GL, q.value(5));
    ui->DTPicker6->setDate(dateFromText(q.value(6).toString()));
    ui->DTPicker7->setDate(dateFromText(q.value(7).toString()));
    ui->txtest->setText(q.value(8).isNull() ? QStringLiteral("0") : numberText(q.value(8).toDouble()));
    m_shownEstimate = ui->txtest->text();
    m_projectAddMode = false;
    ui->DTPicker6->setEnabled(false);
    ui->txtprjname->setEnabled(false);
}

void MainForm::selectPerson(QComboBox *box, const QVariant &name)
{
    if (name.isNull())
        return;
    box->setCurrentIndex(box->findText(name.toString().trimmed()));
    colourByStatus(box, name.toString());
}

void MainForm::colourByStatus(QComboBox *box, const QString &name)
{
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q, QStringLiteral("select status from emptable where ename = ?"), {name})
        || !q.next())
        return;
    const QColor colour = q.value(0).toString() == QLatin1String("D") ? QColor(255, 0, 0)
                                                                       : QColor(255, 255, 255);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    box->setPalette(palette);
}

void MainForm::projectClicked(QTreeWidgetItem *item)
{
    if (!item || ui->lstprj->topLevelItemCount() == 0)
        return;
    const QString id = item->text(0);
    ui->txtprjid->setEditText(id);
    ui->txtprjname->setText(item->text(1));
    ui->cmbprjtype->setEditText(item->text(2));
    m_shownProjectId = id;
    QSqlQuery q(m_connection->cn());
    if (runQuery(q,
                  QStringLiteral("select fqv_hv_est_tech, fqv_hv_gl, fqv_hv_pm, "
                                 "fqv_zv_project_start_date, fqv_zv_project_end_date "
                                 "from project where fqv_zv_project_id = ?"),
                  {id})
        && q.next()) {
        ui->cmb_tech->setCurrentIndex(ui->cmb_tech->findText(q.value(0).toString()));
        selectPerson(ui->cmb_GL, q.value(1));
        selectPerson(ui->cmb_PM, q.value(2));
        ui->DTPicker6->setDate(dateFromText(q.value(3).toString()));
        ui->DTPicker7->setDate(dateFromText(q.value(4).toString()));
    }
    selectPerson(ui->cmbprjin, item->text(3));
    ui->txtest->setText(item->text(6));
    m_shownEstimate = ui->txtest->text();
}

bool MainForm::projectIdTaken(const QString &id)
{
    QSqlQuery q(m_connection->cn());
    return runQuery(q, QStringLiteral("select 1 from project where fqv_zv_project_id = ?"), {id})
        && q.next();
}

bool MainForm::projectNameTaken(const QString &name, const QString &id)
{
    QSqlQuery q(m_connection->cn());
    return runQuery(q,
                     QStringLiteral("select 1 from project where fqv_zv_project_name = ? "
                                    "and fqv_zv_project_id <> ?"),
                     {name, id})
        && q.next();
}

void MainForm::saveProject()
{
    if (!administratorSaving())
        return;
    const ProjectEntry entry{ui->txtprjid->currentText(), ui->txtprjname->text(),
                             ui->cmbprjtype->currentText(), ui->cmbprjin->currentText(),
                             ui->cmb_tech->currentText(), ui->cmb_PM->currentText(),
                             ui->cmb_GL->currentText()};
    if (const auto problem = missingProjectField(entry)) {
        Messages::info(problem->message, problem->caption);
        findChild<QWidget *>(problem->focus)->setFocus();
        return;
    }
    if (const auto problem = projectDateProblem(ui->DTPicker6->date(), ui->DTPicker7->date(),
                                                QDate::currentDate())) {
        Messages::info(problem->message, problem->caption);
        auto *picker = findChild<QDateEdit *>(problem->focus);
        picker->setEnabled(true);
        if (picker != ui->DTPicker6 || !m_projectAddMode)
            picker->setFocus();
        return;
    }
    const EstimatedHours hours = estimatedHours(ui->txtest->text());
    if (!hours.ok) {
        Messages::info(QStringLiteral("Estimated Hours cannot be more than %1").arg(kMaxEstimatedHours),
                       QStringLiteral("Estimated Hours"));
        ui->txtest->setFocus();
        return;
    }
    const QString id = entry.id.trimmed();
    // A project is changed only when it is the one shown; another existing id
    // would have its data overwritten.
    if (id.compare(m_shownProjectId, Qt::CaseInsensitive) != 0 && projectIdTaken(id)) {
        Messages::info(QStringLiteral("Project ID already exists ,please enter other Project ID"));
        ui->txtprjid->setFocus();
        return;
    }
    // Other windows find projects by name.
    if (projectNameTaken(entry.name.trimmed(), id)) {
        Messages::info(QStringLiteral("Project Name already exists ,please enter other Project Name"));
        if (ui->txtprjname->isEnabled())
            ui->txtprjname->setFocus();
        return;
    }

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = writeProject(id, hours.value);
    QGuiApplication::restoreOverrideCursor();
    if (!written)
        return;

    ui->lstprj->clear();
    projects_listview(ui->lstprj);
    fitColumns(ui->lstprj);
    fillProjectIds();
    clearCombo(ui->txtprjid);
    m_shownProjectId.clear();
    m_shownEstimate.clear();
    ui->txtprjname->clear();
    ui->txtest->clear();
    for (QComboBox *box : {ui->cmbprjtype, ui->cmb_tech, ui->cmbprjin, ui->cmb_PM, ui->cmb_GL})
        clearCombo(box);
}

bool MainForm::writeProject(const QString &id, int estimate)
{
    const QVariantList master{ui->txtprjname->text().trimmed(),
                              ui->cmbprjtype->currentText(),
                              ui->cmbprjin->currentText().trimmed(),
                              isoDate(ui->DTPicker6->date()),
                              isoDate(ui->DTPicker7->date()),
                              ui->cmb_GL->currentText().trimmed(),
                              ui->cmb_PM->currentText().trimmed(),
                              ui->cmb_tech->currentText(),
                              estimate};
    QSqlQuery q(m_connection->cn());
    if (projectIdTaken(id)) {
        // An estimate box the user left as shown keeps the stored figure.
        const bool keepEstimate = id.compare(m_shownProjectId, Qt::CaseInsensitive) == 0
                                  && ui->txtest->text() == m_shownEstimate;
        return runQuery(q,
                         QStringLiteral("update project set fqv_zv_project_name = ?, "
                                        "fqv_zv_project_type = ?, fqv_zv_project_incharge = ?, "
                                        "fqv_zv_project_start_date = ?, fqv_zv_project_end_date = ?, "
                                        "fqv_hv_gl = ?, fqv_hv_pm = ?, fqv_hv_est_tech = ?, "
                                        "fqv_zv_estime = case when ? then fqv_zv_estime else ? end "
                                        "where fqv_zv_project_id = ?"),
                         master.mid(0, master.size() - 1)
                             + QVariantList{keepEstimate, estimate, id});
    }
    return runQuery(q,
                     QStringLiteral("insert into project (fqv_zv_project_id, fqv_zv_project_name, "
                                    "fqv_zv_project_type, fqv_zv_project_incharge, "
                                    "fqv_zv_project_start_date, fqv_zv_project_end_date, fqv_hv_gl, "
                                    "fqv_hv_pm, fqv_hv_est_tech, fqv_zv_estime) "
                                    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     QVariantList{id} + master);
}

} // namespace orvane
