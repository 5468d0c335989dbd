// The "Productivity Metrics" tab of the reports-and-graphs window.
#include "reportsform/timesheet_report.h"
#include "ui_timesheet_report.h"

#include "app/framework/messages.h"
#include "app/shared/idlists.h"
#include "app/shared/timeconnectionclass.h"
#include "data/sql.h"
#include "reportsform/productivitytab.h"
#include "reportview/dataenvironment.h"

namespace orvane {

using namespace productivity;

namespace {
void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *w : widgets)
        w->setVisible(shown);
}
} // namespace

void Timesheet_Report::connectProductivityTab()
{
    // activated is emitted only for a user's pick (or through selectFirst), so filling or
    // resetting these lists from code does not run the handlers.
    connect(ui->cmb_prdtech_name, &QComboBox::activated, this, &Timesheet_Report::cmb_prdtech_name_Click);
    connect(ui->cmb_prdtype, &QComboBox::activated, this, &Timesheet_Report::cmb_prdtype_Click);
    connect(ui->Cmd_prdgen, &QPushButton::clicked, this, &Timesheet_Report::Cmd_prdgen_Click);
}

void Timesheet_Report::prj_type()
{
    // Cleared first so repeated calls do not pile up duplicate entries.
    ui->cmb_prdtype->clear();
    ui->cmb_prdtype->addItems({kAllProjects, kSelectedProject});
}

void Timesheet_Report::cmb_prdtech_name_Click()
{
    const QString kind = ui->cmb_prdtech_name->currentText();
    // For Overloading the scope list keeps whatever items it already had; every other kind starts
    // again from the two fixed scopes.
    if (kind != kOverloading) {
        prj_type();
        // "By Manager" is offered only for kinds other than person, attribute and overloading.
        if (kind != kPerson && kind != kAttribute)
            ui->cmb_prdtype->addItem(kByManager);
    }
    // Runs cmb_prdtype_Click for the first scope, which hides the project and manager rows; the
    // visibility set below then applies on top of that.
    selectFirst(ui->cmb_prdtype);

    QWidget *const scope[] = {ui->Lbl_Met_For, ui->cmb_prdtype};
    QWidget *const employee[] = {ui->Lbl_Met_Emp, ui->cmb_prdEN};
    QWidget *const attribute[] = {ui->Lbl_Met_Attrb, ui->cmb_Attribute};
    QWidget *const phase[] = {ui->Lbl_Met_Phs, ui->cmb_phase};
    QWidget *const task[] = {ui->Lbl_Met_Tsk, ui->cmb_prdtask};
    auto show = [](QWidget *const(&pair)[2], bool shown) {
        pair[0]->setVisible(shown);
        pair[1]->setVisible(shown);
    };
    // Overloading needs no further choice, so every scope, detail, project and manager row is
    // hidden.
    if (kind == kOverloading) {
        show(scope, false);
        show(employee, false);
        show(attribute, false);
        show(phase, false);
        show(task, false);
        setShown({ui->Lbl_Met_Prj, ui->cmb_prdproject, ui->Lbl_Met_PrjMgr}, false);
        return;
    }
    show(scope, true);
    // At most one detail row matches the kind; other kinds show none of the four.
    show(employee, kind == kPerson);
    show(attribute, kind == kAttribute);
    show(phase, kind == kPhase);
    show(task, kind == kTask);
    if (kind == kPerson)
        setShown({ui->Lbl_Met_Prj, ui->cmb_prdproject, ui->Lbl_Met_PrjMgr, ui->cmb_prdPM}, false);
    else
        setShown({ui->Lbl_Met_Prj, ui->cmb_prdproject, ui->Lbl_Met_PrjMgr}, false);
}

void Timesheet_Report::cmb_prdtype_Click()
{
    const QString scope = ui->cmb_prdtype->currentText();
    // The project row belongs to "Selected Project" and the manager row to "By Manager"; "All
    // Projects" hides both.
    setShown({ui->Lbl_Met_Prj, ui->cmb_prdproject}, scope == kSelectedProject);
    setShown({ui->Lbl_Met_PrjMgr, ui->cmb_prdPM}, scope == kByManager);
}

void Timesheet_Report::Cmd_prdgen_Click()
{
    ProductivityChoice choice;
    // companyForReport shows its own message, so a missing company just stops here.
    if (!companyForReport(&choice.company))
        return;
    choice.kind = ui->cmb_prdtech_name->currentText();
    choice.scope = ui->cmb_prdtype->currentText();
    choice.project = ui->cmb_prdproject->currentText();
    choice.manager = ui->cmb_prdPM->currentText();
    choice.attribute = ui->cmb_Attribute->currentText();
    choice.phase = ui->cmb_phase->currentText();
    choice.task = ui->cmb_prdtask->currentText();
    choice.employee = ui->cmb_prdEN->currentText();
    // Every list is read whether shown or not; only the project id depends on the scope and
    // otherwise stays empty.
    choice.employeeId = chosenId(ui->cmb_prdEN);
    if (choice.scope == kSelectedProject) {
        const QVariant id = chosenId(ui->cmb_prdproject);
        // An invalid id leaves projectId empty.
        choice.projectId = id.isValid() ? id.toString() : QString();
    }
    LayoutRun run;
    if (!productivityRun(choice, &run))
        return;
    DataEnvironment::Command &command = dataEnvironment(run.set).command(run.command);
    // Clears the open flag that build sets, before the new values go in.
    command.close();
    // Names the command does not know are dropped by setParameter.
    for (const auto &[name, value] : run.parameters)
        command.setParameter(name, value);
    showLayout(run.set, run.layout, run.labels);
}

} // namespace orvane
