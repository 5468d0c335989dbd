/*
 * Wraps the data layer's sql::exec and sql::column so that each failure goes through succeeded(),
 * which shows the database's text once, and window code gets a plain bool or list.
 */
#include "app/shared/windowquery.h"

#include "app/shared/windowhelpers.h"
#include "data/sql.h"

#include <QSqlQuery>

namespace orvane {

namespace {
const QString kPurpose = QStringLiteral("run a statement");
}

bool runQuery(QSqlQuery &q) { return succeeded(sql::exec(q, kPurpose)); }

bool runQuery(QSqlQuery &q, const QString &sql, const QVariantList &values)
{
    return succeeded(sql::exec(q, kPurpose, sql, values));
}

QStringList queryColumn(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    const DbResult<QStringList> texts = sql::column(db, kPurpose, sql, values);
    // The failure is shown here, and the caller gets texts.value() either way.
    succeeded(texts);
    return texts.value();
}

} // namespace orvane
