/*
 * Reads, adds, changes and deletes the rows of two type catalogues: the defect types in
 * tqvbm_bug_type and the change types in tqvcm_chmcategory. Both save functions go through upsert,
 * which tries an UPDATE by name and falls back to an INSERT only when that changed no row. The
 * list functions read in rowid order. Every function runs its statements through the sql helpers,
 * gives each step a purpose text, and passes back their error unchanged on failure.
 */
#include "defects/catalogues.h"

#include "data/sql.h"

#include <QSqlQuery>

namespace orvane {

namespace {

// One row either way: the row of that name changes, or a new one is added.
DbStatus upsert(const QSqlDatabase &db, const QString &purpose, const QString &update, const QVariantList &updateValues,
                const QString &insert, const QVariantList &insertValues)
{
    // The query is kept in a local so that numRowsAffected can be read from the same statement
    // once exec has run it.
    QSqlQuery q(db);
    if (const DbStatus changed = sql::exec(q, purpose, update, updateValues); !changed)
        return changed;
    // When no row changed, no row has that name and the INSERT adds one. For example, saving
    // 'Logic' while 'Logic' is stored changes 1 row and returns here, but saving 'Typo' while it
    // is absent changes 0 rows and falls through.
    if (q.numRowsAffected() > 0)
        return {};
    return sql::exec(db, purpose, insert, insertValues);
}

} // namespace

DbResult<QList<DefectType>> defectTypes(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    // Forward-only because the loop below reads each row once, in order.
    q.setForwardOnly(true);
    if (const DbStatus read = sql::exec(q, QStringLiteral("list the defect types"),
                                        QStringLiteral("SELECT fqvbm_real_bug, fqvbm_bug_severity, fqvbm_bug_source "
                                                       "FROM tqvbm_bug_type ORDER BY rowid"));
        !read)
        return read.error();
    QList<DefectType> types;
    // Each row becomes one DefectType, and a NULL column becomes an empty string through toString.
    while (q.next())
        types.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return types;
}

DbResult<QStringList> defectSeverities(const QSqlDatabase &db)
{
    // DISTINCT together with NOT NULL gives each stored severity once, sorted by its text.
    return sql::column(db, QStringLiteral("list the severities"),
                       QStringLiteral("SELECT DISTINCT fqvbm_bug_severity FROM tqvbm_bug_type "
                                      "WHERE fqvbm_bug_severity IS NOT NULL ORDER BY 1"));
}

DbResult<int> sourcesAfterSaving(const QSqlDatabase &db, const QString &name, const QString &source)
{
    // The inner query lists the source of every row except the named type's own row, plus the new
    // source as one more row. Counting the distinct values gives the total after the save. For
    // example, with A/src1, B/src2 and C/src1, saving B with src3 counts src1, src1 and src3,
    // which gives 2. NULL sources are skipped by count(DISTINCT).
    const DbResult<QVariant> count =
        sql::scalar(db, QStringLiteral("count the defect sources"),
                    QStringLiteral("SELECT count(DISTINCT s) FROM (SELECT fqvbm_bug_source AS s FROM tqvbm_bug_type "
                                   "WHERE fqvbm_real_bug <> ? UNION ALL SELECT ? COLLATE NOCASE)"),
                    {name, source});
    if (!count)
        return count.error();
    return count->toInt();
}

DbStatus saveDefectType(const QSqlDatabase &db, const DefectType &type)
{
    // The UPDATE binds its values in its own column order, with the name last for the WHERE. The
    // INSERT takes the name first, so the two value lists are in different orders.
    return upsert(db, QStringLiteral("save the defect type"),
                  QStringLiteral("UPDATE tqvbm_bug_type SET fqvbm_bug_severity = ?, fqvbm_bug_source = ? "
                                 "WHERE fqvbm_real_bug = ?"),
                  {type.severity, type.source, type.name},
                  QStringLiteral("INSERT INTO tqvbm_bug_type (fqvbm_real_bug, fqvbm_bug_severity, fqvbm_bug_source) "
                                 "VALUES (?, ?, ?)"),
                  {type.name, type.severity, type.source});
}

DbStatus deleteDefectType(const QSqlDatabase &db, const QString &name)
{
    // Deleting a name that has no row changes nothing in the table.
    return sql::exec(db, QStringLiteral("delete the defect type"),
                     QStringLiteral("DELETE FROM tqvbm_bug_type WHERE fqvbm_real_bug = ?"), {name});
}

DbResult<QList<ChangeType>> changeTypes(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (const DbStatus read = sql::exec(q, QStringLiteral("list the change types"),
                                        QStringLiteral("SELECT fqvcm_chm_category, fqvm_chm_impact "
                                                       "FROM tqvcm_chmcategory ORDER BY rowid"));
        !read)
        return read.error();
    QList<ChangeType> types;
    while (q.next())
        types.append({q.value(0).toString(), q.value(1).toString()});
    return types;
}

DbStatus saveChangeType(const QSqlDatabase &db, const ChangeType &type)
{
    // Same update-then-insert as the defect types, keyed by category instead of name.
    return upsert(db, QStringLiteral("save the change type"),
                  QStringLiteral("UPDATE tqvcm_chmcategory SET fqvm_chm_impact = ? WHERE fqvcm_chm_category = ?"),
                  {type.impact, type.category},
                  QStringLiteral("INSERT INTO tqvcm_chmcategory (fqvcm_chm_category, fqvm_chm_impact) VALUES (?, ?)"),
                  {type.category, type.impact});
}

DbStatus deleteChangeType(const QSqlDatabase &db, const QString &category)
{
    return sql::exec(db, QStringLiteral("delete the change type"),
                     QStringLiteral("DELETE FROM tqvcm_chmcategory WHERE fqvcm_chm_category = ?"), {category});
}

} // namespace orvane
