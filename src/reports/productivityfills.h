#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>

namespace orvane {

// Productivity relates the actual size of the work elements of a component
// attribute to the hours booked on them: size per person-day, at 8 hours a
// day. An entry belongs to an element by project, module and component, and
// counts once for an attribute however many of its elements share those.
// Attributes come from tqvzv_attributes, in its order.

// The organisation's or one project's productivity into the print table
// tbl_prj_status: per attribute that has hours, field1 the serial
// number, field2 the attribute, field3 the summed size, field4 the person-days
// (hours / 8, rounded to 2 decimals), field5 the ratio rounded to 2 decimals,
// field6 the same ratio in single precision, field7 empty. The organisation's
// ratio is size per person-day; a project's is the inverse, person-days per
// unit of size (empty over a size of 0).
DbStatus fillOrganisationProductivity(const QSqlDatabase &main, const QSqlDatabase &report);
DbStatus fillProjectProductivity(const QSqlDatabase &main, const QSqlDatabase &report, const QString &projectId);

// One employee's productivity into tbl_productivity: per attribute of the
// elements whose construction the employee holds and whose actual size is
// above 0, and that have hours: attr, Size (summed), hrs (hours on them) and
// productivity (size per person-day). An employee name that emptable does
// not hold gives no rows. Person-days are rounded to 2 decimals before they
// divide, as in the other productivity figures; below 0.005 of them the
// productivity is empty.
DbStatus fillEmployeeProductivity(const QSqlDatabase &main, const QSqlDatabase &report, const QVariant &empid);

// The statement both fills read: attribute, size and hours per attribute.
// `where` restricts the elements (with one bound value, or empty).
QString productivityQuery(const QString &where = QString());

} // namespace orvane
