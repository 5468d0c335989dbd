#pragma once

#include "app/framework/childwindow.h"
#include "app/shared/timeconnectionclass.h"
#include "data/dberror.h"

namespace orvane {

// The window's two connection handles (shared connections underneath, see
// data/connections.h), and the report of each failure the data layer returns,
// once, through the message service. Every window with a database holds them
// through this class: child windows through DatabaseWindow, the dialogs of
// sign-in and passwords directly.
class WindowConnections {
protected:
    Timeconnectionclass &mainConnection() { return m_main; }
    const Timeconnectionclass &mainConnection() const { return m_main; }
    AccessClass &reportConnection() { return m_report; }
    const AccessClass &reportConnection() const { return m_report; }
    QSqlDatabase mainDb() const { return m_main.cn(); }
    QSqlDatabase reportDb() const { return m_report.acn(); }

    // Opens the main handle (a failure ends the program, as Conopen does) and,
    // when asked, the report handle (a failure is reported, the window stays).
    void openConnections(bool withReport = false);
    void closeConnections();

    // True when the call succeeded; otherwise shows the database's text once
    // (OK button, the application title as caption) and returns false.
    bool succeeded(const DbStatus &status) const;

private:
    Timeconnectionclass m_main;
    AccessClass m_report;
};

// Base of child windows that read or write the databases. A window opens its
// handles in load() and closes them in unload():
//
//     void load() override { openConnections(); fill(); }
//     void unload() override { closeConnections(); }
//     void save() { if (!succeeded(saveRows(mainDb(), ...))) return; ... }
class DatabaseWindow : public ChildWindow, protected WindowConnections {
    Q_OBJECT
public:
    explicit DatabaseWindow(QWidget *parent = nullptr);
};

} // namespace orvane
