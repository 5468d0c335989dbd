/*
 * Registers the Use Case Points window with the estimate dispatcher and the factor weights window
 * with the window framework under its name.
 */
#include "estimation/ucp/ucpwindows.h"

#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "estimation/ucp/frm_ucwts.h"
#include "estimation/ucp/frm_use_case.h"

namespace orvane {

void registerUseCasePointsWindows()
{
    // Each entry is a factory, so every request builds a new Frm_Use_Case; the five object names
    // travel with it to the dispatcher.
    registerTechniqueWindow(technique::UseCasePoints,
                            {[] { return new Frm_Use_Case; },
                             {QStringLiteral("Command1"), QStringLiteral("Cmd_Usave"),
                              QStringLiteral("Cmd_TSvae"), QStringLiteral("Cmd_Esave"),
                              QStringLiteral("cmd_delete")}});
    Windows::registerWindow(QStringLiteral("frm_ucwts"), [] { return new frm_ucwts; });
}

} // namespace orvane
