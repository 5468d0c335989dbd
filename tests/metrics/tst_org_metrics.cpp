/*
 * Tests the organisational metrics window against a small organisation whose figures are worked
 * out by hand. Each test starts a fresh program, inserts the matching employee, loads the
 * organisation fixture and report templates, and registers the metric and report windows so they
 * can be opened by name. A test opens the window, clicks tabs as a user would, and reads the
 * strings held by each list's MetricList model. Other tests write to the source tables and check
 * that the kept summary tables (element hours, attribute effort, phase hours) still equal what the
 * sources give. The rest cover the messages the window records in rec, and the print path through
 * the print table and the report viewer.
 */
#include "core/conventions.h"
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "metrics/frm_org_metrics.h"
#include "metrics/metriclist.h"
#include "metrics/metricwindows.h"
#include "metrics/printtable.h"
#include "reportview/frm_sql_reports.h"
#include "reportview/reportview.h"
#include "reportview/reportviewer.h"
#include "reportview/engine/reportdocument.h"
#include "orgfixture.h"
#include "statusfixture.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace orvane;
using namespace orvane::test;

using Rows = QList<QStringList>;
// Lets Rows serve as a QTest data column type in tabs_data and
// productivityFollowsTimeEntries_data.
Q_DECLARE_METATYPE(Rows)

class TestOrgMetrics : public FreshProgramTest {
    Q_OBJECT

    frm_org_metrics *open()
    {
        // Opens the window through the registry by its registered name; qobject_cast gives null if
        // what is shown is not an frm_org_metrics.
        return qobject_cast<frm_org_metrics *>(Windows::show(QStringLiteral("frm_org_metrics")));
    }
    static Rows rowsOf(QWidget *w, const QString &list)
    {
        // Looks up the tree view by object name and static_casts its model to MetricList, so the
        // named list must be backed by a MetricList; the rows come back as the display strings the
        // window set.
        return static_cast<MetricList *>(child<QTreeView>(w, list)->model())->rows();
    }
    static QStringList headersOf(QWidget *w, const QString &list)
    {
        // Same lookup as rowsOf, returning the column headings the model holds instead of its
        // rows.
        return static_cast<MetricList *>(child<QTreeView>(w, list)->model())->headers();
    }
    // Clicks a tab as the user does.
    static void clickTab(QWidget *w, int index)
    {
        // SSTab1 is the window's tab widget; clicking the centre of the tab's rectangle sends real
        // mouse events, so the window reacts as it would to a user, including a click on the tab
        // already shown.
        QTabBar *bar = child<QTabWidget>(w, QStringLiteral("SSTab1"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

private slots:
    void init()
    {
        // The employee row inserted next uses the same id, name and group given to start; the user
        // not found case in messages deletes it to make the lookup fail.
        start(QStringLiteral("Lars"), QStringLiteral("lars"), 7, QStringLiteral("Project Leader"));
        program->execMain("INSERT INTO emptable (empid, ename, userid, empgroup, status) "
                          "VALUES (7, 'Lars', 'LARS', 'Project Leader', 'A')");
        // The fixture data must be in place before the window opens, since the consolidation and
        // the lists read it at load.
        addOrgFixture(*program);
        copyTemplates(*program);
        // Registration must come before open(); cleanup resets the registry, so every test
        // registers again here.
        registerMetricWindows();
        registerReportWindows();
    }
    void cleanup()
    {
        Windows::reset();
        finish();
    }

    // A consolidation that fails at load is reported once; the lists made from
    // the estimates stay empty (the stored ones may be out of date), the
    // others are shown.
    void failedConsolidationShowsNoEstimateFigures()
    {
        // A stored estimation row for P1 with figures that appear in no expected list, so a list
        // built from stale estimates would show it.
        program->execReport("INSERT INTO Report_EstimationData (fqvzv_prjid, fqvzv_prjname, fqv_zv_equi_fp, fqvzv_pd) "
                            "VALUES ('P1', 'Apollo', 555, 77)");
        // Makes the consolidation fail so the message recorded at load carries kFullDisk.
        failConsolidation(*program);
        auto *w = open();
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains(kFullDisk), qPrintable(rec->lastText()));
        // Tabs 1 to 3 fill their lists only when chosen, so each is clicked before its lists are
        // read.
        for (int tab : {1, 2, 3})
            clickTab(w, tab);
        for (const char *list : {"lsw_defects", "lsw_effort", "lsw_changes"})
            QVERIFY2(rowsOf(w, list).isEmpty(), list);
        for (const char *list : {"lsw_productivity", "lsw_defcats", "lsw_phases", "lsw_chmcats"})
            QVERIFY2(!rowsOf(w, list).isEmpty(), list);
        // The later tab clicks add no message, so the failure is reported only at load.
        QCOMPARE(rec->messages.size(), 1);
    }

    // Both view entries must be enabled in the main frame, and triggering the reports action opens
    // and loads the metrics window with its title and no message.
    void viewMenuAndToolbarShowTheWindow()
    {
        MDI_TimeSheet frame;
        frame.show();
        for (const char *name : {"mnuOrgMetrics", "reports"}) {
            QAction *entry = frame.findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY(entry->isEnabled());
        }
        frame.findChild<QAction *>(QStringLiteral("reports"))->trigger();
        // Windows::find is used because the window was opened by the action, not by open().
        auto *w = Windows::find<frm_org_metrics>(QStringLiteral("frm_org_metrics"));
        QVERIFY(w && w->isLoaded());
        QCOMPARE(w->windowTitle(), QStringLiteral("Organizational Metrics"));
        QVERIFY(rec->messages.isEmpty());
    }

    // Every tab's lists for the hand-worked organisation. The mended cases:
    // P1's entries count once for LOC although its component has two
    // elements, and not for P2's Screens element of the same names; a size of
    // 0 shows 0; hours stand against person-days as person-days; the phase
    // variance is (actual - estimate) / estimate x 100; a density of no
    // defects and a variance over no estimate are empty.
    void tabs_data()
    {
        // Each row gives the tab to click (0 is shown at open), the list's object name and its
        // expected rows as strings. Worked figures: LOC 500 size over 10 PD gives 50; defect
        // density 100 FP over 5 defects gives 20, and over 2 critical gives 50; no major defects
        // leaves the quotient empty.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<Rows>("rows");
        // Dates are formatted with shortDateText rather than written out, so the expectations
        // follow the format that function gives.
        const QString apolloEnd = shortDateText(QDate(2026, 3, 31));
        QTest::newRow("productivity") << 0 << "lsw_productivity"
                                      << Rows{{"1", "LOC", "500", "10", "50"}, {"2", "Screens", "0", "15", "0"}};
        QTest::newRow("defects") << 1 << "lsw_defects"
                                 << Rows{{"1", "Estimated Size in FP", "100"},
                                         {"2", "Total Defects Uncovered", "5"},
                                         {"3", "FP per Defects (Defect Density)", "20"},
                                         {"4", "Total Critical Defects Uncovered", "2"},
                                         {"5", "FP per Critical Defect", "50"},
                                         {"6", "Total Major Defects Uncovered", "0"},
                                         {"7", "FP per Major Defect", ""},
                                         {"8", "Total MinorDefects Uncovered", "1"},
                                         {"9", "FP per Minor Defect", "100"}};
        QTest::newRow("defect categories") << 1 << "lsw_defcats"
                                           << Rows{{"1", "Logic Error", "2"}, {"2", "UI Glitch", "1"}, {"3", "Odd", "1"}};
        QTest::newRow("defect origins") << 1 << "lsw_def_cause"
                                        << Rows{{"1", "Coding", "3"}, {"2", "Requirements", "0"},
                                                {"3", "Design", "1"}, {"4", "Documentation", "0"}};
        // Variance is (actual - estimate) / estimate x 100: Apollo (12.5 - 10) / 10 x 100 = 25,
        // Hermes (15 - 20) / 20 x 100 = -25, and Zeus has no estimate, so its variance is empty.
        QTest::newRow("effort") << 2 << "lsw_effort"
                                << Rows{{"1", "Apollo", "10", "12.5", "25"}, {"2", "Hermes", "20", "15", "-25"},
                                        {"3", "Zeus", "0", "0", ""}};
        // Design (13 - 15) / 15 x 100 = -13.33 and Construction (12 - 5) / 5 x 100 = 140. The last
        // column is each phase's share of the 27.5 actual PD: 13 / 27.5 = 47.27%, 12 / 27.5 =
        // 43.64%, 2.5 / 27.5 = 9.09%.
        QTest::newRow("phases") << 2 << "lsw_phases"
                                << Rows{{"1", "Design", "15", "13", "-13.33", "47.27"},
                                        {"2", "Construction", "5", "12", "140", "43.64"},
                                        {"3", "Testing", "0", "2.5", "", "9.09"},
                                        {"4", "Support", "0", "0", "", "0"}};
        // 100 estimated FP over 4 changes gives 25 FP per change.
        QTest::newRow("changes") << 3 << "lsw_changes"
                                 << Rows{{"1", "Estimated Size in FP", "100"}, {"2", "Number of Changes", "4"},
                                         {"3", "FP (Estimated) per Change", "25"}};
        QTest::newRow("change categories") << 3 << "lsw_chmcats" << Rows{{"1", "Scope", "2"}, {"2", "Cosmetic", "1"}};
        // Apollo's two dates are 10 days apart, which is its last figure; Hermes has only the
        // first date and Zeus none, so their other cells are empty.
        QTest::newRow("schedule") << 4 << "lsw_sched"
                                  << Rows{{"1", "Apollo", apolloEnd, shortDateText(QDate(2026, 4, 10)), "10"},
                                          {"2", "Hermes", shortDateText(QDate(2026, 6, 30)), "", ""},
                                          {"3", "Zeus", "", "", ""}};
    }
    void tabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, list);
        QFETCH(Rows, rows);
        auto *w = open();
        // The productivity tab is current at open and already filled; every other tab's list is
        // checked empty and then its tab is clicked.
        if (tab != 0) {
            QVERIFY(rowsOf(w, list).isEmpty()); // filled when its tab is first chosen
            clickTab(w, tab);
        }
        QCOMPARE(rowsOf(w, list), rows);
        // A correct fill records no message at all.
        QVERIFY(rec->messages.isEmpty());
    }

    // The effort headings name person-days on both effort lists, read straight after open without
    // choosing the tab.
    void effortHeadingsSayPersonDays()
    {
        auto *w = open();
        QCOMPARE(headersOf(w, "lsw_effort"),
                 (QStringList{"Ref. No.", "Project name", "Estimated (PD)", "Actual (PD)", "% variance"}));
        QCOMPARE(headersOf(w, "lsw_phases"), (QStringList{"Ref. No.", "Phase", "Estimated Effort (PD)",
                                                          "Actual Effort (PD)", "% Variance", "% spent of phase"}));
    }

    // Every column of the defect lists shows whole, the figures beside the
    // long attribute names included, in the maximised window.
    void listsShowEveryColumn()
    {
        auto *w = open();
        // The size stands in for the maximised window so the defect lists have room to show every
        // column.
        w->resize(1600, 1000);
        clickTab(w, 1);
        // The columns fit their contents once the fill is over.
        auto *defects = child<QTreeView>(w, "lsw_defects");
        QTRY_VERIFY(defects->columnWidth(1)
                    > QFontMetrics(defects->font()).horizontalAdvance(QStringLiteral("Total Critical Defects Uncovered")));
        // For each defect list, waits until layout has given it at least its minimum width. Each
        // cell's text must then be narrower than its column, and the columns together must fit in
        // the viewport, so no column is cut or scrolled off.
        for (const char *name : {"lsw_defects", "lsw_defcats", "lsw_def_cause"}) {
            auto *list = child<QTreeView>(w, name);
            QTRY_VERIFY(list->width() >= list->minimumWidth());
            const QFontMetrics metrics(list->font());
            int columns = 0;
            for (int c = 0; c < list->model()->columnCount(); ++c) {
                for (int r = 0; r < list->model()->rowCount(); ++r)
                    QVERIFY(metrics.horizontalAdvance(list->model()->index(r, c).data().toString())
                            < list->columnWidth(c));
                columns += list->columnWidth(c);
            }
            QVERIFY2(columns <= list->viewport()->width(), name);
        }
    }

    // A click on the tab shown computes it again; nothing is cached.
    void clickRecomputes()
    {
        auto *w = open();
        // The first click fills the changes tab; the insert then adds a second Cosmetic change for
        // P1.
        clickTab(w, 3);
        program->execMain("INSERT INTO tqvcm_chgmgr (fqvcm_project_id, fqvcm_chmcategory) VALUES ('P1', 'Cosmetic')");
        // Tab 3 is already current, so this click shows that choosing the shown tab again refills
        // it: Cosmetic goes from 1 to 2 and the number of changes from 4 to 5.
        clickTab(w, 3);
        QCOMPARE(rowsOf(w, "lsw_chmcats"), (Rows{{"1", "Scope", "2"}, {"2", "Cosmetic", "2"}}));
        QCOMPARE(rowsOf(w, "lsw_changes").at(1), (QStringList{"2", "Number of Changes", "5"}));
    }

    // The hours per element that productivity reads follow every write of
    // the time entries: added, changed, moved to another element (names in
    // other case included), taken off every element, deleted. After the
    // writes they equal the hours summed from the entries themselves.
    void productivityFollowsTimeEntries_data()
    {
        // Each row lists statements run on the main database before the productivity tab is read,
        // and the rows it must then show. In the first row, P2/M2/C9 gets 16 + 8 = 24 hours
        // written in two cases, which shows as 3 PD for Pages, and 50 / 3 gives 16.67.
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<Rows>("rows");
        const QString p1Design = "WHERE ts_prjid = 'P1' AND ts_description = 'Design'";
        QTest::newRow("entry on an element without hours")
            << QStringList{"INSERT INTO timesheets (ts_prjid, ts_module, ts_component, ts_totaltime) "
                           "VALUES ('P2', 'M2', 'C9', 16), ('p2', 'm2', 'c9', 8)"}
            << Rows{{"1", "LOC", "500", "10", "50"}, {"2", "Screens", "0", "15", "0"}, {"3", "Pages", "50", "3", "16.67"}};
        // LOC going from 10 to 15 PD when the P1 Design entries become 80 hours means Design had
        // been half of LOC's hours, 500 / 15 = 33.33.
        QTest::newRow("hours changed")
            << QStringList{"UPDATE timesheets SET ts_totaltime = 80 " + p1Design}
            << Rows{{"1", "LOC", "500", "15", "33.33"}, {"2", "Screens", "0", "15", "0"}};
        // Moving the Design hours to P2/m2/C9 leaves LOC 5 PD (500 / 5 = 100) and gives Pages 5 PD
        // (50 / 5 = 10).
        QTest::newRow("entry moved to another element")
            << QStringList{"UPDATE timesheets SET ts_prjid = 'P2', ts_module = 'm2', ts_component = 'C9' " + p1Design}
            << Rows{{"1", "LOC", "500", "5", "100"}, {"2", "Screens", "0", "15", "0"}, {"3", "Pages", "50", "5", "10"}};
        // With the Design component cleared, LOC keeps 5 PD; the Testing entries then add 2.5 PD,
        // and 500 / 7.5 = 66.67.
        QTest::newRow("entry taken off its element and onto one")
            << QStringList{"UPDATE timesheets SET ts_component = NULL " + p1Design,
                           "UPDATE timesheets SET ts_module = 'M1', ts_component = 'C1' WHERE ts_description = 'Testing'"}
            << Rows{{"1", "LOC", "500", "7.5", "66.67"}, {"2", "Screens", "0", "15", "0"}};
        QTest::newRow("other columns changed")
            << QStringList{"UPDATE timesheets SET ts_description = 'Review', ts_empid = 9"}
            << Rows{{"1", "LOC", "500", "10", "50"}, {"2", "Screens", "0", "15", "0"}};
        // Once P2's entries are gone, the Screens row drops out, and with no entries at all the
        // list is empty.
        QTest::newRow("entries deleted")
            << QStringList{"DELETE FROM timesheets WHERE ts_prjid = 'P2'"} << Rows{{"1", "LOC", "500", "10", "50"}};
        QTest::newRow("every entry deleted") << QStringList{"DELETE FROM timesheets"} << Rows{};
    }
    void productivityFollowsTimeEntries()
    {
        QFETCH(QStringList, writes);
        QFETCH(Rows, rows);
        auto *w = open();
        for (const QString &write : writes)
            program->execMain(write);
        // Tab 0 is current since open, so this click refills it after the writes.
        clickTab(w, 0);
        QCOMPARE(rowsOf(w, "lsw_productivity"), rows);

        // Maps the key in column 0, case-folded, to the value in column 1; a later row with the
        // same folded key replaces the earlier one.
        const auto hours = [&](const QString &statement) {
            QMap<QString, QString> out;
            QSqlQuery q(program->mainDb());
            if (!q.exec(statement))
                qWarning() << q.lastError().text();
            while (q.next())
                out.insert(q.value(0).toString().toCaseFolded(), q.value(1).toString());
            return out;
        };
        // Kept value is "hours in entries" for each project/module/component key.
        const QMap<QString, QString> kept =
            hours("SELECT eh_prjid || '/' || eh_module || '/' || eh_component, eh_hours || ' in ' || eh_entries "
                  "FROM timesheet_element_hours");
        // Entries with a NULL project, module or component are left out of the recomputed sums, so
        // the kept table must hold no key for them either.
        QCOMPARE(kept, hours("SELECT ts_prjid || '/' || ts_module || '/' || ts_component, "
                             "total(ts_totaltime) || ' in ' || count(*) FROM timesheets "
                             "WHERE ts_prjid IS NOT NULL AND ts_module IS NOT NULL AND ts_component IS NOT NULL "
                             "GROUP BY ts_prjid, ts_module, ts_component"));
    }

    // The size and hours per attribute that the organisation's productivity
    // reads follow every write of the elements and the time entries: an
    // element added to a component that already carries the attribute (in
    // other case), its attribute, size or component changed, the last of a
    // component's elements deleted, entries added, changed and deleted.
    // After the writes they equal what the elements and entries give.
    void attributeFiguresFollowWrites_data()
    {
        // Only the writes vary; the expected figures are computed from the source tables inside
        // the test.
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("as written") << QStringList{};
        QTest::newRow("element added beside one with the attribute")
            << QStringList{"INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                           "fqv_wbs_com_phase, fqv_wbs_com_task, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size) "
                           "VALUES ('p1', 'm1', 'c1', 'Review', 'T3', 'loc', 10)"};
        QTest::newRow("attribute, size and component changed")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_wbs_com_act_attribute = 'Pages' "
                           "WHERE fqv_wbs_com_phase = 'Construction'",
                           "UPDATE tqvzv_pro_component SET fqv_wbs_com_act_size = 70 WHERE fqv_wbs_id = 'P2'",
                           "UPDATE tqvzv_pro_component SET fqv_wbs_module = 'M5', fqv_wbs_com_name = 'C5' "
                           "WHERE fqv_wbs_com_act_attribute = 'Screens'"};
        QTest::newRow("attribute given and taken off")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_wbs_com_act_attribute = 'Screens', "
                           "fqv_wbs_com_act_size = 5 WHERE fqv_wbs_id = 'P3'",
                           "UPDATE tqvzv_pro_component SET fqv_wbs_com_act_attribute = NULL WHERE fqv_wbs_id = 'P2'"};
        QTest::newRow("last element of a component deleted")
            << QStringList{"DELETE FROM tqvzv_pro_component WHERE fqv_wbs_id = 'P1' AND fqv_wbs_com_phase = 'Design'",
                           "DELETE FROM tqvzv_pro_component WHERE fqv_wbs_id = 'P1'"};
        QTest::newRow("entries added, changed, deleted")
            << QStringList{"INSERT INTO timesheets (ts_prjid, ts_module, ts_component, ts_totaltime) "
                           "VALUES ('P2', 'm2', 'c9', 12.25), ('P3', 'M1', 'C1', 4)",
                           "UPDATE timesheets SET ts_totaltime = ts_totaltime + 0.5 WHERE ts_prjid = 'P1'",
                           "DELETE FROM timesheets WHERE ts_prjid = 'P2' AND ts_description = 'Design'"};
        QTest::newRow("every element and entry deleted")
            << QStringList{"DELETE FROM tqvzv_pro_component", "DELETE FROM timesheets"};
    }
    // No window is opened; the kept attribute figures alone are compared after the writes.
    void attributeFiguresFollowWrites()
    {
        QFETCH(QStringList, writes);
        for (const QString &write : writes)
            program->execMain(write);
        const auto figures = [&](const QString &statement) {
            QStringList out;
            QSqlQuery q(program->mainDb());
            if (!q.exec(statement))
                qWarning() << q.lastError().text();
            // Size and hours are formatted to six decimals so the floating sums compare as text.
            while (q.next())
                out << QStringLiteral("%1 %2 %3").arg(q.value(0).toString()).arg(q.value(1).toDouble(), 0, 'f', 6)
                           .arg(q.value(2).toDouble(), 0, 'f', 6);
            return out;
        };
        // The left join with coalesce shows an attribute with no kept row as 0 size and 0 hours,
        // in the attributes' row order.
        const QStringList kept = figures("SELECT a.fqv_yv_attrib, coalesce(e.ae_size, 0), coalesce(e.ae_hours, 0) "
                                         "FROM tqvzv_attributes a LEFT JOIN attribute_effort e "
                                         "ON e.ae_attribute = a.fqv_yv_attrib ORDER BY a.rowid");
        // Hours are summed once per distinct component carrying the attribute, so a component with
        // two elements of the same attribute counts its entries once. total() gives 0 for no rows,
        // which matches the coalesce on the kept side.
        QCOMPARE(kept, figures("SELECT a.fqv_yv_attrib, "
                               "(SELECT total(fqv_wbs_com_act_size) FROM tqvzv_pro_component "
                               " WHERE fqv_wbs_com_act_attribute = a.fqv_yv_attrib), "
                               "(SELECT total((SELECT total(ts_totaltime) FROM timesheets t WHERE t.ts_prjid = k.p "
                               "               AND t.ts_module = k.m AND t.ts_component = k.c)) "
                               " FROM (SELECT DISTINCT fqv_wbs_id AS p, fqv_wbs_module AS m, fqv_wbs_com_name AS c "
                               "       FROM tqvzv_pro_component WHERE fqv_wbs_com_act_attribute = a.fqv_yv_attrib) k) "
                               "FROM tqvzv_attributes a ORDER BY a.rowid"));
        // An attribute no element carries keeps no figures.
        QCOMPARE(program->scalarMain("SELECT count(*) FROM attribute_effort e WHERE NOT EXISTS (SELECT 1 FROM "
                                     "tqvzv_pro_component c WHERE c.fqv_wbs_com_act_attribute = e.ae_attribute)")
                     .toInt(),
                 0);
    }

    // The hours per phase and project that the effort figures read follow
    // every write of the time entries: added (without phase or project too),
    // hours changed, moved to another phase or project (names in other case
    // included), deleted. After the writes they equal the hours, entries and
    // entries with hours counted from the entries themselves, and the effort
    // tab shows what those give.
    void effortFollowsTimeEntries_data()
    {
        // Only the writes vary; the kept phase hours are compared with the entries, and the effort
        // lists with lists built from a rebuilt table.
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("as written") << QStringList{};
        QTest::newRow("entries without phase, project or hours")
            << QStringList{"INSERT INTO timesheets (ts_prjid, ts_description, ts_totaltime) "
                           "VALUES ('P2', NULL, 3), (NULL, 'Design', 2), (NULL, NULL, 1), ('P2', 'Design', NULL)"};
        QTest::newRow("hours changed") << QStringList{"UPDATE timesheets SET ts_totaltime = ts_totaltime + 0.25"};
        QTest::newRow("moved to another phase and project")
            << QStringList{"UPDATE timesheets SET ts_description = 'design', ts_prjid = 'p2' WHERE ts_prjid = 'P1'"};
        QTest::newRow("phase and project taken off, then back")
            << QStringList{"UPDATE timesheets SET ts_description = NULL, ts_prjid = NULL",
                           "UPDATE timesheets SET ts_description = 'Testing', ts_prjid = 'P1' WHERE ts_totaltime > 5"};
        QTest::newRow("hours taken off") << QStringList{"UPDATE timesheets SET ts_totaltime = NULL WHERE ts_prjid = 'P2'"};
        QTest::newRow("some deleted") << QStringList{"DELETE FROM timesheets WHERE ts_prjid = 'P1'"};
        QTest::newRow("every entry deleted") << QStringList{"DELETE FROM timesheets"};
    }
    void effortFollowsTimeEntries()
    {
        QFETCH(QStringList, writes);
        for (const QString &write : writes)
            program->execMain(write);
        const auto pairs = [&](const QString &statement) {
            QMap<QString, QString> out;
            QSqlQuery q(program->mainDb());
            if (!q.exec(statement))
                qWarning() << q.lastError().text();
            while (q.next()) {
                const auto key = [&](int i) { return q.isNull(i) ? QStringLiteral("<none>") : q.value(i).toString().toCaseFolded(); };
                out.insert(key(0) + u'/' + key(1), QStringLiteral("%1 in %2 (%3 with hours)")
                                                       .arg(q.value(2).toDouble())
                                                       .arg(q.value(3).toInt())
                                                       .arg(q.value(4).toInt()));
            }
            return out;
        };
        // count(ts_totaltime) counts only entries with hours, so an entry with NULL hours adds to
        // the entries but not to those with hours.
        QCOMPARE(pairs("SELECT ph_phase, ph_prjid, ph_hours, ph_entries, ph_timed FROM timesheet_phase_hours"),
                 pairs("SELECT ts_description, ts_prjid, total(ts_totaltime), count(*), count(ts_totaltime) "
                       "FROM timesheets GROUP BY ts_description, ts_prjid"));
        // The effort tab's lists from the kept hours and from the entries.
        auto *w = open();
        clickTab(w, 2);
        const Rows effort = rowsOf(w, "lsw_effort");
        const Rows phases = rowsOf(w, "lsw_phases");
        // Rebuilds the kept table straight from the entries; the lists shown after the next click
        // must equal those read before.
        program->execMain("DELETE FROM timesheet_phase_hours");
        program->execMain("INSERT INTO timesheet_phase_hours (ph_phase, ph_prjid, ph_hours, ph_entries, ph_timed) "
                          "SELECT ts_description, ts_prjid, total(ts_totaltime), count(*), count(ts_totaltime) "
                          "FROM timesheets GROUP BY ts_description, ts_prjid");
        // Tab 2 is current, so this click refills the lists from the rebuilt table.
        clickTab(w, 2);
        QCOMPARE(rowsOf(w, "lsw_effort"), effort);
        QCOMPARE(rowsOf(w, "lsw_phases"), phases);
    }

    // An empty organisation: the fixed rows with zero counts and empty quotients.
    void emptyOrganisation()
    {
        // Empties every source table the tabs read.
        for (const char *table : {"project", "tqvzv_task_values", "tqvzv_attributes", "tqvzv_pro_component",
                                  "timesheets", "tqvzv_task_master", "tqvorv_eff_dist", "tqvbm_bug_type",
                                  "tqvbm_bug", "tqvcm_chmcategory", "tqvcm_chgmgr"})
            program->execMain(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        auto *w = open();
        QVERIFY(rowsOf(w, "lsw_productivity").isEmpty());
        clickTab(w, 1);
        const Rows defects = rowsOf(w, "lsw_defects");
        // The nine defect rows are fixed: totals and the estimated size show 0 and every quotient
        // is empty.
        QCOMPARE(defects.size(), 9);
        for (const QStringList &row : defects)
            QCOMPARE(row.at(2), row.at(1).startsWith("Total") || row.at(1).startsWith("Estimated") ? "0" : "");
        QVERIFY(rowsOf(w, "lsw_defcats").isEmpty() && rowsOf(w, "lsw_def_cause").isEmpty());
        clickTab(w, 2);
        QVERIFY(rowsOf(w, "lsw_effort").isEmpty() && rowsOf(w, "lsw_phases").isEmpty());
        clickTab(w, 3);
        // The change rows are fixed too: 0 FP over 0 changes leaves the quotient empty.
        QCOMPARE(rowsOf(w, "lsw_changes"), (Rows{{"1", "Estimated Size in FP", "0"}, {"2", "Number of Changes", "0"},
                                                  {"3", "FP (Estimated) per Change", ""}}));
        clickTab(w, 4);
        QVERIFY(rowsOf(w, "lsw_sched").isEmpty());
    }

    // The consolidation at load sets a task-based project's estimate to the
    // sum of its task averages, and a second opening leaves it there.
    void consolidationAtLoadKeepsTaskEstimates()
    {
        // Opening runs the consolidation, which sets P1's estimate to 10, the sum of its task
        // averages.
        open();
        QCOMPARE(program->scalarMain("SELECT fqv_zv_estime FROM project WHERE fqv_zv_project_id = 'P1'").toDouble(), 10.0);
        // Resetting clears the registered windows, so they are registered again before the second
        // opening.
        Windows::reset();
        registerMetricWindows();
        open();
        QCOMPARE(program->scalarMain("SELECT fqv_zv_estime FROM project WHERE fqv_zv_project_id = 'P1'").toDouble(), 10.0);
        // The report database holds three estimation rows after both openings.
        QCOMPARE(program->scalarReport("SELECT count(*) FROM Report_EstimationData").toInt(), 3);
    }

    // Defect counts of a category are not bounded by 16 bits.
    void largeCategoryCount()
    {
        // Adds 40000 UI Glitch defects to the one the fixture has, giving 40001, which is above
        // 32767, the largest signed 16-bit value.
        program->execMain("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                          "INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_bugcategory) SELECT 'P1', 'UI Glitch' FROM n");
        auto *w = open();
        clickTab(w, 1);
        QCOMPARE(rowsOf(w, "lsw_defcats").at(1), (QStringList{"2", "UI Glitch", "40001"}));
        // The minor total goes from 1 to 40001 as well.
        QCOMPARE(rowsOf(w, "lsw_defects").at(7), (QStringList{"8", "Total MinorDefects Uncovered", "40001"}));
    }

    void messages_data()
    {
        // Each row gives setup SQL for the main database, the tab to click and the exact list of
        // message texts expected.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("user not found") << "DELETE FROM emptable" << 0
                                        << QStringList{"User Id not found - contact Administrator"};
        // Fifty new bug types, each with its own source, which together with the fixture's sources
        // makes more than 50.
        QTest::newRow("more than 50 sources")
            << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
               "INSERT INTO tqvbm_bug_type (fqvbm_real_bug, fqvbm_bug_severity, fqvbm_bug_source) "
               "SELECT 'T' || i, 'Minor', 'Source ' || i FROM n"
            << 1 << QStringList{"It is possible to have a maximum of only 50 sources of defects"};
    }
    void messages()
    {
        QFETCH(QString, setup);
        QFETCH(int, tab);
        QFETCH(QStringList, expected);
        program->execMain(setup);
        auto *w = open();
        clickTab(w, tab);
        // rec->texts() must equal the list exactly, so each message appears only once.
        QCOMPARE(rec->texts(), expected);
        // The window goes on: the lists are filled as usual.
        QVERIFY(!rowsOf(w, tab == 0 ? "lsw_productivity" : "lsw_def_cause").isEmpty());
    }

    // The print recomputes the first four tabs and writes eight sections;
    // the viewer shows them.
    void print()
    {
        auto *w = open();
        // The print recomputes the first four tabs and writes the print table to the report
        // database.
        click(w, "cmd_rpt");
        // The report connection is closed once the print is done.
        QVERIFY(!w->reportConnectionOpen());
        QCOMPARE(w->repname, QStringLiteral("\\rpt_org_metrics.rpt"));
        // The organisation print carries no project name.
        QVERIFY(!w->printedProjectName().has_value());
        // The lists of the tabs not yet chosen are filled by the print.
        QCOMPARE(rowsOf(w, "lsw_chmcats").size(), 2);
        QVERIFY(rowsOf(w, "lsw_sched").isEmpty());

        // Section titles are the print lines with a single cell.
        const QList<PrintLine> lines = *readPrintTable(program->reportDb());
        QStringList titles;
        for (const PrintLine &l : lines)
            if (l.size() == 1)
                titles << l.at(0);
        QCOMPARE(titles, (QStringList{"Productivity Metrics", "Defect Metrics", "Defect by Origin",
                                      "Defects by Category", "Effort Variance Metrics", "Phase-wise Effort Metrics",
                                      "Change Metrics", "Category-wise Changes"}));
        const PrintLine rule{"=================", "===============", "=========", "=========",
                             "=========", "=========", "========="};
        // Each section is its title, a rule, its headings, a rule, its rows and a closing rule, so
        // five fixed lines plus one per data row.
        QCOMPARE(lines.mid(0, 7), (QList<PrintLine>{
                                      {"Productivity Metrics"},
                                      rule,
                                      {"Sl No", "Attribute", "Size", "Effort in PD", "Productivity",
                                       "Project Productivity", "Org Productivity"},
                                      rule,
                                      {"1", "LOC", "500", "10", "50"},
                                      {"2", "Screens", "0", "15", "0"},
                                      rule}));
        const qsizetype effort = lines.indexOf(PrintLine{"Effort Variance Metrics"});
        // The heading sits two lines below the title, and the first data row four lines below.
        QCOMPARE(lines.at(effort + 2), (PrintLine{"Sl. No", "Atribute", "Estimated (PD)", "Actual (PD)", "%Variance", "", ""}));
        QCOMPARE(lines.at(effort + 4), (PrintLine{"1", "Apollo", "10", "12.5", "25"}));
        // 8 sections x 5 fixed lines = 40, plus the data rows 2 + 9 + 4 + 3 + 3 + 4 + 3 + 2 = 30,
        // giving 70 lines.
        QCOMPARE(lines.size(), 8 * 5 + 2 + 9 + 4 + 3 + 3 + 4 + 3 + 2);

        // The print opens the viewer window under kMetricPrintViewer; it must be loaded.
        auto *viewer = Windows::find<frm_sql_reports>(kMetricPrintViewer);
        QVERIFY(viewer && viewer->isLoaded());
        QStringList text;
        for (int p = 0; p < viewer->viewer()->pageCount(); ++p)
            text += viewer->viewer()->document()->pageText(p);
        // No heading prints cut short, and no page ends with a section title or
        // its headings (the last line of a page is its footer).
        const report::ReportDocument *doc = viewer->viewer()->document();
        // If no document was made, the recorded messages are shown as the failure text.
        QVERIFY2(doc, qPrintable(rec->texts().join('\n')));
        for (int p = 0; p < doc->pageCount(); ++p) {
            QVERIFY2(doc->cutTexts(p).isEmpty(), qPrintable(doc->cutTexts(p).join(", ")));
            const QStringList page = doc->pageText(p);
            QVERIFY(page.size() >= 2);
            // The line before the footer is the page's last printed line; it must be neither a
            // section title nor a heading row starting with "Sl".
            const QString last = page.at(page.size() - 2);
            QVERIFY2(!titles.contains(last) && !last.startsWith("Sl"), qPrintable(page.join('\n')));
        }
        const QString all = text.join('\n');
        // Checks for the report title, the last section, a project name and a negative phase
        // variance in the text of every page.
        QVERIFY2(all.contains("Organizational Metrics") && all.contains("Category-wise Changes") &&
                     all.contains("Apollo") && all.contains("-13.33"),
                 qPrintable(all));

        // Printing again leaves one print's rows.
        click(w, "cmd_rpt");
        QCOMPARE(readPrintTable(program->reportDb())->size(), lines.size());
    }
};

// Builds the application and runs every private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestOrgMetrics)
#include "tst_org_metrics.moc"
