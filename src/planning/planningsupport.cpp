/*
 * Gives the planning windows event filters for QLineEdit boxes. One filter limits typed characters
 * to digits and one decimal point, and another selects the box's text after the user moves the
 * focus to it. It also gives a formatter for two-decimal text. Each filter object is parented to
 * its box, so it is deleted with the box.
 */
#include "planning/planningsupport.h"

#include "app/shared/keyfilters.h"
#include "core/conventions.h"
#include "estimation/core/windowsupport.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace orvane {

namespace {
class OnePointKeys : public QObject {
public:
    explicit OnePointKeys(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        // Returning false passes the event on unfiltered. Copy and Select All stay usable even
        // though they type nothing numeric.
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll))
            return false;
        const QString text = key->text();
        // Keys that type nothing (arrows, Tab, Enter, Delete) belong to the box and the window.
        if (key->key() == Qt::Key_Backspace || text.isEmpty() || text.at(0).category() == QChar::Other_Control)
            return false;
        // From here the key typed a printable character, which passes only if it is a digit or an
        // allowed point.
        const QChar c = text.at(0);
        if (c >= u'0' && c <= u'9')
            return false;
        // With "3.5" in the box a second "." is refused; in an empty box it passes.
        if (c == u'.' && !m_box->text().contains(u'.'))
            return false;
        // Returning true swallows the key, so letters, signs, commas and spaces never reach the
        // box.
        return true;
    }

private:
    QLineEdit *m_box;
};

class SelectTrimmed : public QObject {
public:
    SelectTrimmed(QLineEdit *box, bool whole) : QObject(box), m_box(box), m_whole(whole) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && isUserFocusChange(event)) {
            // The zero-delay call runs after the focus event is handled, so the cursor placed by a
            // mouse click does not undo the selection. Giving m_box as the context drops the call
            // if the box is deleted first.
            QTimer::singleShot(0, m_box, [box = m_box, whole = m_whole] {
                // In trimmed mode, "ab  " selects only "ab", since the length is counted after
                // trimming and the selection always starts at 0.
                box->setSelection(0, whole ? box->text().size() : box->text().trimmed().size());
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_box;
    bool m_whole;
};
} // namespace

void installOnePointKeys(QLineEdit *box)
{
    box->installEventFilter(new OnePointKeys(box));
    // Both this key filter and acceptNumbers stay on the box.
    acceptNumbers(box, NumberKind::OnePoint);
}

void selectTrimmedOnFocus(QLineEdit *box) { box->installEventFilter(new SelectTrimmed(box, false)); }

void selectWholeOnFocus(QLineEdit *box) { box->installEventFilter(new SelectTrimmed(box, true)); }

QString twoDecimalsText(double value)
{
    // The value is rounded half to even before formatting. 0.456 gives "0.46" and then ".46"; -0.5
    // gives "-0.50" and then "-.50".
    QString text = QString::number(roundHalfEven(value, 2), 'f', 2);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

} // namespace orvane
