#pragma once

// Small hand-computed organisations for the report fills and templates.

#include "testsupport.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace orvane::test {

using Rows = QList<QStringList>;

// Every row of a statement as texts (null as "-").
inline Rows rowsOf(const QSqlDatabase &db, const QString &sql)
{
    Rows rows;
    QSqlQuery q(db);
    if (!q.exec(sql))
        qFatal("%s", qPrintable(sql));
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < q.record().count(); ++c)
            row.append(q.value(c).isNull() ? QStringLiteral("-") : q.value(c).toString());
        rows.append(row);
    }
    return rows;
}

inline void addEntry(TestProgram &p, const QString &project, int emp, const QString &date, const QString &module,
              const QString &component, double hours, const QString &phase = QStringLiteral("Construction"))
{
    p.execMain("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, ts_component, ts_description, "
               "ts_totaltime) VALUES (?, ?, ?, ?, ?, ?, ?)",
               {emp, project, date, module, component, phase, hours});
}

// A change request and its three stages: member, actual start, actual end.
inline void addChange(TestProgram &p, const QString &project, const QString &id, const QString &module,
               const QVariantList &stages)
{
    p.execMain("INSERT INTO tqvcm_chgmgr (fqvcm_project_id, fqvm_chm_id, fqvm_chm_desc, fqvcm_module, "
               "fqvcm_chmcategory, fqvcm_analyzedby, fqvcm_analyzed_act_stdate, fqvcm_analyzed_act_enddate, "
               "fqvcm_fixedby, fqvcm_fixed_act_stdate, fqvcm_fixed_act_enddate, fqvcm_chmtestedby, "
               "fqvcm_Test_act_stdt, fqvcm_Test_act_enddt) VALUES (?, ?, ?, ?, 'Design Change', ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               QVariantList{project, id, "Change " + id, module} + stages);
}

inline void addDefect(TestProgram &p, const QString &project, const QString &module, const QString &category,
               const QVariantList &stages)
{
    p.execMain("INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_module, fqv_bm_bug_desc, fqvbm_bugcategory, "
               "fqvbm_analyzed_empid, fqvbm_analyzed_act_startdate, fqvbm_analyzed_act_enddate, fqvbm_fixed_empid, "
               "fqvbm_fixed_act_startdate, fqvbm_fixed_act_enddate, fqvbm_review_empid, fqvbm_review_act_startdate, "
               "fqvbm_review_act_enddate, fqvbm_unittesting_empid, fqvbm_unittesting_act_startdate, "
               "fqvbm_unittesting_act_enddate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               QVariantList{project, module, "Defect in " + module, category} + stages);
}

inline const QVariant none;

// Three employees and three projects: Apollo (P1), Hermes (P2), Zeus (P3).
inline void people(TestProgram &p)
{
    p.addEmployee("Asha", "asha", "x", "Team Member");  // 1
    p.addEmployee("Bruno", "bruno", "x", "Team Member"); // 2
    p.addEmployee("Chen", "chen", "x", "Team Member");   // 3
    p.addProject("P1", "Apollo");
    p.addProject("P2", "Hermes");
    p.addProject("P3", "Zeus");
}

// Change requests and defects of Apollo and a change request of Hermes on a
// module of the same name, with their time entries. Employee 9 is not in
// emptable. Needs people().
inline void activityFixture(TestProgram &p)
{
    // CR-1: analysis 2..4 March (Asha), fixing 5..6 (Bruno), testing without dates.
    addChange(p, "P1", "CR-1", "M1", {1, "2026-03-02", "2026-03-04", 2, "2026-03-05", "2026-03-06", 3, none, none});
    // CR-2: analysis never ended; fixing 6..8 overlaps CR-1's on the 6th; testing on the 9th (Asha).
    addChange(p, "P1", "CR-2", "M1", {1, "2026-03-02", none, 2, "2026-03-06", "2026-03-08", 1, "2026-03-09", "2026-03-09"});
    // CR-3 on another module; its fixing belongs to an employee id without a row.
    addChange(p, "P1", "CR-3", "M2", {1, "2026-03-02", "2026-03-03", 9, "2026-03-04", "2026-03-04", none, none, none});
    addChange(p, "P2", "CR-9", "M1", {1, "2026-03-02", "2026-03-04", none, none, none, none, none, none});
    // D1: analysis 10..11 (Asha), fixing 12 (Bruno), review 11..12 (Asha), unit testing 13 (Chen).
    addDefect(p, "P1", "M1", "Logic Error", {1, "2026-03-10", "2026-03-11", 2, "2026-03-12", "2026-03-12", 1,
                                             "2026-03-11", "2026-03-12", 3, "2026-03-13", "2026-03-13"});
    // D2: analysis not started; fixing 12..13 overlaps D1's.
    addDefect(p, "P1", "M1", "Design Flaw", {1, none, none, 2, "2026-03-12", "2026-03-13", none, none, none, none,
                                             none, none});

    addEntry(p, "P1", 1, "2026-03-01", "M1", "C1", 1);      // before the analysis
    addEntry(p, "P1", 1, "2026-03-02", "M1", "C1", 2.5);    // first day of CR-1's analysis
    addEntry(p, "P1", 1, "2026-03-04", "M1", "C2", 1.25, "Design"); // last day, another phase
    addEntry(p, "P1", 1, "2026-03-05", "M1", "C1", 1);      // after it
    addEntry(p, "P1", 2, "2026-03-03", "M1", "C1", 4);      // another employee
    addEntry(p, "P1", 2, "2026-03-06", "M1", "C1", 3);      // fixing of CR-1 and CR-2
    addEntry(p, "P1", 2, "2026-03-07", "M1", "C1", 2);      // fixing of CR-2
    addEntry(p, "P1", 1, "2026-03-09", "M1", "C1", 1.5);    // testing of CR-2
    addEntry(p, "P1", 1, "2026-03-03", "M2", "C5", 0.75);   // CR-3's analysis
    addEntry(p, "P1", 1, "2026-03-03", "M1", "C1", 0.5);    // CR-1's analysis
    addEntry(p, "P2", 1, "2026-03-03", "M1", "C1", 6);      // Hermes' CR-9
    addEntry(p, "P1", 9, "2026-03-04", "M2", "C5", 1);      // CR-3's fixing
    addEntry(p, "P1", 1, "2026-03-10", "M1", "C1", 2);      // D1 analysis
    addEntry(p, "P1", 1, "2026-03-11", "M1", "C1", 1);      // D1 analysis and review
    addEntry(p, "P1", 1, "2026-03-12", "M1", "C1", 0.5);    // D1 review
    addEntry(p, "P1", 2, "2026-03-12", "M1", "C1", 3);      // fixing of D1 and D2
    addEntry(p, "P1", 2, "2026-03-13", "M1", "C1", 1.75);   // D2 fixing
    addEntry(p, "P1", 3, "2026-03-13", "M1", "C1", 2.25);   // D1 unit testing
}

inline const char *kEffortRows = "SELECT cmdr_id, cmdr_activity, cmdr_dt, cmdr_hrs, cmdr_empname FROM rptdrcm ORDER BY rowid";

// Work elements (project, module, component, attribute, size, construction
// member), on modules of their own, and their hours. Needs people().
inline void productivityFixture(TestProgram &p)
{
    for (const char *a : {"LOC", "Screens", "Reports", "Pages"})
        p.execMain("INSERT INTO tqvzv_attributes (fqv_yv_attrib) VALUES (?)", {a});
    const auto element = [&p](const QString &prj, const QString &module, const QString &com, const QString &phase,
                              const QString &attr, const QVariant &size, int emp) {
        p.execMain("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_phase, "
                   "fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, fqv_construction_empid) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {prj, module, com, phase, attr, size, emp});
    };
    element("P1", "Billing", "C1", "Construction", "LOC", 100, 1);
    element("P1", "Billing", "C2", "Construction", "LOC", 50, 2);
    element("P2", "Billing", "C1", "Construction", "LOC", 30, 1);      // same module and component, other project
    element("P1", "Ledger", "C3", "Construction", "Screens", none, 1); // no size
    element("P1", "Ledger", "C3", "Design", "Screens", 4, 2);         // second element of that component
    element("P1", "Archive", "C4", "Construction", "Pages", 10, 1);    // no hours
    element("P1", "Billing", "C6", "Construction", "LOC", 0, 1);       // size 0
    element("P2", "Ledger", "C5", "Construction", "Screens", 3, 2);
    element("P2", "Misc", "C9", "Construction", "Widgets", 8, 1);   // attribute not in the catalogue
    addEntry(p, "P1", 1, "2026-03-02", "Billing", "C1", 8);
    addEntry(p, "P1", 2, "2026-03-03", "Billing", "C1", 4);
    addEntry(p, "P1", 2, "2026-03-03", "Billing", "C2", 4);
    addEntry(p, "P2", 1, "2026-03-03", "Billing", "C1", 12);
    addEntry(p, "P1", 1, "2026-03-04", "Ledger", "C3", 6);
    addEntry(p, "P1", 1, "2026-03-05", "Billing", "C6", 5);
    addEntry(p, "P2", 2, "2026-03-05", "Ledger", "C5", 1);
    addEntry(p, "P2", 1, "2026-03-05", "Misc", "C9", 5);
}

// Defects of Apollo by type; one type outside the catalogue, one without a
// type, and a second catalogue row of a type that must not count.
inline void defectFixture(TestProgram &p)
{
    p.execMain("INSERT INTO tqvbm_bug_type VALUES ('Logic Error', 'Minor', 'Extra')");
    const QStringList categories{"Logic Error", "Logic Error", "Logic Error", "Design Flaw", "Interface Mismatch",
                                 "Interface Mismatch", "Screen Layout Error", "Unknown Type", QString()};
    for (const QString &c : categories)
        p.execMain("INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_bugcategory) VALUES ('P1', ?)",
                   {c.isNull() ? QVariant() : QVariant(c)});
}

} // namespace orvane::test
