/*
 * Runs an "Effort Reports" choice. It gathers the tab's list texts and chosen ids into an
 * EffortChoice and lets effortSpentRun pick the layout and compute its parameters and captions. It
 * then reports the task-based modules without task rows. It shows the layout only when the run
 * succeeded and found one.
 */
#include "reportsform/timesheet_report.h"
#include "ui_timesheet_report.h"

#include "app/framework/messages.h"
#include "app/shared/idlists.h"
#include "app/shared/windowhelpers.h"
#include "reportsform/effortspent.h"
#include "reportsform/modest.h"
#include "reportview/dataenvironment.h"

namespace orvane {

// The effort-spent reports of the "Effort Reports" choices.
void Timesheet_Report::effortReports(const QString &company)
{
    // The employee and project ids come from the chosen items, so two projects with the same name
    // stay apart.
    const EffortChoice choice{ui->cmb_for->currentText(), ui->CmbDetSum->currentText(),
                              ui->cmb_met_projects->currentText(), ui->CmbMdlWs->currentText(),
                              ui->CmbCmpWs->currentText(), ui->cmbemp->currentText(), company,
                              chosenId(ui->cmbemp), chosenId(ui->cmb_met_projects)};
    LayoutRun run;
    int tasksWithoutDetails = 0;
    const DbResult<bool> shown = effortSpentRun(mainDb(), choice, &run, &tasksWithoutDetails);
    // These messages come before the success check, so they appear even when the run then fails.
    for (int i = 0; i < tasksWithoutDetails; ++i)
        Messages::info(kNoDetailsAvailable, kEstimatedTimeCaption);
    if (!succeeded(shown))
        return;
    // False means no layout fits the choice, or a project layout has no project name.
    if (!*shown)
        return;
    DataEnvironment::Command &command = dataEnvironment(run.set).command(run.command);
    command.close();
    // The parameters arrive named "1", "2", … in the order the layout's values list them.
    for (const auto &[name, value] : run.parameters)
        command.setParameter(name, value);
    showLayout(run.set, run.layout, run.labels);
}

} // namespace orvane
