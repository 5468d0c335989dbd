/*
 * Checks the My Projects window, which lists the work-element stages, defects and change requests
 * held by the signed-in user and sums them per stage in a summary tree. Tests seed rows with a
 * generic insert helper and addElement, and init registers the defect windows so that open can
 * create the window by name. Results are compared as list rows and summary rows whose cell texts
 * are joined with '|'. The project box offers All plus the user's current projects, and the choice
 * filters all three lists. cleanup resets the window registry before the fixture finishes.
 */
#include "core/conventions.h"
#include "app/framework/windows.h"
#include "defects/defectwindows.h"
#include "defects/frm_myproj.h"
#include "trackingfixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
// Short date text for the given day of the month these tests use, in the form the lists display
// dates.
QString day(int d) { return shortDateText(QDate(2026, 3, d)); }

// One string per top-level summary item, with its cells joined by '|'. Blank cells keep their
// place, so a heading row reads like '||WBS|||'.
QStringList summaryRows(QWidget *w)
{
    QStringList rows;
    auto *list = child<QTreeWidget>(w, QStringLiteral("Lv_summary"));
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells.append(list->topLevelItem(r)->text(c));
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// The column of each list row.
QStringList columnTexts(QTreeView *view, int column)
{
    // Reads through the view's model, so after a heading click it returns the rows in their sorted
    // order.
    QStringList texts;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        texts.append(view->model()->index(r, column).data().toString());
    return texts;
}

void clickHeading(QTreeView *view, int column)
{
    QHeaderView *header = view->header();
    // Clicks the middle of the column's header section. sectionViewportPosition gives the
    // section's left edge in viewport coordinates, which is what a click on the header viewport
    // needs.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                             header->height() / 2));
}
} // namespace

class TestMyProj : public FreshProgramTest {
    Q_OBJECT

    frm_myproj *open() { return openRegistered<frm_myproj>(QStringLiteral("frm_myproj")); }

    void addDefect(const QString &project, const QString &desc, const QVariantMap &columns)
    {
        QVariantMap all = columns;
        // Inserting a whole map overwrites equal keys, so project, module and description always
        // win over the same keys in columns.
        all.insert(QVariantMap{{QStringLiteral("fqvbm_projectid"), project},
                               {QStringLiteral("fqvbm_module"), QStringLiteral("Ledger")},
                               {QStringLiteral("fqv_bm_bug_desc"), desc}});
        // The change-request helper below repeats this pattern with the change table's own column
        // names.
        insert(QStringLiteral("tqvbm_bug"), all);
    }
    void addRequest(const QString &project, const QString &desc, const QVariantMap &columns)
    {
        QVariantMap all = columns;
        all.insert(QVariantMap{{QStringLiteral("fqvcm_project_id"), project},
                               {QStringLiteral("fqvcm_module"), QStringLiteral("Payslips")},
                               {QStringLiteral("fqvm_chm_desc"), desc}});
        insert(QStringLiteral("tqvcm_chgmgr"), all);
    }
    void insert(const QString &table, const QVariantMap &columns)
    {
        // The keys() and values() of a QMap both come in key order, so each ? lines up with its
        // column. The table and column names are spliced into the text, and only the values are
        // bound.
        program->execMain(QStringLiteral("insert into %1 (%2) values (%3)")
                              .arg(table, columns.keys().join(u','),
                                   QStringList(columns.size(), QStringLiteral("?")).join(u',')),
                          columns.values());
    }

    // The user (1) holds stages in every state on two projects; Ravi (2)
    // holds others, and a stage nobody holds (0) is among them.
    void addAssignments()
    {
        // Expected rows show these two dates as day(2) and day(6).
        const QString s = QStringLiteral("2026-03-02"), e = QStringLiteral("2026-03-06");
        // Post: construction is finished because an actual end is set, and its review is held by
        // the user. Together these give the first two WBS rows.
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Post"),
                   {{QStringLiteral("fqv_construction_empid"), 1},
                    {QStringLiteral("fqv_construction_sch_startdate"), s},
                    {QStringLiteral("fqv_construction_act_startdate"), s},
                    {QStringLiteral("fqv_construction_sch_enddate"), e},
                    {QStringLiteral("fqv_construction_act_enddate"), e},
                    // Held by the user although the element's Review flag is 0.
                    {QStringLiteral("fqv_review_empid"), 1}},
                   QStringLiteral("Design"), QStringLiteral("Prepare"));
        // Close: construction held by Ravi stays out. Integration has only an actual start, so it
        // counts as in progress. The review holder 0 must match nobody.
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Close"),
                   {{QStringLiteral("fqv_construction_empid"), 2},
                    {QStringLiteral("fqv_integration_empid"), 1},
                    {QStringLiteral("fqv_integration_act_startdate"), s},
                    {QStringLiteral("fqv_review_empid"), 0}});
        // P2's only stage. It is listed under All even though the user's P2 allocation has ended.
        addElement(*program, QStringLiteral("P2"), QStringLiteral("Budget"), QStringLiteral("Plan"),
                   {{QStringLiteral("fqv_unittesting_empid"), 1}});
        // Analysis and Fixing of one defect: two rows.
        addDefect(QStringLiteral("P1"), QStringLiteral("Totals wrong"),
                  {{QStringLiteral("fqvbm_analyzed_empid"), 1},
                   {QStringLiteral("fqvbm_analyzed_act_startdate"), s},
                   {QStringLiteral("fqvbm_analyzed_act_enddate"), e},
                   {QStringLiteral("fqvbm_fixed_empid"), 1},
                   {QStringLiteral("fqvbm_fixed_act_startdate"), e}});
        // Analysed by Ravi, so it appears in no list.
        addDefect(QStringLiteral("P1"), QStringLiteral("Not mine"), {{QStringLiteral("fqvbm_analyzed_empid"), 2}});
        // Testing held by the user on a Not a Defect defect. It is still listed, and under All it
        // is counted as waiting.
        addDefect(QStringLiteral("P2"), QStringLiteral("Rejected"),
                  {{QStringLiteral("fqvbm_unittesting_empid"), 1},
                   {QStringLiteral("fqvbm_bugcategory"), QStringLiteral("Not a Defect")}});
        // The analysis by the user is listed even though the request is cancelled; the testing by
        // Ravi is not.
        addRequest(QStringLiteral("P1"), QStringLiteral("Cancelled request"),
                   {{QStringLiteral("fqvcm_analyzedby"), 1},
                    {QStringLiteral("fqvcm_cancelled"), 1},
                    {QStringLiteral("fqvcm_chmtestedby"), 2}});
        // Fixing with both actual dates, so it counts as finished.
        addRequest(QStringLiteral("P2"), QStringLiteral("E-mail payslips"),
                   {{QStringLiteral("fqvcm_fixedby"), 1},
                    {QStringLiteral("fqvcm_fixed_act_stdate"), s},
                    {QStringLiteral("fqvcm_fixed_act_enddate"), e}});
    }

private slots:
    void init()
    {
        // Signs in with id 1, the id the seeded stages use for the user.
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Team Member"));
        program->addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QString(),
                             QStringLiteral("Team Member"));
        program->addEmployee(QStringLiteral("Ravi Das"), QStringLiteral("ravi"), QString(),
                             QStringLiteral("Team Member"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Payroll"));
        program->addProject(QStringLiteral("P2"), QStringLiteral("Budgeting"));
        const QString allocate = QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid, "
                                                "fqv_zv_de_allocated_date) values (?, ?, ?)");
        program->execMain(allocate, {QStringLiteral("P1"), 1, QVariant()});
        // Ended: the project is not offered, its stages are still listed under "All".
        program->execMain(allocate, {QStringLiteral("P2"), 1, QStringLiteral("2026-02-28")});
        // Registration lets open create frm_myproj by its name.
        registerDefectWindows();
    }
    void cleanup()
    {
        Windows::reset();
        finish();
    }

    // One project or all: the lists and the summary counts by state.
    void assignments_data()
    {
        // Each row gives the project box entry to choose, the expected rows of the WBS, defect and
        // change lists, and the summary stage rows without their headings.
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("wbs");
        QTest::addColumn<QStringList>("defects");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("counts"); // the summary's stage rows, in order
        // Only the construction row has phase, task and all four dates. The review and integration
        // rows show blanks where nothing is stored.
        const QString construction = "1|Ledger|Post|Construction|Design|Prepare|" + day(2) + "|" + day(2) + "|" +
                                     day(6) + "|" + day(6);
        const QString review = QStringLiteral("2|Ledger|Post|Review|Design|Prepare| | | | ");
        const QString integration = "|Ledger|Close|Integration| | | |" + day(2) + "| | ";
        // All adds P2's Unit Testing and Rejected rows. Integration is numbered 4 here and 3 under
        // one project, because rows are numbered after filtering.
        QTest::newRow("all") << "All"
                             << QStringList{construction, review, "3|Budget|Plan|Unit Testing| | | | | | ",
                                            "4" + integration}
                             << QStringList{"1|Ledger|Totals wrong|Analysis| |" + day(2) + "| |" + day(6),
                                            "2|Ledger|Totals wrong|Fixing| |" + day(6) + "| | ",
                                            "3|Ledger|Rejected|Testing| | | | "}
                             << QStringList{"1|Payslips|Cancelled request|Analysis| | | | ",
                                            "2|Payslips|E-mail payslips|Fixing| |" + day(2) + "| |" + day(6)}
                             << QStringList{"1|Construction|1|1|0|0", "2|Review|1|0|0|1", "3|Unit Testing|1|0|0|1",
                                            "4|Integration|1|0|1|0", "1|Analysis|1|1|0|0", "2|Fixing|1|0|1|0",
                                            "3|Review|0|0|0|0",      "4|Testing|1|0|0|1",  "1|Analysis|1|0|0|1",
                                            "2|Fixing|1|1|0|0",      "3|Testing|0|0|0|0"};
        QTest::newRow("one project")
            << "Payroll"
            << QStringList{construction, review, "3" + integration}
            << QStringList{"1|Ledger|Totals wrong|Analysis| |" + day(2) + "| |" + day(6),
                           "2|Ledger|Totals wrong|Fixing| |" + day(6) + "| | "}
            << QStringList{"1|Payslips|Cancelled request|Analysis| | | | "}
            << QStringList{"1|Construction|1|1|0|0", "2|Review|1|0|0|1", "3|Unit Testing|0|0|0|0",
                           "4|Integration|1|0|1|0", "1|Analysis|1|1|0|0", "2|Fixing|1|0|1|0",
                           "3|Review|0|0|0|0",      "4|Testing|0|0|0|0",  "1|Analysis|1|0|0|1",
                           "2|Fixing|0|0|0|0",      "3|Testing|0|0|0|0"};
    }
    void assignments()
    {
        QFETCH(QString, project);
        QFETCH(QStringList, wbs);
        QFETCH(QStringList, defects);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, counts);
        addAssignments();
        auto *w = open();
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("My Projects"));
        // The first tab is the one shown when the window opens.
        QCOMPARE(child<QTabWidget>(w, QStringLiteral("SSTab1"))->currentIndex(), 0);
        chooseEntry(w, QStringLiteral("cmb_prjname"), project);
        QCOMPARE(rowTexts(child<QTreeView>(w, QStringLiteral("lv_wbs"))), wbs);
        QCOMPARE(rowTexts(child<QTreeView>(w, QStringLiteral("lv_defmgr"))), defects);
        QCOMPARE(rowTexts(child<QTreeView>(w, QStringLiteral("lv_chgmgr"))), changes);
        QStringList expected;
        // Inserting in turn at 0, 5 and 10 puts each heading before its group. After the first
        // insert the four WBS rows sit at 1 to 4. The defect heading then goes to 5 with its rows
        // at 6 to 9, and the change heading to 10, for 14 rows in all.
        const int headings[] = {0, 5, 10};
        const QString titles[] = {QStringLiteral("WBS"), QStringLiteral("Defect Manager"),
                                  QStringLiteral("Change Manager")};
        expected = counts;
        for (int i = 0; i < 3; ++i)
            expected.insert(headings[i], QStringLiteral("||%1|||").arg(titles[i]));
        QCOMPARE(summaryRows(w), expected);
    }

    // The project box: "All" and the current projects sorted together, the
    // first selected; an id without a project row is reported once.
    void projectBox()
    {
        // P3 is current and sorts first, so it is preselected. P9 has no project row and causes
        // the single message.
        program->addProject(QStringLiteral("P3"), QStringLiteral("Accounts"));
        const QString allocate =
            QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid) values (?, 1)");
        program->execMain(allocate, {QStringLiteral("P3")});
        program->execMain(allocate, {QStringLiteral("P9")});
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Post"),
                   {{QStringLiteral("fqv_construction_empid"), 1}});
        auto *w = open();
        QCOMPARE(rec->texts(),
                 QStringList{"Allocation table contains wrong Project ids. Please contact Administrator"});
        // Budgeting is absent because its allocation has ended, and All is sorted in among the
        // names.
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_prjname"))),
                 (QStringList{"Accounts", "All", "Payroll"}));
        QCOMPARE(w->pickedProject(), std::optional<QString>(QStringLiteral("P3")));
        // P3 has no elements, so the list starts empty.
        QCOMPARE(child<QTreeView>(w, QStringLiteral("lv_wbs"))->model()->rowCount(), 0);
        chooseEntry(w, QStringLiteral("cmb_prjname"), QStringLiteral("All"));
        QCOMPARE(w->pickedProject(), std::nullopt);
        QCOMPARE(child<QTreeView>(w, QStringLiteral("lv_wbs"))->model()->rowCount(), 1);
        // Nothing is kept: a tab shown again reads the tables again.
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Close"),
                   {{QStringLiteral("fqv_review_empid"), 1}});
        // Switching tab rereads the tables and picks up the element added after opening.
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        QCOMPARE(child<QTreeView>(w, QStringLiteral("lv_wbs"))->model()->rowCount(), 2);
    }

    // Without an employee row the user has no id: nothing is theirs, not the
    // stages that nobody holds.
    void userWithoutEmployeeRow()
    {
        addAssignments();
        // Id 0 is the review holder of Close in addAssignments and appears here in an allocation.
        // Neither may count as the user's.
        signIn(QStringLiteral("Guest"), QStringLiteral("guest"), 0, QStringLiteral("Team Member"));
        program->execMain(QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid) values ('P1', 0)"));
        auto *w = open();
        QCOMPARE(rec->texts(), QStringList{"User Id not found - contact Administrator"});
        // The P1 allocation under id 0 is not offered.
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_prjname"))), QStringList{"All"});
        for (const char *list : {"lv_wbs", "lv_defmgr", "lv_chgmgr"})
            QCOMPARE(child<QTreeView>(w, QString::fromLatin1(list))->model()->rowCount(), 0);
        const QStringList summary = summaryRows(w);
        // There are still 14 rows, three headings and eleven stage rows, with every count 0. Index
        // 1 is Construction and index 7 is the defect Fixing row.
        QCOMPARE(summary.size(), 14);
        QCOMPARE(summary.at(1), QStringLiteral("1|Construction|0|0|0|0"));
        QCOMPARE(summary.at(7), QStringLiteral("2|Fixing|0|0|0|0"));
    }

    // A heading click sorts its list ascending: numbers as numbers, dates by
    // the calendar, texts alphabetically.
    void sortingByHeading()
    {
        const QStringList starts{"2026-01-05", "2026-11-20", "2026-02-01"};
        // u'k' - i gives Module k down to Module a, so the order of insertion is the reverse of
        // alphabetical. Starts cycle by i % 3: four rows get starts.at(0), four starts.at(1) and
        // three starts.at(2).
        for (int i = 0; i < 11; ++i)
            addElement(*program, QStringLiteral("P1"), QStringLiteral("Module %1").arg(QChar(u'k' - i)),
                       QStringLiteral("C%1").arg(i),
                       {{QStringLiteral("fqv_construction_empid"), 1},
                        {QStringLiteral("fqv_construction_sch_startdate"), starts.at(i % 3)}});
        auto *w = open();
        // Showing tab 1 makes the window read the tables for it, as projectBox shows.
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        auto *list = child<QTreeView>(w, QStringLiteral("lv_wbs"));
        QCOMPARE(list->model()->rowCount(), 11);
        clickHeading(list, 1);
        QCOMPARE(columnTexts(list, 1).first(), QStringLiteral("Module a"));
        // Module a is the eleventh element added, so its number 11 comes first.
        QCOMPARE(columnTexts(list, 0).first(), QStringLiteral("11"));
        clickHeading(list, 0);
        QStringList numbers;
        for (int i = 1; i <= 11; ++i)
            numbers.append(QString::number(i));
        // Numeric order puts 10 and 11 after 9, not after 1.
        QCOMPARE(columnTexts(list, 0), numbers);
        clickHeading(list, 6);
        const QStringList dates = columnTexts(list, 6);
        QCOMPARE(dates.first(), shortDateText(QDate(2026, 1, 5)));
        // By the calendar, indexes 0 to 3 hold starts.at(0), 4 to 6 hold starts.at(2), and 7 to 10
        // hold starts.at(1), which text order would not give.
        QCOMPARE(dates.at(4), shortDateText(QDate(2026, 2, 1)));
        QCOMPARE(dates.last(), shortDateText(QDate(2026, 11, 20)));
    }
};

QTEST_MAIN(TestMyProj)
#include "tst_myproj.moc"
