/*
 * Returns the first row's company name from tqvzv_companydetails, or an empty string when the
 * query fails or finds no row.
 */
#include "data/companyname.h"

#include <QSqlQuery>
#include <QVariant>

namespace orvane {

QString companyName(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("select fqv_zv_companyname from tqvzv_companydetails")) && q.next())
        return q.value(0).toString();
    return QString();
}

} // namespace orvane
