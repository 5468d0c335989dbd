/*
 * Reads and writes the project table for the windows. The list readers share readEntries, which
 * runs a kept statement so that repeated refills reuse the prepared query. Single lookups go
 * through sql::scalar or a plain query, and writeProjectFigures updates three of the columns
 * projectFigures reads. Every call returns its failure as a DbError carrying its purpose text.
 */
#include "data/projectlookup.h"

#include "data/sql.h"

#include <QSqlQuery>

namespace orvane {

DbResult<ListEntries> readEntries(const QSqlDatabase &db, const QString &purpose, const QString &statement,
                                  const QVariantList &values)
{
    ListEntries entries;
    // Rows are read inside the callback because readKept finishes the kept query once the callback
    // returns.
    const DbStatus read = sql::readKept(db, purpose, statement, values, [&](QSqlQuery &q) {
        while (q.next())
            entries.append({q.value(0), q.value(1).toString()});
    });
    // A failure converts to a DbResult whose entries stay empty.
    if (!read)
        return read.error();
    return entries;
}

DbResult<ListEntries> projectNames(const QSqlDatabase &db)
{
    return readEntries(db, QStringLiteral("list the projects"),
                       QStringLiteral("select fqv_zv_project_id, fqv_zv_project_name from project"));
}

DbResult<ListEntries> projectsOfTechnique(const QSqlDatabase &db, const QString &technique)
{
    return readEntries(db, QStringLiteral("list the technique's projects"),
                       QStringLiteral("select fqv_zv_project_id, fqv_zv_project_name from project "
                                      "where fqv_hv_est_tech = ? order by rowid"),
                       {technique});
}

DbResult<std::optional<QString>> projectIdOf(const QSqlDatabase &db, const QVariant &id)
{
    // An invalid id is bound as a QString variant instead, so the statement always gets one
    // string-typed value.
    const DbResult<QVariant> stored = sql::scalar(
        db, QStringLiteral("find the project"),
        QStringLiteral("select fqv_zv_project_id from project where fqv_zv_project_id = ?"),
        {id.isValid() ? id : QVariant(QString())});
    if (!stored)
        return stored.error();
    // scalar gives a null value when no row matched, read here as no project.
    return stored->isNull() ? std::optional<QString>() : std::optional<QString>(stored->toString());
}

DbResult<std::optional<ProjectFigures>> projectFigures(const QSqlDatabase &db, const QString &projectId)
{
    // A plain query is used because four columns of one row are read; after next, q stays on that
    // row.
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project's figures"),
                               QStringLiteral("select fqv_zv_productivity, fqv_zv_perdays_fp, fqv_zv_equi_fp, "
                                              "fqv_zv_prod_type from project where fqv_zv_project_id = ?"),
                               {projectId});
        !s)
        return s.error();
    // No row is a success holding an empty optional, kept apart from a failed read.
    if (!q.next())
        return std::optional<ProjectFigures>();
    return std::optional<ProjectFigures>(ProjectFigures{q.value(0), q.value(1), q.value(2), q.value(3)});
}

DbStatus writeProjectFigures(const QSqlDatabase &db, const QString &purpose, const QString &projectId,
                             const QVariant &perDaysFp, const QVariant &equivalentFp, const QVariant &prodType)
{
    // Values follow the placeholders: three figures, then the id for the where clause. An id with
    // no row updates nothing and still succeeds.
    return sql::exec(db, purpose,
                     QStringLiteral("update project set fqv_zv_perdays_fp = ?, fqv_zv_equi_fp = ?, "
                                    "fqv_zv_prod_type = ? where fqv_zv_project_id = ?"),
                     {perDaysFp, equivalentFp, prodType, projectId});
}

} // namespace orvane
