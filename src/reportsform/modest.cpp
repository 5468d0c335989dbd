/*
 * Computes the estimate of one module, or of a whole project, from the main database according to
 * the project's stored technique. Object Points, Function Points and Use Case Points share
 * weightedCount, which builds one SELECT whose TOTAL over a CASE applies the technique's weight
 * list. Task-based estimation instead adds the module's stored task averages in C++.
 * moduleEstimate resets the result first and looks the project up, so every early exit leaves
 * zeros in it.
 */
#include "reportsform/modest.h"

#include "estimation/core/estimateframe.h"
#include "estimation/fp/fp_counting.h"
#include "estimation/objpoints/objpoints_counting.h"
#include "estimation/ucp/ucp_counting.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

namespace {

// One CASE term: rows whose type, and complexity when one is given, match get this weight.
struct Weight {
    QString type;
    QString complexity; // empty: any complexity
    double weight;
};

// The weights of the counting rules of each technique, as CASE terms.
QList<Weight> objectWeights()
{
    QList<Weight> weights;
    // Each of the three complexities gets a screen weight and a report weight; the 3GL component
    // weight applies to any complexity.
    for (int c = 0; c < 3; ++c) {
        weights.append({objpoints::kScreens, objpoints::kComplexities[c], objpoints::kScreenWeights[c]});
        weights.append({objpoints::kReports, objpoints::kComplexities[c], objpoints::kReportWeights[c]});
    }
    weights.append({objpoints::k3GL, QString(), objpoints::kComponentWeight});
    return weights;
}

QList<Weight> functionWeights()
{
    QList<Weight> weights;
    // One term per component type and complexity pair, ComponentTypeCount × ComplexityCount terms
    // in all.
    for (int t = 0; t < fp::ComponentTypeCount; ++t)
        for (int c = 0; c < fp::ComplexityCount; ++c)
            weights.append({fp::componentTypeNames().at(t), fp::complexityNames().at(c),
                            double(fp::weight(fp::ComponentType(t), fp::Complexity(c)))});
    return weights;
}

// Use cases of a module; their actors are added separately.
QList<Weight> useCaseWeights()
{
    QList<Weight> weights;
    for (int c = 0; c < 3; ++c)
        weights.append({ucp::kUseCaseType, ucp::kComplexities[c], ucp::kUseCaseWeights[c]});
    return weights;
}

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
    // CASE takes the first WHEN that matches, and the placeholders are bound below in the same
    // order; e.g. a Screen/Simple term then a 3GL term give " WHEN type = ? AND complexity = ?
    // THEN ? WHEN type = ? THEN ?", bound as type, complexity, weight, then type, weight.
    for (const Weight &w : weights)
        cases += !w.complexity.isEmpty() ? QStringLiteral(" WHEN %1 = ? AND %2 = ? THEN ?").arg(t.typeColumn, t.complexityColumn)
                              : QStringLiteral(" WHEN %1 = ? THEN ?").arg(t.typeColumn);
    QSqlQuery q(db);
    // A null module drops the module filter so every module is summed; an empty but non-null
    // module still filters and matches only rows with an empty module.
    const QString moduleTerm = module.isNull() ? QString() : QStringLiteral(" AND %1 = ?").arg(t.moduleColumn);
    // TOTAL yields 0.0 when no rows match, and ELSE 0 makes rows of an unlisted type count
    // nothing. extraTerms are added to the same select expression, so they sum the same filtered
    // rows.
    q.prepare(QStringLiteral("SELECT TOTAL(CASE%1 ELSE 0 END)%2 FROM %3 WHERE %4 = ?%5")
                  .arg(cases, extraTerms, t.table, t.projectColumn, moduleTerm));
    for (const Weight &w : weights) {
        q.addBindValue(w.type);
        if (!w.complexity.isEmpty())
            q.addBindValue(w.complexity);
        q.addBindValue(w.weight);
    }
    // Project and module are bound after the weights because their placeholders come last in the
    // statement.
    q.addBindValue(projectId);
    if (!module.isNull())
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

bool moduleEstimate(QSqlDatabase db, const QString &projectId, const QString &module,
                    ModuleEstimate *result, QString *error)
{
    *result = ModuleEstimate{};
    QSqlQuery project(db);
    project.prepare(QStringLiteral("select fqv_zv_project_id, fqv_hv_est_tech from project "
                                   "where fqv_zv_project_id = ? ORDER BY rowid LIMIT 1"));
    project.addBindValue(projectId);
    if (!project.exec()) {
        if (error)
            *error = project.lastError().text();
        return false;
    }
    // An unknown project is not an error: the call succeeds with the zeroed result.
    if (!project.next())
        return true;
    // The lookups below use the id as stored rather than the argument.
    const QString id = project.value(0).toString();
    const QString tech = project.value(1).toString();

    if (tech == technique::ObjectPoints)
        return weightedCount(db,
                             {QStringLiteral("tqvzv_obj"), QStringLiteral("fqv_zv_prj_id"),
                              QStringLiteral("fqv_zv_obj_module"), QStringLiteral("fqv_zv_obj_type"),
                              QStringLiteral("fqv_zv_complexity")},
                             objectWeights(), QString(), id, module, &result->estimate, error);
    if (tech == technique::FunctionPoints)
        return weightedCount(db,
                             {QStringLiteral("tqvzv_component"), QStringLiteral("fqv_zv_projectid"),
                              QStringLiteral("fqv_zv_comp_module"), QStringLiteral("fqv_zv_comp_type"),
                              QStringLiteral("fqv_zv_comp_complexity")},
                             functionWeights(), QString(), id, module, &result->estimate, error);
    if (tech == technique::UseCasePoints)
        return weightedCount(db,
                             {QStringLiteral("tqvzv_usecase_list"), QStringLiteral("fqv_zv_project_id"),
                              QStringLiteral("fqv_zv_use_module"), QStringLiteral("fqv_zv_Usecase_Type"),
                              QStringLiteral("fqv_zv_complexity")},
                             useCaseWeights(),
                             QStringLiteral(" + %1 * TOTAL(fqv_zv_actors_simple) + %2 * TOTAL(fqv_zv_actors_average)"
                                            " + %3 * TOTAL(fqv_zv_actors_complex)")
                                 .arg(ucp::kActorWeights[0])
                                 .arg(ucp::kActorWeights[1])
                                 .arg(ucp::kActorWeights[2]),
                             id, module, &result->estimate, error);
    // Any other technique leaves the estimate at 0 and succeeds.
    if (tech == technique::TaskBased) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("select fqv_zv_average from tqvzv_task_values where fqv_zv_project_id = ?%1")
                      .arg(module.isNull() ? QString() : QStringLiteral(" and fqv_zv_task_module = ?")));
        q.addBindValue(id);
        if (!module.isNull())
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
        // Set only for task-based projects; a module whose task rows all average 0 still counts as
        // having details.
        result->noTaskDetails = !any;
    }
    return true;
}

} // namespace orvane
