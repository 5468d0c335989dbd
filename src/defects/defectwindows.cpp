/*
 * Registers the seven defect-area windows with the window framework under their class names. Each
 * factory lambda builds a new instance with no parent whenever it is called.
 */
#include "defects/defectwindows.h"

#include "app/framework/windows.h"
#include "defects/frm_chgtypes.h"
#include "defects/frm_chm_alloc.h"
#include "defects/frm_chm_summary.h"
#include "defects/frm_def_alloc.h"
#include "defects/frm_def_summary.h"
#include "defects/frm_deftypes.h"
#include "defects/frm_myproj.h"

namespace orvane {

void registerDefectWindows()
{
    // Each registered name is spelled exactly as the class it builds, so a window is asked for by
    // the same text as its type.
    Windows::registerWindow(QStringLiteral("frm_deftypes"), [] { return new frm_deftypes; });
    Windows::registerWindow(QStringLiteral("frm_chgtypes"), [] { return new frm_chgtypes; });
    Windows::registerWindow(QStringLiteral("frm_def_summary"), [] { return new frm_def_summary; });
    Windows::registerWindow(QStringLiteral("frm_chm_summary"), [] { return new frm_chm_summary; });
    Windows::registerWindow(QStringLiteral("frm_def_alloc"), [] { return new frm_def_alloc; });
    Windows::registerWindow(QStringLiteral("frm_chm_alloc"), [] { return new frm_chm_alloc; });
    Windows::registerWindow(QStringLiteral("frm_myproj"), [] { return new frm_myproj; });
}

} // namespace orvane
