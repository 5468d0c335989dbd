/*
 * Provides the shared base of the administration tabs: a save gate that lets only the
 * Administrator group through, column fitting for tree lists, and length checks run when the focus
 * leaves a registered box. checkLengthOf records the limits and installs this tab as event filter
 * on each named child it finds, and eventFilter hands qualifying FocusOut events to checkLength. A
 * box over its limit triggers a message and is refocused with its text selected, while a flag
 * blocks further checks until that refocus has run.
 */
#include "admin/admintab.h"

#include "admin/frm_forgotpw.h"
#include "core/session.h"
#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

namespace orvane {

AdminTab::AdminTab(QWidget *parent) : QWidget(parent) {}

bool AdminTab::administratorSaving()
{
    // Compares the session user's group by exact text; any other group gets the message and false.
    if (currentUser().empgroup == QLatin1String("Administrator"))
        return true;
    Messages::info(kOnlyAdministratorsSave);
    return false;
}

void AdminTab::fitColumns(QTreeWidget *list)
{
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
}

bool AdminTab::succeeded(const DbStatus &status) { return orvane::succeeded(status); }

void AdminTab::checkLengthOf(const QList<BoxLimit> &limits)
{
    m_limits = limits;
    // A limit whose box name matches no child is kept in m_limits but never checked, because no
    // filter is installed for it.
    for (const BoxLimit &l : limits)
        if (QWidget *box = findChild<QWidget *>(l.box))
            box->installEventFilter(this);
}

bool AdminTab::eventFilter(QObject *watched, QEvent *event)
{
    // m_checkingLength stops the focus loss caused by the message box itself from starting a
    // second check.
    if (event->type() == QEvent::FocusOut && !m_closing && !m_checkingLength) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving for another window or a list's popup is not leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkLength(qobject_cast<QWidget *>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

bool AdminTab::checkLength(QWidget *box)
{
    if (!box)
        return true;
    QString text;
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        text = edit->text();
    else if (auto *combo = qobject_cast<QComboBox *>(box))
        text = combo->currentText();
    else
        return true;
    // skipLengthCheck runs before the limit search.
    if (skipLengthCheck(box, text))
        return true;
    const auto limit = exceededLimit(m_limits, box->objectName(), text);
    if (!limit)
        return true;
    m_checkingLength = true;
    Messages::info(limit->message, limit->caption);
    // The box clears its selection as the focus leaves; focus and select it
    // again once the focus change is over.
    QTimer::singleShot(0, box, [this, box] {
        box->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        // Clearing the flag only here keeps checks blocked until the refocus has happened.
        m_checkingLength = false;
    });
    return false;
}

} // namespace orvane
