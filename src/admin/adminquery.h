#pragma once

#include <QSqlQuery>
#include <QVariantList>

namespace orvane {

// Prepares a statement, binds the values in order and runs it; a failure is
// reported with the database's text and returns false.
bool adminExec(QSqlQuery &query, const QString &sql, const QVariantList &values = {});

} // namespace orvane
