/*
 * Database statements for the Mark II window over three tables: the project's transactions in
 * tqvzv_fpamk2, its twenty ratings in tqvzv_tcaf and its figures in the project row, plus the
 * summary row of a separate report database. Column lists for the ten ETR columns and the twenty
 * rating columns come from shared constants, so reads, updates and inserts bind values in one
 * positional order. Both save functions count existing rows inside a transaction, then either
 * update or insert. Each function returns the data layer's result for the window to report.
 */
#include "estimation/mark2/mark2_store.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

namespace orvane::mark2 {

namespace {
// Rating columns of tqvzv_tcaf, in the order the window checks its boxes.
const char *const kRatingColumns[] = {
    "fqv_zv_data_comm",   "fqv_zv_distri_data_proc", "fqv_zv_performance", "fqv_zv_trans_rate",
    "fqv_zv_config",      "fqv_zv_old",              "fqv_zv_eue",         "fqv_zv_ou",
    "fqv_zv_complex_proc", "fqv_zv_reuse",           "fqv_zv_inst_ease",   "fqv_zv_ops_ease",
    "fqv_zv_multi_sites", "fqv_zv_facil_chng",       "fqv_zv_security",    "fqv_zv_docs",
    "fqv_zv_usr_defs",    "fqv_zv_third",            "fqv_zv_trg_needs",   "fqv_zv_other_apps",
};
// The count is twenty, and every rating statement, placeholder list and row relies on it.
constexpr int kRatings = int(std::size(kRatingColumns));

// Joins the rating columns with commas in kRatingColumns order; both the select and the insert use
// it, so the positions match.
QString ratingColumnList()
{
    QStringList names;
    for (const char *c : kRatingColumns)
        names.append(QString::fromLatin1(c));
    return names.join(QStringLiteral(", "));
}

// Yields fqv_zv_etr1 through fqv_zv_etr10 in slot order, so each query's ETR columns map to slots
// 0 to 9 after any leading columns.
QString etrColumnList()
{
    QStringList names;
    for (int k = 1; k <= kEtrSlots; ++k)
        names.append(QStringLiteral("fqv_zv_etr%1").arg(k));
    return names.join(QStringLiteral(", "));
}

// Gives true when the count(*) query yields more than zero; a failed query passes its error
// through instead of returning false.
DbResult<bool> anyRow(const QSqlDatabase &db, const QString &purpose, const QString &sql, const QVariantList &values)
{
    const DbResult<QVariant> n = sql::scalar(db, purpose, sql, values);
    if (!n)
        return n.error();
    return n->toInt() > 0;
}
} // namespace

DbResult<ProjectSums> projectSums(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("total the transactions"),
                               QStringLiteral("select fqv_zv_idets, fqv_zv_odets, %1 from tqvzv_fpamk2 "
                                              "where fqv_zv_proj_id = ?")
                                   .arg(etrColumnList()),
                               {projectId});
        !s)
        return s.error();
    ProjectSums sums;
    // Each row adds its two DET totals as whole numbers parsed from the stored text. It adds one
    // ETR for each of its ten ETR columns, which start at index 2, that holds non-empty text.
    while (q.next()) {
        sums.inputDets += int(toWholeNumber(leadingNumber(q.value(0).toString())));
        sums.outputDets += int(toWholeNumber(leadingNumber(q.value(1).toString())));
        for (int k = 0; k < kEtrSlots; ++k)
            if (!q.value(2 + k).toString().isEmpty())
                ++sums.etrs;
    }
    return sums;
}

DbResult<std::optional<ProjectSettings>> projectSettings(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project"),
                               QStringLiteral("select fqv_zv_productivity, fqv_zv_perdays_fp, fqv_zv_prod_type "
                                              "from project where fqv_zv_project_id = ?"),
                               {projectId});
        !s)
        return s.error();
    // A missing project row yields an empty optional, which is distinct from a query error.
    if (!q.next())
        return std::optional<ProjectSettings>();
    // Productivity and per-days stay QVariant, so the caller can tell a null column from a number.
    return std::optional<ProjectSettings>(ProjectSettings{q.value(0), q.value(1), q.value(2).toString()});
}

DbResult<EtrSlots> transactionEtrs(const QSqlDatabase &db, const QString &projectId, const QString &name)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the transaction"),
                               QStringLiteral("select %1 from tqvzv_fpamk2 where fqv_zv_proj_id = ? "
                                              "and fqv_zv_trans_desc = ?")
                                   .arg(etrColumnList()),
                               {projectId, name});
        !s)
        return s.error();
    // Slots start empty. When several rows share the name, each non-empty column overwrites its
    // slot, so the last row read wins; with no rows, all ten slots stay empty.
    EtrSlots filled{};
    while (q.next())
        for (int k = 0; k < kEtrSlots; ++k)
            if (!q.value(k).toString().isEmpty())
                filled[k] = q.value(k).toString();
    return filled;
}

DbStatus saveTransaction(const QSqlDatabase &db, const QString &projectId, const QString &name, double inputDets,
                         double outputDets, const EtrSlots &filled)
{
    const QString purpose = QStringLiteral("save the transaction");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    // The count decides between update and insert; an existing name is updated in every row that
    // carries it.
    const DbResult<bool> exists =
        anyRow(db, purpose,
               QStringLiteral("select count(*) from tqvzv_fpamk2 where fqv_zv_proj_id = ? and fqv_zv_trans_desc = ?"),
               {projectId, name});
    if (!exists)
        return exists.error();
    // Values are bound by position: input DETs, output DETs, the ten slots, then project and name.
    // This order fits both the update's set list with its where clause and the insert's column
    // list.
    QVariantList values{inputDets, outputDets};
    for (const QString &slot : filled)
        values.append(slot.isEmpty() ? QString(QLatin1String("")) : slot);
    values << projectId << name;
    QString statement;
    if (*exists) {
        QStringList sets{QStringLiteral("fqv_zv_idets = ?"), QStringLiteral("fqv_zv_odets = ?")};
        for (int k = 1; k <= kEtrSlots; ++k)
            sets.append(QStringLiteral("fqv_zv_etr%1 = ?").arg(k));
        statement = QStringLiteral("update tqvzv_fpamk2 set %1 where fqv_zv_proj_id = ? and fqv_zv_trans_desc = ?")
                        .arg(sets.join(QStringLiteral(", ")));
    } else {
        // Fourteen placeholders: two DETs, ten ETRs, the project and the name.
        statement = QStringLiteral("insert into tqvzv_fpamk2 (fqv_zv_idets, fqv_zv_odets, %1, fqv_zv_proj_id, "
                                   "fqv_zv_trans_desc) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(etrColumnList());
    }
    if (DbStatus s = sql::exec(db, purpose, statement, values); !s)
        return s;
    return tx.commit();
}

DbStatus deleteTransaction(const QSqlDatabase &db, const QString &projectId, const QString &name)
{
    // Removes every row of that name within the project.
    return sql::exec(db, QStringLiteral("delete the transaction"),
                     QStringLiteral("delete from tqvzv_fpamk2 where fqv_zv_proj_id = ? and fqv_zv_trans_desc = ?"),
                     {projectId, name});
}

DbResult<QList<TransactionRow>> transactions(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    // Ordering by rowid returns the rows in storage order, and the window numbers them from 1 in
    // that order.
    if (DbStatus s = sql::exec(q, QStringLiteral("list the transactions"),
                               QStringLiteral("select fqv_zv_trans_desc, fqv_zv_idets, fqv_zv_odets, %1 "
                                              "from tqvzv_fpamk2 where fqv_zv_proj_id = ? order by rowid")
                                   .arg(etrColumnList()),
                               {projectId});
        !s)
        return s.error();
    QList<TransactionRow> rows;
    while (q.next()) {
        // etrs starts at 0 and counts the non-empty ETR columns, which begin at index 3, after the
        // name and the two DETs.
        TransactionRow row{q.value(0).toString(), 0, q.value(1), q.value(2)};
        for (int k = 0; k < kEtrSlots; ++k)
            if (!q.value(3 + k).toString().isEmpty())
                ++row.etrs;
        rows.append(row);
    }
    return rows;
}

DbResult<QList<QVariantList>> ratingRows(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the ratings"),
                               QStringLiteral("select %1 from tqvzv_tcaf where fqv_zv_projectid = ?").arg(ratingColumnList()),
                               {projectId});
        !s)
        return s.error();
    QList<QVariantList> rows;
    // Builds one list per stored row, with values in kRatingColumns order; callers use each row by
    // position.
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < kRatings; ++i)
            row.append(q.value(i));
        rows.append(row);
    }
    return rows;
}

DbStatus saveRatings(const QSqlDatabase &db, const QString &projectId, const QList<double> &ratings)
{
    const QString purpose = QStringLiteral("save the ratings");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    const DbResult<bool> exists = anyRow(
        db, purpose, QStringLiteral("select count(*) from tqvzv_tcaf where fqv_zv_projectid = ?"), {projectId});
    if (!exists)
        return exists.error();
    // The list must hold twenty ratings in kRatingColumns order to fill the placeholders; the
    // project id is bound last in both statements.
    QVariantList values;
    for (double r : ratings)
        values.append(r);
    values.append(projectId);
    QString statement;
    if (*exists) {
        QStringList sets;
        for (const char *c : kRatingColumns)
            sets.append(QString::fromLatin1(c) + QStringLiteral(" = ?"));
        statement = QStringLiteral("update tqvzv_tcaf set %1 where fqv_zv_projectid = ?").arg(sets.join(QStringLiteral(", ")));
    } else {
        // The repeat gives twenty "?, " followed by a final ? for the project id, which makes 21
        // placeholders.
        statement = QStringLiteral("insert into tqvzv_tcaf (%1, fqv_zv_projectid) values (%2?)")
                        .arg(ratingColumnList(), QStringLiteral("?, ").repeated(kRatings));
    }
    if (DbStatus s = sql::exec(db, purpose, statement, values); !s)
        return s;
    return tx.commit();
}

DbResult<QVariant> storedProductivity(const QSqlDatabase &db, const QString &projectId)
{
    // Returns the raw column value, which may be null; the caller converts it.
    return sql::scalar(db, QStringLiteral("read the productivity"),
                       QStringLiteral("select fqv_zv_productivity from project where fqv_zv_project_id = ?"),
                       {projectId});
}

DbStatus saveProjectEstimate(const QSqlDatabase &db, const QString &projectId, double productivity,
                             double effort, double equivalentFp, double perDaysFp, const QString &prodType)
{
    // Overwrites the project row's productivity, effort, equivalent FP, per-days and unit
    // together.
    return sql::exec(db, QStringLiteral("save the project's estimate"),
                     QStringLiteral("update project set fqv_zv_productivity = ?, fqv_zv_estime = ?, "
                                    "fqv_zv_equi_fp = ?, fqv_zv_perdays_fp = ?, fqv_zv_prod_type = ? "
                                    "where fqv_zv_project_id = ?"),
                     {productivity, effort, equivalentFp, perDaysFp, prodType, projectId});
}

DbStatus fillReport(const QSqlDatabase &report, const QString &projectId, const ProjectSums &sums,
                    const QVariant &productivity, double tcaf, double fpi, double pd)
{
    const QString purpose = QStringLiteral("fill the report");
    Transaction tx(report, purpose);
    if (!tx.status())
        return tx.status();
    // Every row of report_fpa2 is deleted, not only this project's, so the report database holds
    // one summary row at a time.
    if (DbStatus s = sql::exec(report, purpose, QStringLiteral("delete from report_fpa2")); !s)
        return s;
    // The ETR and DET totals come from sums, while tcaf, fpi and pd are the figures the caller has
    // already prepared.
    if (DbStatus s = sql::exec(report, purpose,
                               QStringLiteral("insert into report_fpa2 (fqv_zv_projid, fqv_zv_etrs, fqv_zv_idets, "
                                              "fqv_zv_odets, fqv_zv_prod, fqv_zv_tcaf, fqv_zv_fpi, fqv_zv_pd) "
                                              "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                               {projectId, sums.etrs, sums.inputDets, sums.outputDets, productivity, tcaf, fpi, pd});
        !s)
        return s;
    // Commit is reached only when both the delete and the insert succeeded.
    return tx.commit();
}

} // namespace orvane::mark2
