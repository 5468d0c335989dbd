#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "estimatefixture.h"
#include "planning/frm_tstpts.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

// The test-point window on a fresh program folder: projects whose size comes
// from a COCOMO estimate (size = lines of code).
class TestFrmTstpts : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<MessageRecorder> rec;

    static QLineEdit *edit(QWidget *w, const QString &name) { return child<QLineEdit>(w, name); }
    static QTreeWidget *list(QWidget *w) { return child<QTreeWidget>(w, "tstlist"); }
    static void pick(QWidget *w, const QString &box, const QString &text)
    {
        auto *combo = child<QComboBox>(w, box);
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static void enter(QWidget *w, const QString &box, const QString &value)
    {
        typeInto(w, box, value);
        leave(edit(w, box));
    }
    static void focusIn(QWidget *control)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(control, &in);
    }
    static QStringList column(QWidget *w, int c)
    {
        QStringList texts;
        for (int i = 0; i < list(w)->topLevelItemCount(); ++i)
            texts << list(w)->topLevelItem(i)->text(c);
        return texts;
    }
    frm_tstpts *open()
    {
        auto *w = qobject_cast<frm_tstpts *>(Windows::show(kTestPointsWindow));
        if (!w)
            qFatal("the test-point window did not open");
        return w;
    }
    QVariant saved(const QString &project, const QString &column)
    {
        return program->scalarMain(QString("select %1 from tqvzv_tstpts where fqv_zv_project_id = ?").arg(column),
                                   {project});
    }
    // The worked example: the four locked tests at 1, the others at 0,
    // application 1.2, language 1.1, productivity 5, size 100.
    void enterExample(QWidget *w)
    {
        pick(w, "cmb_app", "Web Application");
        edit(w, "txt_apwt")->setText("1.2");
        pick(w, "cmb_lang", "Java");
        enter(w, "txt_langwt", "1.1");
        enter(w, "txt_productivity", "5");
    }

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        rec = std::make_unique<MessageRecorder>();
        signIn("Asha Rao", "asha", 2, "Administrator");
        registerTestPointsWindow();
        registerViewerStub();
        program->addProject("P1", "Alpha", "COCOMO-I");
        program->addProject("P2", "Beta", "COCOMO-I");
        program->addProject("P3", "Gamma", "LOC");
        program->execMain("insert into tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_prj_type, fqv_zv_loc, fqv_zv_effort) values "
                          "('P1', 'ORGANIC', 100, 10), ('P2', 'ORGANIC', 1234.56789, 20)");
        program->execMain("update tqvzv_tstwts set fqv_zv_tstwt = 0 where fqv_zv_test not in "
                          "('Unit Testing', 'Integration Testing', 'System Testing', 'Acceptance Testing', 'Tools')");
        program->execMain("update tqvzv_tstwts set fqv_zv_tstwt = 1 where fqv_zv_test in "
                          "('Unit Testing', 'Integration Testing', 'System Testing', 'Acceptance Testing')");
    }
    void cleanup()
    {
        dropEstimateWindows();
        rec.reset();
        program.reset();
    }

    void opensOnFirstProjectWithSeedTests()
    {
        frm_tstpts *w = open();
        QCOMPARE(child<QComboBox>(w, "cmb_prjname")->currentText(), QString("Alpha"));
        QCOMPARE(text(w, "txt_tech"), QString("COCOMO-I"));
        QCOMPARE(text(w, "txt_size"), QString("100")); // from the consolidation the window ran
        QCOMPARE(column(w, 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(column(w, 1).first(), QString("Unit Testing"));
        QCOMPARE(column(w, 1).last(), QString("Negative Testing"));
        QVERIFY(!column(w, 1).contains("Tools"));
        // No application weight yet: every figure is 0.
        QCOMPARE(text(w, "txt_vaf"), QString("0"));
        QCOMPARE(text(w, "txt_effort"), QString("0"));
        QVERIFY(!child<QPushButton>(w, "cmd_rpttstpts")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmd_tstsave")->isEnabled());
        QVERIFY(!edit(w, "txt_test")->isEnabled());
        QVERIFY(edit(w, "txt_size")->isEnabled());
    }

    // A consolidation that fails is reported once, and no project is offered:
    // its size would be the stale one.
    void failedConsolidationShowsNoFigures()
    {
        program->execReport("insert into Report_EstimationData (fqvzv_prjid, fqvzv_prjname, fqvzv_size) "
                            "values ('P1', 'Alpha', 999)");
        failConsolidation(*program);
        frm_tstpts *w = open();
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains(kFullDisk), qPrintable(rec->lastText()));
        QCOMPARE(child<QComboBox>(w, "cmb_prjname")->count(), 0);
        QCOMPARE(text(w, "txt_size"), QString());
        QCOMPARE(text(w, "txt_tech"), QString());
    }

    void computesSavesAndReloads()
    {
        frm_tstpts *w = open();
        enterExample(w);
        QCOMPARE(text(w, "txt_vaf"), QString("5.28"));
        QCOMPARE(text(w, "txt_utp"), QString("100"));
        QCOMPARE(text(w, "txt_tpsize"), QString("528"));
        QCOMPARE(text(w, "txt_effort"), QString("105.6"));
        click(w, "cmd_save");
        QVERIFY(child<QPushButton>(w, "cmd_rpttstpts")->isEnabled());
        QCOMPARE(saved("P1", "fqv_zv_vaf").toDouble(), 5.28);
        QCOMPARE(saved("P1", "fqv_zv_tstpts").toString(), QString("528"));
        QCOMPARE(saved("P1", "fqv_zv_effort").toDouble(), 105.6);
        QCOMPARE(saved("P1", "fqv_zv_aptype").toString(), QString("Web Application"));
        QCOMPARE(saved("P1", "fqv_zv_apwt").toDouble(), 1.2);
        QCOMPARE(saved("P1", "fqv_zv_langwt").toDouble(), 1.1);
        QCOMPARE(saved("P1", "fqv_ut_desc").toString(), QString("Unit Testing"));
        QCOMPARE(saved("P1", "fqv_zv_ldtwt").toDouble(), 0.0);
        QCOMPARE(saved("P1", "fqv_zv_tools").toInt(), 0);

        // A second save of the same project updates its one row.
        enter(w, "txt_productivity", "8");
        click(w, "cmd_save");
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_tstpts").toInt(), 1);
        QCOMPARE(saved("P1", "fqv_zv_productivity").toDouble(), 8.0);
        QCOMPARE(saved("P1", "fqv_zv_effort").toDouble(), 66.0);

        // Another project shows the seed tests and keeps the boxes as they are.
        pick(w, "cmb_prjname", "Beta");
        QCOMPARE(text(w, "txt_apwt"), QString("1.2"));
        QCOMPARE(text(w, "txt_size"), QString("1234.56789"));

        w->close();
        w = open();
        QCOMPARE(child<QComboBox>(w, "cmb_app")->currentText(), QString("Web Application"));
        QCOMPARE(text(w, "txt_apwt"), QString("1.2"));
        QCOMPARE(child<QComboBox>(w, "cmb_lang")->currentText(), QString("Java"));
        QCOMPARE(text(w, "txt_langwt"), QString("1.1"));
        QCOMPARE(text(w, "txt_productivity"), QString("8"));
        QCOMPARE(text(w, "txt_techwt"), QString("1"));
        QCOMPARE(text(w, "txt_vaf"), QString("5.28"));
        QCOMPARE(text(w, "txt_effort"), QString("66"));
        QCOMPARE(column(w, 2).mid(0, 5), QStringList({"1", "1", "1", "1", "0"}));
    }

    void emptyProductivityLoadsAsFive()
    {
        frm_tstpts *w = open();
        enterExample(w);
        click(w, "cmd_save");
        program->execMain("update tqvzv_tstpts set fqv_zv_productivity = null");
        w->close();
        w = open();
        QCOMPARE(text(w, "txt_productivity"), QString("5"));
    }

    void saveAfterChangedChoiceStoresRecomputedFigures()
    {
        frm_tstpts *w = open();
        enterExample(w);
        click(w, "cmd_save");
        // Picking a type only fills its weight box; the save recomputes first.
        pick(w, "cmb_app", "Real-time / Embedded System");
        QCOMPARE(text(w, "txt_apwt"), QString("1.5"));
        click(w, "cmd_save");
        // C = 4 x 1.5 x 1.1 = 6.6; T = 6.6 x 100 = 660; E = 660 / 5 = 132
        QCOMPARE(saved("P1", "fqv_zv_apwt").toDouble(), 1.5);
        QCOMPARE(saved("P1", "fqv_zv_vaf").toDouble(), 6.6);
        QCOMPARE(saved("P1", "fqv_zv_tstpts").toString(), QString("660"));
        QCOMPARE(saved("P1", "fqv_zv_effort").toDouble(), 132.0);
        QCOMPARE(text(w, "txt_effort"), QString("132"));
    }

    void sizeQuestion()
    {
        frm_tstpts *w = open();
        pick(w, "cmb_prjname", "Beta");
        enterExample(w);
        QLineEdit *size = edit(w, "txt_size");

        // No leaves the size exactly as it was, all nine digits of it.
        focusIn(size);
        typeInto(w, "txt_size", "50");
        rec->answers = {MsgAnswer::No};
        leave(size);
        QCOMPARE(rec->lastText(), QString("Do you wish to change the size?"));
        QCOMPARE(size->text(), QString("1234.56789"));

        // Yes recomputes from the new size: T = 5.28 x 50 = 264.
        focusIn(size);
        typeInto(w, "txt_size", "50");
        rec->answers = {MsgAnswer::Yes};
        leave(size);
        QCOMPARE(text(w, "txt_utp"), QString("50"));
        QCOMPARE(text(w, "txt_tpsize"), QString("264"));

        // At most 8 characters can be typed.
        focusIn(size);
        typeInto(w, "txt_size", "1234567890");
        QCOMPARE(size->text(), QString("12345678"));
    }

    // The question comes only after the user changed the size and moves on
    // within the window: not on opening, not for the box entered and left
    // unchanged, not for a switch to another window (the change waits).
    void sizeQuestionOnlyAfterAChange()
    {
        frm_tstpts *w = open();
        QLineEdit *size = edit(w, "txt_size");
        QVERIFY(rec->messages.isEmpty());
        focusIn(size);
        leave(size);
        QVERIFY(rec->messages.isEmpty());

        // Typed and put back as it was: nothing to ask.
        focusIn(size);
        typeInto(w, "txt_size", "100");
        leave(size);
        QVERIFY(rec->messages.isEmpty());

        focusIn(size);
        typeInto(w, "txt_size", "50");
        QLineEdit elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        elsewhere.setFocus();
        leave(size);
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(size->text(), QString("50"));

        // Back in the window, leaving the box asks once.
        focusIn(size);
        elsewhere.hide();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        edit(w, "txt_productivity")->setFocus();
        rec->answers = {MsgAnswer::No};
        leave(size);
        QCOMPARE(rec->texts(), QStringList{"Do you wish to change the size?"});
        QCOMPARE(size->text(), QString("100"));
        leave(size);
        QCOMPARE(rec->messages.size(), 1);
    }

    void editAndDeleteTests()
    {
        frm_tstpts *w = open();
        enterExample(w);
        QTreeWidget *tests = list(w);

        // A locked test keeps its name but takes a new weight.
        doubleClick(tests, 0);
        QVERIFY(!edit(w, "txt_test")->isEnabled());
        typeInto(w, "txt_wt", "0");
        click(w, "cmd_tstsave");
        QCOMPARE(tests->topLevelItem(0)->text(2), QString("0"));
        QCOMPARE(text(w, "txt_vaf"), QString("3.6")); // no unit testing: no language weight

        // The write goes to the row double-clicked, not the row selected since.
        doubleClick(tests, 5);
        QVERIFY(edit(w, "txt_test")->isEnabled());
        QTest::mouseClick(tests->viewport(), Qt::LeftButton, {},
                          tests->visualItemRect(tests->topLevelItem(7)).center());
        typeInto(w, "txt_test", "Security Testing");
        typeInto(w, "txt_wt", "2");
        click(w, "cmd_tstsave");
        QCOMPARE(tests->topLevelItem(5)->text(1), QString("Security Testing"));
        QCOMPARE(tests->topLevelItem(7)->text(1), QString("End to end testing"));
        QVERIFY(!child<QPushButton>(w, "cmd_tstsave")->isEnabled());

        // Blank names and weights are refused.
        doubleClick(tests, 6);
        typeInto(w, "txt_wt", "");
        click(w, "cmd_tstsave");
        QCOMPARE(rec->lastText(), QString("Testing Weight is blank"));
        QVERIFY(child<QPushButton>(w, "cmd_tstsave")->isEnabled());

        // Deleting row 5 moves rows 6 to 10 up and leaves row 10 blank.
        QTest::mouseClick(tests->viewport(), Qt::LeftButton, {},
                          tests->visualItemRect(tests->topLevelItem(4)).center());
        rec->answers = {MsgAnswer::Yes};
        click(w, "cmd_deltest");
        QCOMPARE(rec->lastText(), QString("Do you want to Delete :Load Testing"));
        QCOMPARE(tests->topLevelItem(4)->text(1), QString("Security Testing"));
        QCOMPARE(tests->topLevelItem(8)->text(1), QString("Negative Testing"));
        QCOMPARE(tests->topLevelItem(9)->text(1).trimmed(), QString());
        QVERIFY(!child<QPushButton>(w, "cmd_deltest")->isEnabled());
        // S = 0 + 1 + 1 + 1 + 2 = 5; C = 5 x 1.2 = 6
        QCOMPARE(text(w, "txt_vaf"), QString("6"));

        // A locked test cannot be deleted.
        QTest::mouseClick(tests->viewport(), Qt::LeftButton, {},
                          tests->visualItemRect(tests->topLevelItem(1)).center());
        click(w, "cmd_deltest");
        QCOMPARE(rec->lastText(), QString("You can not delete this Test :Integration Testing"));
        QCOMPARE(tests->topLevelItem(1)->text(1), QString("Integration Testing"));

        // The blank row is saved empty and comes back blank.
        click(w, "cmd_save");
        QVERIFY(saved("P1", "fqv_nt_desc").toString().isEmpty());
        QCOMPARE(saved("P1", "fqv_ldt_desc").toString(), QString("Security Testing"));
        w->close();
        w = open();
        QCOMPARE(list(w)->topLevelItem(9)->text(1), QString(" "));
        QCOMPARE(list(w)->topLevelItem(4)->text(2), QString("2"));
        QCOMPARE(text(w, "txt_vaf"), QString("6"));
    }

    void toolsUsage()
    {
        frm_tstpts *w = open();
        enterExample(w);
        auto *tools = child<QCheckBox>(w, "chk_tools");
        tools->click();
        // The seed weight of "Tools": C = 4 x 1.2 x 0.8 x 1.1 = 4.224
        QCOMPARE(text(w, "txt_toolswt"), QString("0.8"));
        QCOMPARE(text(w, "txt_vaf"), QString("4.224"));
        enter(w, "txt_toolswt", "");
        QCOMPARE(text(w, "txt_vaf"), QString("0"));
        tools->click();
        QCOMPARE(text(w, "txt_toolswt"), QString());
        QCOMPARE(text(w, "txt_vaf"), QString("5.28"));
    }

    void productivityRules()
    {
        frm_tstpts *w = open();
        enterExample(w);
        click(w, "cmd_save");
        typeInto(w, "txt_productivity", "");
        click(w, "cmd_save");
        QCOMPARE(rec->lastText(), QString("Enter Productivity vlaue"));
        QCOMPARE(saved("P1", "fqv_zv_productivity").toDouble(), 5.0);
        enter(w, "txt_productivity", "0");
        QCOMPARE(text(w, "txt_productivity"), QString("1"));
        QCOMPARE(text(w, "txt_effort"), QString("528"));
        // Letters and a second point cannot be typed.
        typeInto(w, "txt_productivity", "a1.2.5");
        QCOMPARE(text(w, "txt_productivity"), QString("1.25"));
    }

    void printFillsTheReportTable()
    {
        frm_tstpts *w = open();
        enterExample(w);
        click(w, "cmd_save");
        click(w, "cmd_rpttstpts");
        QCOMPARE(currentProject().current_project_id, QString("P1"));
        QVERIFY(Windows::find(kEstimationReportViewer));
        QVERIFY(!child<QPushButton>(w, "cmd_rpttstpts")->isEnabled());
        // Four lines, the language, the heading, the ten named tests (six of
        // them at weight 0), no tools line, four figures: 20 lines.
        QSqlQuery q(program->reportDb());
        QVERIFY(q.exec("select field1, field2, field3 from tqvzv_tstptrep order by rowid"));
        QStringList lines;
        while (q.next())
            lines << QString("%1|%2|%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        QCOMPARE(lines.size(), 20);
        QCOMPARE(lines.at(0), QString("Development Size|COCOMO-I|100"));
        QCOMPARE(lines.at(4), QString("Programming Language|Java|1.1"));
        QCOMPARE(lines.at(5), QString("|Tests Included|"));
        QCOMPARE(lines.at(6), QString("Unit Testing||1"));
        QCOMPARE(lines.at(17), QString("Test Point size||528"));
        QCOMPARE(lines.at(19), QString("Testing Effort in PD||105.6"));

        // Changes after the save are not printed; a project without a saved
        // estimate prints nothing and says so.
        closeViewer();
        pick(w, "cmb_prjname", "Gamma");
        click(w, "cmd_save");
        program->execMain("delete from tqvzv_tstpts where fqv_zv_project_id = 'P3'");
        click(w, "cmd_rpttstpts");
        QCOMPARE(rec->lastText(), QString("Select another Project"));
        QCOMPARE(program->scalarReport("select count(*) from tqvzv_tstptrep").toInt(), 0);
        QVERIFY(child<QPushButton>(w, "cmd_rpttstpts")->isEnabled());
        QVERIFY(!Windows::find(kEstimationReportViewer));
    }
};

QTEST_MAIN(TestFrmTstpts)
#include "tst_frm_tstpts.moc"
