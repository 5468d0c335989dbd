/*
 * Reads a project's key fields and builds the list of its modules. estimateModuleSource maps a
 * technique value to the table and columns where that technique's estimate names its modules, and
 * estimateModuleStatement turns them into a query. projectModules lists those estimate modules
 * first, then appends the work-element modules not already listed. fill_project_module_list joins
 * the project lookup and the module list to a combo box.
 */
#include "tracking/projectmodules.h"

#include "app/framework/messages.h"
#include "core/techniques.h"
#include "data/sql.h"

#include <QComboBox>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

QString projectStatement()
{
    return QStringLiteral("select fqv_zv_project_id, fqv_zv_project_type, fqv_hv_est_tech from project "
                          "where fqv_zv_project_id = ?");
}

DbResult<std::optional<ProjectKey>> projectById(const QSqlDatabase &db, const QVariant &id)
{
    // An invalid id is bound as an empty string. Only the first row is read. No row leaves the
    // optional empty and is still a success; only a failed read returns an error.
    std::optional<ProjectKey> project;
    const DbStatus read = sql::readKept(
        db, QStringLiteral("read the project"), projectStatement(), {id.isValid() ? id : QVariant(QString())},
        [&](QSqlQuery &q) {
            if (q.next())
                project = ProjectKey{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        });
    if (!read)
        return read.error();
    return project;
}

std::optional<ModuleSource> estimateModuleSource(const QString &techniqueValue)
{
    // The table is built once, on first call. A technique value that matches no entry gives no
    // source, so projectModules then lists only the work-element modules.
    static const struct {
        QString technique;
        ModuleSource source;
    } sources[] = {
        {technique::FunctionPoints, {"tqvzv_component", "fqv_zv_projectid", "fqv_zv_comp_module"}},
        {technique::ObjectPoints, {"tqvzv_obj", "fqv_zv_prj_id", "fqv_zv_obj_module"}},
        {technique::UseCasePoints, {"tqvzv_usecase_list", "fqv_zv_project_id", "fqv_zv_use_module"}},
        {technique::Loc, {"tqvzv_loc", "projid", "fqv_zv_mod_name"}},
        // A Mark II transaction description stands for the module.
        {technique::MarkII, {"tqvzv_fpamk2", "fqv_zv_proj_id", "fqv_zv_trans_desc"}},
        {technique::TaskBased, {"tqvzv_task_values", "fqv_zv_project_id", "fqv_zv_task_module"}},
    };
    for (const auto &s : sources) {
        if (techniqueValue == s.technique)
            return s.source;
    }
    return std::nullopt;
}

QString estimateModuleStatement(const ModuleSource &source)
{
    // %1 is used twice: the module column is both selected and tested for null. For ObjectPoints
    // this gives "select distinct fqv_zv_obj_module from tqvzv_obj where fqv_zv_prj_id = ? and
    // fqv_zv_obj_module is not null".
    return QStringLiteral("select distinct %1 from %2 where %3 = ? and %1 is not null")
        .arg(source.moduleColumn, source.table, source.projectColumn);
}

QString workElementModuleStatement()
{
    return QStringLiteral("select distinct fqv_wbs_module from tqvzv_pro_component where fqv_wbs_id = ?");
}

DbResult<QStringList> projectModules(const QSqlDatabase &db, const QString &projectId,
                                     const QString &technique)
{
    const QString purpose = QStringLiteral("read the project's modules");
    QStringList modules;
    if (const std::optional<ModuleSource> source = estimateModuleSource(technique)) {
        const DbResult<QStringList> estimated = sql::columnKept(db, purpose, estimateModuleStatement(*source), {projectId});
        if (!estimated)
            return estimated;
        modules = *estimated;
    }
    // The set holds only the estimate modules and is not updated inside the loop; the statement's
    // distinct keeps work-element modules from repeating. The comparison is exact, so "Billing"
    // and "Billing " both appear.
    const QSet<QString> listed(modules.cbegin(), modules.cend());
    const DbStatus read = sql::readKept(db, purpose, workElementModuleStatement(), {projectId}, [&](QSqlQuery &q) {
        while (q.next()) {
            const QString module = q.value(0).toString();
            if (!listed.contains(module))
                modules.append(module);
        }
    });
    if (!read)
        return read.error();
    return modules;
}

DbStatus fill_project_module_list(const QSqlDatabase &db, const QVariant &projectId, QComboBox *box,
                                  ProjectKey *project)
{
    // A failed lookup returns before the box is touched.
    const DbResult<std::optional<ProjectKey>> found = projectById(db, projectId);
    if (!found)
        return found;
    if (found.value())
        *project = *found.value();
    else
        Messages::info(kProjectNotFound, kAppTitle);
    // Uses the project just found or, when the id had no row, the one *project already held.
    const DbResult<QStringList> modules = projectModules(db, project->id, project->technique);
    // Filled, not picked: the box shows no module until the user names one.
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(modules.value());
    box->setCurrentIndex(-1);
    return modules;
}

} // namespace orvane
