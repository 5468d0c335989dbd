/*
 * Shows newPasswordProblem's message for a refused password pair, empties both boxes when the
 * message begins with "Error", focuses the named widget, and returns whether the pair was refused.
 */
#include "admin/newpassword.h"

#include "admin/adminrules.h"
#include "app/framework/messages.h"

#include <QLineEdit>

namespace orvane {

bool newPasswordRefused(QWidget *window, QLineEdit *newBox, QLineEdit *confirmBox)
{
    const auto problem =
        newPasswordProblem(newBox->text(), confirmBox->text(), newBox->objectName(), confirmBox->objectName());
    if (!problem)
        return false;
    Messages::info(problem->message, problem->caption);
    if (problem->message.startsWith(QLatin1String("Error"))) {
        newBox->clear();
        confirmBox->clear();
    }
    window->findChild<QWidget *>(problem->focus)->setFocus();
    return true;
}

} // namespace orvane
