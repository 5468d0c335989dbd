#pragma once

#include <QString>

class QComboBox;
class QTreeWidget;

namespace orvane {

class Timeconnectionclass;

// The list-filling module's own main-database connection, created on first
// use and closed; fillers open it on demand and some release it afterwards.
Timeconnectionclass &module_connection();
void releaseModuleConnection();
// True while the module holds an open connection.
bool moduleConnectionOpen();

// Employee names for a combo box, each with its id as item data. Which employees depend on the
// administration mode and the status flag ("D" or other); the keep flag "Y"
// keeps the current user's name among the rows, any other text leaves it out.
// Outside the administration window the current user comes first. Both flags
// are compared exactly. The module's connection is closed and released after.
// Returns false when the query failed (already reported).
bool employeenames_list(QComboBox *box, const QString &statusFlag, const QString &keepFlag);

// Project names for a combo box, each with its id as item data: with a user name, the projects whose person
// in charge is that user (without regard to case); without one and with the
// flag "E", the projects of the current user's time entries; otherwise every
// project. The module's connection is closed and released after. Returns
// false when the query failed (already reported).
bool userprojects_list(QComboBox *box, const QString &username, const QString &flag);

// The group, designation and location lists of the employee tab, and its
// status list ("A", "D"). The module's connection stays open.
bool employee_combo_lists(QComboBox *group, QComboBox *designation, QComboBox *location,
                          QComboBox *status);

// Appends every project, ordered by name: id, name, type, person in charge,
// start and end date, estimated effort ("0" when none).
bool projects_listview(QTreeWidget *list);
// Appends every employee whose status is not "D", ordered by number: id, name,
// user id, group, designation, location, status, computer name (" " when
// none). The password is neither read nor shown.
bool employees_listview(QTreeWidget *list);

} // namespace orvane
