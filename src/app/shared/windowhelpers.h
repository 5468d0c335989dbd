#pragma once

#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "data/dberror.h"

#include <initializer_list>

#include <QString>

class QLineEdit;
class QWidget;

namespace orvane {

// Routines every window uses for its input boxes. Key filters of numeric
// boxes are in app/shared/keyfilters.h.

// Selects a line edit's whole text whenever it receives the focus, so typing
// replaces the value.
void selectAllOnFocus(QLineEdit *edit);

// Lets only digits be typed into the box (no sign, no point).
void acceptDigitsOnly(QLineEdit *edit);

// The required-field check: when the box (a line edit or a combo box) holds
// no text but blanks, shows the message, puts the focus in the box with its
// text selected and returns false.
bool requireText(QWidget *box, const QString &message, const QString &caption = kInformation);

// A figure a save stores from a number box, checked again whatever way it
// got into the box: a number of the box's kind (digits, at most one point
// for a decimal; no sign, no exponent), no larger than its column holds.
struct FigureBox {
    QLineEdit *box;
    QString name;     // the box's label, as the message names it
    NumberKind kind;
    double largest;   // what the column holds (or the box's length allows)
};
// Whole numbers the program reads as 32-bit integers.
inline constexpr double kLargestWhole = 2147483647.0;
// Decimals: a figure shown as plain decimal text keeps up to 15 digits.
inline constexpr double kLargestFigure = 999999999999999.0;
// The largest figure a box of that many characters can hold.
double largestOfLength(int characters);

// What is wrong with the text as the box's figure, in the words of the
// message; empty when it is fine. A blank box is fine here: each window says
// itself what a blank box means.
QString figureProblem(const QString &text, const FigureBox &figure);
// The first box whose figure is wrong: its message, the focus with its text
// selected, false.
bool checkFigures(std::initializer_list<FigureBox> figures, const QString &caption = kInformation);

// True when the data-layer call succeeded; otherwise shows the database's
// text once (OK button, the application title as caption) and returns false.
bool succeeded(const DbStatus &status);

// Input messages several windows show, defined once.
namespace input {
inline const QString kEnterIntegers = QStringLiteral("Please Enter Integers");
inline const QString kLessThanFive = QStringLiteral("Please enter less than 5 only");
inline const QString kSelectProjectFromList = QStringLiteral("Please Select a Project from the List");
inline const QString kEnterUserId = QStringLiteral("Enter User ID");
inline const QString kEnterPassword = QStringLiteral("Enter Password");
} // namespace input

} // namespace orvane
