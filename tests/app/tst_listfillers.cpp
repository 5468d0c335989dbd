/*
 * Drives the list-filling helpers against a fresh program database built by TestProgram. Each test
 * seeds employees or projects, calls one filler on a new Qt widget and compares the widget's texts
 * with the expected rows. employeeNames is table-driven over the admin mode, the status flag and
 * the keep flag. It also checks that this filler leaves the module connection closed and that the
 * next filler reopens it. cleanup clears the admin mode and releases the shared module connection
 * after each test function, so one case cannot affect the next.
 */
#include "core/conventions.h"
#include "core/session.h"
#include "app/shared/timesheetmodule.h"
#include "app/shared/timeconnectionclass.h"
#include "testsupport.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
// Collects every column's text of one tree row in column order, so a whole row can be checked with
// one QCOMPARE.
QStringList row(const QTreeWidgetItem *item)
{
    QStringList cells;
    for (int c = 0; c < item->columnCount(); ++c)
        cells.append(item->text(c));
    return cells;
}
} // namespace

class TestListFillers : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // adminMode() is a shared string that employeeNames sets per data row; clearing it lets
        // later tests start from the non-admin path.
        adminMode().clear();
        // Releases the shared module connection so the next test opens one against its own fresh
        // database.
        releaseModuleConnection();
    }

    void employeeNames_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("statusFlag");
        QTest::addColumn<QString>("keepFlag");
        QTest::addColumn<QStringList>("expected");
        // Employees in table order: Velmor (the current user, stored in
        // capitals), Asha, Ravi (resigned), Mina.
        const QString agsMode = QStringLiteral("AGS");
        // With mode AGS, statusFlag A picks active rows and D picks resigned rows, and the
        // signed-in user's stored row is dropped unless keepFlag is exactly Y; A without keep
        // gives the two other active employees.
        QTest::newRow("admin, active") << agsMode << "A" << "" << QStringList{"Asha", "Mina"};
        QTest::newRow("admin, active, keep") << agsMode << "A" << "Y" << QStringList{"VELMOR", "Asha", "Mina"};
        QTest::newRow("admin, resigned") << agsMode << "D" << "" << QStringList{"Ravi"};
        QTest::newRow("admin, all") << agsMode << "D" << "Y" << QStringList{"VELMOR", "Asha", "Ravi", "Mina"};
        // The keep flag is case-sensitive: lower-case y counts as no keep, so the user's stored
        // row is left out.
        QTest::newRow("admin, all, lower y leaves user out") << agsMode << "D" << "y" << QStringList{"Asha", "Ravi", "Mina"};
        // Outside admin mode the signed-in user id comes first, in the case it was signed in with,
        // followed here by the resigned row that D picks.
        QTest::newRow("other, resigned") << "" << "D" << "" << QStringList{"velmor", "Ravi"};
        // Outside admin mode, D together with Y yields the active rows, including the user's
        // stored capitalised row, after the signed-in id.
        QTest::newRow("other, D with keep gives active") << "" << "D" << "Y" << QStringList{"velmor", "VELMOR", "Asha", "Mina"};
        // Any other status outside admin mode lists every employee, resigned ones included, but
        // the user's own stored row appears only with Y.
        QTest::newRow("other, all, user first once") << "" << "A" << "" << QStringList{"velmor", "Asha", "Ravi", "Mina"};
        QTest::newRow("other, all, keep lists user twice") << "" << "A" << "Y" << QStringList{"velmor", "VELMOR", "Asha", "Ravi", "Mina"};
        // The status flag is case-sensitive too: lower-case d behaves like any non-D flag and
        // lists everyone.
        QTest::newRow("other, lower d is not D") << "" << "d" << "" << QStringList{"velmor", "Asha", "Ravi", "Mina"};
    }
    void employeeNames()
    {
        QFETCH(QString, mode);
        QFETCH(QString, statusFlag);
        QFETCH(QString, keepFlag);
        QFETCH(QStringList, expected);
        TestProgram program;
        // Employees are added in the order the data rows assume; the first argument is the text
        // the combo shows, the fourth is the group and an optional fifth is the status, D for
        // resigned.
        program.addEmployee(QStringLiteral("VELMOR"), QStringLiteral("Velmor"), QString(), QStringLiteral("Administrator"));
        program.addEmployee(QStringLiteral("Asha"), QStringLiteral("asha"), QString(), QStringLiteral("Project Leader"));
        program.addEmployee(QStringLiteral("Ravi"), QStringLiteral("ravi"), QString(), QStringLiteral("Team Member"), QStringLiteral("D"));
        program.addEmployee(QStringLiteral("Mina"), QStringLiteral("mina"), QString(), QStringLiteral("Team Member"));
        // Signs in as employee 1 in the Administrator group; the lower-case first argument is what
        // the non-admin rows place at the top.
        signIn(QStringLiteral("velmor"), QStringLiteral("Velmor"), 1, QStringLiteral("Administrator"));
        adminMode() = mode;
        MessageRecorder rec;
        QComboBox box;
        // A stale entry shows that the filler empties the combo before adding names.
        box.addItem(QStringLiteral("stale"));
        QVERIFY(employeenames_list(&box, statusFlag, keepFlag));
        QCOMPARE(comboTexts(&box), expected);
        // MessageRecorder captures message boxes; a successful fill must show none.
        QVERIFY(rec.messages.isEmpty());
        // The module's connection is closed afterwards; the next filler opens it.
        QVERIFY(!moduleConnectionOpen());
        QTreeWidget list;
        QVERIFY(employees_listview(&list));
        // Three rows, not four: the list view shows only active employees, so the resigned one is
        // absent.
        QCOMPARE(list.topLevelItemCount(), 3);
        QVERIFY(moduleConnectionOpen());
    }

    void employeesListview()
    {
        TestProgram program;
        program.addEmployee(QStringLiteral("Asha"), QStringLiteral("asha"), QStringLiteral("secret1"), QStringLiteral("Project Leader"));
        program.addEmployee(QStringLiteral("Ravi"), QStringLiteral("ravi"), QString(), QStringLiteral("Team Member"), QStringLiteral("D"));
        const int mina = program.addEmployee(QStringLiteral("Mina"), QStringLiteral("mina"), QString(), QStringLiteral("Team Member"));
        // Clearing the third employee's computer name makes its last column show a single blank
        // instead of Default.
        program.execMain(QStringLiteral("update emptable set cname = null where empid = ?"), {mina});
        // A row with a null status must not be listed, because only status A rows appear.
        program.execMain(QStringLiteral("insert into emptable (ename, userid, status) values ('Null Status', 'ns', null)"));
        MessageRecorder rec;
        QTreeWidget list;
        list.setColumnCount(8);
        QVERIFY(employees_listview(&list));
        QCOMPARE(list.topLevelItemCount(), 2);
        // Columns are id, name, user id, group, designation, location, status and computer name.
        // The ids are 1 and 3 because the resigned employee took id 2.
        QCOMPARE(row(list.topLevelItem(0)), (QStringList{"1", "Asha", "asha", "Project Leader", "Engineer", "Head Office", "A", "Default"}));
        QCOMPARE(row(list.topLevelItem(1)), (QStringList{"3", "Mina", "mina", "Team Member", "Engineer", "Head Office", "A", " "}));
        // No cell may hold text containing argon2, so the stored form of the password given for
        // the first employee never reaches the list.
        for (const auto *item : {list.topLevelItem(0), list.topLevelItem(1)})
            for (int c = 0; c < item->columnCount(); ++c)
                QVERIFY(!item->text(c).contains(QLatin1String("argon2")));
    }

    void projectsListview()
    {
        TestProgram program;
        program.addProject(QStringLiteral("P2"), QStringLiteral("Billing"), QStringLiteral("LOC"), QStringLiteral("Asha"));
        program.addProject(QStringLiteral("P1"), QStringLiteral("Archive"), QStringLiteral("LOC"), QStringLiteral("Asha"));
        // Only P2 gets start and end dates and an estimate; P1's estimate is set to null to test
        // that case.
        program.execMain(QStringLiteral("update project set fqv_zv_project_start_date = '2026-01-05', fqv_zv_project_end_date = '2026-12-31', fqv_zv_estime = 120 where fqv_zv_project_id = 'P2'"));
        program.execMain(QStringLiteral("update project set fqv_zv_estime = null where fqv_zv_project_id = 'P1'"));
        MessageRecorder rec;
        QTreeWidget list;
        list.setColumnCount(7);
        QVERIFY(projects_listview(&list));
        QCOMPARE(list.topLevelItemCount(), 2);
        // Rows come ordered by project id, so P1 is first although it was added second. Null dates
        // give empty cells and a null estimate shows 0. The third column reads SDP although LOC
        // was passed to addProject.
        QCOMPARE(row(list.topLevelItem(0)), (QStringList{"P1", "Archive", "SDP", "Asha", "", "", "0"}));
        // The expected date cells use the same text shortDateText produces, so the check does not
        // depend on a fixed date format.
        QCOMPARE(row(list.topLevelItem(1)),
                 (QStringList{"P2", "Billing", "SDP", "Asha", shortDateText(QDate(2026, 1, 5)),
                              shortDateText(QDate(2026, 12, 31)), "120"}));
        QVERIFY(projects_listview(&list)); // appends: the caller empties the list
        QCOMPARE(list.topLevelItemCount(), 4);
    }

    void employeeComboLists()
    {
        TestProgram program;
        program.addEmployee(QStringLiteral("Asha"), QStringLiteral("asha"), QString(), QStringLiteral("Project Leader"));
        // Adds an employee directly with a designation of its own and a null location, so
        // designations are read from the table and a null location adds no entry.
        program.execMain(QStringLiteral("insert into emptable (ename, designation, location, status) values ('Lee', 'Tester', null, 'A')"));
        MessageRecorder rec;
        QComboBox group, desg, loc, status;
        // Pre-filled entries show that each combo is emptied before it is filled.
        desg.addItem(QStringLiteral("old"));
        status.addItem(QStringLiteral("X"));
        QVERIFY(employee_combo_lists(&group, &desg, &loc, &status));
        // Groups come as a fixed list in this order, whatever the table holds.
        QCOMPARE(comboTexts(&group), (QStringList{"Administrator", "Senior Management", "Project Leader",
                                            "Project Manager", "Group Leader", "Team Member"}));
        // Two distinct designations, the default one and Tester; their order is not checked.
        QCOMPARE(comboTexts(&desg).size(), 2);
        QVERIFY(comboTexts(&desg).contains(QStringLiteral("Tester")));
        QCOMPARE(comboTexts(&loc), QStringList{"Head Office"});
        // The status combo holds only A and D, and the stale X is gone.
        QCOMPARE(comboTexts(&status), (QStringList{"A", "D"}));
        // Unlike employeenames_list, this filler leaves the module connection open.
        QVERIFY(moduleConnectionOpen());
    }
};

QTEST_MAIN(TestListFillers)
#include "tst_listfillers.moc"
