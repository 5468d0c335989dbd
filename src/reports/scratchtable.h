#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QSqlQuery;

namespace orvane {

// Empties a scratch table of the report database and writes every row of
// the source query (its columns in order into the given columns), as one
// transaction: a failure leaves the table's earlier rows.
DbStatus replaceRows(const QSqlDatabase &report, const QString &purpose, const QString &table,
                     const QStringList &columns, QSqlQuery &source);
// The same for rows already read.
DbStatus replaceRows(const QSqlDatabase &report, const QString &purpose, const QString &table,
                     const QStringList &columns, const QList<QVariantList> &rows);

} // namespace orvane
