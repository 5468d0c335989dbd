#pragma once

class QAbstractButton;
class QWidget;

namespace orvane {

// The flat look of command buttons: a thin sunken border instead of the
// raised bevel. Null buttons and windows are ignored.
void flat_button(QAbstractButton *button);
// Every push button of a window.
void flat_buttons(QWidget *window);

} // namespace orvane
