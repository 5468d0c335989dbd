/*
 * Binds the copy window's name to a factory that creates a new Frm_AddNew_Project each time.
 */
#include "estimation/services/servicewindows.h"

#include "app/framework/windows.h"
#include "estimation/services/frm_addnew_project.h"

namespace orvane {

void registerEstimateServices()
{
    Windows::registerWindow(kAddNewProjectWindow, [] { return new Frm_AddNew_Project; });
}

} // namespace orvane
