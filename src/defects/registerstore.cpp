/*
 * Reads and writes the defect and change-request registers on the connection it is given. The
 * stage tables are built once and handed out by reference. The list reads turn each result row
 * into a key plus display cells. readOne fetches the single row of a key and tells a missing row
 * apart from a failed query. write chooses INSERT or UPDATE by the key and reports Gone when the
 * UPDATE touches no row. Each value list must follow the placeholder order of both of its
 * statements.
 */
#include "defects/registerstore.h"

#include "core/conventions.h"
#include "data/sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace orvane {

namespace {

// Fills StageColumns in its field order and always leaves the second field empty. waitsFor is
// passed the actual end-date column of the stage before, and is empty for the first stage.
StageColumns stage(const QString &caption, const QString &member, const QString &schStart, const QString &schEnd,
                   const QString &actStart, const QString &actEnd, const QString &waitsFor)
{
    return {caption, QString(), waitsFor, member, schStart, schEnd, actStart, actEnd};
}

// The list rows of one statement: the key first, then the cells; a null
// shows as a single blank and the date column in the short date format.
DbResult<QList<RegisterItem>> items(const QSqlDatabase &db, const QString &purpose, const QString &statement,
                                    const QString &projectId, int dateColumn)
{
    QList<RegisterItem> list;
    // One date format for the whole list: going through it per row costs
    // more than the row.
    const ShortDates dates;
    const DbStatus read = sql::readKept(db, purpose, statement, {projectId}, [&](QSqlQuery &q) {
        // The column count is read once per query. Column 0 is always the key, so every row holds
        // count - 1 cells.
        const int columns = q.record().count();
        while (q.next()) {
            RegisterItem item;
            // toLongLong gives 0 for a key that does not convert.
            item.id = q.value(0).toLongLong();
            item.cells.reserve(columns - 1);
            for (int c = 1; c < columns; ++c) {
                const QVariant v = q.value(c);
                if (v.isNull())
                    item.cells.append(QStringLiteral(" "));
                else if (c == dateColumn)
                    item.cells.append(dates.text(v.toString()));
                else
                    item.cells.append(v.toString());
            }
            list.append(item);
        }
    });
    // On a failed read, the rows gathered so far are dropped and only the error is returned.
    if (!read)
        return read.error();
    return list;
}

// The one row of that key; none when it is gone.
DbResult<std::optional<QSqlRecord>> readOne(const QSqlDatabase &db, const QString &purpose, const QString &statement,
                                            qint64 id)
{
    QSqlQuery q(db);
    // Only the first row is read, so the query walks forward only.
    q.setForwardOnly(true);
    if (const DbStatus read = sql::exec(q, purpose, statement, {id}); !read)
        return read.error();
    // A key with no row gives an empty optional, not an error, and callers take it to mean the
    // item was deleted.
    if (!q.next())
        return std::optional<QSqlRecord>();
    return std::optional<QSqlRecord>(q.record());
}

DbResult<ItemSave> write(const QSqlDatabase &db, const QString &purpose, qint64 key, const QString &insert,
                         const QString &update, const QVariantList &values, const QString &projectId)
{
    QSqlQuery q(db);
    // An insert puts projectId before the values, matching the leading project column of every
    // INSERT here. An update appends the key after the values, for the trailing WHERE placeholder.
    if (key <= 0) {
        if (const DbStatus added = sql::exec(q, purpose, insert, QVariantList{projectId} + values); !added)
            return added.error();
        return ItemSave::Saved;
    }
    if (const DbStatus changed = sql::exec(q, purpose, update, values + QVariantList{key}); !changed)
        return changed.error();
    // No row affected means the key no longer exists, for example after another window deleted the
    // item once it was picked. That case is reported as Gone rather than as a failure.
    return q.numRowsAffected() > 0 ? ItemSave::Saved : ItemSave::Gone;
}

} // namespace

const StageItems &defectStages()
{
    // A function-local static is built on the first call, and every later call returns the same
    // object. Each stage after Analysis waits on the actual end date of the stage listed before
    // it: Fixing on Analysis, Review on Fixing, Testing on Review.
    static const StageItems items{
        QStringLiteral("tqvbm_bug"),
        QStringLiteral("fqvbm_projectid"),
        {stage(QStringLiteral("Analysis"), QStringLiteral("fqvbm_analyzed_empid"),
               QStringLiteral("fqvbm_analyzed_sch_startdate"), QStringLiteral("fqvbm_analyzed_sch_enddate"),
               QStringLiteral("fqvbm_analyzed_act_startdate"), QStringLiteral("fqvbm_analyzed_act_enddate"), QString()),
         stage(QStringLiteral("Fixing"), QStringLiteral("fqvbm_fixed_empid"), QStringLiteral("fqvbm_fixed_sch_startdate"),
               QStringLiteral("fqvbm_fixed_sch_enddate"), QStringLiteral("fqvbm_fixed_act_startdate"),
               QStringLiteral("fqvbm_fixed_act_enddate"), QStringLiteral("fqvbm_analyzed_act_enddate")),
         stage(QStringLiteral("Review"), QStringLiteral("fqvbm_review_empid"), QStringLiteral("fqvbm_review_sch_startdate"),
               QStringLiteral("fqvbm_review_sch_enddate"), QStringLiteral("fqvbm_review_act_startdate"),
               QStringLiteral("fqvbm_review_act_enddate"), QStringLiteral("fqvbm_fixed_act_enddate")),
         stage(QStringLiteral("Testing"), QStringLiteral("fqvbm_unittesting_empid"),
               QStringLiteral("fqvbm_unittesting_sch_startdate"), QStringLiteral("fqvbm_unittesting_sch_enddate"),
               QStringLiteral("fqvbm_unittesting_act_startdate"), QStringLiteral("fqvbm_unittesting_act_enddate"),
               QStringLiteral("fqvbm_review_act_enddate"))}};
    return items;
}

const StageItems &changeRequestStages()
{
    static const StageItems items{
        QStringLiteral("tqvcm_chgmgr"),
        QStringLiteral("fqvcm_project_id"),
        {stage(QStringLiteral("Analysis"), QStringLiteral("fqvcm_analyzedby"), QStringLiteral("fqvcm_analyzed_est_stdate"),
               QStringLiteral("fqvcm_analyzed_est_enddate"), QStringLiteral("fqvcm_analyzed_act_stdate"),
               QStringLiteral("fqvcm_analyzed_act_enddate"), QString()),
         stage(QStringLiteral("Fixing"), QStringLiteral("fqvcm_fixedby"), QStringLiteral("fqvcm_fixed_estt_stdate"),
               QStringLiteral("fqvcm_fixed_est_enddate"), QStringLiteral("fqvcm_fixed_act_stdate"),
               QStringLiteral("fqvcm_fixed_act_enddate"), QStringLiteral("fqvcm_analyzed_act_enddate")),
         stage(QStringLiteral("Testing"), QStringLiteral("fqvcm_chmtestedby"), QStringLiteral("fqvcm_Test_est_stdt"),
               QStringLiteral("fqvcm_Test_est_enddt"), QStringLiteral("fqvcm_Test_act_stdt"),
               QStringLiteral("fqvcm_Test_act_enddt"), QStringLiteral("fqvcm_fixed_act_enddate"))}};
    return items;
}

DbResult<QStringList> registerModules(const QSqlDatabase &db, const QString &projectId)
{
    // Gives each non-null module of the project once, sorted by its text.
    return sql::columnKept(db, QStringLiteral("list the modules of the project"),
                       QStringLiteral("SELECT DISTINCT fqv_wbs_module FROM tqvzv_pro_component "
                                      "WHERE fqv_wbs_id = ? AND fqv_wbs_module IS NOT NULL ORDER BY 1"),
                       {projectId});
}

DbResult<QStringList> changeCategories(const QSqlDatabase &db)
{
    // The change types come back in rowid order, which is the order they were stored in.
    return sql::columnKept(db, QStringLiteral("list the change types"),
                       QStringLiteral("SELECT fqvcm_chm_category FROM tqvcm_chmcategory ORDER BY rowid"));
}

DbResult<QList<RegisterItem>> projectDefects(const QSqlDatabase &db, const QString &projectId)
{
    // The 6 marks fqvbm_reportingdate, the seventh selected column, as the one shown in the short
    // date format.
    return items(db, QStringLiteral("list the defects of the project"),
                 QStringLiteral("SELECT fqvbm_id, fqvbm_module, fqvbm_componentname, fqvbm_com_type, fqv_bm_bug_desc, "
                                "fqvbm_reportedby, fqvbm_reportingdate, fqvbm_com_phase, fqvbm_com_task "
                                "FROM tqvbm_bug WHERE fqvbm_projectid = ? ORDER BY fqvbm_id"),
                 projectId, 6);
}

DbResult<std::optional<DefectFields>> readDefect(const QSqlDatabase &db, qint64 id)
{
    const DbResult<std::optional<QSqlRecord>> read =
        readOne(db, QStringLiteral("read the defect"),
                QStringLiteral("SELECT fqvbm_module, fqvbm_componentname, fqvbm_com_phase, fqvbm_com_task, "
                               "fqvbm_com_type, fqv_bm_bug_desc, fqvbm_reportedby, fqvbm_reportingdate "
                               "FROM tqvbm_bug WHERE fqvbm_id = ?"),
                id);
    if (!read)
        return read.error();
    // A missing row passes on as an empty optional, and a failed read passes on its error.
    if (!read->has_value())
        return std::optional<DefectFields>();
    const QSqlRecord &r = **read;
    // The SELECT order matches the DefectFields order. The description alone keeps a stored null
    // as a null QString. The reporting date is parsed from its stored text by dateFromText.
    return std::optional<DefectFields>(DefectFields{
        r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
        r.value(4).toString(), r.value(5).isNull() ? QString() : r.value(5).toString(), r.value(6).toString(),
        dateFromText(r.value(7).toString())});
}

DbResult<ItemSave> saveDefect(const QSqlDatabase &db, qint64 key, const QString &projectId, const DefectFields &f)
{
    // The values follow both the INSERT columns after fqvbm_projectid and the UPDATE SET columns.
    // The date is written back as ISO text through isoDate.
    return write(db, QStringLiteral("save the defect"), key,
                 QStringLiteral("INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_module, fqvbm_componentname, "
                                "fqvbm_com_phase, fqvbm_com_task, fqvbm_com_type, fqv_bm_bug_desc, fqvbm_reportedby, "
                                "fqvbm_reportingdate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 QStringLiteral("UPDATE tqvbm_bug SET fqvbm_module = ?, fqvbm_componentname = ?, fqvbm_com_phase = ?, "
                                "fqvbm_com_task = ?, fqvbm_com_type = ?, fqv_bm_bug_desc = ?, fqvbm_reportedby = ?, "
                                "fqvbm_reportingdate = ? WHERE fqvbm_id = ?"),
                 {f.module, f.component, f.phase, f.task, f.componentType, f.description, f.reportedBy,
                  isoDate(f.reportedOn)},
                 projectId);
}

DbStatus deleteDefect(const QSqlDatabase &db, qint64 id)
{
    return sql::exec(db, QStringLiteral("delete the defect"), QStringLiteral("DELETE FROM tqvbm_bug WHERE fqvbm_id = ?"),
                     {id});
}

DbResult<QList<RegisterItem>> projectChangeRequests(const QSqlDatabase &db, const QString &projectId)
{
    // The 5 marks fqvcm_reportingdate. In this SELECT the key is column 0, and the date is column
    // 5.
    return items(db, QStringLiteral("list the change requests of the project"),
                 QStringLiteral("SELECT fqvcm_id, fqvm_chm_id, fqvcm_module, fqvm_chm_desc, fqvcm_reportedby, "
                                "fqvcm_reportingdate, fqvcm_chmcategory FROM tqvcm_chgmgr "
                                "WHERE fqvcm_project_id = ? ORDER BY fqvcm_id"),
                 projectId, 5);
}

DbResult<std::optional<ChangeFields>> readChangeRequest(const QSqlDatabase &db, qint64 id)
{
    const DbResult<std::optional<QSqlRecord>> read =
        readOne(db, QStringLiteral("read the change request"),
                QStringLiteral("SELECT fqvm_chm_id, fqvcm_module, fqvcm_chmcategory, fqvm_chm_desc, "
                               "fqvcm_reportedby, fqvcm_reportingdate FROM tqvcm_chgmgr WHERE fqvcm_id = ?"),
                id);
    if (!read)
        return read.error();
    if (!read->has_value())
        return std::optional<ChangeFields>();
    const QSqlRecord &r = **read;
    // The fields follow the SELECT order. The description keeps a stored null as a null QString,
    // and the reporting date is parsed by dateFromText.
    return std::optional<ChangeFields>(ChangeFields{r.value(0).toString(), r.value(1).toString(),
                                                    r.value(2).toString(),
                                                    r.value(3).isNull() ? QString() : r.value(3).toString(),
                                                    r.value(4).toString(), dateFromText(r.value(5).toString())});
}

DbResult<ItemSave> saveChangeRequest(const QSqlDatabase &db, qint64 key, const QString &projectId,
                                     const ChangeFields &f)
{
    // requestedBy and requestedOn are written to the reportedby and reportingdate columns. Their
    // place in the list matches both statements.
    return write(db, QStringLiteral("save the change request"), key,
                 QStringLiteral("INSERT INTO tqvcm_chgmgr (fqvcm_project_id, fqvm_chm_id, fqvcm_module, "
                                "fqvcm_chmcategory, fqvm_chm_desc, fqvcm_reportedby, fqvcm_reportingdate) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 QStringLiteral("UPDATE tqvcm_chgmgr SET fqvm_chm_id = ?, fqvcm_module = ?, fqvcm_chmcategory = ?, "
                                "fqvm_chm_desc = ?, fqvcm_reportedby = ?, fqvcm_reportingdate = ? WHERE fqvcm_id = ?"),
                 {f.crId, f.module, f.category, f.description, f.requestedBy, isoDate(f.requestedOn)}, projectId);
}

DbStatus deleteChangeRequest(const QSqlDatabase &db, qint64 id)
{
    return sql::exec(db, QStringLiteral("delete the change request"),
                     QStringLiteral("DELETE FROM tqvcm_chgmgr WHERE fqvcm_id = ?"), {id});
}

} // namespace orvane
