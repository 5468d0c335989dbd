#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace orvane::sql {

// The connection's own sqlite3 handle; null for another driver. Reads and
// bulk writes of many rows use it to skip the driver's per-value cost.
sqlite3 *sqliteHandle(const QSqlDatabase &db);

// Binds as the Qt driver does: null values, texts and bytes as NULL, whole
// numbers as integers, bytes as a blob, everything else as text.
int bindValue(sqlite3_stmt *stmt, int index, const QVariant &v);

// A statement of the handle's, finalized when dropped.
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)>;

// The statement prepared on the handle with its values bound; null on
// failure, with the database's text in *error.
Statement prepareBound(sqlite3 *handle, const QString &sql, const QVariantList &values, QString *error);

} // namespace orvane::sql
