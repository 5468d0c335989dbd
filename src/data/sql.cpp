#include "data/sql.h"

#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

DbError dbError(const QString &purpose, const QSqlError &error)
{
    return DbError{purpose, error.text()};
}

namespace sql {

DbStatus exec(QSqlQuery &q, const QString &purpose)
{
    if (q.exec())
        return {};
    return dbError(purpose, q.lastError());
}

DbStatus exec(QSqlQuery &q, const QString &purpose, const QString &sql, const QVariantList &values)
{
    // A statement that does not prepare reports its own error, not the
    // binding mismatch that running it would give.
    if (!q.prepare(sql))
        return dbError(purpose, q.lastError());
    for (const QVariant &v : values)
        q.addBindValue(v);
    return exec(q, purpose);
}

DbStatus exec(const QSqlDatabase &db, const QString &purpose, const QString &sql,
              const QVariantList &values)
{
    QSqlQuery q(db);
    return exec(q, purpose, sql, values);
}

DbResult<QVariant> scalar(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                          const QVariantList &values)
{
    QSqlQuery q(db);
    if (DbStatus s = exec(q, purpose, sql, values); !s)
        return s.error();
    return q.next() ? q.value(0) : QVariant();
}

DbResult<QStringList> column(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                             const QVariantList &values)
{
    QSqlQuery q(db);
    if (DbStatus s = exec(q, purpose, sql, values); !s)
        return s.error();
    QStringList texts;
    while (q.next())
        texts.append(q.value(0).toString());
    return texts;
}

} // namespace sql
} // namespace orvane
