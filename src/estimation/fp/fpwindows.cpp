#include "estimation/fp/fpwindows.h"

#include "estimation/core/estimateframe.h"
#include "estimation/fp/frm_estimators.h"

namespace orvane {

void registerFunctionPointsWindow()
{
    // Every control that writes the estimate is closed to users without rights.
    registerTechniqueWindow(technique::FunctionPoints,
                            {[] { return new Frm_Estimators; },
                             {QStringLiteral("Save_Project"), QStringLiteral("cmd_save"),
                              QStringLiteral("cmd_Vsave"), QStringLiteral("cmd_delete")}});
}

} // namespace orvane
