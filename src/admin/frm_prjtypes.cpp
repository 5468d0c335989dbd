/*
 * Lists every project type and lets the user add or delete one, through a short-lived TaskMaster
 * on the window's own connection. load opens that connection and lists, and unload closes it.
 * Unlike the phase window, the name's length is tested when the box loses focus rather than on
 * each keystroke. save checks for blank, over-long and existing names before adding, and
 * deleteSelected asks for confirmation before removing. Each path shows TaskMaster's error text on
 * failure.
 */
#include "admin/frm_prjtypes.h"
#include "ui_frm_prjtypes.h"

#include "admin/taskmaster.h"
#include "app/core/messages.h"
#include "data/timeconnectionclass.h"

#include <QEvent>
#include <QStyle>

namespace orvane {

namespace {
// Used both on leaving the box and at save. The message repeats 35, so keep them in step.
constexpr int kTypeLimit = 35;
const QString kTooLong = QStringLiteral("Maximum 35 characters only allowed");
} // namespace

frm_prjtypes::frm_prjtypes(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::frm_prjtypes>()),
      m_connection(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    ui->savematl->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    selectAllOnFocus(ui->txt_prjtype);
    // Filtering the box's own events lets eventFilter see it lose focus.
    ui->txt_prjtype->installEventFilter(this);
    connect(ui->savematl, &QAbstractButton::clicked, this, &frm_prjtypes::save);
    connect(ui->matlcancel, &QAbstractButton::clicked, this, &frm_prjtypes::deleteSelected);
    connect(ui->matlist1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { ui->txt_prjtype->setText(item->text(1)); });
}

frm_prjtypes::~frm_prjtypes() = default;

void frm_prjtypes::load()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    relist();
}

void frm_prjtypes::unload() { m_connection->close(); }

void frm_prjtypes::relist()
{
    TaskMaster master(m_connection->cn());
    const QStringList types = master.types();
    if (master.failed()) {
        Messages::failure(master.error());
        return;
    }
    // The list is rebuilt from the full set of types, so a failure above leaves the old rows in
    // place.
    fillMasterList(ui->matlist1, types);
}

bool frm_prjtypes::eventFilter(QObject *watched, QEvent *event)
{
    // The type box is tested when the user leaves it.
    if (watched == ui->txt_prjtype && event->type() == QEvent::FocusOut
        && ui->txt_prjtype->text().size() > kTypeLimit) {
        Messages::info(kTooLong, kAppTitle);
        ui->txt_prjtype->setFocus();
    }
    // Every event is passed on, so the box still handles its own focus-out. The filter only warns
    // and never swallows an event.
    return ChildWindow::eventFilter(watched, event);
}

void frm_prjtypes::save()
{
    const QString text = ui->txt_prjtype->text();
    // Spaces alone count as blank. The untrimmed text is the one checked for length and stored.
    if (text.trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Project Type Description is blank!!"), kAppTitle);
        ui->txt_prjtype->setFocus();
        return;
    }
    if (text.size() > kTypeLimit) {
        Messages::info(kTooLong, kAppTitle);
        ui->txt_prjtype->setFocus();
        return;
    }
    TaskMaster master(m_connection->cn());
    // A failed lookup stops the save, so a database error is never taken to mean the type is free.
    const bool exists = master.typeExists(text);
    if (master.failed()) {
        Messages::failure(master.error());
        return;
    }
    if (exists) {
        Messages::info(QStringLiteral("Project type already exists"), kAppTitle);
        return;
    }
    // addType reports failure with false. The text stays in the box for another try.
    if (!master.addType(text)) {
        Messages::failure(master.error());
        return;
    }
    relist();
    ui->txt_prjtype->clear();
}

void frm_prjtypes::deleteSelected()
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
    // deleteType returns the rows removed, or a negative number on failure.
    const int deleted = master.deleteType(name);
    if (deleted < 0) {
        Messages::failure(master.error());
        return;
    }
    if (deleted == 0)
        Messages::info(QStringLiteral("Non-existent Phase!!"), kAppTitle);
    // The list is refreshed after a zero-row delete as well, dropping a row that no longer exists.
    relist();
}

} // namespace orvane
