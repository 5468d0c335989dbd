/*
 * Makes the six metric windows known to the window framework by name; each name gets a factory
 * that creates a new window of that class whenever it is called.
 */
#include "metrics/metricwindows.h"

#include "app/framework/windows.h"
#include "metrics/frm_Graphs.h"
#include "metrics/frm_PrjMetrics.h"
#include "metrics/frm_PrjStatGraphs.h"
#include "metrics/frm_org_metrics.h"
#include "metrics/frm_prj_metrics.h"
#include "metrics/frm_prj_status.h"

namespace orvane {
void registerMetricWindows()
{
    Windows::registerWindow(QStringLiteral("frm_org_metrics"), [] { return new frm_org_metrics; });
    Windows::registerWindow(QStringLiteral("frm_Graphs"), [] { return new frm_Graphs; });
    Windows::registerWindow(QStringLiteral("frm_prj_status"), [] { return new frm_prj_status; });
    Windows::registerWindow(QStringLiteral("frm_PrjStatGraphs"), [] { return new frm_PrjStatGraphs; });
    Windows::registerWindow(QStringLiteral("frm_prj_metrics"), [] { return new frm_prj_metrics; });
    Windows::registerWindow(QStringLiteral("frm_PrjMetrics"), [] { return new frm_PrjMetrics; });
}
} // namespace orvane
