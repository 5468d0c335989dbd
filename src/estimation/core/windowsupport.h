#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

class QEvent;
class QLineEdit;

namespace orvane {

// Small routines the technique windows share.

// A box's number: the number at the start of its text (empty reads as 0).
double numberIn(const QLineEdit *box);
// True only when the whole text, blanks trimmed, is one number; an empty
// text is none.
bool readsAsNumber(const QString &text);

// Focus moving to a popup list or to another window is not the user moving
// between boxes.
bool isUserFocusChange(const QEvent *focusEvent);

} // namespace orvane
