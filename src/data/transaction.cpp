#include "data/transaction.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

namespace {
QString nextSavepoint()
{
    static QAtomicInt counter;
    return QStringLiteral("orvane_tx_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QSqlError run(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return {};
    return q.lastError().isValid() ? q.lastError() : db.lastError();
}
} // namespace

// A savepoint outside any transaction begins one (as BEGIN DEFERRED does) and
// its release commits it; inside a transaction it nests.
Transaction::Transaction(QSqlDatabase db, const QString &purpose)
    : m_db(std::move(db)), m_purpose(purpose), m_savepoint(nextSavepoint())
{
    if (!m_db.isOpen()) {
        m_status = DbError{purpose, QStringLiteral("Operation is not allowed when the object is closed.")};
        return;
    }
    const QSqlError e = run(m_db, QStringLiteral("SAVEPOINT ") + m_savepoint);
    if (e.isValid())
        m_status = dbError(purpose, e);
    else
        m_active = true;
}

Transaction::~Transaction()
{
    if (m_active)
        rollback();
}

DbStatus Transaction::commit()
{
    if (!m_active)
        return m_status;
    const QSqlError e = run(m_db, QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    if (!e.isValid()) {
        m_active = false;
        return {};
    }
    rollback();
    return dbError(m_purpose, e);
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    // ROLLBACK TO undoes the work and leaves the savepoint on the stack;
    // the release then ends it (and the transaction, when it is outermost).
    run(m_db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
    run(m_db, QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
}

} // namespace orvane
