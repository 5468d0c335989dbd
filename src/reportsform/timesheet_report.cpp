/*
 * Runs the timesheet report window, a set of tabs whose lists decide which report is built and
 * which parameters it gets. Picking an entry fills the lists that depend on it from the main
 * database. The generate buttons check the visible choices, read the company name, set parameters
 * on a named command of a data environment and show a report layout with caption labels. Handlers
 * pass state through selected_project_id, selected_empid and module_estimate, so the lists must be
 * activated in order. load opens the connection and starts the first tab before tab changes are
 * connected.
 */
#include "reportsform/timesheet_report.h"
#include "ui_timesheet_report.h"

#include "data/projectlookup.h"
#include "data/sql.h"
#include "core/techniques.h"
#include "core/conventions.h"
#include "app/framework/messages.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/shared/idlists.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/timesheetmodule.h"
#include "app/shared/windowhelpers.h"
#include "estimation/services/runconsolidation.h"
#include "reportsform/modest.h"
#include "reportsform/timesheet_report_store.h"
#include "reportview/dataenvironment.h"

#include <QFocusEvent>

namespace orvane {

using namespace timesheetreport;

namespace {
// Each constant is compared exactly with a list's current text, so an entry spelled or spaced
// differently matches no branch.
const QString kEmployeewise = QStringLiteral("Timesheet -Employeewise");
const QString kForAProject = QStringLiteral("Timesheet -For a project");
const QString kSelectedProject = QStringLiteral("For a Selected Project");
const QString kAllProjects = QStringLiteral("For all Projects");
const QString kAllSdp = QStringLiteral("For all SDP");
const QString kNonRevenue = QStringLiteral("For all Non-Revenue Projects");
// Added as the first entry of the estimate technique list; the code then checks for index 0 rather
// than this text.
const QString kSummaryOfAll = QStringLiteral("Summary Of All Projects");
// These two are the entries of the report-kind list. Any text other than kDetailedReport, empty
// included, gives the summary report.
const QString kSummaryReport = QStringLiteral("Summary Report");
const QString kDetailedReport = QStringLiteral("Detailed Report");

// Lists that show their names in alphabetical order whatever the order of adding.
void sortBox(QComboBox *box)
{
    // Sorts the model on its text column; each entry keeps its item data, so ids still follow
    // their names. Unlike selectFirst, setCurrentIndex does not emit activated, so no handler
    // runs.
    box->model()->sort(0);
    if (box->count())
        box->setCurrentIndex(0);
}

// Sets the same visibility on every widget given.
void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *w : widgets)
        w->setVisible(shown);
}
} // namespace

Timesheet_Report::Timesheet_Report(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::Timesheet_Report>())
{
    ui->setupUi(this);
    // Every date is shown in the application's short format, the same format shortDateText uses
    // for the captions.
    for (QDateEdit *picker : {ui->DTPicker1, ui->DTPicker2, ui->DTPicker4, ui->DTPicker5})
        picker->setDisplayFormat(shortDateFormat());
    // Hidden until a choice asks for them.
    setShown({ui->Combo1, ui->Label19, ui->datacombo2, ui->Label12, ui->cmbactivity, ui->Label15, ui->datacombo1,
              ui->Label11, ui->DTPicker1, ui->Label14, ui->DTPicker2, ui->Label9, ui->DTPicker4, ui->Label10,
              ui->DTPicker5, ui->Label13, ui->CmbMdlNm, ui->MSChart1},
             false);
    setupMetricsTab();

    // activated fires only on a user's pick or an explicit emit, never on setCurrentIndex. That is
    // why selectFirst emits it when it wants a handler to run.
    connect(ui->Cmb_reporttype, &QComboBox::activated, this, &Timesheet_Report::Cmb_reporttype_Click);
    connect(ui->cmb_timesheet, &QComboBox::activated, this, &Timesheet_Report::cmb_timesheet_Click);
    connect(ui->Combo1, &QComboBox::activated, this, &Timesheet_Report::Combo1_Click);
    connect(ui->datacombo1, &QComboBox::activated, this, &Timesheet_Report::datacombo1_Click);
    connect(ui->cmdok, &QPushButton::clicked, this, &Timesheet_Report::cmdok_Click);
    // Lets eventFilter see focus events of the report-type list.
    ui->Cmb_reporttype->installEventFilter(this);

    connect(ui->cmb_graph, &QComboBox::activated, this, &Timesheet_Report::cmb_graph_Click);
    connect(ui->Combo2, &QComboBox::activated, this, &Timesheet_Report::Combo2_Click);
    connect(ui->CmbMdlNm, &QComboBox::activated, this, &Timesheet_Report::CmbMdlNm_Click);
    connect(ui->cmdgenerate, &QPushButton::clicked, this, &Timesheet_Report::cmdgenerate_Click);

    connect(ui->cmb_metrics_type, &QComboBox::activated, this, &Timesheet_Report::cmb_metrics_type_Click);
    connect(ui->cmb_metricstype, &QComboBox::activated, this, &Timesheet_Report::cmb_metricstype_Click);
    connect(ui->cmb_for, &QComboBox::activated, this, &Timesheet_Report::cmb_for_Click);
    connect(ui->cmb_met_projects, &QComboBox::activated, this, &Timesheet_Report::cmb_met_projects_Click);
    connect(ui->cmbemp, &QComboBox::activated, this, &Timesheet_Report::cmbemp_Click);
    connect(ui->CmbMdlWs, &QComboBox::activated, this, &Timesheet_Report::CmbMdlWs_Click);
    connect(ui->CmbCmpWs, &QComboBox::activated, this, &Timesheet_Report::CmbCmpWs_Click);
    connect(ui->cmd_ok, &QPushButton::clicked, this, &Timesheet_Report::cmd_ok_Click);

    connect(ui->cmb_bg_tech, &QComboBox::activated, this, &Timesheet_Report::cmb_bg_tech_Click);
    connect(ui->cmb_bg_type, &QComboBox::activated, this, &Timesheet_Report::cmb_bg_type_Click);
    connect(ui->cmb_bg_project, &QComboBox::activated, this, &Timesheet_Report::cmb_bg_project_Click);
    connect(ui->cmd_bgrep_generate, &QPushButton::clicked, this, &Timesheet_Report::cmd_bgrep_generate_Click);

    connect(ui->cmb_projTech, &QComboBox::activated, this, &Timesheet_Report::cmb_projTech_Click);
    connect(ui->cmb_projName, &QComboBox::activated, this, &Timesheet_Report::cmb_projName_Click);
    connect(ui->cmdGen, &QPushButton::clicked, this, &Timesheet_Report::cmdGen_Click);
    // Closing needs no cleanup step; unload clears the admin mode.
    connect(ui->cmdClos, &QPushButton::clicked, this, &QWidget::close);
    connectProductivityTab();
}

Timesheet_Report::~Timesheet_Report() = default;

// Registers the factory only on the first call. Every call then returns the window that Windows
// holds under kTimesheetReportWindow.
Timesheet_Report *Timesheet_Report::single()
{
    if (!Windows::isRegistered(kTimesheetReportWindow))
        Windows::registerWindow(kTimesheetReportWindow, [] { return new Timesheet_Report; });
    return Windows::instance<Timesheet_Report>(kTimesheetReportWindow);
}

// Chooses the first entry and emits activated, so the connected handler runs as if the user had
// picked it. An empty list is left as it is and emits nothing.
void Timesheet_Report::selectFirst(QComboBox *box)
{
    if (box->count() == 0)
        return;
    box->setCurrentIndex(0);
    emit box->activated(0);
}

// n is 1-based. For example, n = 2 uses slot 1 and, on first use, creates an environment named
// "DataEnvironment2". at() throws std::out_of_range for 0 or for n beyond the slots.
DataEnvironment &Timesheet_Report::dataEnvironment(int n)
{
    auto &env = m_environments.at(size_t(n - 1));
    if (!env)
        env = std::make_unique<DataEnvironment>(QStringLiteral("DataEnvironment%1").arg(n));
    return *env;
}

// Tab 0 is set up by a direct call because the tab signal is not connected yet. UniqueConnection
// keeps repeated loads from adding duplicate slot calls.
void Timesheet_Report::load()
{
    adminMode().clear();
    openMain();
    SSTab1_Click(0);
    const QDate today = QDate::currentDate();
    for (QDateEdit *picker : {ui->DTPicker1, ui->DTPicker2, ui->DTPicker4, ui->DTPicker5})
        picker->setDate(today);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &Timesheet_Report::SSTab1_Click, Qt::UniqueConnection);
}

void Timesheet_Report::unload() { adminMode().clear(); }

bool Timesheet_Report::eventFilter(QObject *watched, QEvent *event)
{
    // Coming to the report type by mouse or keyboard starts the tab afresh
    // with the employee-wise report (not when the window is merely activated).
    if (watched == ui->Cmb_reporttype && event->type() == QEvent::FocusIn) {
        // Qt delivers FocusIn events as QFocusEvent, so the cast matches the event type checked
        // above.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            // The handler runs first for the text already showing. selectFirst then emits
            // activated, which runs it again for the first entry.
            Cmb_reporttype_Click();
            selectFirst(ui->Cmb_reporttype);
        }
    }
    // The event always goes on to the base filter, so focus handling itself is not stopped.
    return ChildWindow::eventFilter(watched, event);
}

bool Timesheet_Report::estimationdata() { return runEstimateConsolidation(); }

// Tries to open the connection at most once per call and reports whether it is open afterwards.
bool Timesheet_Report::openMain()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    return mainConnection().isOpen();
}


// Returns false when the connection or the query fails, or when no company is stored; only the
// last case shows kNoCompany here. *company is written only when true is returned.
bool Timesheet_Report::companyForReport(QString *company)
{
    if (!openMain())
        return false;
    const DbResult<std::optional<QString>> name = companyName(mainDb());
    if (!succeeded(name))
        return false;
    if (!name->has_value()) {
        Messages::info(kNoCompany);
        return false;
    }
    *company = **name;
    return true;
}

// m_lastReport changes only when show returns a viewer, so a failed show leaves the previous
// report recorded.
void Timesheet_Report::showLayout(int set, const QString &layout, const QList<report::LabelCaption> &labels)
{
    if (ReportViewer *viewer = dataEnvironment(set).show(layout, labels))
        m_lastReport = viewer;
}

// The list of estimates is dropped; callers read the result from module_estimate.
void Timesheet_Report::ModEst(const QString &projectName, const QString &module, const QVariant &projectId)
{
    ModEst(projectName, QStringList{module}, projectId);
}

// Returns one estimate per module, in the given order. module_estimate ends as the last module's
// estimate, or 0.0 when none was computed. Example: for modules {A, B}, a failure on B returns
// only A's estimate.
QList<double> Timesheet_Report::ModEst(const QString &projectName, const QStringList &modules,
                                       const QVariant &projectId)
{
    QList<double> estimates;
    module_estimate = 0.0;
    if (!openMain())
        return estimates;
    QVariant id = projectId;
    if (!id.isValid()) {
        // Without an id the project is found by name. ORDER BY rowid LIMIT 1 takes the
        // first-inserted row when names repeat.
        const DbResult<QVariant> first = sql::scalar(
            mainDb(), QStringLiteral("look up the project"),
            QStringLiteral("SELECT fqv_zv_project_id FROM project WHERE fqv_zv_project_name = ? ORDER BY rowid LIMIT 1"),
            {projectName});
        if (!succeeded(first))
            return estimates;
        id = *first;
    }
    bool noDetails = false;
    for (const QString &module : modules) {
        ModuleEstimate result;
        QString error;
        if (!moduleEstimate(mainConnection().cn(), id.toString(), module, &result, &error)) {
            Messages::failure(error);
            // Leaving early skips the no-details notice for the modules already done.
            return estimates;
        }
        // Collected across all modules so the notice appears once, after the loop.
        noDetails = noDetails || result.noTaskDetails;
        module_estimate = result.estimate;
        estimates << result.estimate;
    }
    if (noDetails)
        Messages::info(kNoDetailsAvailable, kEstimatedTimeCaption);
    return estimates;
}

// Combo2 is refilled only when the query succeeds and returns projects; otherwise its old entries
// stay. Each entry carries the project id as item data.
void Timesheet_Report::prjname()
{
    if (!openMain())
        return;
    const DbResult<QList<QPair<QString, QString>>> list = projects(mainDb());
    if (!succeeded(list) || list->isEmpty())
        return;
    ui->Combo2->clear();
    for (const auto &[name, id] : *list)
        ui->Combo2->addItem(name, id);
}

void Timesheet_Report::SSTab1_Click(int tab)
{
    // The module list is hidden on every tab change; only the graph tab shows it again.
    setShown({ui->CmbMdlNm, ui->LblMdlNm}, false);
    switch (tab) {
    case 0:
        selectFirst(ui->Cmb_reporttype);
        selectFirst(ui->cmb_timesheet);
        break;
    case 1: {
        selectFirst(ui->cmb_graph);
        ui->MSChart1->hide();
        prjname();
        selectFirst(ui->Combo2);
        // Runs after selectFirst, so the first graph type decides whether the module row shows.
        const bool spent = ui->cmb_graph->currentText() == QLatin1String("Effort Spent on a Project");
        setShown({ui->LblMdlNm, ui->CmbMdlNm}, spent);
        if (!spent)
            setShown({ui->LblCmpNm, ui->CmbCmpNm}, false);
        // Rows hidden while the tab was not shown would leave their gap
        // until the next layout pass.
        ui->tab1Layout->activate();
        break;
    }
    case 2:
        // Cleared before the entries are added, so coming back to the tab does not duplicate them.
        ui->cmb_metrics_type->clear();
        ui->cmb_metrics_type->addItems({QStringLiteral("Schedule Metrics"), QStringLiteral("Effort Metrics and Reports")});
        selectFirst(ui->cmb_metrics_type);
        break;
    case 3:
        // Even if the connection fails, the technique list is still filled because its entries are
        // fixed.
        openMain();
        ui->cmb_projTech->clear();
        ui->cmb_projTech->addItems({kSummaryOfAll, QStringLiteral("Function Points"), QStringLiteral("Object Points"),
                                    QStringLiteral("Use Case Points"), QStringLiteral("Task Based Estimation"),
                                    QStringLiteral("LOC"), QStringLiteral("COCOMO-I")});
        selectFirst(ui->cmb_projTech);
        // cmb_projTech_Click enables this list for every non-COCOMO choice, the summary at index 0
        // included. It is therefore disabled again after selectFirst.
        ui->cmb_ProjIndividualName->setEnabled(false);
        break;
    case 4:
    // The productivity and quality tabs share one refill.
    case 5:
        fillProductivityAndQualityLists();
        break;
    default:
        break;
    }
}

// The lists of the productivity and quality tabs, refilled on every entry to
// either tab.
void Timesheet_Report::fillProductivityAndQualityLists()
{
    if (!openMain())
        return;
    const QSqlDatabase db = mainDb();
    for (QComboBox *box : {ui->cmb_prdtype, ui->cmb_bg_type, ui->cmb_bg_tech})
        box->clear();
    ui->cmb_prdtype->addItem(QStringLiteral("Productivity By PM"));
    ui->cmb_bg_type->addItems({QStringLiteral("All Projects"), QStringLiteral("Selected Project"),
                               QStringLiteral("Defects Of PM")});
    // The type and technique lists are fixed, so they are filled and their handlers run before the
    // database lists are read.
    selectFirst(ui->cmb_bg_type);
    ui->cmb_bg_tech->addItems({QStringLiteral("No of Bugs Unearthed"), QStringLiteral("Bugs in Phase"),
                               QStringLiteral("Defect Removal Efficiency for All Projects"),
                               QStringLiteral("Defect Injection Rate"), QStringLiteral("Employee Defect Injection Rate")});
    selectFirst(ui->cmb_bg_tech);

    // A failure is shown once; the lists then stay empty.
    const DbResult<ChoiceLists> read = choiceLists(db);
    succeeded(read);
    const ChoiceLists &lists = read.value();

    ui->cmb_prdtech_name->clear();
    ui->cmb_prdtech_name->addItems(lists.techniques);
    selectFirst(ui->cmb_prdtech_name);

    // Both project lists get the same entries, with ids as item data. The manager lists below get
    // names only.
    for (QComboBox *box : {ui->cmb_prdproject, ui->cmb_bg_project}) {
        box->clear();
        addEntries(box, lists.projects);
    }
    selectFirst(ui->cmb_prdproject);
    selectFirst(ui->cmb_bg_project);

    for (QComboBox *box : {ui->cmb_prdPM, ui->cmb_bg_pm}) {
        box->clear();
        box->addItems(lists.managers);
    }
    selectFirst(ui->cmb_bg_pm);
    selectFirst(ui->cmb_prdPM);

    ui->cmb_prdEN->clear();
    addEntries(ui->cmb_prdEN, lists.employees);

    ui->cmb_phase->clear();
    ui->cmb_bg_phase->clear();
    // The quality phase list starts with "All Phases", so its index 0 does not name a phase. The
    // productivity phase list has no such entry.
    ui->cmb_bg_phase->addItem(QStringLiteral("All Phases"));
    ui->cmb_phase->addItems(lists.phases);
    ui->cmb_bg_phase->addItems(lists.phases);
    selectFirst(ui->cmb_phase);
    selectFirst(ui->cmb_bg_phase);

    ui->cmb_prdtask->clear();
    ui->cmb_prdtask->addItems(lists.tasks);
    selectFirst(ui->cmb_prdtask);

    ui->cmb_Attribute->clear();
    ui->cmb_Attribute->addItems(lists.attributes);
    selectFirst(ui->cmb_Attribute);

    rep_defect();

    // These selections run after every list is filled, so their handlers see complete lists.
    selectFirst(ui->cmb_prdEN);
    selectFirst(ui->cmb_prdtech_name);
    selectFirst(ui->cmb_prdtype);

    // Applied after all selectFirst calls, so this visibility is what the tab shows whatever those
    // handlers changed.
    setShown({ui->Lbl_Met_For, ui->cmb_prdtype}, true);
    setShown({ui->Lbl_Met_Prj, ui->Lbl_Met_PrjMgr, ui->Lbl_Met_Emp, ui->Lbl_Met_Attrb, ui->Lbl_Met_Phs,
              ui->Lbl_Met_Tsk, ui->cmb_prdproject, ui->cmb_prdPM, ui->cmb_Attribute, ui->cmb_prdEN, ui->cmb_phase,
              ui->cmb_prdtask, ui->cmb_bg_module, ui->Lbl_Qul_mdl, ui->cmb_bg_phase, ui->Lbl_Qul_Phs},
             false);
}

// --- TimeSheet Reports ---------------------------------------------------

void Timesheet_Report::showTimesheetControls(bool projectList, bool employeeList, bool firstDates, bool secondDates)
{
    // The four flags control the project list, the employee list, the first date pair
    // (DTPicker1/2) and the second pair (DTPicker4/5).
    setShown({ui->datacombo2, ui->Label12}, projectList);
    setShown({ui->datacombo1, ui->Label11}, employeeList);
    setShown({ui->DTPicker1, ui->Label14, ui->DTPicker2, ui->Label9}, firstDates);
    setShown({ui->DTPicker4, ui->Label10, ui->DTPicker5, ui->Label13}, secondDates);
}

void Timesheet_Report::Cmb_reporttype_Click()
{
    ui->cmdok->setEnabled(true);
    ui->Label1->hide();
    // The employee-wise report leaves the other controls to the scope list's handler.
    if (ui->Cmb_reporttype->currentText() == kEmployeewise) {
        ui->cmb_timesheet->show();
        ui->cmb_timesheet->setEnabled(true);
        return;
    }
    ui->cmb_timesheet->hide();
    ui->cmb_timesheet->setEnabled(false);
    const CurrentUser &user = currentUser();
    // Users outside the "Team Member" group get the projects listed under their username. Team
    // members get the list called with "E" and no username.
    if (user.empgroup != QLatin1String("Team Member"))
        userprojects_list(ui->datacombo2, user.username, QString());
    else
        userprojects_list(ui->datacombo2, QString(), QStringLiteral("E"));
    sortBox(ui->datacombo2);
    setShown({ui->Combo1, ui->Label19}, false);
    // The project report uses the project list and the second date pair, which are the controls
    // cmdok_Click reads for it.
    showTimesheetControls(true, false, false, true);
}

void Timesheet_Report::cmb_timesheet_Click()
{
    const QString scope = ui->cmb_timesheet->currentText();
    if (scope == kSelectedProject) {
        setShown({ui->Combo1, ui->Label19}, true);
        // With no projects for the user, the return leaves this list visible and the employee list
        // and dates as they were.
        userprojects_list(ui->Combo1, currentUser().username, QString());
        if (ui->Combo1->count() == 0)
            return;
        ui->datacombo1->clear();
        showTimesheetControls(false, true, true, false);
        // Order matters. Combo1_Click fills the employee list from the chosen project, then
        // datacombo1_Click sets selected_empid from its first entry.
        selectFirst(ui->Combo1);
        selectFirst(ui->datacombo1);
        return;
    }
    ui->datacombo1->clear();
    // Fills the employee list with the "A" choice, sorted by name.
    employeenames_list(ui->datacombo1, QStringLiteral("A"), QString());
    sortBox(ui->datacombo1);
    setShown({ui->Combo1, ui->Label19}, false);
    // Only the all-projects scope picks an employee here and so sets selected_empid. The SDP and
    // non-revenue scopes look the employee up when the report is generated.
    if (scope == kAllProjects) {
        showTimesheetControls(false, true, true, false);
        selectFirst(ui->datacombo1);
    } else {
        showTimesheetControls(false, true, false, true);
    }
}

void Timesheet_Report::Combo1_Click()
{
    if (ui->Cmb_reporttype->currentText() != kEmployeewise || !openMain())
        return;
    // selected_project_id becomes empty when the entry carries no id.
    const QVariant id = chosenId(ui->Combo1);
    selected_project_id = id.isValid() ? id.toString() : QString();
    // The user first, then everyone allocated to the project (the user again
    // when allocated), shown in alphabetical order.
    ui->datacombo1->clear();
    // The user's own entry carries their empid as data, like the allocated employees added next.
    ui->datacombo1->addItem(currentUser().username.trimmed(), currentUser().empid);
    const DbResult<ListEntries> allocated = allocatedEmployees(mainDb(), selected_project_id);
    succeeded(allocated);
    addEntries(ui->datacombo1, *allocated);
    // Sorting moves the user into alphabetical place. A user who is also allocated appears twice.
    sortBox(ui->datacombo1);
}

// Returns false only when the connection or the query fails. It returns true with -1 when the
// chosen id has no row in emptable.
bool Timesheet_Report::employeeId(int *empid)
{
    if (!openMain())
        return false;
    // An entry whose employee has gone since the list was filled is unknown.
    const DbResult<QVariant> stored =
        sql::scalar(mainDb(), QStringLiteral("look up the employee"),
                    QStringLiteral("SELECT empid FROM emptable WHERE empid = ?"), {chosenId(ui->datacombo1)});
    if (!succeeded(stored))
        return false;
    *empid = stored->isNull() ? -1 : stored->toInt();
    return true;
}

void Timesheet_Report::datacombo1_Click()
{
    int empid = -1;
    // selected_empid is kept from an earlier pick when the lookup fails, and becomes -1 when the
    // employee is gone.
    if (employeeId(&empid))
        selected_empid = empid;
}

void Timesheet_Report::cmdok_Click()
{
    const QDate today = QDate::currentDate();
    struct Check {
        bool failed;
        QString message;
        QWidget *focus;
    };
    // Checks apply only to visible controls and are tested in order; the first failure is shown
    // and focused. Example: From on the 5th and To on the 3rd, both before today, gives
    // kFromAfterTo with focus on DTPicker1.
    const Check checks[] = {
        {!ui->datacombo1->isHidden() && ui->datacombo1->currentText().isEmpty(), kSelectEmployee, ui->datacombo1},
        {!ui->datacombo2->isHidden() && ui->datacombo2->currentText().isEmpty(), kSelectProject, ui->datacombo2},
        {!ui->DTPicker1->isHidden() && ui->DTPicker1->date() > today, kFromAfterToday, ui->DTPicker1},
        {!ui->DTPicker1->isHidden() && ui->DTPicker1->date() > ui->DTPicker2->date(), kFromAfterTo, ui->DTPicker1},
        {!ui->DTPicker2->isHidden() && ui->DTPicker2->date() > today, kToAfterToday, ui->DTPicker2},
        {!ui->DTPicker4->isHidden() && ui->DTPicker4->date() > today, kFromAfterToday, ui->DTPicker4},
        {!ui->DTPicker4->isHidden() && ui->DTPicker4->date() > ui->DTPicker5->date(), kFromAfterTo, ui->DTPicker4},
        {!ui->DTPicker5->isHidden() && ui->DTPicker5->date() > today, kToAfterToday, ui->DTPicker5},
    };
    for (const Check &c : checks) {
        if (c.failed) {
            Messages::info(c.message);
            c.focus->setFocus();
            return;
        }
    }
    QString company;
    if (!companyForReport(&company))
        return;
    const QString employee = ui->datacombo1->currentText();
    const QString from1 = shortDateText(ui->DTPicker1->date()), to1 = shortDateText(ui->DTPicker2->date());
    const QString from4 = shortDateText(ui->DTPicker4->date()), to4 = shortDateText(ui->DTPicker5->date());
    // Every timesheet report uses data environment 2.
    DataEnvironment &env = dataEnvironment(2);
    auto unknownEmployee = [&] {
        Messages::info(kUnknownEmployee.arg(employee.trimmed()));
        ui->datacombo1->setFocus();
    };

    // The project report reads the project list and DTPicker4/5, whatever the scope list shows.
    if (ui->Cmb_reporttype->currentText() == kForAProject) {
        DataEnvironment::Command &c = env.command(QStringLiteral("Command14_Grouping"));
        c.close();
        c.setParameter(QStringLiteral("Param1"), chosenId(ui->datacombo2));
        c.setParameter(QStringLiteral("Param2"), ui->DTPicker4->date());
        c.setParameter(QStringLiteral("Param3"), ui->DTPicker5->date());
        showLayout(2, QStringLiteral("DR30"),
                   {{QStringLiteral("Section4"), QStringLiteral("Label10"),
                     QStringLiteral("TimeSheet of ") + ui->datacombo2->currentText() + QStringLiteral(" from ") + from4
                         + QStringLiteral(" to ") + to4},
                    {QStringLiteral("Section4"), QStringLiteral("Label8"), company}});
        return;
    }

    const QString scope = ui->cmb_timesheet->currentText();
    // Uses the ids stored by the list handlers rather than the current text, so they reflect the
    // last pick made in each list.
    if (scope == kSelectedProject) {
        if (ui->Combo1->currentText().trimmed().isEmpty())
            return;
        // Returns silently on an empty project. An employee found missing, or one whose handler
        // has not run (-1), gets kUnknownEmployee.
        if (selected_empid < 0)
            return unknownEmployee();
        DataEnvironment::Command &c = env.command(QStringLiteral("Command9_Grouping"));
        c.close();
        c.setParameter(QStringLiteral("Param1"), selected_project_id);
        c.setParameter(QStringLiteral("Param2"), selected_empid);
        c.setParameter(QStringLiteral("Param3"), ui->DTPicker1->date());
        c.setParameter(QStringLiteral("Param4"), ui->DTPicker2->date());
        showLayout(2, QStringLiteral("DR7"),
                   {{QStringLiteral("Section4"), QStringLiteral("Label4"),
                     QStringLiteral("Timesheet of ") + employee + QStringLiteral(" from ") + from1 + QStringLiteral(" to ") + to1},
                    {QStringLiteral("Section4"), QStringLiteral("Label17"), ui->Combo1->currentText()},
                    {QStringLiteral("Section4"), QStringLiteral("Label3"), company}});
    } else if (scope == kAllProjects) {
        if (selected_empid < 0)
            return unknownEmployee();
        DataEnvironment::Command &c = env.command(QStringLiteral("Command4_Grouping"));
        c.close();
        c.setParameter(QStringLiteral("Param1"), selected_empid);
        c.setParameter(QStringLiteral("Param2"), ui->DTPicker1->date());
        c.setParameter(QStringLiteral("Param3"), ui->DTPicker2->date());
        showLayout(2, QStringLiteral("DR1"),
                   {{QStringLiteral("Section4"), QStringLiteral("Label10"),
                     QStringLiteral("Timesheet of ") + employee + QStringLiteral(" from ") + from1 + QStringLiteral(" to ")
                         + to1 + QStringLiteral(" For All Projects")},
                    {QStringLiteral("Section5"), QStringLiteral("Label13"),
                     QStringLiteral("Total worked time (hrs.) from ") + from1 + QStringLiteral(" to ") + to1},
                    {QStringLiteral("Section4"), QStringLiteral("Label8"), company}});
    } else if (scope == kAllSdp || scope == kNonRevenue) {
        // These scopes never selected an employee when filled, so the chosen entry is checked
        // here. A failed lookup ends the click without a report.
        int empid = -1;
        if (!employeeId(&empid))
            return;
        if (empid < 0)
            return unknownEmployee();
        // Both reports take the employee and DTPicker4/5. The SDP one also binds the literal
        // "SDP", and they use different commands and layouts.
        if (scope == kAllSdp) {
            DataEnvironment::Command &c = env.command(QStringLiteral("Command5_Grouping"));
            c.close();
            c.setParameter(QStringLiteral("Param1"), empid);
            c.setParameter(QStringLiteral("Param2"), QStringLiteral("SDP"));
            c.setParameter(QStringLiteral("Param3"), ui->DTPicker4->date());
            c.setParameter(QStringLiteral("Param4"), ui->DTPicker5->date());
            showLayout(2, QStringLiteral("DR4"),
                       {{QStringLiteral("Section4"), QStringLiteral("Label10"),
                         QStringLiteral("TimeSheet ") + scope + QStringLiteral(" Projects  from  ") + from4
                             + QStringLiteral(" to ") + to4 + QStringLiteral(" of ") + employee},
                        {QStringLiteral("Section4"), QStringLiteral("Label8"), company}});
        } else {
            DataEnvironment::Command &c = env.command(QStringLiteral("Command12_Grouping"));
            c.close();
            c.setParameter(QStringLiteral("Param1"), empid);
            c.setParameter(QStringLiteral("Param2"), ui->DTPicker4->date());
            c.setParameter(QStringLiteral("Param3"), ui->DTPicker5->date());
            showLayout(2, QStringLiteral("DataReport17"),
                       {{QStringLiteral("Section4"), QStringLiteral("Label2"),
                         QStringLiteral("TimeSheet ") + scope + QStringLiteral(" from ") + from4 + QStringLiteral(" to ")
                             + to4 + QStringLiteral(" of ") + employee},
                        {QStringLiteral("Section4"), QStringLiteral("Label1"), company}});
        }
    }
}

// --- Estimate Reports ----------------------------------------------------

void Timesheet_Report::cmb_projTech_Click()
{
    // Index 0 (the summary of all projects) or no selection clears the project lists and disables
    // the project choice.
    if (ui->cmb_projTech->currentIndex() <= 0) {
        ui->cmb_projName->clear();
        ui->cmb_projName->setEnabled(false);
        ui->cmb_ProjIndividualName->clear();
    } else {
        ui->cmb_projName->setEnabled(true);
        ui->cmb_ProjIndividualName->setEnabled(true);
        ui->cmb_projName->clear();
        ui->cmb_ProjIndividualName->clear();
        // Projects are looked up by the technique's text, with ids as item data.
        const DbResult<ListEntries> projects = projectsOfTechnique(mainDb(), ui->cmb_projTech->currentText());
        succeeded(projects);
        addEntries(ui->cmb_projName, *projects);
        // Emits activated, so cmb_projName_Click fills the summary/detailed choice for the first
        // project.
        selectFirst(ui->cmb_projName);
    }
    // COCOMO-I offers only the summary. On a non-editable list, setCurrentText selects the
    // matching entry when it exists.
    const bool cocomo = ui->cmb_projTech->currentText() == QLatin1String("COCOMO-I");
    ui->cmb_ProjIndividualName->setEnabled(!cocomo);
    if (cocomo)
        ui->cmb_ProjIndividualName->setCurrentText(kSummaryReport);
}

void Timesheet_Report::cmb_projName_Click()
{
    // Refilled on each project pick; index 0 is the summary report.
    ui->cmb_ProjIndividualName->clear();
    ui->cmb_ProjIndividualName->addItems({kSummaryReport, kDetailedReport});
    ui->cmb_ProjIndividualName->setCurrentIndex(0);
}

void Timesheet_Report::cmdGen_Click()
{
    const QString technique = ui->cmb_projTech->currentText().trimmed();
    // The summary of all projects needs neither a technique nor a project, so it skips these
    // checks.
    if (ui->cmb_projTech->currentIndex() != 0) {
        if (technique.isEmpty()) {
            Messages::info(kSelectTechnique);
            ui->cmb_projTech->setFocus();
            return;
        }
        if (ui->cmb_projName->currentText().isEmpty()) {
            Messages::info(kSelectProject);
            ui->cmb_projName->setFocus();
            return;
        }
    }
    QString company;
    if (!companyForReport(&company))
        return;
    // Every estimate report uses data environment 1.
    DataEnvironment &env = dataEnvironment(1);
    if (ui->cmb_projTech->currentIndex() == 0) {
        // The summary runs the estimate consolidation first; if that fails, no report is shown.
        if (!estimationdata())
            return;
        env.command(QStringLiteral("Command30")).close();
        showLayout(1, QStringLiteral("DataReport16"), {{QStringLiteral("section4"), QStringLiteral("label5"), company}});
        return;
    }
    const QString projectName = ui->cmb_projName->currentText();
    const QVariant chosen = chosenId(ui->cmb_projName);
    // Trimmed id text, empty when the chosen entry has no id.
    const QString projectId = chosen.isValid() ? chosen.toString().trimmed() : QString();
    const bool detailed = ui->cmb_ProjIndividualName->currentText() == kDetailedReport;

    struct Choice {
        const char *technique;
        const char *summaryCommand, *detailedCommand;
        const char *summaryLayout, *detailedLayout;
        const char *techniqueParam, *projectParam;
    };
    // Rows are matched by exact technique text. The report kind picks the command and layout, and
    // each technique binds its own parameter names. Example: "Object Points" detailed uses
    // Command15_Grouping with Param3 = technique, Param4 = project id and layout DataReport7.
    static const Choice choices[] = {
        {"Function Points", "Command1_Grouping", "Command10_Grouping", "DataReport2", "DataReport5", "Param1", "Param2"},
        {"Object Points", "Command3_Grouping", "Command15_Grouping", "DataReport1", "DataReport7", "Param3", "Param4"},
        {"Use Case Points", "Command5_Grouping", "Command9_Grouping", "DataReport3", "DataReport6", "Param5", "Param6"},
        {"Task Based Estimation", "Command7_Grouping", "Command18_Grouping", "DataReport4", "DataReport8", "Param7",
         "Param8"},
    };
    for (const Choice &choice : choices) {
        if (technique != QLatin1String(choice.technique))
            continue;
        DataEnvironment::Command &c =
            env.command(QString::fromLatin1(detailed ? choice.detailedCommand : choice.summaryCommand));
        c.close();
        c.setParameter(QString::fromLatin1(choice.techniqueParam), technique);
        c.setParameter(QString::fromLatin1(choice.projectParam), projectId);
        showLayout(1, QString::fromLatin1(detailed ? choice.detailedLayout : choice.summaryLayout), {});
        return;
    }
    // LOC uses one command for both kinds: the detailed one shows DataReport32 and the summary
    // DataReport33, each captioned with the company and project name.
    if (technique == QLatin1String("LOC")) {
        DataEnvironment::Command &c = env.command(QStringLiteral("Command29_Grouping"));
        c.close();
        c.setParameter(QStringLiteral("Project_id"), projectId);
        showLayout(1, detailed ? QStringLiteral("DataReport32") : QStringLiteral("DataReport33"),
                   {{QStringLiteral("Section4"), QStringLiteral("Label8"), company},
                    {QStringLiteral("Section4"), QStringLiteral("Label12"), projectName}});
    } else if (technique == QLatin1String("COCOMO-I") && !detailed) {
        DataEnvironment::Command &c = env.command(QStringLiteral("Command28"));
        c.close();
        c.setParameter(QStringLiteral("Project_id"), projectId);
        showLayout(1, QStringLiteral("DataReport31"),
                   {{QStringLiteral("section4"), QStringLiteral("label8"), company},
                    {QStringLiteral("section4"), QStringLiteral("label12"), projectName}});
    }
}

} // namespace orvane
