#include "estimation/services/frm_addnew_project.h"
#include "ui_frm_addnew_project.h"

#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/core/session.h"
#include "app/shared/timeconnectionclass.h"
#include "estimation/services/estimatecopy.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

namespace {

// A project without the date shows an empty picker, not a date of its own.
void setDate(QDateEdit *picker, const QVariant &stored)
{
    const QDate date = dateFromText(stored.toString());
    picker->setDate(date.isValid() ? date : picker->minimumDate());
}

// Letters, digits, "-", ".", "/", "_" and the blank reach the target list.
bool isTargetKey(const QString &text)
{
    for (const QChar c : text) {
        const bool allowed = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
                             || c == u'-' || c == u'.' || c == u'/' || c == u'_' || c == u' ' || c == u'\b';
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace

Frm_AddNew_Project::Frm_AddNew_Project(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::Frm_AddNew_Project>()),
      m_cn(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    for (QDateEdit *picker : {ui->DTPicker3, ui->DTPicker4, ui->DTPicker5, ui->DTPicker6}) {
        picker->setDisplayFormat(shortDateFormat());
        picker->setSpecialValueText(QStringLiteral(" "));
        picker->setDate(picker->minimumDate());
    }
    ui->txt_new_prjname->installEventFilter(this);
    connect(ui->txt_new_prjname, &QComboBox::currentIndexChanged, this, &Frm_AddNew_Project::target_Click);
    connect(ui->cmb_ext_prjname, &QComboBox::currentIndexChanged, this, &Frm_AddNew_Project::source_Click);
    connect(ui->SSTab_New, &QTabWidget::tabBarClicked, this, &Frm_AddNew_Project::fillTargets);
    connect(ui->cmd_ext_ok, &QPushButton::clicked, this, &Frm_AddNew_Project::cmd_ext_ok_Click);
    connect(ui->cmd_ext_cancel, &QPushButton::clicked, this, &Frm_AddNew_Project::close);
}

Frm_AddNew_Project::~Frm_AddNew_Project() = default;

void Frm_AddNew_Project::load()
{
    const QString group = currentUser().empgroup;
    ui->cmd_ext_ok->setEnabled(group != QLatin1String("Team Member") && group != QLatin1String("Senior Management")
                               && group != QLatin1String("Group Leader"));
    if (!m_cn->isOpen())
        m_cn->Conopen();
    ui->DTPicker5->setDate(QDate::currentDate());
    ui->DTPicker6->setDate(QDate::currentDate().addDays(30));
    ui->SSTab_New->setCurrentIndex(0);

    const std::pair<QComboBox *, const char *> leaders[] = {
        {ui->cmb_cprjin, "Project Leader"}, {ui->cmb_cPM, "Project Manager"}, {ui->cmb_cGL, "Group Leader"}};
    for (const auto &[combo, leaderGroup] : leaders) {
        QSqlQuery q(m_cn->cn());
        q.prepare(QStringLiteral("select ename from emptable where empgroup = ? and status <> 'D' ORDER BY rowid"));
        q.addBindValue(QString::fromLatin1(leaderGroup));
        if (!q.exec()) {
            Messages::failure(q.lastError().text());
            break;
        }
        while (q.next())
            combo->addItem(q.value(0).toString());
    }
    // The lists are filled on activation too; filled here as well so they
    // are there however the window is first shown.
    activated();
}

void Frm_AddNew_Project::unload() { m_cn->close(); }

bool Frm_AddNew_Project::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates before, Qt::WindowStates now) {
                        if (isLoaded() && (now & Qt::WindowActive) && !(before & Qt::WindowActive))
                            activated();
                    });
    } else if (event->type() == QEvent::WindowActivate && isWindow() && isLoaded()) {
        activated();
    }
    return ChildWindow::event(event);
}

bool Frm_AddNew_Project::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->txt_new_prjname && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty() && !isTargetKey(key->text()))
            return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

void Frm_AddNew_Project::activated()
{
    ui->SSTab_New->setCurrentIndex(0);
    fillTargets();
    for (QDateEdit *picker : {ui->DTPicker3, ui->DTPicker4, ui->DTPicker5, ui->DTPicker6})
        picker->setEnabled(false);
}

// The user's allocated projects without an estimate (0 or empty).
void Frm_AddNew_Project::fillTargets()
{
    {
        const QSignalBlocker blocker(ui->txt_new_prjname);
        ui->txt_new_prjname->clear();
    }
    QSqlQuery q(m_cn->cn());
    q.prepare(QStringLiteral(
        "SELECT p.fqv_zv_project_name FROM allocation a "
        "JOIN project p ON p.fqv_zv_project_id = a.fqv_zv_project_id "
        "WHERE a.fqv_zv_empid = ? AND (p.fqv_zv_estime IS NULL OR p.fqv_zv_estime = 0 OR p.fqv_zv_estime = '') "
        "ORDER BY a.rowid"));
    q.addBindValue(currentUser().empid);
    if (!q.exec()) {
        Messages::failure(q.lastError().text());
        return;
    }
    QStringList names;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (!names.contains(name)) // allocated twice: listed once
            names << name;
    }
    {
        const QSignalBlocker blocker(ui->txt_new_prjname);
        ui->txt_new_prjname->addItems(names);
        ui->txt_new_prjname->setCurrentIndex(-1);
    }
    if (names.isEmpty()) {
        ui->txt_new_prjid->clear();
        ui->cmb_ext_tech->clear();
    } else {
        ui->txt_new_prjname->setCurrentIndex(0); // runs the target click
    }
    fillSources();
}

void Frm_AddNew_Project::target_Click()
{
    QSqlQuery q(m_cn->cn());
    q.prepare(QStringLiteral("select fqv_zv_project_id, fqv_hv_est_tech, fqv_zv_project_incharge, fqv_hv_pm, "
                             "fqv_hv_gl, fqv_zv_project_start_date, fqv_zv_project_end_date "
                             "from project where fqv_zv_project_name = ? ORDER BY rowid"));
    q.addBindValue(ui->txt_new_prjname->currentText());
    if (!q.exec()) {
        Messages::failure(q.lastError().text());
        return;
    }
    if (q.next()) {
        ui->txt_new_prjid->setText(q.value(0).toString());
        ui->cmb_ext_tech->setText(q.value(1).toString());
        ui->cmb_cprjin->setEditText(q.value(2).toString());
        ui->cmb_cPM->setEditText(q.value(3).toString());
        ui->cmb_cGL->setEditText(q.value(4).toString());
        for (QComboBox *combo : {ui->cmb_cprjin, ui->cmb_cPM, ui->cmb_cGL})
            combo->setEnabled(false);
        setDate(ui->DTPicker5, q.value(5));
        setDate(ui->DTPicker6, q.value(6));
    }
    fillSources();
}

// Every other project of the target's technique, sorted by name.
void Frm_AddNew_Project::fillSources()
{
    {
        const QSignalBlocker blocker(ui->cmb_ext_prjname);
        ui->cmb_ext_prjname->clear();
    }
    QSqlQuery q(m_cn->cn());
    q.prepare(QStringLiteral("select distinct fqv_zv_project_name from project "
                             "where fqv_hv_est_tech = ? and fqv_zv_project_name <> ? "
                             "ORDER BY fqv_zv_project_name"));
    q.addBindValue(ui->cmb_ext_tech->text());
    q.addBindValue(ui->txt_new_prjname->currentText());
    if (!q.exec()) {
        Messages::failure(q.lastError().text());
        return;
    }
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    {
        const QSignalBlocker blocker(ui->cmb_ext_prjname);
        ui->cmb_ext_prjname->addItems(names);
        ui->cmb_ext_prjname->setCurrentIndex(-1);
    }
    if (names.isEmpty()) {
        // No source: Save must not copy from a project shown earlier.
        ui->Txt_ext_prjid->clear();
        ui->cmb_ext_prjtype->clear();
    } else {
        ui->cmb_ext_prjname->setCurrentIndex(0); // runs the source click
    }
}

void Frm_AddNew_Project::source_Click()
{
    QSqlQuery q(m_cn->cn());
    q.prepare(QStringLiteral("select fqv_zv_project_id, fqv_zv_project_start_date, fqv_zv_project_end_date, "
                             "fqv_hv_est_tech, fqv_zv_project_type from project "
                             "where fqv_zv_project_name = ? ORDER BY rowid"));
    q.addBindValue(ui->cmb_ext_prjname->currentText());
    if (!q.exec()) {
        Messages::failure(q.lastError().text());
        return;
    }
    if (!q.next())
        return;
    ui->Txt_ext_prjid->setText(q.value(0).toString());
    setDate(ui->DTPicker3, q.value(1));
    setDate(ui->DTPicker4, q.value(2));
    ui->cmb_ext_tech->setText(q.value(3).toString());
    ui->cmb_ext_prjtype->setText(q.value(4).toString());
}

void Frm_AddNew_Project::cmd_ext_ok_Click()
{
    const QString sourceId = ui->Txt_ext_prjid->text();
    if (ui->txt_new_prjname->currentText().trimmed().isEmpty()) {
        Messages::info(kEnterNewProjectName);
        ui->txt_new_prjname->setFocus();
        return;
    }
    if (!m_cn->isOpen())
        m_cn->Conopen();
    QString error;
    switch (copyEstimate(m_cn->cn(), sourceId, ui->txt_new_prjid->text(), ui->cmb_ext_tech->text(), &error)) {
    case CopyOutcome::ProjectMissing:
        Messages::info(kProjectNotCopied, kAppTitle);
        return;
    case CopyOutcome::TargetHasEstimate:
        Messages::info(kTargetHasEstimate, kAppTitle);
        return;
    case CopyOutcome::Failed:
        Messages::failure(error);
        return;
    case CopyOutcome::Copied:
        break;
    }
    Messages::info(kProjectSaved);
    close();
}

} // namespace orvane
