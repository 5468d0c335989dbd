#include "estimation/core/windowsupport.h"

#include "app/core/conventions.h"
#include "app/core/messages.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSqlDatabase>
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

double numberIn(const QLineEdit *box) { return leadingNumber(box->text()); }

bool readsAsNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

bool isUserFocusChange(const QEvent *focusEvent)
{
    const auto reason = static_cast<const QFocusEvent *>(focusEvent)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace orvane
