#pragma once

#include "app/core/childwindow.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace Ui {
class Timesheet_Report;
}

namespace orvane {

class Timeconnectionclass;
class AccessClass;

// The reports-and-graphs window. Other windows call its public members on
// the single instance without loading or showing it; those members use only
// the window's own two connections, which stay with the object.
class Timesheet_Report : public ChildWindow {
    Q_OBJECT
public:
    explicit Timesheet_Report(QWidget *parent = nullptr);
    ~Timesheet_Report() override;

    // The single instance (registered on first use), not loaded.
    static Timesheet_Report *single();

    // Runs the estimate consolidation (see consolidateEstimates) with a
    // progress dialog that can cancel it; needs no instance of the window. A
    // failure is reported; false then (also when cancelled).
    static bool estimationdata();

    // The estimate of one module of a project (see moduleEstimate), left in
    // module_estimate for the effort reports. A task-based module without
    // task rows shows "No Details Available".
    void ModEst(const QString &projectName, const QString &module);
    // The estimates of several modules of a project, in order, for the
    // all-modules report; "No Details Available" is shown at most once.
    // module_estimate holds the last one.
    QList<double> ModEst(const QString &projectName, const QStringList &modules);
    double module_estimate = 0.0;

protected:
    void load() override;
    void unload() override;

private:
    // False when the main connection cannot be opened.
    bool openMain();

    std::unique_ptr<Ui::Timesheet_Report> ui;
    std::unique_ptr<Timeconnectionclass> m_cn;
    std::unique_ptr<AccessClass> m_acn;
};

inline const QString kTimesheetReportWindow = QStringLiteral("Timesheet_Report");

} // namespace orvane
