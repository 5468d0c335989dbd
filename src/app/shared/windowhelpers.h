#pragma once

#include "app/framework/messages.h"
#include "data/dberror.h"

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
