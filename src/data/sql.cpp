#include "data/sql.h"

#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <unordered_map>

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

namespace {

struct KeptStatement {
    QPointer<QSqlDriver> driver;
    std::unique_ptr<QSqlQuery> query;
};

// Per thread, as connections are: statement text -> kept query, per
// connection name. Never destroyed: a thread's statements are dropped with
// its connections.
using KeptStatements = std::unordered_map<QString, std::unordered_map<QString, KeptStatement>>;
KeptStatements &keptStatements()
{
    thread_local KeptStatements *kept = new KeptStatements;
    return *kept;
}

// The kept query of the statement on the connection, prepared when there is
// none yet or the connection was opened anew since.
QSqlQuery *keptQuery(const QSqlDatabase &db, const QString &sql, bool fresh, QSqlError *error)
{
    KeptStatement &k = keptStatements()[db.connectionName()][sql];
    if (fresh || !k.query || k.driver != db.driver()) {
        k.query.reset();
        auto q = std::make_unique<QSqlQuery>(db);
        q->setForwardOnly(true);
        if (!q->prepare(sql)) {
            *error = q->lastError();
            return nullptr;
        }
        k.driver = db.driver();
        k.query = std::move(q);
    }
    return k.query.get();
}

} // namespace

DbStatus readKept(const QSqlDatabase &db, const QString &purpose, const QString &sql, const QVariantList &values,
                  const std::function<void(QSqlQuery &)> &read)
{
    QSqlError error;
    // A kept statement the connection has since let go of fails; it is
    // prepared anew once before the failure counts.
    for (const bool fresh : {false, true}) {
        QSqlQuery *q = keptQuery(db, sql, fresh, &error);
        if (!q)
            break;
        for (const QVariant &v : values)
            q->addBindValue(v);
        if (!q->exec()) {
            error = q->lastError();
            q->finish();
            continue;
        }
        read(*q);
        q->finish();
        return {};
    }
    keptStatements()[db.connectionName()].erase(sql);
    return dbError(purpose, error);
}

DbResult<QVariant> scalarKept(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                              const QVariantList &values)
{
    QVariant value;
    if (DbStatus s = readKept(db, purpose, sql, values, [&](QSqlQuery &q) {
            if (q.next())
                value = q.value(0);
        });
        !s)
        return s.error();
    return value;
}

DbResult<QStringList> columnKept(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                                 const QVariantList &values)
{
    QStringList texts;
    if (DbStatus s = readKept(db, purpose, sql, values, [&](QSqlQuery &q) {
            while (q.next())
                texts.append(q.value(0).toString());
        });
        !s)
        return s.error();
    return texts;
}

void dropKeptStatements(const QString &connectionName) { keptStatements().erase(connectionName); }

} // namespace sql
} // namespace orvane
