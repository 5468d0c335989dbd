/*
 * GUI tests of the allocation tab of the administration window, driven through its lists, combo
 * and buttons as a user would. Before every test, init signs the administrator in on a fresh
 * program folder and adds four employees and two projects; cleanup then closes the window through
 * finish. The tests check the messages caught by the fixture's recorder `rec` and the rows of the
 * allocation table in the main database. They rely on Asha being employee 2, Mira 3 and Ravi 4, as
 * the inserts and checks below show, and on the signed-in administrator being 1.
 */
#include "adminfixture.h"
#include "testsupport.h"

#include <QSqlQuery>

using namespace orvane;
using namespace orvane::test;

class TestAllocation : public AdminTest {
    Q_OBJECT
    const QString today = isoDate(QDate::currentDate());

    MainForm *openAllocationTab()
    {
        MainForm *w = openAdministration();
        // Index 3 of the window's tab widget is the allocation tab.
        setTab(w, 3);
        return w;
    }
    QTreeWidget *employees(MainForm *w) { return child<QTreeWidget>(w, "LvEmpNam"); }
    QTreeWidget *allocated(MainForm *w) { return child<QTreeWidget>(w, "LvAlcEmp"); }
    void addByName(MainForm *w, const QString &name)
    {
        // rowOf matches the name in column 0 or 1; a name that is not listed gives -1, and
        // clickRow's check then fails.
        clickRow(employees(w), rowOf(employees(w), name));
        click(w, "CmdSelSg");
    }
    // Counts every allocation row, whatever its project or end date.
    int allocationRows() { return program->scalarMain(QStringLiteral("select count(*) from allocation")).toInt(); }
    QString successText(const QString &project)
    {
        // The success message holds two lines, each naming the project.
        return QStringLiteral("Employee(s) Allocated to Project %1\nEmployee(s) Successfully Allocated to Project %1").arg(project);
    }

private slots:
    void init()
    {
        startAsAdministrator();
        program->addEmployee(QStringLiteral("velmor"), QStringLiteral("Velmor"), QString(), QStringLiteral("Administrator"));
        program->addEmployee(QStringLiteral("Asha"), QStringLiteral("asha"), QString(), QStringLiteral("Project Leader"));
        program->addEmployee(QStringLiteral("Mira"), QStringLiteral("mira"), QString(), QStringLiteral("Team Member"));
        // Ravi has status "D": he is left out of the employee list, yet he is still shown under a
        // project he is allocated to.
        program->addEmployee(QStringLiteral("Ravi"), QStringLiteral("ravi"), QString(), QStringLiteral("Team Member"), QStringLiteral("D"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Billing"));
        program->addProject(QStringLiteral("P2"), QStringLiteral("Archive"));
    }
    void cleanup() { finish(); }

    void enteringTab()
    {
        // The allocation columns are project id, employee id, allocated by, allocated date and end
        // date; a null end date means the allocation is active.
        program->execMain(QStringLiteral("insert into allocation values ('P1', 4, 1, '2026-01-02', null)"));
        MainForm *w = openAllocationTab();
        // The project combo lists names in the order they were added, with nothing chosen, and the
        // allocated list stays empty until a project is chosen.
        QCOMPARE(listTexts(employees(w)), (QStringList{"velmor", "Asha", "Mira"}));
        QCOMPARE(comboTexts(child<QComboBox>(w, "CmbPjNm")), (QStringList{"Billing", "Archive"}));
        QVERIFY(child<QComboBox>(w, "CmbPjNm")->currentText().isEmpty());
        QCOMPARE(allocated(w)->topLevelItemCount(), 0);
        // A resigned employee still allocated is listed with the project.
        choose(child<QComboBox>(w, "CmbPjNm"), QStringLiteral("Billing"));
        QCOMPARE(listTexts(allocated(w)), QStringList{"Ravi"});
    }

    void allocateAndSave()
    {
        MainForm *w = openAllocationTab();
        choose(child<QComboBox>(w, "CmbPjNm"), QStringLiteral("Billing"));
        addByName(w, QStringLiteral("Asha"));
        addByName(w, QStringLiteral("Mira"));
        // Adding an employee who is already listed, with no ended allocation, is silent; compare
        // alreadyAddedSaidOnlyForEndedAllocation.
        addByName(w, QStringLiteral("Asha")); // already listed: nothing added, nothing said
        QCOMPARE(listTexts(allocated(w)), (QStringList{"Asha", "Mira"}));
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(allocationRows(), 0); // nothing is written before Save

        click(w, "CmdAlcSav");
        QCOMPARE(rec->texts(), QStringList{successText("Billing")});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Orvane"));
        QCOMPARE(rec->messages.first().icon, MsgIcon::None);
        QSqlQuery q(program->mainDb());
        QVERIFY(q.exec(QStringLiteral("select fqv_zv_project_id, fqv_zv_empid, fqv_zv_allocated_by, fqv_zv_allocated_date, "
                                      "fqv_zv_de_allocated_date from allocation order by fqv_zv_empid")));
        // One row each for Asha (2) and Mira (3), allocated by the signed-in administrator (1),
        // dated today, with no end date.
        for (int empid : {2, 3}) {
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("P1"));
            QCOMPARE(q.value(1).toInt(), empid);
            QCOMPARE(q.value(2).toInt(), 1);
            QCOMPARE(q.value(3).toString(), today);
            QVERIFY(q.value(4).isNull());
        }
        QVERIFY(!q.next());
        QCOMPARE(listTexts(allocated(w)), (QStringList{"Asha", "Mira"}));

        // The same list again writes nothing but says the same.
        rec->clear();
        click(w, "CmdAlcSav");
        QCOMPARE(rec->texts(), QStringList{successText("Billing")});
        QCOMPARE(allocationRows(), 2);
    }

    // Each row presses one button in a state that is refused; inputMessages then checks the single
    // message and its caption, and that no row was written.
    void inputMessages_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::newRow("add without project") << "" << "CmdSelSg" << "Select a Project Name first!" << "Orvane";
        QTest::newRow("add without employee") << "Billing" << "CmdSelSg" << "Please Select an Employee Name to Add" << "Select an Employee Name";
        QTest::newRow("remove from empty list") << "Billing" << "CmdRmvSg" << "No Operation to perform now" << "Empty List";
        QTest::newRow("save without project") << "" << "CmdAlcSav" << "Please Select a Project from the List" << "Select Project Name";
        QTest::newRow("save empty list") << "Billing" << "CmdAlcSav"
                                         << "No Employees for allocation for this Project \nAdd Employees to 'Allocated to Project List'"
                                         << "Select Project Name";
    }
    void inputMessages()
    {
        QFETCH(QString, project);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        MainForm *w = openAllocationTab();
        if (!project.isEmpty())
            choose(child<QComboBox>(w, "CmbPjNm"), project);
        // The button's object name is passed as a char pointer for the child lookup.
        click(w, button.toLatin1().constData());
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(rec->messages.first().caption, caption);
        QCOMPARE(allocationRows(), 0);
    }

    void deallocateThenReactivate()
    {
        // Allocated by 7, so the test can later show that re-allocating keeps the first allocator.
        program->execMain(QStringLiteral("insert into allocation values ('P1', 2, 7, '2026-01-02', null)"));
        MainForm *w = openAllocationTab();
        choose(child<QComboBox>(w, "CmbPjNm"), QStringLiteral("Billing"));
        QCOMPARE(listTexts(allocated(w)), QStringList{"Asha"});

        // Remove with no row selected only asks for a selection.
        click(w, "CmdRmvSg");
        QCOMPARE(rec->texts(), QStringList{"Select an Employee Name from the List to De-allocate  from the Project"});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Employee Name"));

        // Cancel leaves everything as it is.
        rec->clear();
        // The queued answer is the recorder's reply to the next question, here the confirmation.
        rec->answers.append(MsgAnswer::Cancel);
        clickRow(allocated(w), 0);
        click(w, "CmdRmvSg");
        QCOMPARE(rec->texts(), QStringList{"Do you want to De-allocate him from the Project?"});
        QCOMPARE(rec->messages.first().buttons, MsgButtons::OkCancel);
        QVERIFY(program->scalarMain(QStringLiteral("select fqv_zv_de_allocated_date from allocation")).isNull());
        QCOMPARE(allocated(w)->topLevelItemCount(), 1);

        // OK writes the end date at once, without Save.
        rec->clear();
        clickRow(allocated(w), 0);
        click(w, "CmdRmvSg");
        // The end date is written on OK, and the row leaves the list at once.
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_zv_de_allocated_date from allocation")).toString(), today);
        QCOMPARE(allocated(w)->topLevelItemCount(), 0);

        // Allocating again re-activates the first row with its first allocation.
        rec->clear();
        // Re-adding Asha and saving reuses her ended row: there is still only one row, allocated
        // by 7 on its first date, with the end date cleared.
        addByName(w, QStringLiteral("Asha"));
        click(w, "CmdAlcSav");
        QCOMPARE(rec->texts(), QStringList{successText("Billing")});
        QSqlQuery q(program->mainDb());
        QVERIFY(q.exec(QStringLiteral("select count(*), max(fqv_zv_allocated_by), max(fqv_zv_allocated_date), "
                                      "max(fqv_zv_de_allocated_date) from allocation")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toInt(), 7);
        QCOMPARE(q.value(2).toString(), QStringLiteral("2026-01-02"));
        QVERIFY(q.value(3).isNull());
        QCOMPARE(listTexts(allocated(w)), QStringList{"Asha"});
    }

    void alreadyAddedSaidOnlyForEndedAllocation()
    {
        // Asha's allocation has ended and Mira's is active, so only Mira is listed at first.
        program->execMain(QStringLiteral("insert into allocation values ('P1', 2, 1, '2026-01-02', '2026-02-01')"));
        program->execMain(QStringLiteral("insert into allocation values ('P1', 3, 1, '2026-01-02', null)"));
        MainForm *w = openAllocationTab();
        choose(child<QComboBox>(w, "CmbPjNm"), QStringLiteral("Billing"));
        QCOMPARE(listTexts(allocated(w)), QStringList{"Mira"});
        addByName(w, QStringLiteral("Asha"));
        // The first add of Asha is silent; adding her a second time gives the "already Added"
        // message. Adding Mira, who is listed through an active row, stays silent.
        QVERIFY(rec->messages.isEmpty());
        addByName(w, QStringLiteral("Asha"));
        QCOMPARE(rec->texts(), QStringList{"Employee Asha already Added to this Project List"});
        QCOMPARE(rec->messages.first().icon, MsgIcon::None);
        rec->clear();
        addByName(w, QStringLiteral("Mira"));
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(listTexts(allocated(w)), (QStringList{"Mira", "Asha"}));
    }

    void allocateEveryEmployee()
    {
        // Asha is already allocated to P2 by 7. Select All adds every employee in the employee
        // list, so Ravi is not added.
        program->execMain(QStringLiteral("insert into allocation values ('P2', 2, 7, '2026-01-02', null)"));
        MainForm *w = openAllocationTab();
        choose(child<QComboBox>(w, "CmbPjNm"), QStringLiteral("Archive"));
        click(w, "CmdSelAl");
        QCOMPARE(listTexts(allocated(w)), (QStringList{"velmor", "Asha", "Mira"}));
        click(w, "CmdAlcSav");
        // Three rows for P2, one per listed employee; Asha's existing row keeps allocated by 7.
        QCOMPARE(program->scalarMain(QStringLiteral("select count(*) from allocation where fqv_zv_project_id = 'P2'")).toInt(), 3);
        // The employee already allocated is untouched.
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_zv_allocated_by from allocation where fqv_zv_empid = 2")).toInt(), 7);
    }

    // Two employees of one name, and two projects of one name, are all
    // listed; the second of each chosen is the one allocated and ended.
    void sharedNames()
    {
        // The id of the second Mira, which the later checks compare against.
        const int second = program->addEmployee(QStringLiteral("Mira"), QStringLiteral("mira2"), QString(),
                                                QStringLiteral("Team Member"));
        program->addProject(QStringLiteral("P3"), QStringLiteral("Billing"));
        MainForm *w = openAllocationTab();
        auto *projects = child<QComboBox>(w, "CmbPjNm");
        QCOMPARE(comboTexts(projects), (QStringList{"Billing", "Archive", "Billing"}));
        QCOMPARE(listTexts(employees(w)), (QStringList{"velmor", "Asha", "Mira", "Mira"}));
        // choose finds the first match by text, so the second "Billing" (P3) is picked by index
        // and the activation signal is sent by hand.
        projects->setCurrentIndex(2);
        emit projects->textActivated(projects->currentText());
        // Row 3 is the second Mira; she is added first, so she is first in the allocated list.
        clickRow(employees(w), 3);
        click(w, "CmdSelSg");
        clickRow(employees(w), 2);
        click(w, "CmdSelSg");
        QCOMPARE(listTexts(allocated(w)), (QStringList{"Mira", "Mira"}));
        click(w, "CmdAlcSav");
        QCOMPARE(rec->texts(), QStringList{successText("Billing")});
        // The rows, in insertion order, are the second Mira and then Mira 3, both on P3. Project
        // and employee are therefore resolved by list position, not by name.
        QCOMPARE(program->scalarMain(QStringLiteral("select group_concat(fqv_zv_project_id || ':' || fqv_zv_empid) "
                                                    "from (select * from allocation order by rowid)"))
                     .toString(),
                 QStringLiteral("P3:%1,P3:3").arg(second));
        // Ending the first listed (the second Mira) ends hers only.
        rec->clear();
        clickRow(allocated(w), 0);
        click(w, "CmdRmvSg");
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_zv_empid from allocation "
                                                    "where fqv_zv_de_allocated_date is not null"))
                     .toInt(),
                 second);
        QCOMPARE(listTexts(allocated(w)), QStringList{"Mira"});
    }

    void unknownProjectNameRefused()
    {
        MainForm *w = openAllocationTab();
        // The typed name matches no project, so Save is refused after Select All and nothing is
        // written.
        child<QComboBox>(w, "CmbPjNm")->setEditText(QStringLiteral("No Such Project"));
        click(w, "CmdSelAl");
        click(w, "CmdAlcSav");
        QCOMPARE(rec->texts(), QStringList{"There is no Project named No Such Project ,please select a Project from the List"});
        QCOMPARE(allocationRows(), 0);
    }
};

// The test drives real widgets and mouse clicks, so it needs a full GUI application main.
QTEST_MAIN(TestAllocation)
#include "tst_allocation.moc"
