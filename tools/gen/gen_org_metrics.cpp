// What the organisation's metrics read beyond the other generators' tables:
// each project's planned effort per phase, and the actual end of the
// projects that have ended (most a little late, some early).
#include "tools/gen/gen.h"

#include <QDate>

namespace orvane::gen {
namespace {

void generate(Context &c)
{
    QStringList phases;
    {
        QSqlQuery q = prepare(c.main, QStringLiteral("SELECT DISTINCT fqv_zv_phase FROM tqvzv_task_master "
                                                     "WHERE fqv_zv_prjtype = 'SDP'"));
        run(q, {});
        while (q.next())
            phases.append(q.value(0).toString());
    }
    QSqlQuery plan = prepare(c.main, QStringLiteral("INSERT INTO tqvorv_eff_dist (tqvyv_projid, tqvyv_phase, tqvyv_pd) "
                                                    "VALUES (?, ?, ?)"));
    QSqlQuery ended = prepare(c.main, QStringLiteral("UPDATE project SET fqv_zv_prj_act_enddt = ? "
                                                     "WHERE fqv_zv_project_id = ?"));
    const QDate today(2026, 12, 1);
    int planned = 0, finished = 0;
    for (const Context::Project &p : c.projects) {
        if (c.chance(0.8)) {
            for (const QString &phase : phases) {
                run(plan, {p.id, phase, c.between(0, 120) / 2.0});
                ++planned;
            }
        }
        const QDate end = QDate::fromString(p.end, Qt::ISODate);
        if (end.isValid() && end < today && c.chance(0.9)) {
            run(ended, {end.addDays(c.between(-20, 60)).toString(Qt::ISODate), p.id});
            ++finished;
        }
    }
    c.log << "  " << planned << " planned phases, " << finished << " projects ended\n";
}

} // namespace

ORVANE_GENERATOR(620, "planned phase effort and project ends", generate);

} // namespace orvane::gen
