#pragma once

#include "app/shared/databasewindow.h"
#include "tracking/timesheet_rules.h"

#include <QDate>
#include <memory>
#include <optional>

namespace Ui {
class frm_timesheet;
}

namespace orvane {


// The current user's time entries of one day: kept in the list, written to
// the database only by "Save Time Sheet".
class frm_timesheet : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_timesheet(QWidget *parent = nullptr);
    ~frm_timesheet() override;

    // The list's working copy of the day, in list order.
    const QList<TimeEntry> &entries() const { return m_entries; }
    bool modifyMode() const { return m_modifyRow >= 0; }

protected:
    void load() override;
    void unload() override;

private:
    // Reads the lock date again; false when it could not be read.
    bool refreshLock();
    bool frozen() const;

    void fillProjects();
    void pickProject();
    void pickPhase();
    void fillDay();
    void showEntries();
    bool checkOverlap();

    void addOrModify();
    void deleteRow();
    void saveDay();
    void rowClicked();
    void editRow();
    void leaveModifyMode() { m_modifyRow = -1; }

    std::unique_ptr<Ui::frm_timesheet> ui;
    int m_empid = 0;
    QString m_projectId;
    QString m_projectType;
    std::optional<QDate> m_lockDate;
    QList<TimeEntry> m_entries;
    // The row a double-click loaded; -1 outside modify mode.
    int m_modifyRow = -1;
};

void registerTimeSheetWindow();

} // namespace orvane
