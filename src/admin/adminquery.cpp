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

QStringList adminColumn(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QStringList texts;
    QSqlQuery q(db);
    if (adminExec(q, sql, values)) {
        while (q.next())
            texts.append(q.value(0).toString());
    }
    return texts;
}

} // namespace orvane
