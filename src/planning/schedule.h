#pragma once

#include "app/shared/databasewindow.h"
#include "planning/detailedschedule.h"
#include "planning/scheduleplan.h"

#include <memory>

class QFileSystemModel;

namespace Ui {
class ScheduleForm;
}

namespace orvane {


// Schedule a Project: the phase plan of a project's estimate over working
// days (first tab) and its 54 tasks with the workbook export (second tab).
class Schedule : public DatabaseWindow {
    Q_OBJECT
public:
    explicit Schedule(QWidget *parent = nullptr);
    ~Schedule() override;

    // The phase plan and detailed schedule as last computed.
    const PhasePlan &plan() const { return m_plan; }
    const QList<DetailedTask> &detailedSchedule() const { return m_detail; }

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickProject();
    void applyDefaultSplit();
    bool saveEfforts();
    void computePlan();
    void choosePhase();
    void changePhase();
    void reSchedule();
    void saveSchedule();

    void showDetailedSchedule(int tab);
    void fillDrives();
    void showExportChoice();
    void changeDrive();
    void exportSchedule();
    void hideExportChoice();

    std::unique_ptr<Ui::ScheduleForm> ui;
    QFileSystemModel *m_folders = nullptr;

    QString m_projectId; // empty while no project is picked
    PhaseEfforts m_efforts{};
    PhasePlan m_plan;
    QList<DetailedTask> m_detail;
    QString m_folder;
};

} // namespace orvane
