#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

namespace orvane {

// Statement helpers every window uses: a failure reaches the user once, with
// the database's own text.

// Runs a prepared query.
bool runQuery(QSqlQuery &q);
// Prepares the statement, binds the values in order and runs it.
bool runQuery(QSqlQuery &q, const QString &sql, const QVariantList &values = {});
// The first column of every row, as text; empty when the query fails.
QStringList queryColumn(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

} // namespace orvane
