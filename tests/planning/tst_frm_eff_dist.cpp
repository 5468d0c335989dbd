/*
 * Tests the effort-distribution window on a fresh program database. init signs in a team member
 * and seeds the task master with the phases of the WEB type, plus three projects and their
 * allocations; Qt Test runs init before each slot and cleanup after it. Each slot opens the window
 * through Windows::show and inspects its combo, list and boxes by object name. rows gives what the
 * list shows, and storedPlan reads tqvorv_eff_dist directly, so the shown plan and the saved plan
 * can be compared. cleanup resets the windows before finish, so no window carries over into the
 * next slot.
 */
#include "app/framework/windows.h"
#include "planning/frm_eff_dist.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
// Each row as "phase=person-days".
QStringList rows(QWidget *w)
{
    // Column 0 holds the row number (a later check expects "3" on the third row), so only columns
    // 1 and 2 make up a row's text.
    auto *list = child<QTreeWidget>(w, "matlist1");
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        texts << item->text(1) + "=" + item->text(2);
    }
    return texts;
}
} // namespace

class TestFrmEffDist : public FreshProgramTest {
    Q_OBJECT

    int asha = 0;

    // qobject_cast yields null if the window shown under this name is not a frm_eff_dist.
    frm_eff_dist *open() { return qobject_cast<frm_eff_dist *>(Windows::show("frm_eff_dist")); }
    void pick(QWidget *w, const QString &name)
    {
        auto *box = child<QComboBox>(w, "cmb_prjname");
        // A name not in the box gives findText -1, and setCurrentIndex(-1) clears the selection
        // instead of picking a project.
        box->setCurrentIndex(box->findText(name));
    }
    void allocate(const QString &project, int empid, const QVariant &ended = QVariant())
    {
        // A null QVariant is bound as NULL, which the tests treat as an allocation that has not
        // ended.
        program->execMain("insert into allocation (fqv_zv_project_id, fqv_zv_empid, fqv_zv_de_allocated_date) "
                          "values (?, ?, ?)",
                          {project, empid, ended});
    }
    QStringList storedPlan(const QString &project)
    {
        QStringList texts;
        QSqlQuery q(program->mainDb());
        // Read as the metric windows read it, in the order the database gives.
        q.prepare("select tqvyv_phase, tqvyv_pd from tqvorv_eff_dist where tqvyv_projid = ?");
        q.addBindValue(project);
        q.exec();
        while (q.next())
            texts << q.value(0).toString() + "=" + q.value(1).toString();
        return texts;
    }

private slots:
    void init()
    {
        start("Asha Rao", "ASHA", 0, "Team Member");
        asha = program->addEmployee("Asha Rao", "asha", "", "Team Member");
        registerEffortDistributionWindow();
        // WEB lists Design twice; the window still shows three phases (Design, Build, Test), in
        // order of first appearance.
        program->execMain("insert into tqvzv_task_master values ('WEB', 'Design', 'Sketch'), "
                          "('WEB', 'Build', 'Code'), ('WEB', 'Design', 'Review'), ('WEB', 'Test', 'Run')");
        program->addProject("P1", "Shop", "Function Points");
        program->addProject("P2", "Portal", "LOC");
        program->addProject("P3", "Archive", "LOC");
        // BARE has no task master rows, so P3 shows no phases.
        program->execMain("update project set fqv_zv_project_type = 'WEB', fqv_zv_estime = 100 "
                          "where fqv_zv_project_id in ('P1', 'P2')");
        program->execMain("update project set fqv_zv_project_type = 'BARE' where fqv_zv_project_id = 'P3'");
        allocate("P1", asha);
        allocate("P2", asha);
        // A second allocation to P1 still leaves Shop in the combo only once.
        allocate("P1", asha);
        // An end date keeps P3 out of the user's current projects, so the combo offers only Shop
        // and Portal.
        allocate("P3", asha, "2026-01-31");
    }
    void cleanup()
    {
        Windows::reset();
        finish();
    }

    // The user's current projects; the first is split equally over its phases.
    void equalSplitOfTheEstimate()
    {
        frm_eff_dist *w = open();
        QCOMPARE(w->windowTitle(), QString("Distribution of Estimated Effort across Project Phases"));
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_prjname")), QStringList({"Shop", "Portal"}));
        QCOMPARE(w->projectId(), QString("P1"));
        QCOMPARE(text(w, "txt_effort"), QString("100"));
        // 100 / 3 = 33.33 per phase, rounded to two places; the three rows add up to 99.99, not
        // 100.
        QCOMPARE(rows(w), QStringList({"Design=33.33", "Build=33.33", "Test=33.33"}));
        QCOMPARE(child<QTreeWidget>(w, "matlist1")->topLevelItem(2)->text(0), QString("3"));
        QCOMPARE(text(w, "txt_totpd"), QString("99.99"));
        // Percentage is total person-days over the estimate: 99.99 / 100 x 100 = 99.99.
        QCOMPARE(text(w, "txt_tot_perc"), QString("99.99"));
        QVERIFY(rec->messages.isEmpty());
        QVERIFY(storedPlan("P1").isEmpty()); // shown only
    }

    // A double-clicked phase takes the typed figure even when another row
    // is selected by the time the arrow is pressed; the plan is saved whole.
    void changeAndSave()
    {
        frm_eff_dist *w = open();
        auto *list = child<QTreeWidget>(w, "matlist1");
        doubleClick(list, 0);
        QCOMPARE(text(w, "cmb_matdesc"), QString("Design"));
        QCOMPARE(text(w, "matrate"), QString("33.33"));
        typeInto(w, "matrate", "50");
        // Moving the selection after the double-click must not redirect the write away from the
        // Design row.
        list->setCurrentItem(list->topLevelItem(2));
        click(w, "savematl");
        QCOMPARE(rows(w), QStringList({"Design=50", "Build=33.33", "Test=33.33"}));
        // 50 + 33.33 + 33.33 = 116.66.
        QCOMPARE(text(w, "txt_totpd"), QString("116.66"));
        QCOMPARE(text(w, "txt_tot_perc"), QString("116.66"));
        QCOMPARE(text(w, "cmb_matdesc"), QString());
        QCOMPARE(text(w, "matrate"), QString());

        // With nothing double-clicked the arrow does nothing.
        typeInto(w, "matrate", "7");
        click(w, "savematl");
        QCOMPARE(rows(w), QStringList({"Design=50", "Build=33.33", "Test=33.33"}));

        click(w, "cmd_savedist");
        // A second save replaces the plan instead of adding rows, so the table still holds three.
        click(w, "cmd_savedist");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(storedPlan("P1"), QStringList({"Design=50", "Build=33.33", "Test=33.33"}));
        QCOMPARE(program->scalarMain("select count(*) from tqvorv_eff_dist").toInt(), 3);

        // A stored plan is shown as stored; the percentage follows the estimate.
        program->execMain("update project set fqv_zv_estime = 200 where fqv_zv_project_id = 'P1'");
        pick(w, "Portal");
        // Switching away and back reloads P1 from the table rather than from the estimate.
        pick(w, "Shop");
        QCOMPARE(rows(w), QStringList({"Design=50", "Build=33.33", "Test=33.33"}));
        // 116.66 / 200 x 100 = 58.33, so the new estimate is read while the stored person-days are
        // kept.
        QCOMPARE(text(w, "txt_tot_perc"), QString("58.33"));

        // Changes not saved are dropped by picking another project.
        doubleClick(list, 1);
        typeInto(w, "matrate", "1");
        click(w, "savematl");
        pick(w, "Portal");
        QCOMPARE(storedPlan("P1"), QStringList({"Design=50", "Build=33.33", "Test=33.33"}));
        QVERIFY(storedPlan("P2").isEmpty());
    }

    // Each row runs personDaysChecks once with that typed text and expected message.
    void personDaysChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank") << "" << "Assigned PD is blank";
        QTest::newRow("point only") << "." << "Assigned PD should be numeric only";
    }
    void personDaysChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        frm_eff_dist *w = open();
        doubleClick(child<QTreeWidget>(w, "matlist1"), 1);
        typeInto(w, "matrate", typed);
        click(w, "savematl");
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(rec->messages.last().caption, QString("Orvane"));
        // After a refused entry the rows are unchanged and the Build edit stays open.
        QCOMPARE(rows(w), QStringList({"Design=33.33", "Build=33.33", "Test=33.33"}));
        QCOMPARE(text(w, "cmb_matdesc"), QString("Build"));
    }

    void personDaysBoxTakesOnlyItsKeys()
    {
        frm_eff_dist *w = open();
        typeInto(w, "matrate", "1a2.5.-7");
        // Letters, a second point and the minus sign are refused as keys.
        QCOMPARE(text(w, "matrate"), QString("12.57"));
        typeInto(w, "matrate", "1234567");
        // The box takes at most five characters.
        QCOMPARE(text(w, "matrate"), QString("12345"));
    }

    // Each project's own figures: an empty estimate splits 0 and is not the
    // previous project's; a type without phases lists nothing.
    void emptyFiguresAreThisProjects()
    {
        program->execMain("update project set fqv_zv_estime = null where fqv_zv_project_id = 'P2'");
        // Clearing the end date makes P3 current, so Archive can be picked.
        program->execMain("update allocation set fqv_zv_de_allocated_date = null where fqv_zv_project_id = 'P3'");
        frm_eff_dist *w = open();
        pick(w, "Portal");
        QCOMPARE(w->projectId(), QString("P2"));
        QCOMPARE(text(w, "txt_effort"), QString());
        QCOMPARE(rows(w), QStringList({"Design=0", "Build=0", "Test=0"}));
        QCOMPARE(text(w, "txt_totpd"), QString("0"));
        // With no estimate the percentage stays blank and no division takes place.
        QCOMPARE(text(w, "txt_tot_perc"), QString());

        pick(w, "Archive");
        QCOMPARE(text(w, "txt_effort"), QString("0"));
        QVERIFY(rows(w).isEmpty());
        QCOMPARE(text(w, "txt_totpd"), QString("0"));
    }

    void userAndAllocationFaults()
    {
        // An allocation to a project that does not exist raises one message, but the valid
        // projects are still listed.
        allocate("GONE", asha);
        allocate("P3", 0);
        {
            frm_eff_dist *w = open();
            QCOMPARE(rec->texts(),
                     QStringList({"Allocation table contains wrong Project ids. Please contact Administrator"}));
            QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_prjname")), QStringList({"Shop", "Portal"}));
            // Reset and register again so the next open builds a new window under the new sign-in.
            Windows::reset();
            registerEffortDistributionWindow();
        }
        // A user id that is no employee's lists nothing, not employee 0's projects.
        rec->clear();
        signIn("Nobody", "ghost", 0, "Team Member");
        frm_eff_dist *w = open();
        QCOMPARE(rec->texts(), QStringList({"User Id not found - contact Administrator"}));
        QCOMPARE(child<QComboBox>(w, "cmb_prjname")->count(), 0);
        QVERIFY(rows(w).isEmpty());
        click(w, "cmd_savedist");
        // Saving with no project loaded writes no rows.
        QCOMPARE(program->scalarMain("select count(*) from tqvorv_eff_dist").toInt(), 0);
    }

    // A save that fails part-way leaves the stored plan as it was and says why.
    void failedSaveKeepsThePlan()
    {
        // The actual person-days 4 and 6 must survive the failed save.
        program->execMain("insert into tqvorv_eff_dist (tqvyv_projid, tqvyv_phase, tqvyv_pd, tqvyv_act_pd) "
                          "values ('P1', 'Design', 10, 4), ('P1', 'Build', 20, 6)");
        // The trigger refuses only the insert with 25 person-days, so the save fails after it has
        // already started writing.
        program->execMain("create trigger no_test before insert on tqvorv_eff_dist when new.tqvyv_pd = 25 "
                          "begin select raise(abort, 'phase refused'); end");
        frm_eff_dist *w = open();
        QCOMPARE(rows(w), QStringList({"Design=10", "Build=20"}));
        doubleClick(child<QTreeWidget>(w, "matlist1"), 1);
        // The edit box shows the stored figure with two decimals.
        QCOMPARE(text(w, "matrate"), QString("20.00"));
        typeInto(w, "matrate", "25");
        click(w, "savematl");
        click(w, "cmd_savedist");
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains("phase refused"), qPrintable(rec->lastText()));
        // The order is unchanged, so anything the save removed or wrote before the refused insert
        // has been undone.
        QCOMPARE(storedPlan("P1"), QStringList({"Design=10", "Build=20"}));
        // 4 + 6 = 10: the actual figures are untouched.
        QCOMPARE(program->scalarMain("select sum(tqvyv_act_pd) from tqvorv_eff_dist").toInt(), 10);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(TestFrmEffDist)
#include "tst_frm_eff_dist.moc"
