#pragma once

#include <QObject>

class QWidget;

namespace orvane {

// Key filters of numeric boxes. Each takes the character code of a typed key
// and returns it unchanged when it may pass, or 0 when the key is dropped.
// Backspace (8) and the digits pass; decimal_keys also lets the point pass.
int numeric_keys(int keyCode);
int decimal_keys(int keyCode);

// Applies a key filter to the character keys typed into a box; keys that
// type no character (arrows, Delete, Tab) are left alone, as are Enter and
// Escape, which the window handles, and copy and select-all, which change
// nothing.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    using Rule = int (*)(int);
    KeyFilter(Rule rule, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Rule m_rule;
};

// Installs the filter on a line edit (or an editable combo's line edit).
void installNumericKeys(QWidget *box);
void installDecimalKeys(QWidget *box);

} // namespace orvane
