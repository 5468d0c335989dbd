/*
 * Reads and writes a project's Use Case Points data in SQL: its use case rows, its technical and
 * environmental ratings, the factor titles and weights in tqvzv_ucwts (which take no project id),
 * and its Report_UseCase summary. Every function takes the database and hands back a DbStatus or
 * DbResult, returning the first failure as soon as it occurs. saveUseCase, saveSummary and
 * saveEstimate run their statements inside a Transaction and reach commit only after each
 * statement succeeds. Where several rows could match a project, the one with the lowest rowid is
 * the one read or changed.
 */
#include "estimation/ucp/ucp_store.h"

#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

namespace orvane::ucp {

namespace {
// Column i holds the rating of factor i, so this order must match the factor lists; there are 13
// here and 8 below, the counts factorCount gives.
const QStringList kTechnicalColumns = {
    QStringLiteral("fqv_zv_distri_sys"),  QStringLiteral("fqv_zv_resp_adj"),     QStringLiteral("fqv_zv_eue"),
    QStringLiteral("fqv_zv_compl_proc"),  QStringLiteral("fqv_zv_reuse_code"),   QStringLiteral("fqv_zv_easy_install"),
    QStringLiteral("fqv_zv_easy_use"),    QStringLiteral("fqv_zv_portable"),     QStringLiteral("fqv_zv_easy_change"),
    QStringLiteral("fqv_zv_concurrent"),  QStringLiteral("fqv_zv_secuirity"),    QStringLiteral("fqv_zv_third_parties"),
    QStringLiteral("fqv_zv_spl_training")};

const QStringList kEnvironmentalColumns = {
    QStringLiteral("fqv_zv_rup"),        QStringLiteral("fqv_zv_app_exp"),    QStringLiteral("fqv_zv_ooe"),
    QStringLiteral("fqv_zv_lac"),        QStringLiteral("fqv_zv_motivation"), QStringLiteral("fqv_zv_stable_req"),
    QStringLiteral("fqv_zv_ptw"),        QStringLiteral("fqv_zv_dpl")};

QString ratingTable(bool technical) { return technical ? QStringLiteral("tqvzv_tf") : QStringLiteral("tqvzv_ef"); }

const QStringList &ratingColumns(bool technical) { return technical ? kTechnicalColumns : kEnvironmentalColumns; }

int factorCount(bool technical) { return technical ? kTechnicalFactors : kEnvironmentalFactors; }

// The title and weight columns of tqvzv_ucwts for one factor.
QString titleColumn(bool technical, int index)
{
    // index is zero-based and the column suffix one-based: index 0 gives ucwts_tf1, index 12 gives
    // ucwts_tf13.
    return (technical ? QStringLiteral("ucwts_tf%1") : QStringLiteral("ucwts_ef%1")).arg(index + 1);
}
QString weightColumn(bool technical, int index)
{
    return (technical ? QStringLiteral("ucwts_tw%1") : QStringLiteral("ucwts_ew%1")).arg(index + 1);
}
} // namespace

// Modules come without duplicates or nulls, in no stated order.
DbResult<QStringList> modules(const QSqlDatabase &db, const QString &projectId)
{
    return sql::column(db, QStringLiteral("list the modules"),
                       QStringLiteral("select distinct fqv_zv_use_module from tqvzv_usecase_list "
                                      "where fqv_zv_project_id = ? and fqv_zv_use_module is not null"),
                       {projectId});
}

// Ordering by rowid returns the use cases in the order their rows were added; the three actor
// counts are passed on as raw values.
DbResult<QList<UseCase>> useCases(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("list the use cases"),
                               QStringLiteral("select fqv_zv_use_module, fqv_zv_Usecase_Desc, fqv_zv_complexity, "
                                              "fqv_zv_actors_simple, fqv_zv_actors_average, fqv_zv_actors_complex "
                                              "from tqvzv_usecase_list where fqv_zv_project_id = ? order by rowid"),
                               {projectId});
        !s)
        return s.error();
    QList<UseCase> list;
    while (q.next())
        list.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3), q.value(4),
                     q.value(5)});
    return list;
}

// A use case is found by project and name alone, whatever its module, so saving a name that
// already exists rewrites that row instead of adding a second one.
DbStatus saveUseCase(const QSqlDatabase &db, const QString &projectId, const UseCase &u, double productivity)
{
    const QString purpose = QStringLiteral("save the use case");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    DbResult<QVariant> rowid = sql::scalar(db, purpose,
                                           QStringLiteral("select rowid from tqvzv_usecase_list where "
                                                          "fqv_zv_project_id = ? and fqv_zv_Usecase_Desc = ? "
                                                          "order by rowid limit 1"),
                                           {projectId, u.name});
    if (!rowid)
        return rowid;
    QVariant row = *rowid;
    // With no match, a row holding only project and name is added first, and the update below
    // fills in the rest.
    if (row.isNull()) {
        QSqlQuery add(db);
        if (DbStatus s = sql::exec(add, purpose,
                                   QStringLiteral("insert into tqvzv_usecase_list (fqv_zv_project_id, "
                                                  "fqv_zv_Usecase_Desc) values (?, ?)"),
                                   {projectId, u.name});
            !s)
            return s;
        // The id the insert reports is the value the update below matches against rowid.
        row = add.lastInsertId();
    }
    // The module is stored in upper case and the type is always kUseCaseType.
    if (DbStatus s = sql::exec(db, purpose,
                               QStringLiteral("update tqvzv_usecase_list set fqv_zv_use_module = ?, "
                                              "fqv_zv_Usecase_Type = ?, fqv_zv_complexity = ?, "
                                              "fqv_zv_actors_simple = ?, fqv_zv_actors_average = ?, "
                                              "fqv_zv_actors_complex = ? where rowid = ?"),
                               {u.module.toUpper(), kUseCaseType, u.complexity, u.actorsSimple, u.actorsAverage,
                                u.actorsComplex, row});
        !s)
        return s;
    // The productivity is written onto every use case row of the project, not only the saved one.
    if (DbStatus s = sql::exec(db, purpose,
                               QStringLiteral("update tqvzv_usecase_list set fqv_zv_productivity = ? "
                                              "where fqv_zv_project_id = ?"),
                               {productivity, projectId});
        !s)
        return s;
    return tx.commit();
}

// Removes only the lowest-rowid row that matches project, module and name exactly; since
// saveUseCase stores modules in upper case, the caller must pass the stored form. When nothing
// matches, the subquery yields null and no row is deleted.
DbStatus deleteUseCase(const QSqlDatabase &db, const QString &projectId, const QString &module,
                       const QString &name)
{
    return sql::exec(db, QStringLiteral("delete the use case"),
                     QStringLiteral("delete from tqvzv_usecase_list where rowid = (select rowid from "
                                    "tqvzv_usecase_list where fqv_zv_project_id = ? and fqv_zv_use_module = ? "
                                    "and fqv_zv_Usecase_Desc = ? order by rowid limit 1)"),
                     {projectId, module, name});
}

// An empty optional means the project has no rating row yet; otherwise there is one value per
// factor in column order, and a null column reads as 0.
DbResult<std::optional<QList<double>>> storedRatings(const QSqlDatabase &db, bool technical,
                                                     const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the factor ratings"),
                               QStringLiteral("select %1 from %2 where fqv_zv_project_id = ? order by rowid limit 1")
                                   .arg(ratingColumns(technical).join(QStringLiteral(", ")), ratingTable(technical)),
                               {projectId});
        !s)
        return s.error();
    if (!q.next())
        return std::optional<QList<double>>();
    QList<double> ratings;
    for (int i = 0; i < factorCount(technical); ++i)
        ratings.append(q.value(i).toDouble());
    return std::optional<QList<double>>(ratings);
}

// Unlike the multi-step saves, this count-then-write runs outside a transaction. ratings must have
// exactly one entry per column, because values lists the ratings and then the project id, and both
// statements below expect that many parameters.
DbStatus saveRatings(const QSqlDatabase &db, bool technical, const QString &projectId, const QList<double> &ratings)
{
    // Column and table names come from the fixed lists above, never from the user.
    const QString purpose = QStringLiteral("save the factor ratings");
    const QStringList &columns = ratingColumns(technical);
    const DbResult<QVariant> rows =
        sql::scalar(db, purpose,
                    QStringLiteral("select count(*) from %1 where fqv_zv_project_id = ?").arg(ratingTable(technical)),
                    {projectId});
    if (!rows)
        return rows;
    QVariantList values;
    for (double r : ratings)
        values.append(r);
    values.append(projectId);
    // With no row yet, one is inserted: for the technical table this means 13 rating placeholders
    // plus one for the project id, 14 in all.
    if (rows->toInt() == 0)
        return sql::exec(db, purpose,
                         QStringLiteral("insert into %1 (%2, fqv_zv_project_id) values (%3)")
                             .arg(ratingTable(technical), columns.join(QStringLiteral(", ")),
                                  QStringList(columns.size() + 1, QStringLiteral("?")).join(QStringLiteral(", "))),
                         values);
    // Joining with " = ?, " leaves the last column bare, and the template adds its " = ?", giving
    // "a = ?, b = ?, ..., m = ?"; %1 appears twice and both are replaced. Only the lowest-rowid
    // row of the project is changed.
    return sql::exec(db, purpose,
                     QStringLiteral("update %1 set %2 = ? where rowid = (select rowid from %1 "
                                    "where fqv_zv_project_id = ? order by rowid limit 1)")
                         .arg(ratingTable(technical), columns.join(QStringLiteral(" = ?, "))),
                     values);
}

// The columns alternate title and weight (tf1, tw1, tf2, tw2, ...), so value 2i is factor i's
// title and 2i + 1 its weight, passed on raw. An empty table gives an empty optional.
DbResult<std::optional<QList<StoredFactor>>> factorWeights(const QSqlDatabase &db, bool technical)
{
    QStringList columns;
    for (int i = 0; i < factorCount(technical); ++i)
        columns << titleColumn(technical, i) << weightColumn(technical, i);
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the factor weights"),
                               QStringLiteral("select %1 from tqvzv_ucwts limit 1").arg(columns.join(u',')));
        !s)
        return s.error();
    if (!q.next())
        return std::optional<QList<StoredFactor>>();
    QList<StoredFactor> factors;
    for (int i = 0; i < factorCount(technical); ++i)
        factors.append({q.value(2 * i).toString(), q.value(2 * i + 1)});
    return std::optional<QList<StoredFactor>>(factors);
}

// Writes the same single row that factorWeights reads; if the table is empty, no row is changed.
DbStatus saveFactorWeight(const QSqlDatabase &db, bool technical, int index, const QString &title, double weight)
{
    return sql::exec(db, QStringLiteral("save the factor"),
                     QStringLiteral("update tqvzv_ucwts set %1 = ?, %2 = ? where rowid = "
                                    "(select rowid from tqvzv_ucwts limit 1)")
                         .arg(titleColumn(technical, index), weightColumn(technical, index)),
                     {title, weight});
}

// An empty optional means the project has no summary row; a row whose Product is null gives an
// optional holding a null value instead.
DbResult<std::optional<QVariant>> storedProductivity(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the use case summary"),
                               QStringLiteral("select Product from Report_UseCase where Project_Id = ? "
                                              "order by rowid limit 1"),
                               {projectId});
        !s)
        return s.error();
    return q.next() ? std::optional<QVariant>(q.value(0)) : std::optional<QVariant>();
}

// Actors are summed over all of the project's use cases, and each complexity is counted by summing
// the comparison, which is 1 on a match and 0 otherwise. coalesce turns the sums of a project with
// no use cases into zeros rather than nulls. Example: a Simple row with 2 simple actors and a
// Complex row with 1 average actor give 2, 1, 0 actors and 1, 0, 1 use cases. A complexity other
// than the three names is counted in none of them.
DbResult<UseCaseCounts> useCaseCounts(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("count the use cases"),
                               QStringLiteral("select coalesce(sum(fqv_zv_actors_simple), 0), "
                                              "coalesce(sum(fqv_zv_actors_average), 0), "
                                              "coalesce(sum(fqv_zv_actors_complex), 0), "
                                              "coalesce(sum(fqv_zv_complexity = 'Simple'), 0), "
                                              "coalesce(sum(fqv_zv_complexity = 'Average'), 0), "
                                              "coalesce(sum(fqv_zv_complexity = 'Complex'), 0) "
                                              "from tqvzv_usecase_list where fqv_zv_project_id = ?"),
                               {projectId});
        !s)
        return s.error();
    // If no row comes back, every count stays zero.
    UseCaseCounts c;
    if (q.next()) {
        c.actorsSimple = int(q.value(0).toLongLong());
        c.actorsAverage = int(q.value(1).toLongLong());
        c.actorsComplex = int(q.value(2).toLongLong());
        c.useCasesSimple = int(q.value(3).toLongLong());
        c.useCasesAverage = int(q.value(4).toLongLong());
        c.useCasesComplex = int(q.value(5).toLongLong());
    }
    return c;
}

// Adds a summary row only if the project has none, then updates its lowest-rowid row, so repeated
// saves keep reusing one row.
DbStatus saveSummary(const QSqlDatabase &db, const QString &projectId, const Summary &s)
{
    const QString purpose = QStringLiteral("save the use case summary");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    // Both placeholders take the project id: one for the new row, one for the existence test.
    if (DbStatus st = sql::exec(db, purpose,
                                QStringLiteral("insert into Report_UseCase (Project_Id) select ? where not exists "
                                               "(select 1 from Report_UseCase where Project_Id = ?)"),
                                {projectId, projectId});
        !st)
        return st;
    const UseCaseCounts &c = s.counts;
    if (DbStatus st = sql::exec(
            db, purpose,
            QStringLiteral("update Report_UseCase set Project_Id = ?, Actors_Simple = ?, Actors_Avg = ?, "
                           "Actors_Complex = ?, UseCase_Simple = ?, UseCase_Avg = ?, UseCase_Complex = ?, "
                           "Actors_UAW = ?, UseCase_UAW = ?, Total_UUCP = ?, Tech_Factors = ?, Envi_Factors = ?, "
                           "AUCP = ?, Product = ?, Effort_Req = ? where rowid = (select rowid from Report_UseCase "
                           "where Project_Id = ? order by rowid limit 1)"),
            {projectId, c.actorsSimple, c.actorsAverage, c.actorsComplex, c.useCasesSimple, c.useCasesAverage,
             c.useCasesComplex, s.actorWeight, s.useCaseWeight, s.uucp, s.tcf, s.ef, s.aucp, s.productivity, s.effort,
             projectId});
        !st)
        return st;
    return tx.commit();
}

// Unlike the other summary writes, this one sets Product on every summary row of the project and
// runs outside a transaction; a project without a row gets nothing written.
DbStatus saveProductivity(const QSqlDatabase &db, const QString &projectId, double productivity)
{
    return sql::exec(db, QStringLiteral("save the productivity"),
                     QStringLiteral("update Report_UseCase set Product = ? where Project_Id = ?"),
                     {productivity, projectId});
}

// The summary update changes no row when the project has none. The per-days figure, equivalent FP
// and productivity type then go to writeProjectFigures under the same transaction.
DbStatus saveEstimate(const QSqlDatabase &db, const QString &projectId, const Estimate &e)
{
    const QString purpose = QStringLiteral("save the project's estimate");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    if (DbStatus s = sql::exec(db, purpose,
                               QStringLiteral("update Report_UseCase set Product = ?, Effort_Req = ?, "
                                              "Tech_Factors = ?, Envi_Factors = ? where rowid = (select rowid "
                                              "from Report_UseCase where Project_Id = ? order by rowid limit 1)"),
                               {e.productivity, e.effort, e.tcf, e.ef, projectId});
        !s)
        return s;
    if (DbStatus s = writeProjectFigures(db, purpose, projectId, e.perDaysFp, e.equivalentFp, e.prodType); !s)
        return s;
    return tx.commit();
}

} // namespace orvane::ucp
