#pragma once

#include <QString>

class QLineEdit;

namespace orvane {

// Small routines the planning windows share.

// Digits, Backspace and one decimal point: a point passes only while the box
// holds none.
void installOnePointKeys(QLineEdit *box);

// On getting the focus the box selects its text from the first character
// over the length of the text with blanks trimmed.
void selectTrimmedOnFocus(QLineEdit *box);

// On getting the focus the box selects its whole text.
void selectWholeOnFocus(QLineEdit *box);

// A number in the pattern "#####.00": two decimals, no thousands separator
// and no digit before the point when the whole part is 0 (12.5 -> "12.50",
// 0 -> ".00").
QString twoDecimalsText(double value);

} // namespace orvane
