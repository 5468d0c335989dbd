/*
 * Registers a factory for each administration and master-data window with Windows under a string
 * key, so the framework can build any of these windows by that name.
 */
#include "admin/adminwindows.h"

#include "admin/frm_companydetails.h"
#include "admin/frm_phases.h"
#include "admin/frm_prjtypes.h"
#include "admin/frm_tasks.h"
#include "admin/mainform.h"
#include "app/framework/windows.h"

namespace orvane {

void registerAdminWindows()
{
    // Each lambda creates a new window every time it is called.
    Windows::registerWindow(QStringLiteral("frm_prjtypes"), [] { return new frm_prjtypes; });
    Windows::registerWindow(QStringLiteral("frm_phases"), [] { return new frm_phases; });
    Windows::registerWindow(QStringLiteral("frm_tasks"), [] { return new frm_tasks; });
    Windows::registerWindow(QStringLiteral("Frm_CompanyDetails"), [] { return new Frm_CompanyDetails; });
    Windows::registerWindow(QStringLiteral("MainForm"), [] { return new MainForm; });
}

} // namespace orvane
