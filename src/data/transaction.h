#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>

namespace orvane {

// The one transaction guard of the program: begins in its constructor, rolls
// back in its destructor unless committed; a commit that fails rolls back.
//
//     Transaction tx(db, QStringLiteral("save the function point counts"));
//     if (!tx.status()) return tx.status();
//     ... statements, returning on the first failure ...
//     return tx.commit();
//
// The outermost guard begins IMMEDIATE (every guard writes): a second copy of
// the program on the same folder waits for the busy timeout instead of failing.
// Guards nest: windows share one connection per database file, so a service
// called from inside another save (the consolidation, the estimate copy) opens
// a savepoint within the outer transaction instead of failing to begin.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db, const QString &purpose = QString());
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Whether the transaction began; the error when it did not.
    const DbStatus &status() const { return m_status; }
    bool isActive() const { return m_active; }

    // Commits (releases the savepoint); on failure rolls back and returns
    // the error. Committing an inactive guard returns its begin error.
    DbStatus commit();
    // Rolls back now; the destructor then does nothing.
    void rollback();

private:
    QSqlDatabase m_db;
    QString m_purpose;
    QString m_savepoint; // empty for the outermost guard
    bool m_outermost = false;
    DbStatus m_status;
    bool m_active = false;
};

} // namespace orvane
