#pragma once

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace orvane {

// Prepares a statement, binds the values in order and runs it; a failure is
// reported with the database's text and returns false.
bool adminExec(QSqlQuery &query, const QString &sql, const QVariantList &values = {});

// The first column of every row a query gives, as text; empty (and the
// failure reported) when the query fails.
QStringList adminColumn(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

} // namespace orvane
