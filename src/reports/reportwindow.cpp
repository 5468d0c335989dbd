/*
 * Implements the shared report window: the constructor sets up the generated form, fills the type
 * list from the setup and wires the three lists, Generate and Exit. A choice made by the user or
 * by code goes through runHandling to the subclass's typeChosen, projectChosen or employeeChosen.
 * The fill methods reload a list with its signals blocked and then call the handling themselves.
 * Generate checks the estimate flag, then calls the subclass's generate, which ends in showReport
 * turning the window from panel to viewer; Exit turns it back and releases the report. load and
 * unload bracket all of this with the connections.
 */
#include "reports/reportwindow.h"
#include "ui_reportwindow.h"

#include "core/conventions.h"
#include "app/shared/idlists.h"
#include "data/companyname.h"
#include "data/projectlookup.h"
#include "estimation/services/runconsolidation.h"
#include "reports/selectorlists.h"
#include "reportview/reportviewer.h"

#include <QApplication>
#include <QGridLayout>

namespace orvane {

ReportWindow::ReportWindow(const Setup &setup, QWidget *parent)
    : DatabaseWindow(parent), m_setup(setup), ui(std::make_unique<Ui::ReportWindow>())
{
    ui->setupUi(this);
    setWindowTitle(m_setup.caption);
    ui->lblHeading->setText(m_setup.heading);
    ui->lblHeading->setVisible(!m_setup.heading.isEmpty());
    ui->frm_dates->setTitle(m_setup.datesCaption);
    ui->frm_phase->setTitle(m_setup.phaseCaption);
    // Rows 2 and 3 of the panel grid are rearranged so employee and attribute come first; all four
    // frames are removed before any is re-added, so no two share a cell.
    if (m_setup.employeeFirst) {
        auto *grid = static_cast<QGridLayout *>(ui->Frame5->layout());
        for (QWidget *w : {ui->frm_prj, ui->frm_emp, ui->frm_dates, ui->frm_phase})
            grid->removeWidget(w);
        grid->addWidget(ui->frm_emp, 2, 0);
        grid->addWidget(ui->frm_phase, 2, 1);
        grid->addWidget(ui->frm_prj, 3, 0);
        grid->addWidget(ui->frm_dates, 3, 1);
        // Tab follows the frames as they now read.
        const QList<QWidget *> order{ui->TypeofReport, ui->cmb_emp,  ui->cmb_phase,    ui->cmb_project,
                                     ui->dt_from,      ui->dt_to,    ui->Cmd_generate};
        // Chains each control to the next, from the type list to Generate.
        for (qsizetype i = 1; i < order.size(); ++i)
            setTabOrder(order[i - 1], order[i]);
    }
    for (const ReportChoice &c : m_setup.choices)
        ui->TypeofReport->addItem(c.text);
    // No type is selected after construction, so no frames are set until a type is chosen by code
    // or by the user.
    ui->TypeofReport->setCurrentIndex(-1);
    ui->dt_from->setDisplayFormat(shortDateFormat());
    ui->dt_to->setDisplayFormat(shortDateFormat());

    // activated is emitted only for the user's choice; choose runs the same handling for choices
    // made in code.
    for (QComboBox *list : {ui->TypeofReport, ui->cmb_project, ui->cmb_emp})
        connect(list, &QComboBox::activated, this, [this, list] { runHandling(list); });
    connect(ui->Cmd_generate, &QPushButton::clicked, this, [this] {
        // When the last consolidation failed, Generate retries it first; if it fails again,
        // nothing is generated.
        if (m_estimatesStale) {
            consolidateEstimates();
            if (m_estimatesStale)
                return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        generate();
        QApplication::restoreOverrideCursor();
    });
    connect(ui->cmdrepexit, &QPushButton::clicked, this, &ReportWindow::exitReport);
}

ReportWindow::~ReportWindow() = default;

ReportViewer *ReportWindow::viewer() const { return ui->RptView; }
bool ReportWindow::isViewing() const { return !ui->viewerPage->isHidden(); }
QComboBox *ReportWindow::typeList() const { return ui->TypeofReport; }
QComboBox *ReportWindow::projectList() const { return ui->cmb_project; }
QComboBox *ReportWindow::employeeList() const { return ui->cmb_emp; }
QComboBox *ReportWindow::phaseList() const { return ui->cmb_phase; }
QDateEdit *ReportWindow::fromDate() const { return ui->dt_from; }
QDateEdit *ReportWindow::toDate() const { return ui->dt_to; }
QPushButton *ReportWindow::generateButton() const { return ui->Cmd_generate; }
QGroupBox *ReportWindow::projectFrame() const { return ui->frm_prj; }
QGroupBox *ReportWindow::employeeFrame() const { return ui->frm_emp; }
QGroupBox *ReportWindow::datesFrame() const { return ui->frm_dates; }
QGroupBox *ReportWindow::phaseFrame() const { return ui->frm_phase; }

QString ReportWindow::chosenType() const { return ui->TypeofReport->currentText(); }

const ReportChoice *ReportWindow::choice(const QString &text) const
{
    // The returned pointer points into m_setup.choices; the first entry with equal text wins.
    for (const ReportChoice &c : m_setup.choices)
        if (c.text == text)
            return &c;
    return nullptr;
}

// A failed run marks the estimates stale; a later successful run clears the flag.
void ReportWindow::consolidateEstimates() { m_estimatesStale = !runEstimateConsolidation(this); }

void ReportWindow::load()
{
    openConnections(m_setup.usesReportDatabase);
    loadWindow();
}

void ReportWindow::unload()
{
    releaseReport();
    closeConnections();
}

void ReportWindow::choose(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
    runHandling(list);
}

void ReportWindow::runHandling(QComboBox *list)
{
    // An unknown type text returns before typeChosen, leaving the frames and Generate as they
    // were.
    if (list == ui->TypeofReport) {
        const QString text = chosenType();
        if (const ReportChoice *c = choice(text))
            setFrames(c->frames);
        else
            return;
        typeChosen(text);
    } else if (list == ui->cmb_project) {
        projectChosen();
    } else if (list == ui->cmb_emp) {
        employeeChosen();
    }
}

void ReportWindow::setFrames(const SelectorFrames &frames)
{
    ui->frm_prj->setEnabled(frames.project);
    ui->frm_dates->setEnabled(frames.dates);
    ui->frm_emp->setEnabled(frames.employee);
    ui->frm_phase->setEnabled(frames.phase);
    if (m_setup.hideDisabledEmployee)
        ui->frm_emp->setVisible(frames.employee);
    // Generate becomes usable only once a known choice has been taken.
    ui->Cmd_generate->setEnabled(true);
}

namespace {
// Refills a list without running its handling for the intermediate states.
void refill(QComboBox *list, const ListEntries &items, bool clearFirst)
{
    // The blocker keeps the list's own signals quiet while it is cleared and filled; callers run
    // the handling once afterwards.
    const QSignalBlocker block(list);
    if (clearFirst)
        list->clear();
    addEntries(list, items);
    // An empty list ends with no selection (-1).
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void refill(QComboBox *list, const QStringList &items, bool clearFirst)
{
    ListEntries entries;
    // Plain names carry a null id.
    for (const QString &item : items)
        entries.append({QVariant(), item});
    refill(list, entries, clearFirst);
}
} // namespace

bool ReportWindow::fillProjects(bool clearFirst)
{
    const auto names = projectNames(mainDb());
    if (!succeeded(names)) {
        // A failed read empties the list even when clearFirst is false, and no handling runs.
        refill(ui->cmb_project, ListEntries(), true);
        return false;
    }
    refill(ui->cmb_project, names.value(), clearFirst);
    if (ui->cmb_project->count() > 0)
        projectChosen();
    return true;
}

bool ReportWindow::fillEmployees(bool withAll)
{
    const auto names = selector::employees(mainDb());
    ListEntries items;
    // With withAll, "All" heads the list even when the read fails: the list then holds that one
    // entry, employeeChosen still runs, and false is returned.
    if (withAll)
        items.append({QVariant(), kAllEmployees});
    const bool ok = succeeded(names);
    if (ok)
        items += names.value();
    refill(ui->cmb_emp, items, true);
    if (ui->cmb_emp->count() > 0)
        employeeChosen();
    return ok;
}

bool ReportWindow::fillAllocatedEmployees(const QString &projectId)
{
    const auto names = selector::allocatedEmployees(mainDb(), projectId);
    const bool ok = succeeded(names);
    refill(ui->cmb_emp, ok ? names.value() : ListEntries(), true);
    if (ui->cmb_emp->count() > 0)
        employeeChosen();
    return ok;
}

bool ReportWindow::fillAttributes(bool leaveOutBlank)
{
    const auto names = selector::workElementAttributes(mainDb(), leaveOutBlank);
    const bool ok = succeeded(names);
    // The phase list has no handling in runHandling, so nothing runs after this fill or after
    // fillPhases.
    refill(ui->cmb_phase, ok ? names.value() : QStringList(), true);
    return ok;
}

bool ReportWindow::fillPhases()
{
    const auto names = selector::timesheetPhases(mainDb());
    const bool ok = succeeded(names);
    refill(ui->cmb_phase, ok ? names.value() : QStringList(), true);
    return ok;
}

bool ReportWindow::lookUpProjectId()
{
    const auto id = projectIdOf(mainDb(), chosenId(ui->cmb_project));
    if (!succeeded(id))
        return false;
    // An unmatched name yields an empty optional, which, like a failed read, leaves m_projectId
    // untouched.
    if (!id.value())
        return false;
    m_projectId = *id.value();
    return true;
}

QVariant ReportWindow::chosenEmployee() const { return chosenId(ui->cmb_emp); }

QString ReportWindow::reportCompanyName() { return companyName(mainDb()); }

// true shows the selection picture and hides the viewer and Exit; false does the opposite.
void ReportWindow::showPanel(bool panel)
{
    ui->Picture5->setVisible(panel);
    ui->viewerPage->setVisible(!panel);
    ui->RptView->setVisible(!panel);
    ui->cmdrepexit->setVisible(!panel);
}

bool ReportWindow::showReport(const ReportRequest &request)
{
    showPanel(false);
    return ReportService::show(ui->RptView, request);
}

void ReportWindow::releaseReport() { ui->RptView->clear(); }

void ReportWindow::exitReport()
{
    showPanel(true);
    releaseReport();
    ui->TypeofReport->setFocus();
    // Selecting the first type again runs its handling, so its frames are set again.
    if (!m_setup.exitKeepsChoice && ui->TypeofReport->count() > 0)
        choose(ui->TypeofReport, 0);
}

} // namespace orvane
