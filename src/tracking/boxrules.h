#pragma once

class QLineEdit;

namespace orvane {

// Digits and Backspace pass, a point only while the box holds none yet;
// every other character is dropped.
void installSinglePointKeys(QLineEdit *box);

// When the box gets the focus its text is selected from the first character
// for as many characters as the text has without its surrounding blanks.
void installTrimmedSelection(QLineEdit *box);

} // namespace orvane
