#include "reports/productivityfills.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "metrics/printtable.h"
#include "reports/scratchtable.h"

#include <QSqlQuery>

namespace orvane {

namespace {

const QString kProjectElements = QStringLiteral("fqv_wbs_id = ?");
const QString kEmployeeElements =
    QStringLiteral("fqv_construction_empid = ? AND fqv_wbs_com_act_size > 0");

} // namespace

QString productivityQuery(const QString &where)
{
    // The whole organisation's figures are kept per attribute by triggers;
    // an attribute with no element left has no row.
    if (where.isEmpty())
        return QStringLiteral("SELECT a.fqv_yv_attrib, e.ae_size, e.ae_hours "
                              "FROM tqvzv_attributes a JOIN attribute_effort e ON e.ae_attribute = a.fqv_yv_attrib "
                              "ORDER BY a.rowid");
    // Sizes per component first, so that the component's hours are read
    // once whatever number of its elements carry the attribute; its hours
    // are the one row the time entries' triggers keep for it.
    return QStringLiteral(
               "WITH component AS (\n"
               "  SELECT fqv_wbs_com_act_attribute AS attr, fqv_wbs_id AS prj, fqv_wbs_module AS module,\n"
               "         fqv_wbs_com_name AS com, total(fqv_wbs_com_act_size) AS size\n"
               "  FROM tqvzv_pro_component WHERE fqv_wbs_com_act_attribute IS NOT NULL%1\n"
               "  GROUP BY 1, 2, 3, 4\n"
               ")\n"
               "SELECT a.fqv_yv_attrib, total(c.size) AS size,\n"
               "       total((SELECT x.eh_hours FROM timesheet_element_hours x WHERE x.eh_prjid = c.prj\n"
               "              AND x.eh_module = c.module AND x.eh_component = c.com)) AS hrs\n"
               "FROM tqvzv_attributes a JOIN component c ON c.attr = a.fqv_yv_attrib\n"
               "GROUP BY a.rowid ORDER BY a.rowid")
        .arg(where.isEmpty() ? QString() : QStringLiteral(" AND ") + where);
}

namespace {

// The organisation's ratio is size per person-day; a project's is the
// inverse, person-days per unit of size.
enum class Ratio { SizePerPersonDay, PersonDaysPerSize };

DbStatus fillProductivity(const QSqlDatabase &main, const QSqlDatabase &report, const QString &where,
                          const QVariantList &values, Ratio ratio)
{
    const QString purpose = QStringLiteral("Reading the productivity per attribute");
    QSqlQuery q(main);
    q.setForwardOnly(true);
    if (DbStatus s = sql::exec(q, purpose, productivityQuery(where), values); !s)
        return s;
    QList<PrintLine> lines;
    while (q.next()) {
        const double size = q.value(1).toDouble();
        // Person-days are rounded before they divide, as the list shows them.
        const double pd = roundHalfEven(q.value(2).toDouble() / 8.0, 2);
        if (pd == 0.0)
            continue;
        QString exact;
        QString single;
        if (ratio == Ratio::SizePerPersonDay) {
            exact = numberText(roundHalfEven(size / pd, 2));
            single = numberText(roundHalfEven(double(float(size) / float(pd)), 2));
        } else if (size != 0.0) { // over a size of 0 the cell stays empty
            exact = numberText(roundHalfEven(pd / size, 2));
            single = numberText(roundHalfEven(double(float(pd) / float(size)), 2));
        }
        lines.append({QString::number(lines.size() + 1), q.value(0).toString(), numberText(size), numberText(pd),
                      exact, single, QLatin1String("")});
    }
    return fillPrintTable(report, lines);
}

} // namespace

DbStatus fillOrganisationProductivity(const QSqlDatabase &main, const QSqlDatabase &report)
{
    return fillProductivity(main, report, QString(), {}, Ratio::SizePerPersonDay);
}

DbStatus fillProjectProductivity(const QSqlDatabase &main, const QSqlDatabase &report, const QString &projectId)
{
    return fillProductivity(main, report, kProjectElements, {projectId}, Ratio::PersonDaysPerSize);
}

DbStatus fillEmployeeProductivity(const QSqlDatabase &main, const QSqlDatabase &report, const QVariant &empid)
{
    const QString purpose = QStringLiteral("Reading the employee's productivity");
    QSqlQuery q(main);
    q.setForwardOnly(true);
    if (DbStatus s = sql::exec(q, purpose, productivityQuery(kEmployeeElements),
                               {empid.isValid() ? empid : QVariant(0)}); !s)
        return s;
    QList<QVariantList> rows;
    while (q.next()) {
        const double size = q.value(1).toDouble();
        const double hours = q.value(2).toDouble();
        if (hours <= 0.0)
            continue;
        const double pd = roundHalfEven(hours / 8.0, 2);
        rows.append({q.value(0), size, hours, pd == 0.0 ? QVariant() : QVariant(size / pd)});
    }
    return replaceRows(report, QStringLiteral("Writing the productivity table"), QStringLiteral("tbl_productivity"),
                       {"attr", "Size", "hrs", "productivity"}, rows);
}

} // namespace orvane
