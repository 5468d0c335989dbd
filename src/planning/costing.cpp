/*
 * Keeps a project's cost item rows in memory and writes its cost report. addCostItem and
 * packCostRows pad or trim the list to kCostRows first, while removeCostItem only blanks rows and
 * leaves gaps until a pack. Amounts for display are computed in C++ from the text fields.
 * fillCostReport instead lets SQL compute them from the saved columns of project, inside one
 * transaction.
 */
#include "planning/costing.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

#include <algorithm>

namespace orvane {

double costRowAmount(const CostRow &row) { return leadingNumber(row.quantity) * leadingNumber(row.unitRate); }

double projectCost(double effortCost, const QList<CostRow> &rows)
{
    double total = effortCost;
    for (const CostRow &row : rows)
        total += costRowAmount(row);
    return total;
}

namespace {
void padRows(QList<CostRow> &rows)
{
    // Pads short lists and truncates long ones, so the result has exactly kCostRows rows and any
    // row past the tenth is dropped.
    while (rows.size() < kCostRows)
        rows.append(CostRow{});
    rows.resize(kCostRows);
}
} // namespace

bool addCostItem(QList<CostRow> &rows, const CostRow &item)
{
    // Padding first makes both searches run over exactly ten rows.
    padRows(rows);
    auto target = std::find_if(rows.begin(), rows.end(),
                               [&](const CostRow &r) { return r.description == item.description; });
    if (target == rows.end()) {
        // Ten rows limit the new items; a listed one is still replaced.
        const bool full = std::all_of(rows.cbegin(), rows.cend(), [](const CostRow &r) { return !r.isEmpty(); });
        if (full)
            return false;
        // A list that is not full has an empty row, so this search cannot reach the end. A "0" row
        // above the first empty one wins: with "0" in row 2 and row 5 empty, the item goes to row
        // 2.
        target = std::find_if(rows.begin(), rows.end(), [](const CostRow &r) {
            return r.isEmpty() || r.description.trimmed() == QLatin1String("0");
        });
    }
    *target = item;
    return true;
}

void removeCostItem(QList<CostRow> &rows, const QString &description)
{
    // Matching rows are blanked in place and not moved.
    for (CostRow &row : rows) {
        if (row.description == description)
            row = CostRow{};
    }
}

void packCostRows(QList<CostRow> &rows)
{
    QList<CostRow> packed;
    // Described rows keep their order, and with more than ten, padRows keeps the first ten.
    for (const CostRow &row : std::as_const(rows)) {
        if (!row.isEmpty())
            packed.append(row);
    }
    padRows(packed);
    rows = packed;
}

QStringList costColumns()
{
    // 31 names: the cost per person-day, then description, quantity and rate for rows 1 to 10.
    QStringList columns{QStringLiteral("fqv_zv_pd_cost")};
    for (int i = 1; i <= kCostRows; ++i)
        columns << QStringLiteral("fqv_zv_cost%1").arg(i) << QStringLiteral("fqv_zv_qt%1").arg(i)
                << QStringLiteral("fqv_zv_utrt%1").arg(i);
    return columns;
}

DbResult<bool> fillCostReport(QSqlDatabase mainDb, const QString &projectId)
{
    // names and values are parallel lists of inserted columns and their select expressions, so
    // each append to one needs its match at the same place in the other.
    QStringList names{QStringLiteral("fqv_zv_project_id")};
    QStringList values{QStringLiteral("fqv_zv_project_id")};
    for (int i = 1; i <= kCostRows; ++i) {
        names << QStringLiteral("fqv_zv_cost%1").arg(i);
        values << QStringLiteral("fqv_zv_cost%1").arg(i);
    }
    for (int i = 1; i <= kCostRows; ++i) {
        names << QStringLiteral("fqv_zv_utrt%1").arg(i);
        values << QStringLiteral("fqv_zv_utrt%1").arg(i);
    }
    for (int i = 1; i <= kCostRows; ++i) {
        names << QStringLiteral("fqv_zv_qt%1").arg(i);
        values << QStringLiteral("fqv_zv_qt%1").arg(i);
    }
    QStringList amounts;
    for (int i = 1; i <= kCostRows; ++i) {
        names << QStringLiteral("fqv_zv_amt%1").arg(i);
        const QString amount = QStringLiteral("fqv_zv_utrt%1 * fqv_zv_qt%1").arg(i);
        values << amount;
        amounts << amount;
    }
    names << QStringLiteral("fqv_zv_pd_cost") << QStringLiteral("fqv_zv_estime") << QStringLiteral("fqv_zv_eff_cost")
          << QStringLiteral("fqv_zv_tot_cost");
    const QString effortCost = QStringLiteral("fqv_zv_estime * fqv_zv_pd_cost");
    // SQL arithmetic keeps a null operand's product or sum null, as the report expects.
    values << QStringLiteral("fqv_zv_pd_cost") << QStringLiteral("fqv_zv_estime") << effortCost
           << amounts.join(QStringLiteral(" + ")) + QStringLiteral(" + ") + effortCost;

    const QString purpose = QStringLiteral("fill the cost report");
    Transaction tx(mainDb, purpose);
    if (!tx.status())
        return tx.status().error();
    // The delete commits only together with the insert, so a failed insert leaves the previous
    // report.
    if (DbStatus s = sql::exec(mainDb, purpose, QStringLiteral("delete from Report_costing")); !s)
        return s.error();
    QSqlQuery q(mainDb);
    // limit 1 inserts a single row even when several project rows share the id.
    if (DbStatus s = sql::exec(q, purpose,
                               QStringLiteral("insert into Report_costing (%1) select %2 from project "
                                              "where fqv_zv_project_id = ? limit 1")
                                   .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                               {projectId});
        !s)
        return s.error();
    if (q.numRowsAffected() == 0)
        return false; // the guard rolls back: the last print's row stays
    if (DbStatus s = tx.commit(); !s)
        return s.error();
    return true;
}

} // namespace orvane
