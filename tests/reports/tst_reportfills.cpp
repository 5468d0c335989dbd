#include "core/conventions.h"
#include "metrics/printtable.h"
#include "reports/activityeffort.h"
#include "reports/defectfills.h"
#include "reports/productivityfills.h"
#include "reportfixtures.h"

#include <QSqlQuery>
#include <QTest>
#include <array>

using namespace orvane;
using namespace orvane::test;


class TestReportFills : public QObject {
    Q_OBJECT
private slots:
    // Each stage takes the entries its member booked on the item's module
    // and project between its actual dates (both included), whatever the
    // phase; an item without dates is passed over and the items after it
    // still count; an entry in two stages counts once, under the first.
    void changeRequestEffort()
    {
        TestProgram p;
        people(p);
        activityFixture(p);
        QVERIFY(fillActivityEffort(p.mainDb(), p.reportDb(), ReworkItems::ChangeRequests, "P1"));
        QCOMPARE(rowsOf(p.reportDb(), kEffortRows),
                 (Rows{{"CR-1", "Analysis", "2026-03-02", "2.5", "Asha"},
                       {"CR-1", "Analysis", "2026-03-03", "0.5", "Asha"},
                       {"CR-1", "Analysis", "2026-03-04", "1.25", "Asha"},
                       {"CR-3", "Analysis", "2026-03-03", "0.75", "Asha"},
                       {"CR-1", "Fixing", "2026-03-06", "3", "Bruno"},
                       {"CR-2", "Fixing", "2026-03-07", "2", "Bruno"},
                       {"CR-3", "Fixing", "2026-03-04", "1", "-"},
                       {"CR-2", "Testing", "2026-03-09", "1.5", "Asha"}}));
        QCOMPARE(rowsOf(p.reportDb(), "SELECT DISTINCT cmdr_desc, cmdr_category FROM rptdrcm WHERE cmdr_id = 'CR-1'"),
                 (Rows{{"Change CR-1", "Design Change"}}));
    }

    // The defect fill replaces the change-request rows; review entries carry
    // "Review", unit-testing entries "Testing"; the id is the defect's number.
    void defectEffort()
    {
        TestProgram p;
        people(p);
        activityFixture(p);
        QVERIFY(fillActivityEffort(p.mainDb(), p.reportDb(), ReworkItems::ChangeRequests, "P1"));
        QVERIFY(fillActivityEffort(p.mainDb(), p.reportDb(), ReworkItems::Defects, "P1"));
        QCOMPARE(rowsOf(p.reportDb(), kEffortRows),
                 (Rows{{"1", "Analysis", "2026-03-10", "2", "Asha"},
                       {"1", "Analysis", "2026-03-11", "1", "Asha"},
                       {"1", "Fixing", "2026-03-12", "3", "Bruno"},
                       {"2", "Fixing", "2026-03-13", "1.75", "Bruno"},
                       {"1", "Review", "2026-03-12", "0.5", "Asha"},
                       {"1", "Testing", "2026-03-13", "2.25", "Chen"}}));
        QCOMPARE(p.scalarReport("SELECT typeof(cmdr_id) FROM rptdrcm LIMIT 1").toString(), QStringLiteral("integer"));
        // A project without defects empties the table.
        QVERIFY(fillActivityEffort(p.mainDb(), p.reportDb(), ReworkItems::Defects, "P3"));
        QCOMPARE(p.scalarReport("SELECT count(*) FROM rptdrcm").toInt(), 0);
    }

    // A name with a quote matches as typed (values are bound).
    void quotedModule()
    {
        TestProgram p;
        p.addEmployee("Asha", "asha", "x", "Team Member");
        p.addProject("O'P", "O'Brien");
        addChange(p, "O'P", "CR-1", "Bob's", {1, "2026-03-02", "2026-03-02", none, none, none, none, none, none});
        addEntry(p, "O'P", 1, "2026-03-02", "Bob's", "C", 2);
        QVERIFY(fillActivityEffort(p.mainDb(), p.reportDb(), ReworkItems::ChangeRequests, "O'P"));
        QCOMPARE(p.scalarReport("SELECT sum(cmdr_hrs) FROM rptdrcm").toDouble(), 2.0);
    }

    // One line per project in table order: all its hours, its change-request
    // and defect hours as the two fills count them; empty where there are none.
    void organisationRework()
    {
        TestProgram p;
        people(p);
        activityFixture(p);
        QVERIFY(fillOrganisationRework(p.mainDb(), p.reportDb()));
        QCOMPARE(readPrintTable(p.reportDb()).value(),
                 (QList<PrintLine>{{"Apollo", "29", "12.5", "10.5"}, {"Hermes", "6", "6"}, {"Zeus"}}));
        QCOMPARE(p.scalarReport("SELECT count(*) FROM tbl_prj_status WHERE field4 IS NULL").toInt(), 2);
        // The same figures as the project fills give.
        for (const auto &[items, column] : {std::pair{ReworkItems::ChangeRequests, 2}, std::pair{ReworkItems::Defects, 3}}) {
            QVERIFY(fillActivityEffort(p.mainDb(), p.reportDb(), items, "P1"));
            QCOMPARE(p.scalarReport("SELECT sum(cmdr_hrs) FROM rptdrcm").toDouble(),
                     column == 2 ? 12.5 : 10.5);
        }
    }

    // The entries kept as rework follow every write of the time entries and
    // of both registers: an entry added, moved in date, project and module
    // (in other case), its hours changed, deleted; a stage's dates widened or
    // emptied, its member changed where another stage still covers the
    // entry, an item moved to another project, added, deleted. After the
    // writes the kept entries equal a recount from the stages, and the
    // organisation's figures equal those the statement over the entries
    // gave before the entries were kept.
    void reworkFollowsWrites_data()
    {
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("as written") << QStringList{};
        QTest::newRow("entry added in a stage")
            << QStringList{"INSERT INTO timesheets (ts_prjid, ts_empid, ts_fordate, ts_module, ts_component, ts_totaltime) "
                           "VALUES ('P1', 1, '2026-03-03', 'M1', 'C1', 7), ('P1', 1, '2026-03-03', NULL, 'C1', 1)"};
        QTest::newRow("entry moved out of every stage")
            << QStringList{"UPDATE timesheets SET ts_fordate = '2026-04-01' WHERE ts_empid = 2 AND ts_fordate = '2026-03-06'"};
        QTest::newRow("entry moved to another project and module")
            << QStringList{"UPDATE timesheets SET ts_prjid = 'p2', ts_module = 'm1' WHERE ts_empid = 1 AND ts_fordate = '2026-03-02'",
                           "UPDATE timesheets SET ts_module = 'M2' WHERE ts_empid = 9"};
        QTest::newRow("hours changed") << QStringList{"UPDATE timesheets SET ts_totaltime = 9 WHERE ts_fordate = '2026-03-12'"};
        QTest::newRow("entries deleted") << QStringList{"DELETE FROM timesheets WHERE ts_fordate = '2026-03-13'"};
        QTest::newRow("stage dates widened")
            << QStringList{"UPDATE tqvcm_chgmgr SET fqvcm_analyzed_act_enddate = '2026-03-05' WHERE fqvm_chm_id = 'CR-1'"};
        QTest::newRow("member changed, another stage still covers")
            << QStringList{"UPDATE tqvcm_chgmgr SET fqvcm_fixedby = 3 WHERE fqvm_chm_id = 'CR-1'"};
        QTest::newRow("stage emptied")
            << QStringList{"UPDATE tqvcm_chgmgr SET fqvcm_Test_act_stdt = '' WHERE fqvm_chm_id = 'CR-2'",
                           "UPDATE tqvbm_bug SET fqvbm_review_empid = 0 WHERE fqvbm_id = 1"};
        QTest::newRow("item moved to another project")
            << QStringList{"UPDATE tqvbm_bug SET fqvbm_projectid = 'P2' WHERE fqvbm_id = 1"};
        QTest::newRow("items added and deleted")
            << QStringList{"INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_module, fqvbm_fixed_empid, fqvbm_fixed_act_startdate, "
                           "fqvbm_fixed_act_enddate) VALUES ('P1', 'M1', 2, '2026-03-07', '2026-03-07')",
                           "DELETE FROM tqvbm_bug WHERE fqvbm_id = 2", "DELETE FROM tqvcm_chgmgr WHERE fqvm_chm_id = 'CR-2'"};
        QTest::newRow("every item deleted") << QStringList{"DELETE FROM tqvcm_chgmgr", "DELETE FROM tqvbm_bug"};
    }
    void reworkFollowsWrites()
    {
        QFETCH(QStringList, writes);
        TestProgram p;
        people(p);
        activityFixture(p);
        for (const QString &write : writes)
            p.execMain(write);
        // Every entry in some completed stage of the kind's items, once.
        const auto counted = [](int kind) {
            struct Register {
                const char *table, *project, *module;
                QList<std::array<const char *, 3>> stages;
            };
            const Register r = kind == 1
                ? Register{"tqvcm_chgmgr", "fqvcm_project_id", "fqvcm_module",
                           {{"fqvcm_analyzedby", "fqvcm_analyzed_act_stdate", "fqvcm_analyzed_act_enddate"},
                            {"fqvcm_fixedby", "fqvcm_fixed_act_stdate", "fqvcm_fixed_act_enddate"},
                            {"fqvcm_chmtestedby", "fqvcm_Test_act_stdt", "fqvcm_Test_act_enddt"}}}
                : Register{"tqvbm_bug", "fqvbm_projectid", "fqvbm_module",
                           {{"fqvbm_analyzed_empid", "fqvbm_analyzed_act_startdate", "fqvbm_analyzed_act_enddate"},
                            {"fqvbm_fixed_empid", "fqvbm_fixed_act_startdate", "fqvbm_fixed_act_enddate"},
                            {"fqvbm_review_empid", "fqvbm_review_act_startdate", "fqvbm_review_act_enddate"},
                            {"fqvbm_unittesting_empid", "fqvbm_unittesting_act_startdate", "fqvbm_unittesting_act_enddate"}}};
            QStringList parts;
            for (const auto &[emp, start, end] : r.stages)
                parts << QStringLiteral("SELECT t.ts_slno, t.ts_prjid AS prj, t.ts_totaltime AS h FROM %1 s JOIN timesheets t "
                                        "ON t.ts_prjid = s.%2 AND t.ts_empid = s.%4 AND t.ts_module = s.%3 "
                                        "AND t.ts_fordate >= s.%5 AND t.ts_fordate <= s.%6 "
                                        "WHERE s.%5 <> '' AND s.%6 <> '' AND s.%4 <> 0")
                             .arg(QLatin1String(r.table), QLatin1String(r.project), QLatin1String(r.module),
                                  QLatin1String(emp), QLatin1String(start), QLatin1String(end));
            return QStringLiteral("SELECT ts_slno, prj, h FROM (%1) GROUP BY ts_slno").arg(parts.join(u" UNION ALL "));
        };
        for (int kind : {1, 2})
            QCOMPARE(rowsOf(p.mainDb(), QStringLiteral("SELECT re_slno, re_prjid, re_hours FROM rework_entries "
                                                       "WHERE re_kind = %1 ORDER BY re_slno").arg(kind)),
                     rowsOf(p.mainDb(), counted(kind) + QStringLiteral(" ORDER BY ts_slno")));
        // The figures as the statement over the entries gave them.
        QSqlQuery q(p.mainDb());
        QVERIFY(q.exec(QStringLiteral("WITH total AS (SELECT ts_prjid AS prj, sum(ts_totaltime) AS hrs FROM timesheets "
                                      "GROUP BY ts_prjid), cr AS (SELECT prj, sum(h) AS hrs FROM (%1) GROUP BY prj), "
                                      "df AS (SELECT prj, sum(h) AS hrs FROM (%2) GROUP BY prj) "
                                      "SELECT p.fqv_zv_project_name, total.hrs, cr.hrs, df.hrs FROM project p "
                                      "LEFT JOIN total ON total.prj = p.fqv_zv_project_id "
                                      "LEFT JOIN cr ON cr.prj = p.fqv_zv_project_id "
                                      "LEFT JOIN df ON df.prj = p.fqv_zv_project_id ORDER BY p.rowid")
                           .arg(counted(1), counted(2))));
        QList<PrintLine> before;
        const auto figure = [](const QVariant &v) { return v.isNull() ? QString() : numberText(v.toDouble()); };
        while (q.next())
            before.append({q.value(0).toString(), figure(q.value(1)), figure(q.value(2)), figure(q.value(3))});
        QVERIFY(fillPrintTable(p.reportDb(), before));
        const QList<PrintLine> printedBefore = readPrintTable(p.reportDb()).value();
        QVERIFY(fillOrganisationRework(p.mainDb(), p.reportDb()));
        QCOMPARE(readPrintTable(p.reportDb()).value(), printedBefore);
    }

    // Size per person-day for the organisation, person-days per unit of size
    // for a project: the summed size of the attribute's elements against
    // their hours / 8 (rounded to 2 decimals first, halves to even); entries
    // belong to an element by project, module and component; attributes
    // without hours or outside the catalogue get no line.
    void productivity_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QList<PrintLine>>("lines");
        QTest::newRow("organisation") << QString()
                                      << QList<PrintLine>{{"1", "LOC", "180", "4.12", "43.69", "43.69", ""},
                                                          {"2", "Screens", "7", "0.88", "7.95", "7.95", ""},
                                                          {"3", "Pages", "10", "1", "10", "10", ""}};
        // A project's ratio is the inverse: person-days per unit of size.
        QTest::newRow("project") << QStringLiteral("P1")
                                 << QList<PrintLine>{{"1", "LOC", "150", "2.62", "0.02", "0.02", ""},
                                                     {"2", "Screens", "4", "0.75", "0.19", "0.19", ""}};
        // 12 hours on size 30: 1.5 person-days, 0.05 per unit of size; 1 hour is 0.12.
        QTest::newRow("12 hours on size 30") << QStringLiteral("P2")
                                             << QList<PrintLine>{{"1", "LOC", "30", "1.5", "0.05", "0.05", ""},
                                                                 {"2", "Screens", "3", "0.12", "0.04", "0.04", ""}};
        QTest::newRow("no elements") << QStringLiteral("P9") << QList<PrintLine>{};
        // Hours on elements of size 0: nothing per unit of size to show.
        QTest::newRow("size 0") << QStringLiteral("P3") << QList<PrintLine>{{"1", "Pages", "0", "1", "", "", ""}};
    }
    void productivity()
    {
        QFETCH(QString, project);
        QFETCH(QList<PrintLine>, lines);
        TestProgram p;
        people(p);
        productivityFixture(p);
        p.execMain("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                   "fqv_wbs_com_act_attribute, fqv_wbs_com_act_size) VALUES ('P3', 'Misc', 'C7', 'Pages', 0)");
        addEntry(p, "P3", 1, "2026-03-06", "Misc", "C7", 8);
        QVERIFY(fillPrintTable(p.reportDb(), {{"old"}}));
        QVERIFY(project.isNull() ? fillOrganisationProductivity(p.mainDb(), p.reportDb())
                                 : fillProjectProductivity(p.mainDb(), p.reportDb(), project));
        QCOMPARE(readPrintTable(p.reportDb()).value(), lines);
    }

    // The employee's elements with a size above 0: sizes summed over all of
    // them, hours of every employee booked on them, size per person-day.
    void employeeProductivity_data()
    {
        QTest::addColumn<int>("employee");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("Asha") << 1 << Rows{{"LOC", "130", "24", QVariant(130 * 8 / 24.0).toString()}};
        // 7 hours are 0.88 person-days.
        QTest::newRow("Bruno") << 2 << Rows{{"LOC", "50", "4", "100"}, {"Screens", "7", "7", QVariant(7 / 0.88).toString()}};
        QTest::newRow("unknown employee") << 99 << Rows{};
    }
    void employeeProductivity()
    {
        QFETCH(int, employee);
        QFETCH(Rows, rows);
        TestProgram p;
        people(p);
        productivityFixture(p);
        p.execReport("INSERT INTO tbl_productivity (attr) VALUES ('old')");
        QVERIFY(fillEmployeeProductivity(p.mainDb(), p.reportDb(), employee));
        QCOMPARE(rowsOf(p.reportDb(), "SELECT attr, Size, hrs, productivity FROM tbl_productivity ORDER BY rowid"), rows);
    }

    // Severity counts over every defect (a type outside the catalogue counts
    // nowhere, a duplicate catalogue row does not count twice), per function
    // point of the consolidated size or per 1 when there is none.
    void defectMetrics_data()
    {
        QTest::addColumn<QVariantList>("equiFp");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("size 40") << QVariantList{30.0, 10.0, QVariant()}
                                 << QStringList{"40", "7", "0.175", "4", "0.1", "2", "0.05", "1", "0.025"};
        QTest::newRow("no estimate") << QVariantList{} << QStringList{"0", "7", "7", "4", "4", "2", "2", "1", "1"};
    }
    void defectMetrics()
    {
        QFETCH(QVariantList, equiFp);
        QFETCH(QStringList, figures);
        TestProgram p;
        defectFixture(p);
        for (const QVariant &fp : equiFp)
            p.execReport("INSERT INTO Report_EstimationData (fqvzv_prjid, fqv_zv_equi_fp) VALUES ('P', ?)", {fp});
        QVERIFY(fillDefectMetrics(p.mainDb(), p.reportDb()));
        const QList<PrintLine> lines = readPrintTable(p.reportDb()).value();
        QStringList captions, values;
        for (const PrintLine &l : lines) {
            captions.append(l.value(0));
            values.append(l.value(1));
        }
        QCOMPARE(captions, (QStringList{"Estimated Size in FP", "Total Defects Uncovered", "Defects per FP(Defect Density)",
                                        "Total Critical Defects Uncovered",
                                        "Critical Defects per FP(Defect Injection Rate)", "Total Major Defects Uncovered",
                                        "Major Defects per FP(Defect Injection Rate)", "Total Minor Defects Uncovered",
                                        "Minor Defects per FP(Defect Injection Rate)"}));
        QCOMPARE(values, figures);
    }

    void defectsByOriginAndCategory()
    {
        TestProgram p;
        defectFixture(p);
        QVERIFY(fillDefectOrigin(p.mainDb(), p.reportDb()));
        QCOMPARE(readPrintTable(p.reportDb()).value(),
                 (QList<PrintLine>{{"Requirements"}, {"Design", "3"}, {"Coding", "4"}, {"Review"}, {"Testing"},
                                   {"Documentation"}, {"Deployment"}, {"Not Applicable"}, {"Extra"}}));
        QVERIFY(fillDefectCategories(p.mainDb(), p.reportDb()));
        QCOMPARE(readPrintTable(p.reportDb()).value(),
                 (QList<PrintLine>{{"Design Flaw", "1"}, {"Interface Mismatch", "2"}, {"Logic Error", "3"},
                                   {"Screen Layout Error", "1"}}));
    }
};

QTEST_GUILESS_MAIN(TestReportFills)
#include "tst_reportfills.moc"
