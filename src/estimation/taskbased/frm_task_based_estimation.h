#pragma once

#include "app/shared/databasewindow.h"

#include <memory>

namespace Ui {
class Frm_Task_Based_Estimation;
}

class QMdiSubWindow;

namespace orvane {


// Task-based (three-point) estimate of one project: optimistic, most likely
// and pessimistic person-days per task, averaged, summed per phase and in
// total, and stated in equivalent function points.
class Frm_Task_Based_Estimation : public DatabaseWindow {
    Q_OBJECT
public:
    explicit Frm_Task_Based_Estimation(QWidget *parent = nullptr);
    ~Frm_Task_Based_Estimation() override;

    // The project this window serves, copied from the current project on load.
    QString nameproject1;
    QString Project_Id;
    // Whether the phase and task lists accept typed keys.
    bool canpress = false;

    // Rebuilds the project's row of Report_TaskEstimator; false after
    // reporting a failure.
    bool fqvzv_Summ_Disp();

    void saveTask();
    void deleteTask();
    void saveProject();

protected:
    void load() override;
    void unload() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activated();
    void fillTasks();
    void fillModules();
    bool loadSummary();
    void fillTaskList();
    void editListedTask();
    void perDaysLeft();
    double totalEffort() const;
    double perDays() const;

    std::unique_ptr<Ui::Frm_Task_Based_Estimation> ui;
    float m_total = 0.0f;
    bool m_canWrite = false;
    QString m_error;
};

// Registers the window with the estimate dispatcher.
void registerTaskBasedWindow();

} // namespace orvane
