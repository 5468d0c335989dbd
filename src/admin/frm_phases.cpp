/*
 * Lists the phases stored for the project type chosen in the combo box, and lets the user add or
 * delete them. Every database step goes through a short-lived TaskMaster built on the window's own
 * connection. load opens that connection and unload closes it, so load must run before any
 * listing, save or delete. load fills the type box and then lists, and a change of type lists
 * again. save and deleteSelected check the input first, show TaskMaster's error text on failure
 * and list again on success.
 */
#include "admin/frm_phases.h"
#include "ui_frm_phases.h"

#include "admin/taskmaster.h"
#include "app/core/messages.h"
#include "data/timeconnectionclass.h"

#include <QStyle>

namespace orvane {

namespace {
// The limit is tested both while typing and at save. The message below repeats the figure 35, so
// the two must change together.
constexpr int kPhaseLimit = 35;
const QString kTooLong = QStringLiteral("Maximum 35 characters only allowed");
} // namespace

frm_phases::frm_phases(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::frm_phases>()),
      m_connection(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    ui->savematl->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    selectAllOnFocus(ui->txt_phase);
    // Each edit that leaves more than 35 characters warns again; typing a 36th and then a 37th
    // character shows two messages. The text is never cut.
    connect(ui->txt_phase, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() > kPhaseLimit) {
            Messages::info(kTooLong, kAppTitle);
            ui->txt_phase->setFocus();
        }
    });
    connect(ui->savematl, &QAbstractButton::clicked, this, &frm_phases::save);
    connect(ui->matlcancel, &QAbstractButton::clicked, this, &frm_phases::deleteSelected);
    // Column 1 of the list holds the phase name, and double-clicking copies it into the box.
    connect(ui->matlist1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { ui->txt_phase->setText(item->text(1)); });
    connect(ui->cmb_prjtype, &QComboBox::currentIndexChanged, this, &frm_phases::relist);
}

frm_phases::~frm_phases() = default;

void frm_phases::load()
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
        // Blocking keeps addItems from firing currentIndexChanged, which would call relist before
        // the index is settled; relist runs once below instead.
        const QSignalBlocker block(ui->cmb_prjtype);
        ui->cmb_prjtype->addItems(types);
        // A type is chosen only when the box has items and none is current. With no types the box
        // stays empty, and relist asks for the phases of an empty type.
        if (ui->cmb_prjtype->count() > 0 && ui->cmb_prjtype->currentIndex() < 0)
            ui->cmb_prjtype->setCurrentIndex(0);
    }
    relist();
}

void frm_phases::unload() { m_connection->close(); }

void frm_phases::relist()
{
    TaskMaster master(m_connection->cn());
    const QStringList phases = master.phases(ui->cmb_prjtype->currentText());
    if (master.failed()) {
        Messages::failure(master.error());
        return;
    }
    fillMasterList(ui->matlist1, phases);
}

void frm_phases::save()
{
    const QString text = ui->txt_phase->text();
    // A text of spaces alone counts as blank. The untrimmed text is the one length-checked and
    // stored, so outer spaces count toward the 35.
    if (text.trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Phase Description is blank!!"), kAppTitle);
        ui->txt_phase->setFocus();
        return;
    }
    if (text.size() > kPhaseLimit) {
        Messages::info(kTooLong, kAppTitle);
        ui->txt_phase->setFocus();
        return;
    }
    const QString type = ui->cmb_prjtype->currentText();
    TaskMaster master(m_connection->cn());
    // A failed lookup stops the save before anything is added, so a database error is never taken
    // to mean "not found".
    const bool exists = master.phaseExists(type, text);
    if (master.failed()) {
        Messages::failure(master.error());
        return;
    }
    if (exists) {
        Messages::info(QStringLiteral("Phase already exists"), kAppTitle);
        return;
    }
    if (!master.addPhase(type, text)) {
        Messages::failure(master.error());
        return;
    }
    // The list is refreshed before the box is cleared. A failed add returns early and keeps the
    // typed text so it can be tried again.
    relist();
    ui->txt_phase->clear();
}

void frm_phases::deleteSelected()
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
    // Only the chosen type loses the phase; other types keep theirs.
    TaskMaster master(m_connection->cn());
    // deletePhase returns the rows removed, or a negative number on failure. Zero means no row
    // matched, for example one already deleted elsewhere.
    const int deleted = master.deletePhase(ui->cmb_prjtype->currentText(), name);
    if (deleted < 0) {
        Messages::failure(master.error());
        return;
    }
    if (deleted == 0)
        Messages::info(QStringLiteral("Non-existent Phase!!"), kAppTitle);
    // The list is refreshed even when nothing was deleted, so a stale row disappears.
    relist();
}

} // namespace orvane
