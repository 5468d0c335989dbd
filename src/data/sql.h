#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

namespace orvane::sql {

// Statement helpers of the data layer: every value bound, every exec checked,
// a failure returned as a DbError carrying the statement's purpose. Nothing
// here shows a message; the window that asked does (DatabaseWindow::succeeded).

// Prepares the statement, binds the values in order and runs it; the rows
// are then read from q.
DbStatus exec(QSqlQuery &q, const QString &purpose, const QString &sql,
              const QVariantList &values = {});
// Runs an already prepared and bound query.
DbStatus exec(QSqlQuery &q, const QString &purpose);
// A statement whose rows nobody reads (insert, update, delete).
DbStatus exec(const QSqlDatabase &db, const QString &purpose, const QString &sql,
              const QVariantList &values = {});
// The first column of the first row; a null value when there is no row.
DbResult<QVariant> scalar(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                          const QVariantList &values = {});
// The first column of every row, as text.
DbResult<QStringList> column(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                             const QVariantList &values = {});

} // namespace orvane::sql
