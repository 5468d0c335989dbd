/*
 * Copies one project's estimate for a technique into another project within one transaction.
 * copiedTables names, per technique, the tables and columns to copy. copyEstimate opens the
 * transaction and copyInto does the work in order: it checks that both projects exist and that the
 * target holds no estimate, inserts the target's tqvhv_rp_effcmp row, copies the estimate and cost
 * columns of the project row, then copies each table's rows under the target id. Task rows take
 * their own path, which recomputes their average. Only a complete copy is committed, and the
 * outcome reports copied, refused or failed, with the error text on failure.
 */
#include "estimation/services/estimatecopy.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "estimation/core/estimateframe.h"
#include "estimation/taskbased/taskestimate.h"

#include <QSet>
#include <QSqlQuery>

namespace orvane {

namespace {

// Builds prefix1 to prefixN; for example, ("fqv_zv_cost", 3) gives fqv_zv_cost1, fqv_zv_cost2 and
// fqv_zv_cost3. A count below 1 gives an empty list.
QStringList numbered(const QString &prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}

// copyInto compares each table name with this to send task rows through copyTaskRows instead of
// copyRows.
const QString kTaskTable = QStringLiteral("tqvzv_task_values");

// Summary tables the technique windows rebuild on save. They are copied, but
// a row of the target in them does not mean the target holds an estimate.
bool isResultTable(const QString &table)
{
    // The names are matched exactly and case-sensitively, so they must be spelled as in
    // copiedTables.
    static const QSet<QString> results{QStringLiteral("report_fp"), QStringLiteral("Report_UseCase"),
                                       QStringLiteral("report_fpa2")};
    return results.contains(table);
}

const QString kPurpose = QStringLiteral("copy the estimate");

DbResult<QSet<QString>> projectColumns(const QSqlDatabase &db)
{
    const DbResult<QStringList> names =
        sql::column(db, kPurpose, QStringLiteral("SELECT name FROM pragma_table_info('project')"));
    if (!names)
        return names.error();
    QSet<QString> lower;
    for (const QString &name : *names)
        lower.insert(name.toLower());
    return lower;
}

DbResult<bool> hasRow(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    // Each caller selects the constant 1, so a matching row gives a non-null value and a null
    // result is taken as no row.
    const DbResult<QVariant> row = sql::scalar(db, kPurpose, sql, values);
    if (!row)
        return row.error();
    return !row->isNull();
}

DbResult<bool> projectExists(const QSqlDatabase &db, const QString &id)
{
    return hasRow(db, QStringLiteral("SELECT 1 FROM project WHERE fqv_zv_project_id = ?"), {id});
}

DbResult<bool> targetHoldsEstimate(const QSqlDatabase &db, const QString &targetId, const QList<CopiedTable> &tables)
{
    // A tqvhv_rp_effcmp row for the target counts as an estimate on its own. The id is trimmed
    // here just as when copyInto inserts that row, so the two match.
    const DbResult<bool> compared =
        hasRow(db, QStringLiteral("SELECT 1 FROM tqvhv_rp_effcmp WHERE fqvhv_prjid = ?"), {targetId.trimmed()});
    if (!compared || *compared)
        return compared;
    // Table and column names are formatted into the SQL text and only the id is bound; the names
    // come from copiedTables through copyInto. The loop returns at the first table holding a
    // target row or at the first error.
    for (const CopiedTable &t : tables) {
        if (isResultTable(t.table))
            continue;
        const DbResult<bool> rows =
            hasRow(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(t.table, t.projectColumn),
                   {targetId});
        if (!rows || *rows)
            return rows;
    }
    return false;
}

DbStatus copyProjectColumns(const QSqlDatabase &db, const QString &sourceId, const QString &targetId)
{
    // The five estimate columns are always copied, and each cost column is added only if the
    // project table has it. For example, if only fqv_zv_pd_cost exists, six columns are copied.
    QStringList columns = copiedEstimateColumns();
    const DbResult<QSet<QString>> present = projectColumns(db);
    if (!present)
        return present;
    for (const QString &c : copiedCostColumns())
        if (present->contains(c.toLower()))
            columns << c;
    QStringList assignments;
    QVariantList values;
    // Each column gets its own subquery and so its own source-id placeholder. With six columns the
    // values are six source ids, then the target id for the where clause, seven in all.
    for (const QString &c : std::as_const(columns)) {
        assignments << QStringLiteral("%1 = (SELECT s.%1 FROM project s WHERE s.fqv_zv_project_id = ?)").arg(c);
        values << sourceId;
    }
    values << targetId;
    return sql::exec(db, kPurpose,
                     QStringLiteral("UPDATE project SET %1 WHERE fqv_zv_project_id = ?").arg(assignments.join(u", ")),
                     values);
}

DbStatus copyRows(const QSqlDatabase &db, const CopiedTable &t, const QString &sourceId, const QString &targetId)
{
    // The first placeholder puts the target id into the project column of each new row; the second
    // selects the source rows. Ordering by rowid inserts them in the source's order, which readers
    // such as objects() treat as the order of entry.
    return sql::exec(db, kPurpose,
                     QStringLiteral("INSERT INTO %1 (%2, %3) SELECT ?, %3 FROM %1 WHERE %2 = ? ORDER BY rowid")
                         .arg(t.table, t.projectColumn, t.columns.join(u", ")),
                     {targetId, sourceId});
}

// Task rows get their average recomputed from the three values.
DbStatus copyTaskRows(const QSqlDatabase &db, const CopiedTable &t, const QString &sourceId, const QString &targetId)
{
    QSqlQuery read(db);
    if (DbStatus s = sql::exec(read, kPurpose,
                               QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                                   .arg(t.columns.join(u", "), t.table, t.projectColumn),
                               {sourceId});
        !s)
        return s;
    // These are positions of the three estimates in the read row, used to index read.value(). They
    // depend on copiedTables listing those column names.
    const int optimistic = t.columns.indexOf(QStringLiteral("fqv_zv_optimistic"));
    const int mostLikely = t.columns.indexOf(QStringLiteral("fqv_zv_mostlikely"));
    const int pessimistic = t.columns.indexOf(QStringLiteral("fqv_zv_pessimistic"));
    QList<QVariantList> rows;
    while (read.next()) {
        // Each row holds the target id, then the read columns in order, then the average, matching
        // the column list of the insert.
        QVariantList row{targetId};
        for (int i = 0; i < t.columns.size(); ++i)
            row << read.value(i);
        row << copiedTaskAverage(read.value(optimistic), read.value(mostLikely), read.value(pessimistic));
        rows << row;
    }
    // Ends the select on this connection before the inserts run.
    read.finish();
    // There is one placeholder for the project column, one per copied column and one for the
    // average. With the six task columns that makes eight.
    return sql::insertRows(db, kPurpose,
                           QStringLiteral("INSERT INTO %1 (%2, %3, fqv_zv_average) VALUES (?%4, ?)")
                               .arg(t.table, t.projectColumn, t.columns.join(u", "),
                                    QStringLiteral(", ?").repeated(t.columns.size())),
                           rows);
}

// The copy inside the caller's transaction: the outcome, or the first failure.
DbResult<CopyOutcome> copyInto(const QSqlDatabase &db, const QString &sourceId, const QString &targetId,
                               const QList<CopiedTable> &tables)
{
    // Both ids are checked before anything is written, and either one missing gives
    // ProjectMissing.
    for (const QString &id : {sourceId, targetId}) {
        const DbResult<bool> exists = projectExists(db, id);
        if (!exists)
            return exists.error();
        if (!*exists)
            return CopyOutcome::ProjectMissing;
    }
    const DbResult<bool> holds = targetHoldsEstimate(db, targetId, tables);
    if (!holds)
        return holds.error();
    if (*holds)
        return CopyOutcome::TargetHasEstimate;

    // The row is inserted after the check, so it marks the target from then on. A second copy into
    // the same target is refused as TargetHasEstimate.
    if (DbStatus s = sql::exec(db, kPurpose, QStringLiteral("INSERT INTO tqvhv_rp_effcmp (fqvhv_prjid) VALUES (?)"),
                               {targetId.trimmed()});
        !s)
        return s.error();
    if (DbStatus s = copyProjectColumns(db, sourceId, targetId); !s)
        return s.error();
    // Stops at the first failing table. Rows written before it stay only in the transaction, which
    // copyEstimate commits only for Copied.
    for (const CopiedTable &t : tables) {
        const DbStatus s =
            t.table == kTaskTable ? copyTaskRows(db, t, sourceId, targetId) : copyRows(db, t, sourceId, targetId);
        if (!s)
            return s.error();
    }
    return CopyOutcome::Copied;
}

} // namespace

QList<CopiedTable> copiedTables(const QString &techniqueValue)
{
    // Each entry gives the table, the column holding the project id, and the copied columns. The
    // project-id column is filled separately by copyRows and copyTaskRows, so it must not appear
    // in the list.
    if (techniqueValue == technique::ObjectPoints)
        return {{QStringLiteral("tqvzv_obj"), QStringLiteral("fqv_zv_Prj_id"),
                 {QStringLiteral("fqv_zv_obj_module"), QStringLiteral("fqv_zv_obj_Name"),
                  QStringLiteral("fqv_zv_obj_type"), QStringLiteral("fqv_zv_complexity"),
                  QStringLiteral("fqv_zv_reuse")}}};
    // This table goes to copyTaskRows because its name equals kTaskTable. fqv_zv_average is not
    // listed, because it is recomputed from the three estimates.
    if (techniqueValue == technique::TaskBased)
        return {{kTaskTable, QStringLiteral("fqv_zv_project_id"),
                 {QStringLiteral("fqv_zv_task_module"), QStringLiteral("fqv_zv_task_name"),
                  QStringLiteral("fqv_zv_phase_name"), QStringLiteral("fqv_zv_optimistic"),
                  QStringLiteral("fqv_zv_mostlikely"), QStringLiteral("fqv_zv_pessimistic")}}};
    // Report_UseCase is copied with the rest, but as a result table it is not searched when
    // deciding whether the target holds an estimate.
    if (techniqueValue == technique::UseCasePoints)
        return {{QStringLiteral("tqvzv_usecase_list"), QStringLiteral("fqv_zv_project_id"),
                 {QStringLiteral("fqv_zv_use_module"), QStringLiteral("fqv_zv_Usecase_Desc"),
                  QStringLiteral("fqv_zv_Usecase_Type"), QStringLiteral("fqv_zv_complexity"),
                  QStringLiteral("fqv_zv_actors_simple"), QStringLiteral("fqv_zv_actors_average"),
                  QStringLiteral("fqv_zv_actors_complex"), QStringLiteral("fqv_zv_productivity")}},
                {QStringLiteral("tqvzv_tf"), QStringLiteral("fqv_zv_project_id"),
                 {QStringLiteral("fqv_zv_distri_sys"), QStringLiteral("fqv_zv_resp_adj"),
                  QStringLiteral("fqv_zv_eue"), QStringLiteral("fqv_zv_compl_proc"),
                  QStringLiteral("fqv_zv_reuse_code"), QStringLiteral("fqv_zv_easy_install"),
                  QStringLiteral("fqv_zv_easy_use"), QStringLiteral("fqv_zv_portable"),
                  QStringLiteral("fqv_zv_easy_change"), QStringLiteral("fqv_zv_concurrent"),
                  QStringLiteral("fqv_zv_secuirity"), QStringLiteral("fqv_zv_third_parties"),
                  QStringLiteral("fqv_zv_spl_training")}},
                {QStringLiteral("tqvzv_ef"), QStringLiteral("fqv_zv_project_id"),
                 {QStringLiteral("fqv_zv_rup"), QStringLiteral("fqv_zv_app_exp"), QStringLiteral("fqv_zv_ooe"),
                  QStringLiteral("fqv_zv_lac"), QStringLiteral("fqv_zv_motivation"),
                  QStringLiteral("fqv_zv_stable_req"), QStringLiteral("fqv_zv_ptw"), QStringLiteral("fqv_zv_dpl")}},
                {QStringLiteral("Report_UseCase"), QStringLiteral("Project_Id"),
                 {QStringLiteral("Actors_Simple"), QStringLiteral("Actors_Avg"), QStringLiteral("Actors_Complex"),
                  QStringLiteral("UseCase_Simple"), QStringLiteral("UseCase_Avg"),
                  QStringLiteral("UseCase_Complex"), QStringLiteral("Actors_UAW"), QStringLiteral("UseCase_UAW"),
                  QStringLiteral("Total_UUCP"), QStringLiteral("Tech_Factors"), QStringLiteral("Envi_Factors"),
                  QStringLiteral("AUCP"), QStringLiteral("Product"), QStringLiteral("Effort_Req")}}};
    // report_fp is copied but, as a result table, is skipped by targetHoldsEstimate.
    if (techniqueValue == technique::FunctionPoints)
        return {{QStringLiteral("tqvzv_component"), QStringLiteral("fqv_zv_projectid"),
                 // Counts and notes travel with the component, so the copy can be re-rated and edited.
                 {QStringLiteral("fqv_zv_comp_module"), QStringLiteral("fqv_zv_comp_desc"),
                  QStringLiteral("fqv_zv_comp_type"), QStringLiteral("fqv_zv_comp_complexity"),
                  QStringLiteral("fqv_zv_ftrs"), QStringLiteral("fqv_zv_dets"), QStringLiteral("fqv_zv_notes")}},
                {QStringLiteral("tqvzv_VAF"), QStringLiteral("fqv_zv_projectid"),
                 {QStringLiteral("fqv_zv_data_comm"), QStringLiteral("fqv_zv_distri_data_proc"),
                  QStringLiteral("fqv_zv_performance"), QStringLiteral("fqv_zv_trans_rate"),
                  QStringLiteral("fqv_zv_config"), QStringLiteral("fqv_zv_old"), QStringLiteral("fqv_zv_eue"),
                  QStringLiteral("fqv_zv_ou"), QStringLiteral("fqv_zv_complex_proc"), QStringLiteral("fqv_zv_reuse"),
                  QStringLiteral("fqv_zv_inst_ease"), QStringLiteral("fqv_zv_ops_ease"),
                  QStringLiteral("fqv_zv_multi_sites"), QStringLiteral("fqv_zv_facil_chng")}},
                {QStringLiteral("report_fp"), QStringLiteral("projectid"),
                 {QStringLiteral("eilow"), QStringLiteral("eiavg"), QStringLiteral("eihigh"),
                  QStringLiteral("eolow"), QStringLiteral("eoavg"), QStringLiteral("eohigh"),
                  QStringLiteral("eqlow"), QStringLiteral("eqavg"), QStringLiteral("eqhigh"),
                  QStringLiteral("ilflow"), QStringLiteral("ilfavg"), QStringLiteral("ilfhigh"),
                  QStringLiteral("eiflow"), QStringLiteral("eifavg"), QStringLiteral("eifhigh"),
                  QStringLiteral("eitotal"), QStringLiteral("eototal"), QStringLiteral("eqtotal"),
                  QStringLiteral("ilftotal"), QStringLiteral("eiftotal"), QStringLiteral("T_UnadjFP"),
                  QStringLiteral("VAF_Total"), QStringLiteral("T_AdjFP"), QStringLiteral("FP_PD"),
                  QStringLiteral("PerDays")}}};
    if (techniqueValue == technique::Loc)
        return {{QStringLiteral("tqvzv_loc"), QStringLiteral("projid"),
                 {QStringLiteral("fqv_zv_mod_name"), QStringLiteral("fqv_zv_cmp_name"),
                  QStringLiteral("fqv_zv_cmp_type"), QStringLiteral("fqv_min_loc"), QStringLiteral("fqv_zv_lk_loc"),
                  QStringLiteral("fqv_zv_max_loc"), QStringLiteral("fqv_zv_exp_loc")}}};
    if (techniqueValue == technique::Cocomo)
        return {{QStringLiteral("tqvzv_cocomo1"), QStringLiteral("fqv_zv_prjno"),
                 {QStringLiteral("fqv_zv_loc"), QStringLiteral("fqv_zv_prj_type"), QStringLiteral("fqv_zv_rsr"),
                  QStringLiteral("fqv_zv_ds"), QStringLiteral("fqv_zv_pc"), QStringLiteral("fqv_zv_etc"),
                  QStringLiteral("fqv_zv_msc"), QStringLiteral("fqv_zv_vmv"), QStringLiteral("fqv_zv_ctt"),
                  QStringLiteral("fqv_zv_ac"), QStringLiteral("fqv_zv_ae"), QStringLiteral("fqv_zv_prc"),
                  QStringLiteral("fqv_zv_vmc"), QStringLiteral("fqv_zv_le"), QStringLiteral("fqv_zv_mpp"),
                  QStringLiteral("fqv_zv_st"), QStringLiteral("fqv_zv_dc"), QStringLiteral("fqv_zv_effort")}}};
    // The transaction table carries its three fields plus fqv_zv_etr1 to fqv_zv_etr10 from
    // numbered(). report_fpa2 is a result table and is not searched by targetHoldsEstimate.
    if (techniqueValue == technique::MarkII)
        return {{QStringLiteral("tqvzv_fpamk2"), QStringLiteral("fqv_zv_proj_id"),
                 QStringList{QStringLiteral("fqv_zv_trans_desc"), QStringLiteral("fqv_zv_idets"),
                             QStringLiteral("fqv_zv_odets")}
                     + numbered(QStringLiteral("fqv_zv_etr"), 10)},
                {QStringLiteral("report_fpa2"), QStringLiteral("fqv_zv_projid"),
                 {QStringLiteral("fqv_zv_etrs"), QStringLiteral("fqv_zv_idets"), QStringLiteral("fqv_zv_odets"),
                  QStringLiteral("fqv_zv_prod"), QStringLiteral("fqv_zv_tcaf"), QStringLiteral("fqv_zv_fpi"),
                  QStringLiteral("fqv_zv_pd")}},
                {QStringLiteral("tqvzv_tcaf"), QStringLiteral("fqv_zv_projectid"),
                 {QStringLiteral("fqv_zv_data_comm"), QStringLiteral("fqv_zv_distri_data_proc"),
                  QStringLiteral("fqv_zv_performance"), QStringLiteral("fqv_zv_trans_rate"),
                  QStringLiteral("fqv_zv_config"), QStringLiteral("fqv_zv_old"), QStringLiteral("fqv_zv_eue"),
                  QStringLiteral("fqv_zv_ou"), QStringLiteral("fqv_zv_complex_proc"), QStringLiteral("fqv_zv_reuse"),
                  QStringLiteral("fqv_zv_inst_ease"), QStringLiteral("fqv_zv_ops_ease"),
                  QStringLiteral("fqv_zv_multi_sites"), QStringLiteral("fqv_zv_facil_chng"),
                  QStringLiteral("fqv_zv_security"), QStringLiteral("fqv_zv_docs"), QStringLiteral("fqv_zv_usr_defs"),
                  QStringLiteral("fqv_zv_third"), QStringLiteral("fqv_zv_trg_needs"),
                  QStringLiteral("fqv_zv_other_apps")}}};
    // For any other technique, no table rows are copied. copyInto still inserts the
    // tqvhv_rp_effcmp row and copies the project columns.
    return {};
}

QStringList copiedEstimateColumns()
{
    // These columns are copied into the project row without first checking that they exist.
    return {QStringLiteral("fqv_zv_productivity"), QStringLiteral("fqv_zv_perdays_fp"),
            QStringLiteral("fqv_zv_equi_fp"), QStringLiteral("fqv_zv_est_size"), QStringLiteral("fqv_zv_prod_type")};
}

QStringList copiedCostColumns()
{
    // This is fqv_zv_pd_cost plus three runs of ten, 31 names in all. Each is copied only if the
    // project table has it.
    return QStringList{QStringLiteral("fqv_zv_pd_cost")} + numbered(QStringLiteral("fqv_zv_cost"), 10)
           + numbered(QStringLiteral("fqv_zv_utrt"), 10) + numbered(QStringLiteral("fqv_zv_qt"), 10);
}

double copiedTaskAverage(const QVariant &optimistic, const QVariant &mostLikely, const QVariant &pessimistic)
{
    // Each value is turned into its string form and passed through leadingNumber before averaging,
    // so null or text values are read by that function's rules.
    return taskbased::threePointAverage(leadingNumber(optimistic.toString()), leadingNumber(mostLikely.toString()),
                                        leadingNumber(pessimistic.toString()));
}

CopyOutcome copyEstimate(QSqlDatabase db, const QString &sourceId, const QString &targetId,
                         const QString &techniqueValue, QString *error)
{
    const QList<CopiedTable> tables = copiedTables(techniqueValue);
    // Nothing stays unless the copy is whole: a refusal or a failure leaves
    // the guard to roll back.
    Transaction transaction(db, kPurpose);
    // A transaction that fails to start becomes the outcome, and the copy is not attempted.
    DbResult<CopyOutcome> outcome = transaction.status() ? copyInto(db, sourceId, targetId, tables)
                                                         : DbResult<CopyOutcome>(transaction.status().error());
    // A failed commit replaces the outcome with its error, so Copied is returned only after a
    // successful commit.
    if (outcome && *outcome == CopyOutcome::Copied)
        if (const DbStatus committed = transaction.commit(); !committed)
            outcome = committed.error();
    // A failure to start, a failure during the copy and a failed commit all come back as Failed.
    // The error text is written only when the caller passed a pointer.
    if (!outcome) {
        if (error)
            *error = outcome.error().text;
        return CopyOutcome::Failed;
    }
    return *outcome;
}

} // namespace orvane
