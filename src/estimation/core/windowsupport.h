#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

class QEvent;
class QLineEdit;
class QSqlDatabase;
class QSqlQuery;

namespace orvane {

// Small routines the technique windows share.

// Runs a prepared query; a failure reaches the user with the database's text.
bool runQuery(QSqlQuery &q);
// Prepares the statement, binds the values in order and runs it, as above.
bool runQuery(QSqlQuery &q, const QString &sql, const QVariantList &values);

// Starts a transaction; a failure is reported.
bool beginTransaction(QSqlDatabase db);
// Commits; on failure reports it and rolls back.
bool commitTransaction(QSqlDatabase db);

// Statements with their bound values, run in order as one transaction.
using Statements = QList<std::pair<QString, QVariantList>>;
// Commits when all succeed; otherwise rolls back and reports the failure.
bool runInTransaction(QSqlDatabase db, const Statements &statements);

// A box's number: the number at the start of its text (empty reads as 0).
double numberIn(const QLineEdit *box);
// True only when the whole text, blanks trimmed, is one number; an empty
// text is none.
bool readsAsNumber(const QString &text);

// Focus moving to a popup list or to another window is not the user moving
// between boxes.
bool isUserFocusChange(const QEvent *focusEvent);

} // namespace orvane
