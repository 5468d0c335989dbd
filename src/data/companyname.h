#pragma once

#include <QSqlDatabase>
#include <QString>

namespace orvane {

// The company name: first column of the first row of tqvzv_companydetails,
// empty when there is no row or it is null.
QString companyName(const QSqlDatabase &db);

} // namespace orvane
