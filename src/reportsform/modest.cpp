#include "reportsform/modest.h"

#include "estimation/core/estimateframe.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

namespace {

struct Weight {
    const char *type;
    const char *complexity; // nullptr: any complexity
    double weight;
};

// Object points of a module; a medium report weighs 6.
const QList<Weight> kObjectWeights{
    {"Screens", "Low", 1},  {"Screens", "Medium", 2}, {"Screens", "High", 3},
    {"Reports", "Low", 2},  {"Reports", "Medium", 6}, {"Reports", "High", 8},
    {"3GL Components", nullptr, 10},
};

// Unadjusted function points of a module.
const QList<Weight> kFunctionWeights{
    {"External Input", "Low", 3},           {"External Input", "Average", 4},
    {"External Input", "High", 6},          {"External Output", "Low", 4},
    {"External Output", "Average", 5},      {"External Output", "High", 7},
    {"External Query", "Low", 3},           {"External Query", "Average", 4},
    {"External Query", "High", 6},          {"Internal Logical File", "Low", 7},
    {"Internal Logical File", "Average", 10}, {"Internal Logical File", "High", 15},
    {"External Interface File", "Low", 5},  {"External Interface File", "Average", 7},
    {"External Interface File", "High", 10},
};

// Use cases of a module; their actors are added separately.
const QList<Weight> kUseCaseWeights{
    {"Usecase", "Simple", 5}, {"Usecase", "Average", 10}, {"Usecase", "Complex", 15}};

struct EntryTable {
    QString table, projectColumn, moduleColumn, typeColumn, complexityColumn;
};

// Weighted count of the module's rows; the database compares type and
// complexity as it compares all text, without regard to case.
bool weightedCount(QSqlDatabase &db, const EntryTable &t, const QList<Weight> &weights,
                   const QString &extraTerms, const QString &projectId, const QString &module,
                   double *sum, QString *error)
{
    QString cases;
    for (const Weight &w : weights)
        cases += w.complexity ? QStringLiteral(" WHEN %1 = ? AND %2 = ? THEN ?").arg(t.typeColumn, t.complexityColumn)
                              : QStringLiteral(" WHEN %1 = ? THEN ?").arg(t.typeColumn);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT TOTAL(CASE%1 ELSE 0 END)%2 FROM %3 WHERE %4 = ? AND %5 = ?")
                  .arg(cases, extraTerms, t.table, t.projectColumn, t.moduleColumn));
    for (const Weight &w : weights) {
        q.addBindValue(QString::fromLatin1(w.type));
        if (w.complexity)
            q.addBindValue(QString::fromLatin1(w.complexity));
        q.addBindValue(w.weight);
    }
    q.addBindValue(projectId);
    q.addBindValue(module);
    if (!q.exec() || !q.next()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    *sum = q.value(0).toDouble();
    return true;
}

} // namespace

bool moduleEstimate(QSqlDatabase db, const QString &projectName, const QString &module,
                    ModuleEstimate *result, QString *error)
{
    *result = ModuleEstimate{};
    QSqlQuery project(db);
    project.prepare(QStringLiteral("select fqv_zv_project_id, fqv_hv_est_tech from project "
                                   "where fqv_zv_project_name = ? ORDER BY rowid LIMIT 1"));
    project.addBindValue(projectName);
    if (!project.exec()) {
        if (error)
            *error = project.lastError().text();
        return false;
    }
    if (!project.next())
        return true;
    const QString id = project.value(0).toString();
    const QString tech = project.value(1).toString();

    if (tech == technique::ObjectPoints)
        return weightedCount(db,
                             {QStringLiteral("tqvzv_obj"), QStringLiteral("fqv_zv_prj_id"),
                              QStringLiteral("fqv_zv_obj_module"), QStringLiteral("fqv_zv_obj_type"),
                              QStringLiteral("fqv_zv_complexity")},
                             kObjectWeights, QString(), id, module, &result->estimate, error);
    if (tech == technique::FunctionPoints)
        return weightedCount(db,
                             {QStringLiteral("tqvzv_component"), QStringLiteral("fqv_zv_projectid"),
                              QStringLiteral("fqv_zv_comp_module"), QStringLiteral("fqv_zv_comp_type"),
                              QStringLiteral("fqv_zv_comp_complexity")},
                             kFunctionWeights, QString(), id, module, &result->estimate, error);
    if (tech == technique::UseCasePoints)
        return weightedCount(db,
                             {QStringLiteral("tqvzv_usecase_list"), QStringLiteral("fqv_zv_project_id"),
                              QStringLiteral("fqv_zv_use_module"), QStringLiteral("fqv_zv_Usecase_Type"),
                              QStringLiteral("fqv_zv_complexity")},
                             kUseCaseWeights,
                             QStringLiteral(" + TOTAL(fqv_zv_actors_simple) + 2 * TOTAL(fqv_zv_actors_average)"
                                            " + 3 * TOTAL(fqv_zv_actors_complex)"),
                             id, module, &result->estimate, error);
    if (tech == technique::TaskBased) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("select fqv_zv_average from tqvzv_task_values "
                                 "where fqv_zv_project_id = ? and fqv_zv_task_module = ?"));
        q.addBindValue(id);
        q.addBindValue(module);
        if (!q.exec()) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
        bool any = false;
        double sum = 0.0; // kept whole: rounding each addition loses the halves
        while (q.next()) {
            any = true;
            sum += q.value(0).toDouble();
        }
        result->estimate = sum;
        result->noTaskDetails = !any;
    }
    return true;
}

} // namespace orvane
