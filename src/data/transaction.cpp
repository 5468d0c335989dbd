#include "data/transaction.h"

#include "data/sqlitehandle.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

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

// Every guard is a save, so the outermost one begins IMMEDIATE: it takes the
// write lock at once, waiting out the busy timeout while another copy of the
// program writes. A deferred one that read first could not upgrade after the
// other copy's commit and would fail at once with "database is locked".
// Inside a transaction a guard nests as a savepoint.
Transaction::Transaction(QSqlDatabase db, const QString &purpose)
    : m_db(std::move(db)), m_purpose(purpose)
{
    if (!m_db.isOpen()) {
        m_status = DbError{purpose, QStringLiteral("Operation is not allowed when the object is closed.")};
        return;
    }
    sqlite3 *handle = sql::sqliteHandle(m_db);
    if (handle && sqlite3_get_autocommit(handle))
        m_outermost = true;
    else
        m_savepoint = nextSavepoint();
    const QSqlError e = run(m_db, m_outermost ? QStringLiteral("BEGIN IMMEDIATE")
                                              : QStringLiteral("SAVEPOINT ") + m_savepoint);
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
    const QSqlError e = run(m_db, m_outermost ? QStringLiteral("COMMIT")
                                              : QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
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
    if (m_outermost) {
        run(m_db, QStringLiteral("ROLLBACK"));
        return;
    }
    // ROLLBACK TO undoes the work and leaves the savepoint on the stack;
    // the release then ends it (and the transaction, when it is outermost).
    run(m_db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
    run(m_db, QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
}

} // namespace orvane
