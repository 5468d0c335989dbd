#include "data/projectlookup.h"

#include "data/sql.h"

namespace orvane {

DbResult<std::optional<QString>> projectIdByName(const QSqlDatabase &db, const QString &name)
{
    const DbResult<QVariant> id = sql::scalar(db, QStringLiteral("find the project"),
                                              QStringLiteral("select fqv_zv_project_id from project "
                                                             "where fqv_zv_project_name = ? order by rowid limit 1"),
                                              {name});
    if (!id)
        return id.error();
    return id->isNull() ? std::optional<QString>() : std::optional<QString>(id->toString());
}

} // namespace orvane
