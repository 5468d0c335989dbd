#pragma once

#include "app/shared/databasewindow.h"
#include "reportview/reportviewer.h"

#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <array>
#include <memory>

class QComboBox;

namespace Ui {
class Timesheet_Report;
}

namespace orvane {

class DataEnvironment;
namespace report {
struct LabelCaption;
}

// "Reports and Graphs": time-sheet, graph, schedule and effort, estimate,
// productivity and quality reports on six tabs; the reports are layouts bound
// to the report commands of DataEnvironment1 to DataEnvironment5.
//
// Other windows call its public members on the single instance without
// loading or showing it; those members use only the window's own two
// connections, which stay with the object.
class Timesheet_Report : public DatabaseWindow {
    Q_OBJECT
public:
    explicit Timesheet_Report(QWidget *parent = nullptr);
    ~Timesheet_Report() override;

    // The single instance (registered on first use), not loaded.
    static Timesheet_Report *single();

    // The estimate consolidation (runEstimateConsolidation); needs no
    // instance of the window. False after a reported failure or a cancel.
    static bool estimationdata();

    // The estimate of one module of a project (see moduleEstimate), left in
    // module_estimate for the effort reports. A task-based module without
    // task rows shows "No Details Available". The project is the one with
    // projectId; without an id, the first project of the name.
    void ModEst(const QString &projectName, const QString &module, const QVariant &projectId = QVariant());
    // The estimates of several modules of a project, in order, for the
    // all-modules report; "No Details Available" is shown at most once.
    // module_estimate holds the last one.
    QList<double> ModEst(const QString &projectName, const QStringList &modules,
                         const QVariant &projectId = QVariant());
    double module_estimate = 0.0;

    // Values kept between events: the employee and project chosen on the
    // time-sheet tab (0 and empty until chosen; -1 for a name that matches no
    // employee), the project chosen on the quality tab.
    int selected_empid = 0;
    QString selected_project_id;
    QString quality_project_id;

    // Fills Combo2 (Graphs) with every project name (each item keeping its
    // project's id); with no project it keeps its items.
    void prjname();

    // Quality Metrics: rebuild the defect, coding and employee defect tables
    // (qualitytab.h); a failure is reported, false then.
    bool rep_defect();
    bool rep_coding();
    bool bugs_emp();
    // quality_project_id = the id of the project chosen on the quality tab.
    void prj_name();

    // Schedule and Effort Metrics: hides the module and component lists.
    void TruFals();
    // The project's estimate rounded to one decimal and followed by a blank;
    // "0" when there is no such project. The project is the one with
    // projectId; without an id, the first project of the name.
    QString project_estimate_text(const QString &projectName, const QVariant &projectId = QVariant());
    // The effort variance of the project chosen on the tab.
    void show_project_effort_variance();
    // The ids the tab keeps: the project chosen at the last OK, and the
    // project whose modules are listed.
    QString metricsProjectId() const { return m_metricsProjectId; }
    QString moduleProjectId() const { return m_moduleProjectId; }

    // Fills the productivity scope list with "All Projects" and "Selected
    // Project".
    void prj_type();

    // The report command set DataEnvironment1 ... DataEnvironment5 (n from 1).
    DataEnvironment &dataEnvironment(int n);
    // The preview window of the last report this window showed, while open.
    ReportViewer *lastReport() const { return m_lastReport; }

    // Makes the first item current and runs the list's choice handler, as a
    // user's pick would (nothing when the list is empty).
    static void selectFirst(QComboBox *box);

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // False when the main connection cannot be opened.
    bool openMain();
    // The company name for a report heading; false (after a message) when the
    // company details have no row or cannot be read.
    bool companyForReport(QString *company);
    void showLayout(int set, const QString &layout, const QList<report::LabelCaption> &labels);

    void SSTab1_Click(int tab);
    void fillProductivityAndQualityLists();

    // TimeSheet Reports
    void Cmb_reporttype_Click();
    void cmb_timesheet_Click();
    void Combo1_Click();
    void datacombo1_Click();
    void cmdok_Click();
    void showTimesheetControls(bool projectList, bool employeeList, bool firstDates, bool secondDates);
    // The id of the employee chosen in datacombo1; -1 for a typed name that
    // no entry has, or an employee gone since the list was filled.
    bool employeeId(int *empid);

    // Graphs (graphstab.cpp)
    void cmb_graph_Click();
    void Combo2_Click();
    void CmbMdlNm_Click();
    void cmdgenerate_Click();
    QString graphProjectId() const;

    // Quality Metrics (qualitytab.cpp)
    void cmb_bg_tech_Click();
    void cmb_bg_type_Click();
    void cmb_bg_project_Click();
    void cmd_bgrep_generate_Click();

    // Schedule and Effort Metrics (schedeffortstab.cpp)
    void setupMetricsTab();
    void cmb_metrics_type_Click();
    void cmb_metricstype_Click();
    void cmb_for_Click();
    void cmb_met_projects_Click();
    void cmbemp_Click();
    void CmbMdlWs_Click();
    void CmbCmpWs_Click();
    void cmd_ok_Click();
    // OK's branch of the subtype "Effort Reports" (effortreports.cpp).
    void effortReports(const QString &company);

    // Estimate Reports
    void cmb_projTech_Click();
    void cmb_projName_Click();
    void cmdGen_Click();

    // Productivity Metrics (timesheet_report_productivity.cpp)
    void connectProductivityTab();
    void cmb_prdtech_name_Click();
    void cmb_prdtype_Click();
    void Cmd_prdgen_Click();

    std::unique_ptr<Ui::Timesheet_Report> ui;
    std::array<std::unique_ptr<DataEnvironment>, 5> m_environments;
    QPointer<ReportViewer> m_lastReport;
    QString m_metricsCompany;
    QString m_metricsProjectId;
    QString m_moduleProjectId;
};

inline const QString kTimesheetReportWindow = QStringLiteral("Timesheet_Report");

// Messages of the time-sheet and estimate tabs.
namespace timesheetreport {
inline const QString kSelectEmployee = QStringLiteral("Select Employee Name from the list");
inline const QString kSelectProject = QStringLiteral("Select Project Name from the list");
inline const QString kFromAfterToday = QStringLiteral("Date From should not be greater than System date");
inline const QString kFromAfterTo = QStringLiteral("Date From should not be greater than Date To");
inline const QString kToAfterToday = QStringLiteral("Date To should not be greater than System date");
inline const QString kSelectTechnique = QStringLiteral("Select Project Technique ");
inline const QString kNoCompany =
    QStringLiteral("The company details are missing: enter the company name in Tools > Company Details first.");
inline const QString kUnknownEmployee = QStringLiteral("\"%1\" is not in the employee list.");
} // namespace timesheetreport

} // namespace orvane
