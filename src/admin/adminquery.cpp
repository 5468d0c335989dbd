/*
 * Prepares, binds values positionally and runs a statement on the caller's query, showing the
 * database's error text and returning false on either failure.
 */
#include "admin/adminquery.h"

#include "app/core/messages.h"

#include <QSqlError>

namespace orvane {

bool adminExec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql)) {
        Messages::failure(query.lastError().text());
        return false;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        Messages::failure(query.lastError().text());
        return false;
    }
    return true;
}

} // namespace orvane
