#include "data/query.h"

#include "app/core/messages.h"

#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

bool runQuery(QSqlQuery &q)
{
    if (q.exec())
        return true;
    Messages::failure(q.lastError().text());
    return false;
}

bool runQuery(QSqlQuery &q, const QString &sql, const QVariantList &values)
{
    // A statement that does not prepare reports its own error, not the
    // binding mismatch that running it would give.
    if (!q.prepare(sql)) {
        Messages::failure(q.lastError().text());
        return false;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    return runQuery(q);
}

QStringList queryColumn(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QStringList texts;
    QSqlQuery q(db);
    if (runQuery(q, sql, values)) {
        while (q.next())
            texts.append(q.value(0).toString());
    }
    return texts;
}

} // namespace orvane
