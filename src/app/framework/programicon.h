#pragma once

#include <QIcon>

namespace orvane {

// The program's own icon (main window, child windows, splash and About).
QIcon programIcon();

} // namespace orvane
