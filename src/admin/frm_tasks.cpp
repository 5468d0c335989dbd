/*
 * Lists the tasks stored for the chosen project type and phase, and lets the user add or delete
 * them, through short-lived TaskMaster objects on the window's own connection. load opens the
 * connection, fills the type box, fills the phase box for that type, then lists. Changing the type
 * refills the phases and then lists, and changing the phase only lists. The task name is typed in
 * the box named txt_phase. save and deleteSelected use the type and phase currently shown as the
 * key, together with the name. Each shows TaskMaster's error text on failure.
 */
#include "admin/frm_tasks.h"
#include "ui_frm_tasks.h"

#include "admin/taskmaster.h"
#include "app/core/messages.h"
#include "data/timeconnectionclass.h"

#include <QStyle>

namespace orvane {

namespace {
// The box takes 70 characters; the window's own test allows 100.
constexpr int kTaskLimit = 100;
// The text repeats the limit of 100, so keep the two in step.
const QString kTooLong = QStringLiteral("Maximum 100 characters only allowed");
} // namespace

frm_tasks::frm_tasks(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::frm_tasks>()),
      m_connection(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    ui->savematl->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    selectAllOnFocus(ui->txt_phase);
    // Each edit that leaves more than 100 characters warns; the text itself is kept.
    connect(ui->txt_phase, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() > kTaskLimit) {
            Messages::info(kTooLong, kAppTitle);
            ui->txt_phase->setFocus();
        }
    });
    connect(ui->savematl, &QAbstractButton::clicked, this, &frm_tasks::save);
    connect(ui->matlcancel, &QAbstractButton::clicked, this, &frm_tasks::deleteSelected);
    // Column 1 of the list holds the task name.
    connect(ui->matlist1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { ui->txt_phase->setText(item->text(1)); });
    // The phases must be refilled before relist, because relist reads the phase box. fillPhases
    // blocks that box's signals, so the refill does not trigger a second relist.
    connect(ui->cmb_prjtype, &QComboBox::currentIndexChanged, this, [this] {
        fillPhases();
        relist();
    });
    connect(ui->cmb_phase, &QComboBox::currentIndexChanged, this, &frm_tasks::relist);
}

frm_tasks::~frm_tasks() = default;

void frm_tasks::load()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    TaskMaster master(m_connection->cn());
    const QStringList types = master.types();
    if (master.failed()) {
        Messages::failure(master.error());
        return;
    }
    {
        // Blocking stops the type change from running fillPhases and relist here; both run once
        // below.
        const QSignalBlocker block(ui->cmb_prjtype);
        ui->cmb_prjtype->addItems(types);
        // With no types the index is -1, so the phase and task lookups use empty text.
        ui->cmb_prjtype->setCurrentIndex(types.isEmpty() ? -1 : 0);
    }
    fillPhases();
    relist();
}

void frm_tasks::unload() { m_connection->close(); }

void frm_tasks::fillPhases()
{
    TaskMaster master(m_connection->cn());
    const QStringList phases = master.phases(ui->cmb_prjtype->currentText());
    if (master.failed()) {
        Messages::failure(master.error());
        return;
    }
    // Blocked while refilling so that clear and addItems do not each fire currentIndexChanged and
    // relist.
    const QSignalBlocker block(ui->cmb_phase);
    ui->cmb_phase->clear();
    ui->cmb_phase->addItems(phases);
    // For a type with no phases the box is left with no choice.
    ui->cmb_phase->setCurrentIndex(phases.isEmpty() ? -1 : 0);
}

void frm_tasks::relist()
{
    TaskMaster master(m_connection->cn());
    // Tasks are keyed on both the type text and the phase text shown.
    const QStringList tasks = master.tasks(ui->cmb_prjtype->currentText(), ui->cmb_phase->currentText());
    if (master.failed()) {
        Messages::failure(master.error());
        return;
    }
    fillMasterList(ui->matlist1, tasks);
}

void frm_tasks::save()
{
    const QString text = ui->txt_phase->text();
    if (text.trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Task Description is blank!!"), kAppTitle);
        ui->txt_phase->setFocus();
        return;
    }
    if (text.size() > kTaskLimit) {
        Messages::info(kTooLong, kAppTitle);
        ui->txt_phase->setFocus();
        return;
    }
    const QString type = ui->cmb_prjtype->currentText();
    const QString phase = ui->cmb_phase->currentText();
    TaskMaster master(m_connection->cn());
    // The duplicate test covers the type, the phase and the name together, so the same name may
    // exist under another phase.
    const bool exists = master.taskExists(type, phase, text);
    if (master.failed()) {
        Messages::failure(master.error());
        return;
    }
    if (exists) {
        Messages::info(QStringLiteral("Phase already exists"), kAppTitle);
        return;
    }
    // The task is stored under the type and phase shown at save time.
    if (!master.addTask(type, phase, text)) {
        Messages::failure(master.error());
        return;
    }
    relist();
    ui->txt_phase->clear();
}

void frm_tasks::deleteSelected()
{
    QTreeWidgetItem *item = ui->matlist1->currentItem();
    if (!item)
        return;
    const QString name = item->text(1);
    if (name.isEmpty()) {
        Messages::info(QStringLiteral("Not a valid selection !!"), kAppTitle);
        return;
    }
    if (Messages::ask(QStringLiteral("You are Deleting : ") + name, kAppTitle, MsgButtons::OkCancel,
                      MsgIcon::None)
        != MsgAnswer::Ok)
        return;
    TaskMaster master(m_connection->cn());
    // Only the task under the shown type and phase is removed. The result is a row count, or
    // negative on failure.
    const int deleted =
        master.deleteTask(ui->cmb_prjtype->currentText(), ui->cmb_phase->currentText(), name);
    if (deleted < 0) {
        Messages::failure(master.error());
        return;
    }
    if (deleted == 0)
        Messages::info(QStringLiteral("Non-existent Phase!!"), kAppTitle);
    relist();
}

} // namespace orvane
