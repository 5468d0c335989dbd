/*
 * SQL for the Function Points window, one function per statement or short sequence, over the
 * project, tqvzv_component, tqvzv_VAF, tqvzv_vaf_aid and report_fp tables. Each function returns
 * the DbStatus or DbResult of the data layer instead of reporting, leaving messages to the caller.
 * Rows keyed by project are found by their lowest rowid, and projectRow creates a missing
 * tqvzv_VAF or report_fp row, so the later updates always have a target. saveDegree and
 * saveEstimate run in their own transaction. saveReportFigures, saveComponent, deleteComponent and
 * saveProjectSize do not, so the window wraps them with the recount that must go with them.
 */
#include "estimation/fp/fp_store.h"

#include "core/techniques.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

namespace orvane::fp {

namespace {
// The rowid of the project's first row in a table keyed by project id,
// adding a row with only the id when there is none.
DbResult<qint64> projectRow(const QSqlDatabase &db, const QString &purpose, const QString &table,
                            const QString &keyColumn, const QString &projectId)
{
    // The same query object runs the insert when the select finds nothing; lastInsertId is read
    // from it afterwards.
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, purpose,
                               QStringLiteral("select rowid from %1 where %2 = ? order by rowid").arg(table, keyColumn),
                               {projectId});
        !s)
        return s.error();
    // When a project has several rows, order by rowid makes the earliest one the row every caller
    // reads and updates.
    if (q.next())
        return q.value(0).toLongLong();
    if (DbStatus s = sql::exec(q, purpose, QStringLiteral("insert into %1 (%2) values (?)").arg(table, keyColumn),
                               {projectId});
        !s)
        return s.error();
    // The new row holds only the project id; the caller's update fills the other columns.
    return q.lastInsertId().toLongLong();
}
} // namespace

DbResult<std::optional<ProjectSettings>> projectSettings(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project"),
                               QStringLiteral("select fqv_zv_project_id, fqv_zv_productivity, fqv_zv_prod_type "
                                              "from project where fqv_zv_project_id = ?"),
                               {projectId});
        !s)
        return s.error();
    // An absent project is an empty optional with success, distinct from a failed read.
    if (!q.next())
        return std::optional<ProjectSettings>();
    // The time per FP stays a QVariant so the window can tell a stored null from a stored 0.
    return std::optional<ProjectSettings>(ProjectSettings{q.value(0).toString(), q.value(1), q.value(2).toString()});
}

DbResult<QStringList> modules(const QSqlDatabase &db, const QString &projectId)
{
    // Nulls are left out and each module appears once; the statement sets no order, so the window
    // sorts the list.
    return sql::column(db, QStringLiteral("list the modules"),
                       QStringLiteral("select distinct fqv_zv_comp_module from tqvzv_component "
                                      "where fqv_zv_projectid = ? and fqv_zv_comp_module is not null"),
                       {projectId});
}

DbResult<ComponentCounts> countComponents(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("count the components"),
                               QStringLiteral("select fqv_zv_comp_type, fqv_zv_comp_complexity from tqvzv_component "
                                              "where fqv_zv_projectid = ?"),
                               {projectId});
        !s)
        return s.error();
    ComponentCounts counts;
    // Every row goes through ComponentCounts::add, so a type or rating text outside the known
    // names is read but not counted.
    while (q.next())
        counts.add(q.value(0).toString(), q.value(1).toString());
    return counts;
}

DbResult<QStringList> characteristics(const QSqlDatabase &db)
{
    // In the order the characteristics were entered.
    return sql::column(db, QStringLiteral("list the system characteristics"),
                       QStringLiteral("select fqv_zv_gsc from tqvzv_vaf_aid group by fqv_zv_gsc order by min(rowid)"));
}

// Ordered by degree and then by entry, so a text's position in the list follows the degree order;
// the window stores that position as the degree.
DbResult<QStringList> degreeTexts(const QSqlDatabase &db, const QString &characteristic)
{
    return sql::column(db, QStringLiteral("list the degrees of influence"),
                       QStringLiteral("select fqv_zv_desc from tqvzv_vaf_aid where fqv_zv_gsc = ? "
                                      "order by fqv_zv_degree, rowid"),
                       {characteristic});
}

namespace {
DbResult<std::optional<std::array<int, 14>>> degreesWhere(const QSqlDatabase &db, const QString &purpose,
                                                          const QString &where, const QVariant &key)
{
    QSqlQuery q(db);
    // Only the key is bound; the where text is inserted into the statement as given, so callers
    // pass a fixed condition with one placeholder. The column list comes from gscColumns(), which
    // makes value i the degree of gscNames()[i].
    if (DbStatus s = sql::exec(q, purpose,
                               QStringLiteral("select %1 from tqvzv_VAF where %2 order by rowid")
                                   .arg(gscColumns().join(QStringLiteral(", ")), where),
                               {key});
        !s)
        return s.error();
    // No tqvzv_VAF row for the key yields an empty optional rather than an error.
    if (!q.next())
        return std::optional<std::array<int, 14>>();
    std::array<int, 14> degrees{};
    // A null degree column reads as 0 through toInt.
    for (int i = 0; i < 14; ++i)
        degrees[i] = q.value(i).toInt();
    return std::optional<std::array<int, 14>>(degrees);
}
} // namespace

DbResult<std::optional<std::array<int, 14>>> storedDegrees(const QSqlDatabase &db, const QString &projectId)
{
    return degreesWhere(db, QStringLiteral("read the degrees of influence"), QStringLiteral("fqv_zv_projectid = ?"),
                        projectId);
}

DbResult<double> saveDegree(const QSqlDatabase &db, const QString &projectId, int gsc, int degree)
{
    const QString purpose = QStringLiteral("save the degree of influence");
    // Each early return below leaves before tx.commit() is reached.
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status().error();
    // Makes sure the project has a tqvzv_VAF row, so the update and reread below always find one.
    const DbResult<qint64> vafRow =
        projectRow(db, purpose, QStringLiteral("tqvzv_VAF"), QStringLiteral("fqv_zv_projectid"), projectId);
    if (!vafRow)
        return vafRow.error();
    // A negative gsc, for example a characteristic name not found in gscNames(), changes no column
    // but still recomputes and stores the factor.
    if (gsc >= 0) {
        if (DbStatus s = sql::exec(db, purpose,
                                   QStringLiteral("update tqvzv_VAF set %1 = ? where rowid = ?").arg(gscColumns().at(gsc)),
                                   {degree, *vafRow});
            !s)
            return s.error();
    }
    // Rereads the whole row after the update, so the factor covers all fourteen stored degrees and
    // not just the one just saved.
    const DbResult<std::optional<std::array<int, 14>>> degrees =
        degreesWhere(db, purpose, QStringLiteral("rowid = ?"), *vafRow);
    if (!degrees)
        return degrees.error();
    // value_or gives fourteen zeros, and so a factor of 0.65, should the reread find no row.
    const double vaf = valueAdjustmentFactor(degrees->value_or(std::array<int, 14>{}));
    // report_fp gets the same treatment: its first row for the project is found or added before
    // VAF_Total is written there.
    const DbResult<qint64> reportRow =
        projectRow(db, purpose, QStringLiteral("report_fp"), QStringLiteral("projectid"), projectId);
    if (!reportRow)
        return reportRow.error();
    if (DbStatus s = sql::exec(db, purpose, QStringLiteral("update report_fp set VAF_Total = ? where rowid = ?"),
                               {vaf, *reportRow});
        !s)
        return s.error();
    if (DbStatus s = tx.commit(); !s)
        return s.error();
    return vaf;
}

QStringList reportFigureColumns()
{
    // Twenty-five columns: low, average and high counts for the five types in ComponentType order,
    // then the five weighted totals, the unadjusted total, the factor, adjusted FP, time per FP
    // and effort. The window's reportFigures() lists its boxes in this same order.
    return {QStringLiteral("eilow"),    QStringLiteral("eiavg"),     QStringLiteral("eihigh"),
            QStringLiteral("eolow"),    QStringLiteral("eoavg"),     QStringLiteral("eohigh"),
            QStringLiteral("eqlow"),    QStringLiteral("eqavg"),     QStringLiteral("eqhigh"),
            QStringLiteral("ilflow"),   QStringLiteral("ilfavg"),    QStringLiteral("ilfhigh"),
            QStringLiteral("eiflow"),   QStringLiteral("eifavg"),    QStringLiteral("eifhigh"),
            QStringLiteral("eitotal"),  QStringLiteral("eototal"),   QStringLiteral("eqtotal"),
            QStringLiteral("ilftotal"), QStringLiteral("eiftotal"),  QStringLiteral("T_UnadjFP"),
            QStringLiteral("VAF_Total"), QStringLiteral("T_AdjFP"),  QStringLiteral("FP_PD"),
            QStringLiteral("PerDays")};
}

DbStatus saveReportFigures(const QSqlDatabase &db, const QString &projectId, const QList<double> &figures)
{
    const QString purpose = QStringLiteral("save the function-point summary");
    const DbResult<qint64> row =
        projectRow(db, purpose, QStringLiteral("report_fp"), QStringLiteral("projectid"), projectId);
    // Also creates the project's report_fp row when it has none.
    if (!row)
        return row.error();
    QStringList assignments;
    // One "column = ?" per column; figures must hold exactly as many values, because the rowid is
    // bound right after them for the last placeholder.
    for (const QString &column : reportFigureColumns())
        assignments << column + QStringLiteral(" = ?");
    // Values are bound positionally, so figures[i] goes to reportFigureColumns()[i].
    QVariantList values;
    for (double f : figures)
        values << f;
    values << *row;
    return sql::exec(db, purpose,
                     QStringLiteral("update report_fp set %1 where rowid = ?").arg(assignments.join(QStringLiteral(", "))),
                     values);
}

DbStatus saveEstimate(const QSqlDatabase &db, const QString &projectId, const Estimate &e)
{
    const QString purpose = QStringLiteral("save the project's estimate");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    // Runs first, which also creates the report_fp row that the later update finds by min(rowid),
    // the same row projectRow returns.
    if (DbStatus s = saveReportFigures(db, projectId, e.figures); !s)
        return s;
    // Function Points states its equivalent function points as its adjusted
    // function points; person-days per FP stay as they are.
    if (DbStatus s = sql::exec(db, purpose,
                               QStringLiteral("update project set fqv_zv_est_size = ?, fqv_zv_estime = ?, "
                                              "fqv_zv_productivity = ?, fqv_zv_prod_type = ?, fqv_zv_equi_fp = ? "
                                              "where fqv_zv_project_id = ?"),
                               {e.adjusted, e.effort, e.timePerFp, e.prodType, e.adjusted, projectId});
        !s)
        return s;
    // Writes the totals again along with the unit text, which the figure columns do not include.
    if (DbStatus s = sql::exec(db, purpose,
                               QStringLiteral("update report_fp set T_UnadjFP = ?, VAF_Total = ?, T_AdjFP = ?, "
                                              "FP_PD = ?, PerDays = ?, fqv_zv_prod_type = ? where rowid = "
                                              "(select min(rowid) from report_fp where projectid = ?)"),
                               {e.unadjusted, e.vaf, e.adjusted, e.timePerFp, e.effort, e.prodType, projectId});
        !s)
        return s;
    return tx.commit();
}

DbStatus saveComponent(const QSqlDatabase &db, const QString &projectId, const Component &c)
{
    const QString purpose = QStringLiteral("save the component");
    QSqlQuery q(db);
    // A component is identified by project, module and name only; saving one under a different
    // type changes the existing row's type instead of adding a row.
    if (DbStatus s = sql::exec(q, purpose,
                               QStringLiteral("select rowid from tqvzv_component where fqv_zv_projectid = ? and "
                                              "fqv_zv_comp_module = ? and fqv_zv_comp_desc = ? order by rowid"),
                               {projectId, c.module, c.name});
        !s)
        return s;
    qint64 row = -1;
    // With duplicates, the earliest row is the one changed.
    if (q.next()) {
        row = q.value(0).toLongLong();
    } else {
        if (DbStatus s = sql::exec(q, purpose,
                                   QStringLiteral("insert into tqvzv_component (fqv_zv_projectid, fqv_zv_comp_module, "
                                                  "fqv_zv_comp_desc) values (?, ?, ?)"),
                                   {projectId, c.module, c.name});
            !s)
            return s;
        // A new row first gets only its key columns; the update below fills the rest, so both
        // paths end the same way.
        row = q.lastInsertId().toLongLong();
    }
    return sql::exec(db, purpose,
                     QStringLiteral("update tqvzv_component set fqv_zv_comp_type = ?, "
                                    "fqv_zv_comp_complexity = ?, fqv_zv_ftrs = ?, fqv_zv_dets = ?, "
                                    "fqv_zv_notes = ? where rowid = ?"),
                     {c.type, c.complexity, c.ftrs, c.dets, c.notes, row});
}

DbStatus deleteComponent(const QSqlDatabase &db, const QString &projectId, const QString &module,
                         const QString &name)
{
    // Only the earliest matching row is removed; a duplicate of the same module and name stays.
    return sql::exec(db, QStringLiteral("delete the component"),
                     QStringLiteral("delete from tqvzv_component where rowid = (select min(rowid) from "
                                    "tqvzv_component where fqv_zv_projectid = ? and fqv_zv_comp_module = ? "
                                    "and fqv_zv_comp_desc = ?)"),
                     {projectId, module, name});
}

DbStatus saveProjectSize(const QSqlDatabase &db, const QString &projectId, double adjusted, double effort,
                         double timePerFp)
{
    // Leaves the unit and the equivalent FP of the project as they are; only saveEstimate writes
    // those.
    return sql::exec(db, QStringLiteral("save the project's size"),
                     QStringLiteral("update project set fqv_zv_est_size = ?, fqv_zv_estime = ?, "
                                    "fqv_zv_productivity = ? where fqv_zv_project_id = ?"),
                     {adjusted, effort, timePerFp, projectId});
}

DbResult<QList<Component>> components(const QSqlDatabase &db, const QString &projectId, const QString &type)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("list the components"),
                               QStringLiteral("select fqv_zv_comp_module, fqv_zv_comp_desc, fqv_zv_comp_complexity, "
                                              "fqv_zv_notes from tqvzv_component where fqv_zv_projectid = ? and "
                                              "fqv_zv_comp_type = ? order by rowid"),
                               {projectId, type});
        !s)
        return s.error();
    QList<Component> list;
    // FTRs and DETs are not selected, so each Component here keeps 0 for them; componentDetail
    // reads them when a row is edited.
    while (q.next()) {
        Component c;
        // Module and notes pass through toString unchanged; the window turns a null text into a
        // blank when it lists them.
        c.module = q.value(0).toString();
        c.name = q.value(1).toString();
        c.type = type;
        c.complexity = q.value(2).toString();
        c.notes = q.value(3).toString();
        list.append(c);
    }
    return list;
}

DbResult<std::optional<ComponentDetail>> componentDetail(const QSqlDatabase &db, const QString &projectId,
                                                          const QString &module, const QString &name)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the component"),
                               QStringLiteral("select fqv_zv_ftrs, fqv_zv_dets, fqv_zv_notes from tqvzv_component "
                                              "where fqv_zv_projectid = ? and fqv_zv_comp_module = ? and "
                                              "fqv_zv_comp_desc = ? order by rowid"),
                               {projectId, module, name});
        !s)
        return s.error();
    // The first row of that module and name, matching the row saveComponent and deleteComponent
    // act on.
    if (!q.next())
        return std::optional<ComponentDetail>();
    // Kept as QVariants so a null column stays distinguishable from 0 or an empty text.
    return std::optional<ComponentDetail>(ComponentDetail{q.value(0), q.value(1), q.value(2)});
}

} // namespace orvane::fp
