#pragma once

class QLineEdit;
class QWidget;

namespace orvane {

// Tests a new password and its confirmation as both password windows do: a
// refusal is shown, a wrong pair empties both boxes and the box the rule
// names gets the focus. True when the pair was refused.
bool newPasswordRefused(QWidget *window, QLineEdit *newBox, QLineEdit *confirmBox);

} // namespace orvane
