#include "app/shared/talviomod.h"

#include <QPushButton>

namespace orvane {

namespace {
// Dark edges above and to the left, light ones below and to the right: the
// border reads as pressed into the window.
const QString kFlatLook = QStringLiteral(
    "QPushButton { border: 1px solid; border-color: palette(dark) palette(light) "
    "palette(light) palette(dark); background-color: palette(button); padding: 3px 12px; }"
    "QPushButton:pressed { background-color: palette(mid); }"
    "QPushButton:focus { border-color: palette(shadow) palette(light) palette(light) "
    "palette(shadow); }");
} // namespace

void flat_button(QAbstractButton *button)
{
    auto *push = qobject_cast<QPushButton *>(button);
    if (!push)
        return;
    push->setStyleSheet(kFlatLook);
    push->setProperty("flatLook", true);
}

void flat_buttons(QWidget *window)
{
    if (!window)
        return;
    for (QPushButton *button : window->findChildren<QPushButton *>())
        flat_button(button);
}

} // namespace orvane
