#pragma once

#include "app/shared/databasewindow.h"
#include "reportview/reportservice.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

namespace Ui {
class ReportWindow;
}

namespace orvane {

class ReportViewer;

// Which of the four selector frames a report choice enables.
struct SelectorFrames {
    bool project = false;
    bool dates = false;
    bool employee = false;
    bool phase = false;
    bool operator==(const SelectorFrames &) const = default;
};

// One entry of "Select Type of Report" and the frames it enables.
struct ReportChoice {
    QString text;
    SelectorFrames frames;
};

// What the report windows of the Reports menu share: the selection panel
// (report type, project, employee, dates, attribute or phase), the selector
// lists, the company name, the report call into the viewer that covers the
// window, Exit and unloading. A window supplies its choices and what
// Generate does for each.
//
// The window is selecting (panel shown) or viewing (viewer and Exit shown).
// Lists chosen from code run the same handling as the user's choice.
class ReportWindow : public DatabaseWindow {
    Q_OBJECT
public:
    ~ReportWindow() override;

    ReportViewer *viewer() const;
    bool isViewing() const;
    // The chosen project's id: set by the project handling or a lookup;
    // empty until then.
    QString chosenProjectId() const { return m_projectId; }
    const QList<ReportChoice> &choices() const { return m_setup.choices; }

    // Chooses entry `index` of one of the window's lists as the user does and
    // runs its handling.
    void choose(QComboBox *list, int index);

    // How a window sets the shared frame up.
    struct Setup {
        QString caption;
        // The heading above the panel; empty: none.
        QString heading = QStringLiteral("Reports Generation");
        QString datesCaption = QStringLiteral("Dates");
        QString phaseCaption = QStringLiteral("Development Phase");
        // Employee and attribute frames on the first row, project and dates
        // below them (the employee reports); otherwise project and employee first.
        bool employeeFirst = false;
        // The employee frame is shown only while a choice enables it.
        bool hideDisabledEmployee = false;
        // Exit keeps the report type that was generated; otherwise the
        // first choice is selected again.
        bool exitKeepsChoice = false;
        // Whether load opens the report database as well.
        bool usesReportDatabase = false;
        QList<ReportChoice> choices;
    };

protected:
    ReportWindow(const Setup &setup, QWidget *parent = nullptr);

    // The controls.
    QComboBox *typeList() const;
    QComboBox *projectList() const;
    QComboBox *employeeList() const;
    QComboBox *phaseList() const;
    QDateEdit *fromDate() const;
    QDateEdit *toDate() const;
    QPushButton *generateButton() const;
    QGroupBox *projectFrame() const;
    QGroupBox *employeeFrame() const;
    QGroupBox *datesFrame() const;
    QGroupBox *phaseFrame() const;

    // The chosen report type's text.
    QString chosenType() const;
    // The choice of that text; nullptr when the window has none.
    const ReportChoice *choice(const QString &text) const;

    // Load: opens the connections, then the window's own steps (loadWindow).
    void load() override;
    // Releases the report and closes the window's connections.
    void unload() override;
    virtual void loadWindow() = 0;

    // Handling of the lists. Type: sets the frames of a known choice and
    // enables Generate, then calls typeChosen; an unknown text changes nothing.
    virtual void typeChosen(const QString &text) { Q_UNUSED(text) }
    virtual void projectChosen() {}
    virtual void employeeChosen() {}
    virtual void generate() = 0;
    void setFrames(const SelectorFrames &frames);

    // Selector lists: each empties its list (fillProjects may keep what is
    // there), adds the rows in the order the database returns them and
    // selects the first entry, which runs that list's handling. A read that
    // fails is reported once and leaves the list empty; false then.
    bool fillProjects(bool clearFirst = true);
    // Every employee name; with "All" first when asked.
    bool fillEmployees(bool withAll = false);
    // The employees of every allocation row of the project (de-allocated
    // ones too), in allocation order; ids without an employee are left out.
    bool fillAllocatedEmployees(const QString &projectId);
    // The distinct attributes of the work elements, without nulls and, when
    // asked, without blank ones.
    bool fillAttributes(bool leaveOutBlank);
    // The distinct phases of the time entries.
    bool fillPhases();

    // Looks the project up by name (the first row wins) and makes its id the
    // chosen one; a name that matches nothing keeps the earlier id.
    bool lookUpProjectId();
    // The id of the employee chosen in the list; none for a name typed
    // that no entry has, or the entry of all employees.
    QVariant chosenEmployee() const;
    // The company name that heads the reports.
    QString reportCompanyName();

    // The report call: hides the panel, shows the viewer and Exit, and shows
    // the report built from the request in it. A report that cannot be built
    // says so in the viewer and in one message. Returns whether it was shown.
    bool showReport(const ReportRequest &request);
    // Releases the report in the viewer.
    void releaseReport();
    // Exit: back to the panel (see Setup::exitKeepsChoice).
    virtual void exitReport();

    QString m_projectId;

    // Brings the consolidated estimates up to date for the reports that read
    // them. While that has failed, Generate runs it again first and shows no
    // report from estimates that may be out of date.
    void consolidateEstimates();

private:
    void runHandling(QComboBox *list);
    void showPanel(bool panel);

    Setup m_setup;
    bool m_estimatesStale = false;
    std::unique_ptr<Ui::ReportWindow> ui;
};

// "All" heads the employee list of the employee reports.
inline const QString kAllEmployees = QStringLiteral("All");

} // namespace orvane
