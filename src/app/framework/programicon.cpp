/*
 * Builds the program's icon from an SVG held in the Qt resources.
 */
#include "app/framework/programicon.h"

namespace orvane {

QIcon programIcon() { return QIcon(QStringLiteral(":/icons/orvane.svg")); }

} // namespace orvane
