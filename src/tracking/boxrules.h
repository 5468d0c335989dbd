#pragma once

class QLineEdit;
class QPlainTextEdit;

namespace orvane {

// Digits and Backspace pass, a point only while the box holds none yet;
// every other character is dropped.
void installSinglePointKeys(QLineEdit *box);

// When the box gets the focus its text is selected from the first character
// for as many characters as the text has without its surrounding blanks.
void installTrimmedSelection(QLineEdit *box);

// A multi-line box keeps at most that many characters; what is typed or
// pasted beyond is cut off.
void installTextLimit(QPlainTextEdit *box, int limit);

} // namespace orvane
