#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

namespace orvane {

// Statement helpers for window code that reads as it goes: the statement runs
// through the data layer (data/sql.h) and a failure is shown once, with the
// database's own text, through the message service. Stores that return
// DbStatus/DbResult and a window's succeeded() are the form for new code.

// Runs a prepared query.
bool runQuery(QSqlQuery &q);
// Prepares the statement, binds the values in order and runs it.
bool runQuery(QSqlQuery &q, const QString &sql, const QVariantList &values = {});
// The first column of every row, as text; empty when the query fails.
QStringList queryColumn(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

} // namespace orvane
