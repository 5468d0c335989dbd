#include "estimation/services/estimatecopy.h"

#include "app/core/conventions.h"
#include "data/transaction.h"
#include "estimation/core/estimateframe.h"
#include "estimation/taskbased/taskestimate.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

namespace {

QStringList numbered(const QString &prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}

const QString kTaskTable = QStringLiteral("tqvzv_task_values");

// Summary tables the technique windows rebuild on save. They are copied, but
// a row of the target in them does not mean the target holds an estimate.
bool isResultTable(const QString &table)
{
    static const QSet<QString> results{QStringLiteral("report_fp"), QStringLiteral("Report_UseCase"),
                                       QStringLiteral("report_fpa2")};
    return results.contains(table);
}

struct Failure {
    QString text;
};

void run(QSqlQuery &q)
{
    if (!q.exec())
        throw Failure{q.lastError().text()};
}

QSet<QString> projectColumns(QSqlDatabase &db)
{
    QSet<QString> names;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info('project')"));
    run(q);
    while (q.next())
        names.insert(q.value(0).toString().toLower());
    return names;
}

bool projectExists(QSqlDatabase &db, const QString &id)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM project WHERE fqv_zv_project_id = ?"));
    q.addBindValue(id);
    run(q);
    return q.next();
}

bool targetHoldsEstimate(QSqlDatabase &db, const QString &targetId, const QList<CopiedTable> &tables)
{
    QSqlQuery effcmp(db);
    effcmp.prepare(QStringLiteral("SELECT 1 FROM tqvhv_rp_effcmp WHERE fqvhv_prjid = ?"));
    effcmp.addBindValue(targetId.trimmed());
    run(effcmp);
    if (effcmp.next())
        return true;
    for (const CopiedTable &t : tables) {
        if (isResultTable(t.table))
            continue;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(t.table, t.projectColumn));
        q.addBindValue(targetId);
        run(q);
        if (q.next())
            return true;
    }
    return false;
}

void copyProjectColumns(QSqlDatabase &db, const QString &sourceId, const QString &targetId)
{
    QStringList columns = copiedEstimateColumns();
    const QSet<QString> present = projectColumns(db);
    for (const QString &c : copiedCostColumns())
        if (present.contains(c.toLower()))
            columns << c;
    QStringList assignments;
    for (const QString &c : std::as_const(columns))
        assignments << QStringLiteral("%1 = (SELECT s.%1 FROM project s WHERE s.fqv_zv_project_id = ?)").arg(c);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE project SET %1 WHERE fqv_zv_project_id = ?").arg(assignments.join(u", ")));
    for (qsizetype i = 0; i < columns.size(); ++i)
        q.addBindValue(sourceId);
    q.addBindValue(targetId);
    run(q);
}

void copyRows(QSqlDatabase &db, const CopiedTable &t, const QString &sourceId, const QString &targetId)
{
    const QString columns = t.columns.join(u", ");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT ?, %3 FROM %1 WHERE %2 = ? ORDER BY rowid")
                  .arg(t.table, t.projectColumn, columns));
    q.addBindValue(targetId);
    q.addBindValue(sourceId);
    run(q);
}

// Task rows get their average recomputed from the three values.
void copyTaskRows(QSqlDatabase &db, const CopiedTable &t, const QString &sourceId, const QString &targetId)
{
    QSqlQuery read(db);
    read.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                     .arg(t.columns.join(u", "), t.table, t.projectColumn));
    read.addBindValue(sourceId);
    run(read);
    QSqlQuery write(db);
    write.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, fqv_zv_average) VALUES (?%4, ?)")
                      .arg(t.table, t.projectColumn, t.columns.join(u", "),
                           QStringLiteral(", ?").repeated(t.columns.size())));
    const int optimistic = t.columns.indexOf(QStringLiteral("fqv_zv_optimistic"));
    const int mostLikely = t.columns.indexOf(QStringLiteral("fqv_zv_mostlikely"));
    const int pessimistic = t.columns.indexOf(QStringLiteral("fqv_zv_pessimistic"));
    while (read.next()) {
        write.addBindValue(targetId);
        for (int i = 0; i < t.columns.size(); ++i)
            write.addBindValue(read.value(i));
        write.addBindValue(copiedTaskAverage(read.value(optimistic), read.value(mostLikely),
                                             read.value(pessimistic)));
        run(write);
    }
}

} // namespace

QList<CopiedTable> copiedTables(const QString &techniqueValue)
{
    if (techniqueValue == technique::ObjectPoints)
        return {{QStringLiteral("tqvzv_obj"), QStringLiteral("fqv_zv_Prj_id"),
                 {QStringLiteral("fqv_zv_obj_module"), QStringLiteral("fqv_zv_obj_Name"),
                  QStringLiteral("fqv_zv_obj_type"), QStringLiteral("fqv_zv_complexity"),
                  QStringLiteral("fqv_zv_reuse")}}};
    if (techniqueValue == technique::TaskBased)
        return {{kTaskTable, QStringLiteral("fqv_zv_project_id"),
                 {QStringLiteral("fqv_zv_task_module"), QStringLiteral("fqv_zv_task_name"),
                  QStringLiteral("fqv_zv_phase_name"), QStringLiteral("fqv_zv_optimistic"),
                  QStringLiteral("fqv_zv_mostlikely"), QStringLiteral("fqv_zv_pessimistic")}}};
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
    return {};
}

QStringList copiedEstimateColumns()
{
    return {QStringLiteral("fqv_zv_productivity"), QStringLiteral("fqv_zv_perdays_fp"),
            QStringLiteral("fqv_zv_equi_fp"), QStringLiteral("fqv_zv_est_size"), QStringLiteral("fqv_zv_prod_type")};
}

QStringList copiedCostColumns()
{
    return QStringList{QStringLiteral("fqv_zv_pd_cost")} + numbered(QStringLiteral("fqv_zv_cost"), 10)
           + numbered(QStringLiteral("fqv_zv_utrt"), 10) + numbered(QStringLiteral("fqv_zv_qt"), 10);
}

double copiedTaskAverage(const QVariant &optimistic, const QVariant &mostLikely, const QVariant &pessimistic)
{
    return taskbased::threePointAverage(leadingNumber(optimistic.toString()), leadingNumber(mostLikely.toString()),
                                        leadingNumber(pessimistic.toString()));
}

CopyOutcome copyEstimate(QSqlDatabase db, const QString &sourceId, const QString &targetId,
                         const QString &techniqueValue, QString *error)
{
    const QList<CopiedTable> tables = copiedTables(techniqueValue);
    Transaction transaction(db);
    if (!transaction.status()) {
        if (error)
            *error = transaction.status().error().text;
        return CopyOutcome::Failed;
    }
    try {
        CopyOutcome outcome = CopyOutcome::Copied;
        if (!projectExists(db, sourceId) || !projectExists(db, targetId))
            outcome = CopyOutcome::ProjectMissing;
        else if (targetHoldsEstimate(db, targetId, tables))
            outcome = CopyOutcome::TargetHasEstimate;
        if (outcome != CopyOutcome::Copied) {
            transaction.rollback();
            return outcome;
        }

        QSqlQuery effcmp(db);
        effcmp.prepare(QStringLiteral("INSERT INTO tqvhv_rp_effcmp (fqvhv_prjid) VALUES (?)"));
        effcmp.addBindValue(targetId.trimmed());
        run(effcmp);

        copyProjectColumns(db, sourceId, targetId);
        for (const CopiedTable &t : tables) {
            if (t.table == kTaskTable)
                copyTaskRows(db, t, sourceId, targetId);
            else
                copyRows(db, t, sourceId, targetId);
        }
        if (const DbStatus committed = transaction.commit(); !committed)
            throw Failure{committed.error().text};
        return CopyOutcome::Copied;
    } catch (const Failure &failure) {
        transaction.rollback();
        if (error)
            *error = failure.text;
        return CopyOutcome::Failed;
    }
}

} // namespace orvane
