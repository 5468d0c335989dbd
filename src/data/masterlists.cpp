/*
 * Fills the main connection's task, phase and project-id lists through readEntries. Each list
 * comes back either with its rows or with a DbError naming which list failed.
 */
#include "data/masterlists.h"

#include "data/projectlookup.h"

namespace orvane {

DbResult<ListEntries> taskNames(const QSqlDatabase &db)
{
    // The task serves as both id and shown name, so a task stored twice appears twice.
    return readEntries(db, QStringLiteral("list the tasks"),
                       QStringLiteral("select fqv_zv_task, fqv_zv_task from Tqvzv_Task_master "
                                      "where fqv_zv_task is not null and fqv_zv_task <> ''"));
}

DbResult<ListEntries> sdpPhaseNames(const QSqlDatabase &db)
{
    // distinct drops repeated phases; id and name are again the same text.
    return readEntries(db, QStringLiteral("list the phases"),
                       QStringLiteral("select distinct fqv_zv_phase, fqv_zv_phase from Tqvzv_Task_master "
                                      "where fqv_zv_prjtype = 'SDP' and fqv_zv_phase is not null "
                                      "and fqv_zv_phase <> ''"));
}

DbResult<ListEntries> projectIds(const QSqlDatabase &db)
{
    return readEntries(db, QStringLiteral("list the project ids"),
                       QStringLiteral("select fqv_zv_project_id, fqv_zv_project_id from project"));
}

} // namespace orvane
