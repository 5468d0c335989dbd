#pragma once

#include <QObject>
#include <QValidator>

class QLineEdit;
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

// What a number box holds: whole numbers (digits), decimals (digits and
// points, as decimal_keys lets them be typed) or decimals with one point.
enum class NumberKind { Whole, Decimal, OnePoint };

// Whether a box of that kind may hold the text (an empty box may).
bool fitsNumberKind(const QString &text, NumberKind kind);

// The validator of a number box: text that cannot be typed into the box
// cannot be pasted or dropped into it either; such a paste is refused whole.
// A figure the window itself puts into the box is shown as it is.
class NumberValidator : public QValidator {
    Q_OBJECT
public:
    NumberValidator(NumberKind kind, QObject *parent);
    State validate(QString &input, int &pos) const override;
    NumberKind kind() const { return m_kind; }

private:
    NumberKind m_kind;
};

// Gives a line edit (or an editable combo's line edit) the validator of its
// kind.
void acceptNumbers(QWidget *box, NumberKind kind);

// Installs the filter on a line edit (or an editable combo's line edit),
// with the validator of its kind.
void installNumericKeys(QWidget *box);
void installDecimalKeys(QWidget *box);

} // namespace orvane
