/*
 * Limits what the user can type or paste into one line edit to a character count and, if asked, a
 * single decimal point, while text the window sets by code is left untouched. The constructor
 * parents the filter to the box and installs it. eventFilter then asks allows about each paste or
 * printable key and swallows the event when it is refused.
 */
#include "planning/typinglimit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace orvane {

TypingLimit::TypingLimit(QLineEdit *box, int maxChars, bool onePoint)
    : QObject(box), m_box(box), m_maxChars(maxChars), m_onePoint(onePoint)
{
    box->installEventFilter(this);
}

bool TypingLimit::allows(const QString &typed) const
{
    QString kept = m_box->text();
    // Typing over a selection frees that selection's characters first.
    if (m_box->hasSelectedText())
        kept.remove(m_box->selectionStart(), m_box->selectedText().size());
    if (kept.size() + typed.size() > m_maxChars)
        return false;
    if (m_onePoint && kept.count(u'.') + typed.count(u'.') > 1)
        return false;
    return true;
}

bool TypingLimit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste))
            return !allows(QGuiApplication::clipboard()->text());
        const QString typed = key->text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && !allows(typed))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvane
