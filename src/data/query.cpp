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

bool beginTransaction(QSqlDatabase db)
{
    if (db.transaction())
        return true;
    Messages::failure(db.lastError().text());
    return false;
}

bool commitTransaction(QSqlDatabase db)
{
    if (db.commit())
        return true;
    Messages::failure(db.lastError().text());
    db.rollback();
    return false;
}

bool runInTransaction(QSqlDatabase db, const Statements &statements)
{
    if (!beginTransaction(db))
        return false;
    for (const auto &[sql, values] : statements) {
        QSqlQuery q(db);
        if (!runQuery(q, sql, values)) {
            db.rollback();
            return false;
        }
    }
    return commitTransaction(db);
}

} // namespace orvane
