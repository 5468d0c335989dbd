// What the organisation's metrics read beyond the other generators' tables:
// the actual end of the projects that have ended (most a little late, some
// early). The planned effort per phase comes with the effort distributions.
#include "tools/gen/gen.h"

#include <QDate>

namespace orvane::gen {
namespace {

void generate(Context &c)
{
    QSqlQuery ended = prepare(c.main, QStringLiteral("UPDATE project SET fqv_zv_prj_act_enddt = ? "
                                                     "WHERE fqv_zv_project_id = ?"));
    const QDate today(2026, 12, 1);
    int finished = 0;
    for (const Context::Project &p : c.projects) {
        const QDate end = QDate::fromString(p.end, Qt::ISODate);
        if (end.isValid() && end < today && c.chance(0.9)) {
            run(ended, {end.addDays(c.between(-20, 60)).toString(Qt::ISODate), p.id});
            ++finished;
        }
    }
    c.log << "  " << finished << " projects ended\n";
}

} // namespace

ORVANE_GENERATOR(620, "project ends", generate);

} // namespace orvane::gen
