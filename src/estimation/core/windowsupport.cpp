/*
 * Helpers the technique windows share: reading the number at the start of a box's text, testing
 * that a whole text is one number, and telling a user's move between boxes from focus lost to a
 * popup or another window.
 */
#include "estimation/core/windowsupport.h"

#include "core/conventions.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace orvane {

double numberIn(const QLineEdit *box) { return leadingNumber(box->text()); }

bool readsAsNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

bool isUserFocusChange(const QEvent *focusEvent)
{
    const auto reason = static_cast<const QFocusEvent *>(focusEvent)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace orvane
