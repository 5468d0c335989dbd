/*
 * Tests the projects tab (tab index 2) of the administration main form: its initial state, adding,
 * refusing and editing projects, and the input limits of its boxes. init adds employees in several
 * roles, two of them with a "D" argument, and two projects. P1 runs from 20 days ago to 40 days
 * ahead with an estimate of 55 and the "D" manager. P2 ended yesterday. fillProject fills every
 * field with valid values, so a test can change one field and expect a single refusal message.
 * Saved values are checked by querying the project table directly.
 */
#include "adminfixture.h"
#include "testsupport.h"

#include <QSqlQuery>

using namespace orvane;
using namespace orvane::test;

class TestProjects : public AdminTest {
    Q_OBJECT
    const QDate today = QDate::currentDate();

    int projectCount() { return program->scalarMain(QStringLiteral("select count(*) from project")).toInt(); }

    MainForm *openProjectsTab()
    {
        MainForm *w = openAdministration();
        // Index 2 is the projects tab.
        setTab(w, 2);
        return w;
    }

    void fillProject(MainForm *w, const QString &id, const QString &name)
    {
        // The id and name are typed as given, spaces included. The dates run from today to today +
        // 30, which passes the date checks.
        type(child<QComboBox>(w, "txtprjid"), id);
        type(child<QLineEdit>(w, "txtprjname"), name);
        choose(child<QComboBox>(w, "cmbprjtype"), QStringLiteral("SDP"));
        choose(child<QComboBox>(w, "cmb_tech"), QStringLiteral("LOC"));
        choose(child<QComboBox>(w, "cmbprjin"), QStringLiteral("Asha"));
        choose(child<QComboBox>(w, "cmb_PM"), QStringLiteral("Mira"));
        choose(child<QComboBox>(w, "cmb_GL"), QStringLiteral("Gopal"));
        child<QDateEdit>(w, "DTPicker6")->setDate(today);
        child<QDateEdit>(w, "DTPicker7")->setDate(today.addDays(30));
    }

private slots:
    void init()
    {
        startAsAdministrator();
        // An empty QString leaves the employee without a known password, since these tests never
        // sign in as them.
        program->addEmployee(QStringLiteral("Asha"), QStringLiteral("asha"), QString(), QStringLiteral("Project Leader"));
        program->addEmployee(QStringLiteral("Old Leader"), QStringLiteral("old"), QString(), QStringLiteral("Project Leader"), QStringLiteral("D"));
        program->addEmployee(QStringLiteral("Mira"), QStringLiteral("mira"), QString(), QStringLiteral("Project Manager"));
        program->addEmployee(QStringLiteral("Retired PM"), QStringLiteral("rpm"), QString(), QStringLiteral("Project Manager"), QStringLiteral("D"));
        program->addEmployee(QStringLiteral("Gopal"), QStringLiteral("gopal"), QString(), QStringLiteral("Group Leader"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("Function Points"), QStringLiteral("Asha"));
        program->addProject(QStringLiteral("P2"), QStringLiteral("Archive"), QStringLiteral("LOC"), QStringLiteral("Asha"));
        // P1: estimate 55, start today − 20, end today + 40, with the "D" manager as PM.
        program->execMain(QStringLiteral("update project set fqv_hv_pm = 'Retired PM', fqv_hv_gl = 'Gopal', fqv_zv_estime = 55, "
                                         "fqv_zv_project_start_date = ?, fqv_zv_project_end_date = ? where fqv_zv_project_id = 'P1'"),
                          {isoDate(today.addDays(-20)), isoDate(today.addDays(40))});
        // P2 ends at today − 1, which savingPassedProjectNeedsNewEndDate relies on.
        program->execMain(QStringLiteral("update project set fqv_hv_pm = 'Mira', fqv_hv_gl = 'Gopal', "
                                         "fqv_zv_project_start_date = ?, fqv_zv_project_end_date = ? where fqv_zv_project_id = 'P2'"),
                          {isoDate(today.addDays(-20)), isoDate(today.addDays(-1))});
    }
    void cleanup() { finish(); }

    void enteringTabIsReadyForNewProject()
    {
        MainForm *w = openProjectsTab();
        // On entry the tab is in add mode, with empty fields and both dates set to today.
        QVERIFY(w->projectAddMode());
        QVERIFY(child<QComboBox>(w, "txtprjid")->currentText().isEmpty());
        QCOMPARE(child<QDateEdit>(w, "DTPicker6")->date(), today);
        QCOMPARE(child<QDateEdit>(w, "DTPicker7")->date(), today);
        QVERIFY(child<QComboBox>(w, "cmbprjtype")->currentText().isEmpty());
        QVERIFY(child<QComboBox>(w, "cmbprjin")->currentText().isEmpty());
        QVERIFY(child<QLineEdit>(w, "txtest")->text().isEmpty());
        // The in-charge list has only the leader added without "D", while the PM list holds both
        // managers.
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmbprjin")), QStringList{"Asha"});
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_PM")), (QStringList{"Mira", "Retired PM"}));
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_tech")),
                 (QStringList{"Function Points", "Object Points", "Use Case Points", "Task Based Estimation", "LOC", "COCOMO-I", "FPAII"}));
        // The id combo starts with "Add New", followed by the project ids.
        QCOMPARE(comboTexts(child<QComboBox>(w, "txtprjid")), (QStringList{"Add New", "P1", "P2"}));
        auto *list = child<QTreeWidget>(w, "lstprj");
        // The list is ordered by name, so Archive is row 0 and Billing (P1) is row 1. Column 6
        // shows its estimate and column 4 its start date in short form.
        QCOMPARE(listTexts(list, 1), (QStringList{"Archive", "Billing"}));
        QCOMPARE(list->topLevelItem(1)->text(6), QStringLiteral("55"));
        QCOMPARE(list->topLevelItem(1)->text(4), shortDateText(today.addDays(-20)));
        QVERIFY(rec->messages.isEmpty());
    }

    void addProject()
    {
        MainForm *w = openProjectsTab();
        // The spaces around " P3 " and " Payroll " are trimmed on save, as the stored id and the
        // name query show.
        fillProject(w, QStringLiteral(" P3 "), QStringLiteral(" Payroll "));
        // An end date equal to today is accepted.
        child<QDateEdit>(w, "DTPicker7")->setDate(today);
        click(w, "cmdprjsave");
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join(u'|')));
        QSqlQuery q(program->mainDb());
        QVERIFY(q.exec(QStringLiteral("select fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, fqv_zv_project_incharge, "
                                      "fqv_zv_project_start_date, fqv_zv_project_end_date, fqv_hv_gl, fqv_hv_pm, fqv_hv_est_tech, "
                                      "fqv_zv_estime from project where fqv_zv_project_name = 'Payroll'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("P3"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("SDP"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("Asha"));
        QCOMPARE(q.value(4).toString(), isoDate(today));
        QCOMPARE(q.value(5).toString(), isoDate(today));
        QCOMPARE(q.value(6).toString(), QStringLiteral("Gopal"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("Mira"));
        QCOMPARE(q.value(8).toString(), QStringLiteral("LOC"));
        // An empty hours box saves an estimate of 0.
        QCOMPARE(q.value(9).toDouble(), 0.0);
        QCOMPARE(listTexts(child<QTreeWidget>(w, "lstprj"), 1), (QStringList{"Archive", "Billing", "Payroll"}));
        // After a save the form is cleared back to its add-mode state.
        QVERIFY(child<QComboBox>(w, "txtprjid")->currentText().isEmpty());
        QVERIFY(child<QLineEdit>(w, "txtprjname")->text().isEmpty());
        QVERIFY(child<QComboBox>(w, "cmb_tech")->currentText().isEmpty());
        QVERIFY(child<QComboBox>(w, "cmb_GL")->currentText().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("startOffset");
        QTest::addColumn<int>("endOffset");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("message");
        // The offsets are days from today. Start +5 with end +4 fails the order check before
        // anything else is judged.
        QTest::newRow("start after end") << "P3" << "Payroll" << 5 << 4 << "" << "Start date should be less than the end date";
        QTest::newRow("end yesterday") << "P3" << "Payroll" << -5 << -1 << "" << "End date should be greater than or equal to system date";
        // 32768 is one past the accepted maximum, and largestHoursSave shows that 32767 itself
        // saves.
        QTest::newRow("hours above 32767") << "P3" << "Payroll" << 0 << 1 << "32768" << "Estimated Hours cannot be more than 32767";
        QTest::newRow("existing id") << "P1" << "Payroll" << 0 << 1 << "" << "Project ID already exists ,please enter other Project ID";
        // Ids and names clash ignoring case: "p2" matches P2 and "billing" matches Billing.
        QTest::newRow("existing id, other case") << "p2" << "Payroll" << 0 << 1 << "" << "Project ID already exists ,please enter other Project ID";
        QTest::newRow("existing name") << "P3" << "billing" << 0 << 1 << "" << "Project Name already exists ,please enter other Project Name";
        // A name made only of spaces counts as missing.
        QTest::newRow("no name") << "P3" << " " << 0 << 1 << "" << "Enter the Project Name";
    }
    void refusals()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, startOffset);
        QFETCH(int, endOffset);
        QFETCH(QString, hours);
        QFETCH(QString, message);
        MainForm *w = openProjectsTab();
        fillProject(w, id, name);
        child<QDateEdit>(w, "DTPicker6")->setDate(today.addDays(startOffset));
        child<QDateEdit>(w, "DTPicker7")->setDate(today.addDays(endOffset));
        type(child<QLineEdit>(w, "txtest"), hours);
        click(w, "cmdprjsave");
        QCOMPARE(rec->texts(), QStringList{message});
        // Still only the two seeded projects exist, and P1's name and estimate are untouched, so a
        // refused save writes nothing.
        QCOMPARE(projectCount(), 2);
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_zv_project_name from project where fqv_zv_project_id = 'P1'")).toString(), QStringLiteral("Billing"));
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_zv_estime from project where fqv_zv_project_id = 'P1'")).toInt(), 55);
    }

    void largestHoursSave()
    {
        MainForm *w = openProjectsTab();
        fillProject(w, QStringLiteral("P3"), QStringLiteral("Payroll"));
        type(child<QLineEdit>(w, "txtest"), QStringLiteral("32767"));
        click(w, "cmdprjsave");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_zv_estime from project where fqv_zv_project_id = 'P3'")).toInt(), 32767);
    }

    void choosingExistingProject()
    {
        MainForm *w = openProjectsTab();
        choose(child<QComboBox>(w, "txtprjid"), QStringLiteral("P1"));
        // Choosing an id switches to edit mode and locks the name and start date.
        QVERIFY(!w->projectAddMode());
        QCOMPARE(child<QLineEdit>(w, "txtprjname")->text(), QStringLiteral("Billing"));
        QVERIFY(!child<QLineEdit>(w, "txtprjname")->isEnabled());
        QVERIFY(!child<QDateEdit>(w, "DTPicker6")->isEnabled());
        QCOMPARE(child<QComboBox>(w, "cmb_tech")->currentText(), QStringLiteral("Function Points"));
        QCOMPARE(child<QComboBox>(w, "cmb_PM")->currentText(), QStringLiteral("Retired PM"));
        // The PM combo's base colour is red while it shows the manager added with "D", and white
        // for the others.
        QCOMPARE(child<QComboBox>(w, "cmb_PM")->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(child<QComboBox>(w, "cmb_GL")->palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(child<QDateEdit>(w, "DTPicker7")->date(), today.addDays(40));
        QCOMPARE(child<QLineEdit>(w, "txtest")->text(), QStringLiteral("55"));

        // Saving it again is an edit: the estimate is replaced by the box's value.
        choose(child<QComboBox>(w, "cmb_PM"), QStringLiteral("Mira"));
        QCOMPARE(child<QComboBox>(w, "cmb_PM")->palette().color(QPalette::Base), QColor(255, 255, 255));
        // Saving again is an edit: the count stays at 2 and P1 takes the typed estimate and the
        // new PM.
        type(child<QLineEdit>(w, "txtest"), QStringLiteral("80"));
        click(w, "cmdprjsave");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(projectCount(), 2);
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_zv_estime from project where fqv_zv_project_id = 'P1'")).toInt(), 80);
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_hv_pm from project where fqv_zv_project_id = 'P1'")).toString(), QStringLiteral("Mira"));
    }

    void unchangedEstimateKeepsStoredFigure_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        // The stored figure is fractional. An untouched box keeps 55.5 whether P1 was chosen by id
        // or clicked in the list, while a typed value replaces it.
        QTest::newRow("chosen by id, box untouched") << false << QString() << 55.5;
        QTest::newRow("clicked in the list, box untouched") << true << QString() << 55.5;
        QTest::newRow("chosen by id, box changed") << false << QStringLiteral("60") << 60.0;
    }
    void unchangedEstimateKeepsStoredFigure()
    {
        QFETCH(bool, fromList);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        program->execMain(QStringLiteral("update project set fqv_zv_estime = 55.5 where fqv_zv_project_id = 'P1'"));
        MainForm *w = openProjectsTab();
        if (fromList) {
            auto *list = child<QTreeWidget>(w, "lstprj");
            clickRow(list, rowOf(list, QStringLiteral("P1")));
        } else {
            choose(child<QComboBox>(w, "txtprjid"), QStringLiteral("P1"));
        }
        // An empty `typed` leaves the box exactly as loading filled it.
        if (!typed.isEmpty())
            type(child<QLineEdit>(w, "txtest"), typed);
        choose(child<QComboBox>(w, "cmb_PM"), QStringLiteral("Mira"));
        click(w, "cmdprjsave");
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join(u'|')));
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_zv_estime from project where fqv_zv_project_id = 'P1'")).toDouble(), stored);
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_hv_pm from project where fqv_zv_project_id = 'P1'")).toString(), QStringLiteral("Mira"));
    }

    void savingPassedProjectNeedsNewEndDate()
    {
        MainForm *w = openProjectsTab();
        // Re-saving P2 unchanged is refused because its end date has already passed.
        choose(child<QComboBox>(w, "txtprjid"), QStringLiteral("P2"));
        click(w, "cmdprjsave");
        QCOMPARE(rec->texts(), QStringList{"End date should be greater than or equal to system date"});
        child<QDateEdit>(w, "DTPicker7")->setDate(today);
        // Clearing the recorder lets the second save be judged only on its own messages.
        rec->clear();
        click(w, "cmdprjsave");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_zv_project_end_date from project where fqv_zv_project_id = 'P2'")).toString(), isoDate(today));
    }

    void listClickShowsProjectForEditing()
    {
        MainForm *w = openProjectsTab();
        auto *list = child<QTreeWidget>(w, "lstprj");
        // A list click also loads P1 but, unlike choosing by id, leaves the name and start date
        // editable.
        clickRow(list, rowOf(list, QStringLiteral("P1")));
        QCOMPARE(child<QComboBox>(w, "txtprjid")->currentText(), QStringLiteral("P1"));
        QCOMPARE(child<QLineEdit>(w, "txtprjname")->text(), QStringLiteral("Billing"));
        QVERIFY(child<QLineEdit>(w, "txtprjname")->isEnabled());
        QVERIFY(child<QDateEdit>(w, "DTPicker6")->isEnabled());
        QCOMPARE(child<QComboBox>(w, "cmbprjin")->currentText(), QStringLiteral("Asha"));
        QCOMPARE(child<QComboBox>(w, "cmb_PM")->palette().color(QPalette::Base), QColor(255, 0, 0));
        // Saving the shown project is an edit, not a duplicate.
        type(child<QLineEdit>(w, "txtprjname"), QStringLiteral("Billing II"));
        // Saving the loaded project updates P1's name instead of adding a duplicate.
        click(w, "cmdprjsave");
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join(u'|')));
        QCOMPARE(program->scalarMain(QStringLiteral("select fqv_zv_project_name from project where fqv_zv_project_id = 'P1'")).toString(), QStringLiteral("Billing II"));
        QCOMPARE(projectCount(), 2);
    }

    void idBoxRefilledOnFocus()
    {
        MainForm *w = openProjectsTab();
        auto *ids = child<QComboBox>(w, "txtprjid");
        choose(ids, QStringLiteral("P1"));
        // A project added behind the form's back is picked up only when the combo refills.
        program->addProject(QStringLiteral("P9"), QStringLiteral("Added Elsewhere"));
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        // sendEvent delivers the focus-in synchronously. The refill clears the selection and lists
        // the new id.
        QApplication::sendEvent(ids, &in);
        QVERIFY(ids->currentText().isEmpty());
        QCOMPARE(comboTexts(ids), (QStringList{"Add New", "P1", "P2", "P9"}));
    }

    void estimatedHoursTakesDigitsOnly()
    {
        MainForm *w = openProjectsTab();
        auto *hours = child<QLineEdit>(w, "txtest");
        hours->clear();
        // Only digits are kept: "12.5a-0" becomes "1250".
        QTest::keyClicks(hours, QStringLiteral("12.5a-0"));
        QCOMPARE(hours->text(), QStringLiteral("1250"));
        // The box is limited to 6 characters.
        QCOMPARE(hours->maxLength(), 6);
    }

    void longProjectNameMessage()
    {
        MainForm *w = openProjectsTab();
        auto *name = child<QLineEdit>(w, "txtprjname");
        // The box limit is raised to 60 so all 51 characters fit.
        name->setMaxLength(60);
        type(name, QString(51, u'n'));
        // Leaving the box triggers the length check, and its message carries the caption "Project
        // Name".
        leave(name);
        QCOMPARE(rec->texts(), QStringList{"Maximum You can Enter 50 Characters only...!"});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Project Name"));
    }
};

// QTEST_MAIN creates the application object and runs every private slot.
QTEST_MAIN(TestProjects)
#include "tst_projects.moc"
