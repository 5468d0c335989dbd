// The cost-item catalogue and the costing of seven projects in ten.
#include "tools/gen/gen.h"

namespace orvane::gen {
namespace {

// Writes 40 catalogue items, four grades of ten kinds, then costs projects from them.
void generateCost(Context &c)
{
    struct Item {
        QString description;
        double rate;
    };
    QList<Item> items;
    const QStringList kinds{"Server", "Workstation", "Database licence", "Development tool licence", "Travel",
                            "Training course", "Test device", "Cloud hosting (month)", "Consultant day",
                            "Documentation print run"};
    QSqlQuery addItem = prepare(c.main, QStringLiteral("INSERT INTO tqvzv_cost_items (fqv_zv_cst_itm_desc, "
                                                       "fqv_zv_cst_itm_utrt) VALUES (?, ?)"));
    for (int grade = 1; grade <= 4; ++grade) {
        for (const QString &kind : kinds) {
            // The rate is a whole amount from 10 to 5000, kept for reuse in the project slots.
            const Item item{QStringLiteral("%1 grade %2").arg(kind).arg(grade), double(c.between(10, 5000))};
            run(addItem, {item.description, QString::number(item.rate)});
            items.append(item);
        }
    }

    // One project-cost column plus ten slots of item, quantity and rate makes 31 columns.
    QStringList columns{QStringLiteral("fqv_zv_pd_cost")};
    for (int i = 1; i <= 10; ++i)
        columns << QStringLiteral("fqv_zv_cost%1").arg(i) << QStringLiteral("fqv_zv_qt%1").arg(i)
                << QStringLiteral("fqv_zv_utrt%1").arg(i);
    // Joining with " = ?, " and the template's trailing " = ?" gives "a = ?, b = ?, ..., z = ?".
    QSqlQuery cost = prepare(c.main, QStringLiteral("UPDATE project SET %1 = ? WHERE fqv_zv_project_id = ?")
                                         .arg(columns.join(QStringLiteral(" = ?, "))));
    for (const Context::Project &p : c.projects) {
        // About seven projects in ten are costed; the rest keep their columns unset.
        if (!c.chance(0.7))
            continue;
        // The project cost runs from 2000 to 6000 in steps of 100.
        QVariantList values{double(c.between(20, 60) * 100)};
        const int filled = c.between(0, 8);
        QList<int> used;
        for (int i = 0; i < 10; ++i) {
            if (i < filled) {
                int pick = c.between(0, int(items.size()) - 1);
                // Steps on to the next unused item, wrapping at the end, so the at most eight
                // filled slots hold distinct items.
                while (used.contains(pick))
                    pick = (pick + 1) % int(items.size());
                used << pick;
                values << items.at(pick).description << double(c.between(1, 20)) << items.at(pick).rate;
            } else {
                values << QString() << 0.0 << 0.0;
            }
        }
        // The id binds the WHERE placeholder, after the 31 column values.
        values << p.id;
        run(cost, values);
    }
}

} // namespace
ORVANE_GENERATOR(320, "cost items and project costing", generateCost);
} // namespace orvane::gen
