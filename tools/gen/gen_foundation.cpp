// Employees, projects and their allocations.
#include "tools/gen/gen.h"

#include <QDate>

namespace orvane::gen {
namespace {

// Base head count; employees() writes kEmployees * c.scale rows, so a scale of 3 gives 1500
// employees.
constexpr int kEmployees = 500;
// Base project count, also multiplied by c.scale.
constexpr int kProjects = 2000;

// A full name is a random first name plus a random last name, only 24 × 20 = 480 pairs, so with
// 500 or more employees names repeat and c.employeeNames can hold duplicates.
const QStringList kFirstNames = {"Aino", "Bram", "Carla", "Dev", "Elif", "Femi", "Greta", "Hugo",
                                 "Ines", "Jonas", "Kaia", "Luca", "Mira", "Nils", "Olga", "Pavel",
                                 "Quinn", "Rosa", "Sami", "Tara", "Umar", "Vera", "Wim", "Yara"};
const QStringList kLastNames = {"Aalto", "Berg", "Costa", "Dahl", "Eriksen", "Fischer", "Garcia",
                                "Horvat", "Ivanova", "Jensen", "Kowalski", "Lindqvist", "Moreau",
                                "Novak", "Okafor", "Petrov", "Quist", "Rossi", "Silva", "Tanaka"};
const QStringList kDesignations = {"Software Engineer", "Senior Software Engineer", "Test Engineer",
                                   "Technical Lead", "Architect", "Analyst"};
const QStringList kLocations = {"Helsinki", "Lisbon", "Pune", "Krakow", "Austin"};
const QStringList kWords = {"Billing", "Ledger", "Portal", "Inventory", "Payroll", "Claims",
                            "Routing", "Booking", "Catalogue", "Insight", "Harbour", "Atlas",
                            "Beacon", "Compass", "Delta", "Orbit"};
// Techniques are dealt out by project index, not drawn: project i gets entry i % 7, so the first
// and eighth projects share one.
const QStringList kTechniques = {"Function Points", "Object Points", "Use Case Points",
                                 "Task Based Estimation", "LOC", "COCOMO-I", "FPAII"};

// ISO text is the form the other generators parse back with Qt::ISODate.
QString iso(const QDate &d) { return d.toString(Qt::ISODate); }

void employees(Context &c)
{
    // Groups weighted as an organisation is: mostly team members.
    const QList<QPair<QString, int>> groups = {{"Team Member", 70}, {"Project Leader", 12},
                                               {"Project Manager", 8}, {"Group Leader", 6},
                                               {"Senior Management", 3}, {"Administrator", 1}};
    // Prepared once and rebound for each row; the password column is always NULL here.
    QSqlQuery q = prepare(c.main, QStringLiteral(
        "INSERT INTO emptable (empid, ename, userid, password, empgroup, designation, location, "
        "status, cname) VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?)"));
    // Employee 1 stays free for the administrator that orvane-setup creates.
    for (int i = 0; i < kEmployees * c.scale; ++i) {
        // Ids run from 2 upward, e.g. 2 to 501 at scale 1.
        const int id = i + 2;
        const QString name = QStringLiteral("%1 %2").arg(c.pick(kFirstNames), c.pick(kLastNames));
        // The roll walks the weights, which total 100, so every roll lands in a group: roll 75
        // passes Team Member (75 − 70 = 5) and stops at Project Leader since 5 ≤ 12.
        int roll = c.between(1, 100);
        QString group;
        for (const auto &[g, weight] : groups) {
            if (roll <= weight) {
                group = g;
                break;
            }
            roll -= weight;
        }
        // About one employee in twenty gets status D, the rest A.
        const QString status = c.chance(0.05) ? QStringLiteral("D") : QStringLiteral("A");
        run(q, {id, name, QStringLiteral("u%1").arg(id), group, c.pick(kDesignations),
                c.pick(kLocations), status, QStringLiteral("ws-%1").arg(id)});
        // The two lists grow in step, so index k of each refers to the same employee; the later
        // generators draw from them.
        c.employeeIds.append(id);
        c.employeeNames.append(name);
    }
}

void projects(Context &c)
{
    // Every project has type 'SDP'; the in-charge, group leader and manager columns take names,
    // not ids, each drawn separately, so one name may fill several of them.
    QSqlQuery project = prepare(c.main, QStringLiteral(
        "INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, "
        "fqv_zv_project_incharge, fqv_zv_project_start_date, fqv_zv_project_end_date, fqv_hv_gl, "
        "fqv_hv_pm, fqv_hv_est_tech) VALUES (?, ?, 'SDP', ?, ?, ?, ?, ?, ?)"));
    QSqlQuery allocation = prepare(c.main, QStringLiteral(
        "INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid, fqv_zv_allocated_by, "
        "fqv_zv_allocated_date, fqv_zv_de_allocated_date) VALUES (?, ?, 1, ?, ?)"));
    // Start days fall anywhere up to 7 × 365 days after this first day.
    const QDate first(2019, 1, 1);
    for (int i = 0; i < kProjects * c.scale; ++i) {
        Context::Project p;
        // Most projects are small; one in ten is three times their size and
        // one in twenty ten times, with a larger team over a longer span.
        const int roll = c.between(1, 100);
        // Roll 1–5 gives size 10 (5%), 6–15 gives size 3 (10%), and 16–100 gives size 1.
        p.size = roll <= 5 ? 10 : roll <= 15 ? 3 : 1;
        // Zero-padded to five digits: index 0 gives PRJ00001, index 41 gives PRJ00042.
        p.id = QStringLiteral("PRJ%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        // The trailing index makes each name unique even when the two words repeat.
        p.name = QStringLiteral("%1 %2 %3").arg(c.pick(kWords), c.pick(kWords)).arg(i + 1);
        p.technique = kTechniques.at(i % kTechniques.size());
        const QDate start = first.addDays(c.between(0, 7 * 365));
        const QDate end = start.addDays(p.size == 10 ? c.between(540, 1080) : c.between(60, 720));
        p.start = iso(start);
        p.end = iso(end);
        run(project, {p.id, p.name, c.pick(c.employeeNames), p.start, p.end,
                      c.pick(c.employeeNames), c.pick(c.employeeNames), p.technique});
        // A team of 3 to 12 (a large project's up to four times that); those
        // who left the project carry their end date.
        const int size = p.size == 10 ? c.between(20, 45) : p.size == 3 ? c.between(6, 20) : c.between(3, 12);
        for (int t = 0; t < size; ++t) {
            const int emp = c.pick(c.employeeIds);
            // Skipping repeats keeps each employee at most once per project, in p.team and in the
            // allocation table alike.
            if (p.team.contains(emp))
                continue;
            p.team.append(emp);
            const QDate joined = start.addDays(c.between(0, 30));
            // One allocation in five carries a leaving date 30 to 300 days after joining; the rest
            // leave it NULL.
            const QVariant left = c.chance(0.2) ? QVariant(iso(joined.addDays(c.between(30, 300))))
                                                : QVariant();
            run(allocation, {p.id, emp, iso(joined), left});
        }
        // Appended only once the team is complete, since later generators read each project's
        // team, size and dates from c.projects.
        c.projects.append(p);
    }
    // The NOT EXISTS guard inserts the company row only into an empty table, so a second run adds
    // no duplicate.
    exec(c.main, QStringLiteral(
        "INSERT INTO tqvzv_companydetails (fqv_zv_companyname, fqv_zv_address) "
        "SELECT 'Harbourline Software', '12 Quay Street' "
        "WHERE NOT EXISTS (SELECT 1 FROM tqvzv_companydetails)"));
}

void generate(Context &c)
{
    // Order matters: projects() picks members and names from the lists that employees() fills.
    employees(c);
    projects(c);
}

} // namespace

// Registered under 10, the lowest number among the generators shown here; the others read
// c.employeeIds and c.projects as this one fills them.
ORVANE_GENERATOR(10, "employees, projects, allocations", generate);

} // namespace orvane::gen
