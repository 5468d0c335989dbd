#pragma once

#include "app/shared/databasewindow.h"
#include "metrics/metriccells.h"
#include "metrics/printtable.h"
#include "reportview/frm_sql_reports.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>

class QComboBox;
class QSqlQuery;

namespace orvane {

// A project of the picker: each entry keeps its project's id, so that two
// projects of the same name can both be chosen.
struct PickerProject {
    QString id;
    QString name;
};
struct AllocatedProjects {
    QList<PickerProject> projects;
    int wrongIds = 0; // allocations whose project no longer exists
};
// The projects an employee is allocated to and not de-allocated from, in the
// order first allocated; one entry per project.
DbResult<AllocatedProjects> allocatedProjects(const QSqlDatabase &db, qint64 empid);

inline const QString kUserIdNotFound = QStringLiteral("User Id not found - contact Administrator");
inline const QString kWrongProjectIds =
    QStringLiteral("Allocation table contains wrong Project ids. Please contact Administrator");
inline const QString kIntegrityAffected = QStringLiteral("Allocation Data integrity affected. contact Administrator");

// What the six metric windows share: their own main and report connections,
// kept open between fills (the print closes the report connection; the next
// fill that needs it opens it again), the current user's employee id, and the
// print-out through the metric print viewer.
class MetricWindow : public DatabaseWindow, public MetricPrintSource {
    Q_OBJECT
public:
    ~MetricWindow() override;

    // The layout of the window's print-out; empty until its first print.
    QString repname;

    QString printLayout() const override { return repname; }
    std::optional<QString> printedProjectName() const override { return std::nullopt; }

    // Whether the window's report connection is open (a print closes it).
    bool reportConnectionOpen() const;

protected:
    explicit MetricWindow(QWidget *parent = nullptr);

    // The window's connections, opened where closed.
    QSqlDatabase openedMainDb();
    QSqlDatabase openedReportDb();

    // The current user's employee id as text: the first row of emptable
    // whose user id matches without regard to case. Without one,
    // "User Id not found - contact Administrator" and an empty id.
    QString lookupEmployeeId();

    // The print-out: fills the print table with the lines, closes the report
    // connection, names the layout in repname and shows the print viewer
    // with it. A failing fill is reported and nothing is shown.
    void printReport(const QString &layout, const QList<PrintLine> &lines);

    // The subsystem's messages: one OK button, caption "Orvane".
    static void inform(const QString &text);
};

// The four windows of one project: a project picker `cmb_prjname` of the
// current user's allocated projects; choosing one looks it up and fills the
// window for it.
class ProjectMetricWindow : public MetricWindow {
    Q_OBJECT
public:
    ~ProjectMetricWindow() override;

    // The chosen project as the last lookup found it; empty before the first
    // and after a lookup that found nothing.
    QString prjid;
    QString projectType;
    QString estTech;

    // The project the print-out names: the picker's text.
    std::optional<QString> printedProjectName() const override;

    // Chooses the picker's entry (as the user does) and runs its handling.
    void chooseProject(int index);

protected:
    explicit ProjectMetricWindow(QWidget *parent = nullptr);

    // Called once by the window with its combo, after setupUi.
    void setProjectPicker(QComboBox *combo);
    QComboBox *projectPicker() const { return m_picker; }

    // Refills the picker with the employee's projects, one message per
    // allocation of a project that no longer exists, then selects the first
    // entry, which computes it.
    void allocated_projects_list(qint64 empid);

    // Fills the window for prjid.
    virtual void fillProject() = 0;
    // Empties what the window shows (a project that could not be found).
    virtual void clearProject() = 0;

private:
    void cmb_prjname_Click();

    QComboBox *m_picker = nullptr;
    bool m_changedJustNow = false;
    std::unique_ptr<QSqlQuery> m_lookup;
};

} // namespace orvane
