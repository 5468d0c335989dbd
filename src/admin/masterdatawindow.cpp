/*
 * Holds what the project type, phase and task windows share: one name box, one list, a save and a
 * delete button, and the flow behind them. setUpEntry must run first, since it stores the box,
 * list and texts the other methods use. Derived windows supply names, exists, add and remove, and
 * the base builds a fresh TaskMaster on the main connection for each action. relist lists the
 * names, save checks blank, length and existence before adding, and deleteSelected confirms before
 * removing. Each action reports a failure through the master's last error and then stops.
 */
#include "admin/masterdatawindow.h"

#include "app/framework/messages.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTreeWidget>

namespace orvane {

MasterDataWindow::MasterDataWindow(QWidget *parent)
    : DatabaseWindow(parent)
{
}

MasterDataWindow::~MasterDataWindow() = default;

// The box, list and entry are kept, so save, deleteSelected, relist and the length checks work
// only after this call.
void MasterDataWindow::setUpEntry(QLineEdit *box, QTreeWidget *list, QAbstractButton *saveButton,
                                  QAbstractButton *deleteButton, const Entry &entry)
{
    m_box = box;
    m_list = list;
    m_entry = entry;
    saveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    selectAllOnFocus(box);
    // OnLeaving tests the length through eventFilter when the box loses focus. Any other choice
    // tests it on every edit.
    if (entry.check == LengthCheck::OnLeaving) {
        box->installEventFilter(this);
    } else {
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) {
            // Each edit over the limit warns again. The text is left as typed.
            if (text.size() > m_entry.limit)
                warnTooLong();
        });
    }
    connect(saveButton, &QAbstractButton::clicked, this, &MasterDataWindow::save);
    connect(deleteButton, &QAbstractButton::clicked, this, &MasterDataWindow::deleteSelected);
    // Column 1 of the list holds the name.
    connect(list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { m_box->setText(item->text(1)); });
}

void MasterDataWindow::openConnection()
{
    // The shared main connection is opened only when it is closed, so calling this twice is
    // harmless.
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
}

void MasterDataWindow::unload() { mainConnection().close(); }

bool MasterDataWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A box checked on leaving is tested when the user leaves it.
    if (watched == m_box && event->type() == QEvent::FocusOut && m_box->text().size() > m_entry.limit)
        warnTooLong();
    return ChildWindow::eventFilter(watched, event);
}

void MasterDataWindow::warnTooLong()
{
    Messages::info(m_entry.tooLongText, kAppTitle);
    // The focus goes back to the box so the over-long text can be corrected.
    m_box->setFocus();
}

// A new TaskMaster is built on each call, so the failed state tested by failureShown belongs to
// one action only.
TaskMaster MasterDataWindow::taskMaster() const { return TaskMaster(mainConnection().cn()); }

bool MasterDataWindow::failureShown(const TaskMaster &master)
{
    // Returns false when there is nothing to show.
    if (!master.failed())
        return false;
    Messages::failure(master.error());
    return true;
}

bool MasterDataWindow::fillChoices(QComboBox *box, const TaskMaster &master, const QStringList &names)
{
    // On failure the box is left untouched.
    if (failureShown(master))
        return false;
    // Signals are blocked so the refill does not run handlers connected to the box's index.
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(names);
    // The first name is chosen, or none when the list is empty.
    box->setCurrentIndex(names.isEmpty() ? -1 : 0);
    return true;
}

bool MasterDataWindow::fillTypes(QComboBox *box)
{
    TaskMaster master = taskMaster();
    const QStringList types = master.types();
    return fillChoices(box, master, types);
}

bool MasterDataWindow::fillPhases(QComboBox *box, const QString &type)
{
    TaskMaster master = taskMaster();
    const QStringList phases = master.phases(type);
    return fillChoices(box, master, phases);
}

void MasterDataWindow::relist()
{
    TaskMaster master = taskMaster();
    // names runs before the failure test, so failureShown reports that call; on failure the old
    // rows stay.
    const QStringList listed = names(master);
    if (failureShown(master))
        return;
    fillMasterList(m_list, listed);
}

void MasterDataWindow::save()
{
    const QString text = m_box->text();
    // requireText handles the blank case itself.
    if (!requireText(m_box, m_entry.blankText, kAppTitle))
        return;
    // The untrimmed text is measured, so outer spaces count toward the limit.
    if (text.size() > m_entry.limit) {
        warnTooLong();
        return;
    }
    TaskMaster master = taskMaster();
    // A failed lookup stops the save, so an error is never read as "not found".
    const bool found = exists(master, text);
    if (failureShown(master))
        return;
    if (found) {
        Messages::info(m_entry.existsText, kAppTitle);
        return;
    }
    // add reports failure with false. The box keeps its text for a retry.
    if (!add(master, text)) {
        Messages::failure(master.error());
        return;
    }
    // The box is cleared only after a successful add.
    relist();
    m_box->clear();
}

void MasterDataWindow::deleteSelected()
{
    QTreeWidgetItem *item = m_list->currentItem();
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
    TaskMaster master = taskMaster();
    // remove returns rows deleted, or negative on failure. Zero means nothing matched.
    const int deleted = remove(master, name);
    if (deleted < 0) {
        Messages::failure(master.error());
        return;
    }
    if (deleted == 0)
        Messages::info(QStringLiteral("Non-existent Phase!!"), kAppTitle);
    // The list is refreshed even after a zero-row delete.
    relist();
}

} // namespace orvane
