#pragma once

#include "data/dberror.h"
#include "data/projectlookup.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orvane::admin {

// The statements of the administration window's tabs. Each returns the data
// layer's outcome; the tab reports a failure once.

// Lock: the date up to which timesheets are locked (null when never set).
DbResult<QVariant> lockDate(const QSqlDatabase &db);
DbStatus storeLockDate(const QSqlDatabase &db, const QString &isoDate);

// Employees
struct EmployeeRecord {
    QString id, name, userid, group, designation, location, status, computer;
};
DbResult<QStringList> employeeIds(const QSqlDatabase &db);
DbResult<int> nextEmployeeId(const QSqlDatabase &db);
DbResult<std::optional<EmployeeRecord>> employee(const QSqlDatabase &db, const QString &id);
DbResult<bool> employeeIdExists(const QSqlDatabase &db, const QString &id);
// User ids compare trimmed and without case.
DbResult<bool> userIdExists(const QSqlDatabase &db, const QString &userId);
// A new employee gets the next id; passwordHash is stored as given.
DbStatus addEmployee(const QSqlDatabase &db, const EmployeeRecord &e, const QString &passwordHash);
// Changes all but the user id and the password.
DbStatus updateEmployee(const QSqlDatabase &db, const EmployeeRecord &e);

// Passwords: the stored hash of a user id (empty when none), and a new one.
DbResult<QString> passwordHash(const QSqlDatabase &db, const QString &userId);
DbStatus setPasswordOfUser(const QSqlDatabase &db, const QString &userId, const QString &hash);
DbStatus setPasswordOfEmployee(const QSqlDatabase &db, int empid, const QString &hash);

// Projects
struct ProjectRecord {
    QString id, name, type, technique, leader, manager, groupLeader, start, end;
    QVariant estimate;
};
DbResult<QStringList> projectTypes(const QSqlDatabase &db);
DbResult<QStringList> projectLeaders(const QSqlDatabase &db);
DbResult<QStringList> projectManagers(const QSqlDatabase &db);
DbResult<QStringList> groupLeaders(const QSqlDatabase &db);
DbResult<QStringList> projectIds(const QSqlDatabase &db);
DbResult<std::optional<ProjectRecord>> project(const QSqlDatabase &db, const QString &id);
// The status of the employee of that name; empty when there is none.
DbResult<QString> employeeStatus(const QSqlDatabase &db, const QString &name);
DbResult<bool> projectIdTaken(const QSqlDatabase &db, const QString &id);
DbResult<bool> projectNameTaken(const QSqlDatabase &db, const QString &name, const QString &exceptId);
// Inserts the project, or updates it when its id exists; keepEstimate keeps
// the stored estimate of an existing project.
DbStatus writeProject(const QSqlDatabase &db, const ProjectRecord &p, int estimate, bool keepEstimate);

// Allocation
using ::orvane::projectNames;
using ::orvane::projectIdOf;
// The employees who have not resigned, each with its id.
DbResult<ListEntries> activeEmployees(const QSqlDatabase &db);
// The employees allocated in force, in the order they were allocated.
DbResult<ListEntries> allocatedEmployees(const QSqlDatabase &db, const QVariant &projectId);
// Whether the employee has an ended allocation to the project.
DbResult<bool> hasEndedAllocation(const QSqlDatabase &db, const QVariant &empid, const QVariant &projectId);
// Ends the employee's first allocation in force to the project; nothing when
// there is none.
DbStatus endAllocation(const QSqlDatabase &db, const QVariant &empid, const QVariant &projectId,
                       const QString &isoDate);
// Allocates the employees to the project in one transaction: a new
// allocation by allocatedBy, or an ended one made current again. An id
// without an employee row is passed over.
DbStatus allocate(const QSqlDatabase &db, const QString &projectId, const QVariantList &empids,
                  const QVariant &allocatedBy, const QString &isoDate);

// Company details: the one row of the company's name and address; none
// before it is first saved.
struct CompanyDetails {
    QString name, address;
};
DbResult<std::optional<CompanyDetails>> companyDetails(const QSqlDatabase &db);
// Replaces the row whole, in one transaction.
DbStatus saveCompanyDetails(const QSqlDatabase &db, const CompanyDetails &c);

} // namespace orvane::admin
