/*
 * Restricts number boxes. A key filter drops each typed character its rule returns 0 for, and a
 * validator refuses any edited text that does not fit the box's number kind. installNumericKeys
 * and installDecimalKeys attach both to the box's typing target, parented to it.
 */
#include "app/shared/keyfilters.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace orvane {

namespace {
constexpr int kBackspace = 8;
constexpr int kPoint = 46;

bool isDigit(int code) { return code >= '0' && code <= '9'; }

// The character code a key press types, or -1 for a key that types none.
// Enter and Escape type nothing into a one-line box; they belong to the
// window (its default and cancel buttons) and pass untouched.
int characterCode(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return -1;
    default:
        break;
    }
    // Keys with no text, such as arrows, pass as -1; otherwise only the first character of the
    // text is judged.
    if (event->text().isEmpty())
        return -1;
    return event->text().at(0).unicode();
}

QWidget *typingTarget(QWidget *box)
{
    // An editable combo is typed into through its line edit, so the filter and validator go there;
    // a non-editable combo stays the target and gets no validator.
    if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        return combo->lineEdit();
    return box;
}
} // namespace

int numeric_keys(int keyCode)
{
    if (keyCode == kBackspace || isDigit(keyCode))
        return keyCode;
    return 0;
}

int decimal_keys(int keyCode)
{
    if (keyCode == kPoint)
        return keyCode;
    return numeric_keys(keyCode);
}

KeyFilter::KeyFilter(Rule rule, QObject *parent) : QObject(parent), m_rule(rule) {}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Checked before the rule, since the text of these shortcuts can be a control character
        // that the rule would drop.
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll))
            return false;
        const int code = characterCode(key);
        // Returning true eats the key press; keys that type nothing (-1) always reach the widget.
        if (code >= 0 && m_rule(code) == 0)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

bool fitsNumberKind(const QString &text, NumberKind kind)
{
    int points = 0;
    for (const QChar c : text) {
        if (c == u'.' && kind != NumberKind::Whole)
            ++points;
        else if (!isDigit(c.unicode()))
            return false;
    }
    // Whole rejects any point as a non-digit, Decimal allows any number of points, and OnePoint at
    // most one: "1.2.3" fits Decimal but not OnePoint.
    return kind != NumberKind::OnePoint || points <= 1;
}

NumberValidator::NumberValidator(NumberKind kind, QObject *parent) : QValidator(parent), m_kind(kind) {}

QValidator::State NumberValidator::validate(QString &input, int &) const
{
    // Never Intermediate, so an edit that gives unfit text is refused whole; the cursor position
    // is not used.
    return fitsNumberKind(input, m_kind) ? Acceptable : Invalid;
}

void acceptNumbers(QWidget *box, NumberKind kind)
{
    if (auto *edit = qobject_cast<QLineEdit *>(typingTarget(box)))
        edit->setValidator(new NumberValidator(kind, edit));
}

void installNumericKeys(QWidget *box)
{
    QWidget *target = typingTarget(box);
    target->installEventFilter(new KeyFilter(&numeric_keys, target));
    acceptNumbers(target, NumberKind::Whole);
}

void installDecimalKeys(QWidget *box)
{
    QWidget *target = typingTarget(box);
    target->installEventFilter(new KeyFilter(&decimal_keys, target));
    acceptNumbers(target, NumberKind::Decimal);
}

} // namespace orvane
