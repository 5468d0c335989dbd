/*
 * Event filters and a signal hook that restrict what line edits and plain-text boxes accept. Both
 * filters are created with the box as their parent, so they are deleted with it.
 */
#include "tracking/boxrules.h"

#include "app/shared/keyfilters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace orvane {

namespace {
class SecondPointFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true consumes the key press. With "1.5" and ".5" selected, the remaining "1"
        // has no point, so the typed point passes.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String(".")) {
            auto *box = static_cast<QLineEdit *>(watched);
            // A selected point is replaced by the typed one, so it does not count.
            QString remaining = box->text();
            if (box->hasSelectedText())
                remaining.remove(box->selectionStart(), box->selectedText().size());
            if (remaining.contains(u'.'))
                return true;
        }
        return false;
    }
};

class TrimmedSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *box = static_cast<QLineEdit *>(watched);
            // After the line edit's own focus handling, which would move the cursor.
            QTimer::singleShot(0, box, [box] { box->setSelection(0, box->text().trimmed().size()); });
        }
        return false;
    }
};
} // namespace

void installSinglePointKeys(QLineEdit *box)
{
    installDecimalKeys(box);
    acceptNumbers(box, NumberKind::OnePoint);
    box->installEventFilter(new SecondPointFilter(box));
}

void installTrimmedSelection(QLineEdit *box) { box->installEventFilter(new TrimmedSelection(box)); }

void installTextLimit(QPlainTextEdit *box, int limit)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, limit] {
        const QString text = box->toPlainText();
        if (text.size() <= limit)
            return;
        // The blocker stops setPlainText from emitting textChanged back into this handler. With a
        // limit of 10, a 15-character paste keeps the first 10.
        const QSignalBlocker blocker(box);
        box->setPlainText(text.left(limit));
        box->moveCursor(QTextCursor::End);
    });
}

} // namespace orvane
