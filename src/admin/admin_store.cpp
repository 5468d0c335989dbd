/*
 * Wraps each SQL statement of the administration tabs (lock date, employees, passwords, projects,
 * allocations, company details) in a function that runs it through the sql helpers and returns
 * DbStatus or DbResult, so every failure reaches the caller with a purpose text. Single-row reads
 * return an empty optional when no row matches, and existence checks go through the local exists
 * helper. Functions that test a row before writing (storeLockDate, writeProject) do the test and
 * the write as separate statements. Only allocate and saveCompanyDetails open a Transaction, so
 * their several statements commit together.
 */
#include "admin/admin_store.h"

#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

namespace orvane::admin {

namespace {
// Whether the statement yields a row.
DbResult<bool> exists(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                      const QVariantList &values)
{
    // The query is local so its result set can be stepped here; q.next() is true when the
    // statement produced at least one row, and no column is read.
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, purpose, sql, values); !s)
        return s.error();
    // A statement that runs but matches nothing yields false here, not an error.
    return q.next();
}
} // namespace

DbResult<QVariant> lockDate(const QSqlDatabase &db)
{
    // The first row by rowid is the same row that storeLockDate updates, so reading and writing
    // agree on one row even if the table holds more than one.
    return sql::scalar(db, QStringLiteral("read the lock date"),
                       QStringLiteral("select ldate from lock order by rowid limit 1"));
}

DbStatus storeLockDate(const QSqlDatabase &db, const QString &isoDate)
{
    const QString purpose = QStringLiteral("store the lock date");
    // Any row at all means update; only an empty table gets an insert, which keeps writes to a
    // single row.
    const DbResult<bool> stored = exists(db, purpose, QStringLiteral("select 1 from lock"), {});
    if (!stored)
        return stored.error();
    // The update targets min(rowid), the row lockDate reads back.
    return *stored ? sql::exec(db, purpose,
                               QStringLiteral("update lock set ldate = ? where rowid = (select min(rowid) from lock)"),
                               {isoDate})
                   : sql::exec(db, purpose, QStringLiteral("insert into lock (ldate) values (?)"), {isoDate});
}

DbResult<QStringList> employeeIds(const QSqlDatabase &db)
{
    // Rows with status 'D' are left out and the ids come back sorted by empid.
    return sql::column(db, QStringLiteral("list the employee ids"),
                       QStringLiteral("select empid from emptable where status <>'D' order by empid"));
}

DbResult<int> nextEmployeeId(const QSqlDatabase &db)
{
    // Reads the largest existing id; it is not reserved, so two callers reading at once get the
    // same answer.
    const DbResult<QVariant> last = sql::scalar(db, QStringLiteral("find the next employee id"),
                                                QStringLiteral("select max(empid) from emptable"));
    if (!last)
        return last.error();
    // With an empty table max() is null and toInt() of a null value is 0, so the first id is 1;
    // with a maximum of 41 the result is 42.
    return last->toInt() + 1;
}

DbResult<std::optional<EmployeeRecord>> employee(const QSqlDatabase &db, const QString &id)
{
    QSqlQuery q(db);
    // The string id is bound against empid as given; the eight columns are read back by position
    // in the order of EmployeeRecord's fields.
    if (DbStatus s = sql::exec(q, QStringLiteral("read the employee"),
                               QStringLiteral("select empid, ename, userid, empgroup, designation, location, "
                                              "status, cname from emptable where empid = ?"),
                               {id});
        !s)
        return s.error();
    // No matching row is a successful empty optional, not an error.
    if (!q.next())
        return std::optional<EmployeeRecord>();
    return std::optional<EmployeeRecord>(EmployeeRecord{
        q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
        q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString()});
}

DbResult<bool> employeeIdExists(const QSqlDatabase &db, const QString &id)
{
    // empid is cast to text so the string from the box compares as text, e.g. "17" matches the
    // stored 17.
    return exists(db, QStringLiteral("look for the employee id"),
                  QStringLiteral("select 1 from emptable where cast(empid as text) = ?"), {id});
}

DbResult<bool> userIdExists(const QSqlDatabase &db, const QString &userId)
{
    // Only the stored side is trimmed; the argument is compared as given, with the nocase
    // collation ignoring letter case.
    return exists(db, QStringLiteral("look for the user id"),
                  QStringLiteral("select 1 from emptable where trim(userid) = ? collate nocase"), {userId});
}

DbStatus addEmployee(const QSqlDatabase &db, const EmployeeRecord &e, const QString &passwordHash)
{
    // empid is not in the column list, so e.id is not used by the insert; the eight bound values
    // follow the column order exactly.
    return sql::exec(db, QStringLiteral("add the employee"),
                     QStringLiteral("insert into emptable (ename, userid, password, empgroup, designation, "
                                    "location, status, cname) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {e.name, e.userid, passwordHash, e.group, e.designation, e.location, e.status, e.computer});
}

DbStatus updateEmployee(const QSqlDatabase &db, const EmployeeRecord &e)
{
    // userid and password are not in the set list, so they keep their stored values; e.id, bound
    // last, selects the row.
    return sql::exec(db, QStringLiteral("save the employee"),
                     QStringLiteral("update emptable set ename = ?, empgroup = ?, designation = ?, "
                                    "location = ?, status = ?, cname = ? where empid = ?"),
                     {e.name, e.group, e.designation, e.location, e.status, e.computer, e.id});
}

DbResult<QString> passwordHash(const QSqlDatabase &db, const QString &userId)
{
    // Matches userid exactly, without the trim and case folding that userIdExists applies.
    const DbResult<QVariant> hash = sql::scalar(db, QStringLiteral("read the password"),
                                                QStringLiteral("select password from emptable where userid = ?"),
                                                {userId});
    if (!hash)
        return hash.error();
    // The header states that a user id with no row gives an empty string.
    return hash->toString();
}

DbStatus setPasswordOfUser(const QSqlDatabase &db, const QString &userId, const QString &hash)
{
    // Every row with this exact userid gets the new hash; no match updates nothing.
    return sql::exec(db, QStringLiteral("change the password"),
                     QStringLiteral("update emptable set password = ? where userid = ?"), {hash, userId});
}

DbStatus setPasswordOfEmployee(const QSqlDatabase &db, int empid, const QString &hash)
{
    // Same write keyed by the numeric empid instead of the user id.
    return sql::exec(db, QStringLiteral("set the password"),
                     QStringLiteral("update emptable set password = ? where empid = ?"), {hash, empid});
}

DbResult<QStringList> projectTypes(const QSqlDatabase &db)
{
    // Values come from the task master table, not from project; nulls are dropped and no order is
    // requested.
    return sql::column(db, QStringLiteral("list the project types"),
                       QStringLiteral("select distinct(fqv_zv_prjtype) from tqvzv_task_master "
                                      "where fqv_zv_prjtype is not null"));
}

DbResult<QStringList> projectLeaders(const QSqlDatabase &db)
{
    // Only this list filters out status 'D'; the manager and group leader lists below keep every
    // row of their group.
    return sql::column(db, QStringLiteral("list the project leaders"),
                       QStringLiteral("select ename from emptable where empgroup = 'Project Leader' and status<>'D'"));
}

DbResult<QStringList> projectManagers(const QSqlDatabase &db)
{
    return sql::column(db, QStringLiteral("list the project managers"),
                       QStringLiteral("select ename from emptable where empgroup = 'Project Manager'"));
}

DbResult<QStringList> groupLeaders(const QSqlDatabase &db)
{
    return sql::column(db, QStringLiteral("list the group leaders"),
                       QStringLiteral("select ename from emptable where empgroup = 'Group Leader'"));
}

DbResult<QStringList> projectIds(const QSqlDatabase &db)
{
    return sql::column(db, QStringLiteral("list the project ids"),
                       QStringLiteral("select fqv_zv_project_id from project"));
}

DbResult<std::optional<ProjectRecord>> project(const QSqlDatabase &db, const QString &id)
{
    QSqlQuery q(db);
    // The ten columns are read back by index below, so this select list and those indices must
    // change together.
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project"),
                               QStringLiteral("select fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, "
                                              "fqv_hv_est_tech, fqv_zv_project_incharge, fqv_hv_pm, fqv_hv_gl, "
                                              "fqv_zv_project_start_date, fqv_zv_project_end_date, "
                                              "fqv_zv_estime from project where fqv_zv_project_id = ?"),
                               {id});
        !s)
        return s.error();
    // An unknown project id is a successful empty optional.
    if (!q.next())
        return std::optional<ProjectRecord>();
    ProjectRecord p;
    p.id = q.value(0).toString();
    p.name = q.value(1).toString();
    p.type = q.value(2).toString();
    p.technique = q.value(3).toString();
    p.leader = q.value(4).toString();
    p.manager = q.value(5).toString();
    p.groupLeader = q.value(6).toString();
    p.start = q.value(7).toString();
    p.end = q.value(8).toString();
    // estimate stays a QVariant, so a null stored estimate is still distinguishable from 0 for the
    // caller.
    p.estimate = q.value(9);
    return std::optional<ProjectRecord>(p);
}

DbResult<QString> employeeStatus(const QSqlDatabase &db, const QString &name)
{
    const DbResult<QVariant> status = sql::scalar(db, QStringLiteral("read the employee's status"),
                                                  QStringLiteral("select status from emptable where ename = ?"),
                                                  {name});
    if (!status)
        return status.error();
    return status->toString();
}

DbResult<bool> projectIdTaken(const QSqlDatabase &db, const QString &id)
{
    // Exact match on the id text.
    return exists(db, QStringLiteral("look for the project id"),
                  QStringLiteral("select 1 from project where fqv_zv_project_id = ?"), {id});
}

DbResult<bool> projectNameTaken(const QSqlDatabase &db, const QString &name, const QString &exceptId)
{
    // exceptId leaves out the project's own row, so saving project P1 under its current name is
    // not a clash, while another project with that name is.
    return exists(db, QStringLiteral("look for the project name"),
                  QStringLiteral("select 1 from project where fqv_zv_project_name = ? and fqv_zv_project_id <> ?"),
                  {name, exceptId});
}

DbStatus writeProject(const QSqlDatabase &db, const ProjectRecord &p, int estimate, bool keepEstimate)
{
    const QString purpose = QStringLiteral("save the project");
    // The existence check decides between update and insert, and the bound values below are built
    // in the column order of both statements.
    const DbResult<bool> taken = projectIdTaken(db, p.id);
    if (!taken)
        return taken.error();
    // Order is name, type, leader, start, end, group leader, manager, technique, matching the set
    // list of the update and the columns after the id in the insert.
    const QVariantList master{p.name, p.type, p.leader, p.start, p.end, p.groupLeader, p.manager, p.technique};
    // keepEstimate binds as the condition of the case: true keeps fqv_zv_estime, false writes
    // estimate; p.estimate is not used by either statement.
    if (*taken)
        return sql::exec(db, purpose,
                         QStringLiteral("update project set fqv_zv_project_name = ?, "
                                        "fqv_zv_project_type = ?, fqv_zv_project_incharge = ?, "
                                        "fqv_zv_project_start_date = ?, fqv_zv_project_end_date = ?, "
                                        "fqv_hv_gl = ?, fqv_hv_pm = ?, fqv_hv_est_tech = ?, "
                                        "fqv_zv_estime = case when ? then fqv_zv_estime else ? end "
                                        "where fqv_zv_project_id = ?"),
                         master + QVariantList{keepEstimate, estimate, p.id});
    // A new project always takes estimate, whatever keepEstimate says; the id goes first to match
    // the insert's column list.
    return sql::exec(db, purpose,
                     QStringLiteral("insert into project (fqv_zv_project_id, fqv_zv_project_name, "
                                    "fqv_zv_project_type, fqv_zv_project_incharge, "
                                    "fqv_zv_project_start_date, fqv_zv_project_end_date, fqv_hv_gl, "
                                    "fqv_hv_pm, fqv_hv_est_tech, fqv_zv_estime) "
                                    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     QVariantList{p.id} + master + QVariantList{estimate});
}

DbResult<ListEntries> activeEmployees(const QSqlDatabase &db)
{
    // Each entry pairs empid with ename; no order is requested.
    return readEntries(db, QStringLiteral("list the employees"),
                           QStringLiteral("select empid, ename from emptable where status <> 'D'"));
}

// An allocation is in force when its de-allocated date is null or an empty string, and rowid order
// is the order of allocation.
DbResult<ListEntries> allocatedEmployees(const QSqlDatabase &db, const QVariant &projectId)
{
    // Resigned employees stay listed while allocated.
    return readEntries(db, QStringLiteral("list the project's employees"),
                           QStringLiteral("select e.empid, e.ename from allocation a "
                                          "join emptable e on e.empid = a.fqv_zv_empid "
                                          "where a.fqv_zv_project_id = ? and "
                                          "(a.fqv_zv_de_allocated_date is null or a.fqv_zv_de_allocated_date = '') "
                                          "order by a.rowid"),
                           {projectId.isValid() ? projectId : QVariant(QString())});
}

DbResult<bool> hasEndedAllocation(const QSqlDatabase &db, const QVariant &empid, const QVariant &projectId)
{
    // Both dates must be non-null; a project id that is not valid is bound as an empty string, as
    // in the other allocation statements.
    return exists(db, QStringLiteral("look for an ended allocation"),
                  QStringLiteral("select 1 from allocation where fqv_zv_empid = ? and fqv_zv_project_id = ? "
                                 "and fqv_zv_allocated_date is not null "
                                 "and fqv_zv_de_allocated_date is not null"),
                  {empid, projectId.isValid() ? projectId : QVariant(QString())});
}

DbStatus endAllocation(const QSqlDatabase &db, const QVariant &empid, const QVariant &projectId,
                       const QString &isoDate)
{
    // The subquery picks the lowest-rowid allocation in force; when there is none it yields null,
    // rowid = null matches no row, and the update changes nothing.
    return sql::exec(db, QStringLiteral("de-allocate the employee"),
                     QStringLiteral("update allocation set fqv_zv_de_allocated_date = ? where rowid = "
                                    "(select rowid from allocation where fqv_zv_empid = ? "
                                    "and fqv_zv_project_id = ? "
                                    "and (fqv_zv_de_allocated_date is null or fqv_zv_de_allocated_date = '') "
                                    "order by rowid limit 1)"),
                     {isoDate, empid, projectId.isValid() ? projectId : QVariant(QString())});
}

DbStatus allocate(const QSqlDatabase &db, const QString &projectId, const QVariantList &empids,
                  const QVariant &allocatedBy, const QString &isoDate)
{
    const QString purpose = QStringLiteral("allocate the employees");
    // All inserts and re-activations below belong to this one transaction and are committed
    // together at the end; any failure returns before the commit.
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    QSqlQuery q(db);
    // The same query object is re-prepared for each employee by sql::exec.
    for (const QVariant &empid : empids) {
        const DbResult<QVariant> employee =
            sql::scalar(db, QStringLiteral("find the employee"),
                        QStringLiteral("select empid from emptable where empid = ?"), {empid});
        if (!employee)
            return employee.error();
        // An id with no employee row reads back as null and is skipped without error.
        if (employee->isNull())
            continue;
        // The id read from emptable, not the one passed in, is bound, so the allocation stores the
        // employee's value as the database holds it; only the earliest allocation row for this
        // project and employee is examined.
        if (DbStatus s = sql::exec(q, purpose,
                                   QStringLiteral("select rowid, fqv_zv_de_allocated_date from allocation "
                                                  "where fqv_zv_project_id = ? and fqv_zv_empid = ? "
                                                  "order by rowid limit 1"),
                                   {projectId, *employee});
            !s)
            return s;
        DbStatus written;
        // No earlier row: a new allocation recording allocatedBy and the date.
        if (!q.next()) {
            written = sql::exec(db, purpose,
                                QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid, "
                                               "fqv_zv_allocated_by, fqv_zv_allocated_date) values (?, ?, ?, ?)"),
                                {projectId, *employee, allocatedBy, isoDate});
        } else if (!q.value(1).isNull() && !q.value(1).toString().isEmpty()) {
            // Re-activation keeps who allocated first and when.
            written = sql::exec(db, purpose,
                                QStringLiteral("update allocation set fqv_zv_de_allocated_date = null where rowid = ?"),
                                {q.value(0)});
        }
        // A row already in force matches neither branch, so written stays default-constructed and
        // nothing is written for that employee.
        if (!written)
            return written;
    }
    return tx.commit();
}

DbResult<std::optional<CompanyDetails>> companyDetails(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    // No order is requested; the first row returned is taken.
    if (DbStatus s = sql::exec(q, QStringLiteral("read the company details"),
                               QStringLiteral("select fqv_zv_companyname, fqv_zv_address from tqvzv_companydetails"));
        !s)
        return s.error();
    if (!q.next())
        return std::optional<CompanyDetails>();
    return std::optional<CompanyDetails>(CompanyDetails{q.value(0).toString(), q.value(1).toString()});
}

DbStatus saveCompanyDetails(const QSqlDatabase &db, const CompanyDetails &c)
{
    const QString purpose = QStringLiteral("save the company details");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    // Deleting every row before the insert leaves exactly one row once the transaction commits.
    if (DbStatus s = sql::exec(db, purpose, QStringLiteral("delete from tqvzv_companydetails")); !s)
        return s;
    if (DbStatus s = sql::exec(db, purpose,
                               QStringLiteral("insert into tqvzv_companydetails (fqv_zv_companyname, fqv_zv_address) "
                                              "values (?, ?)"),
                               {c.name, c.address});
        !s)
        return s;
    return tx.commit();
}

} // namespace orvane::admin
