/*
 * Drives the COCOMO-I estimate window for projects P1 and P2. It checks what the window shows,
 * what its two save buttons write to tqvzv_cocomo1 and project, and which messages
 * `MessageRecorder` captures. One TestProgram serves every test: `init` signs in an administrator
 * and rebuilds both tables with two projects whose fqv_zv_estime is 12. `cleanup` closes every
 * window opened through `opened` and the report viewer stub. The helpers pick a mode, a size and
 * one level for all drivers, move focus out of the person-days box, and read single stored values
 * back.
 */
#include "app/framework/windows.h"
#include "estimation/cocomo/cocomo_model.h"
#include "estimation/cocomo/frm_cocomo1.h"
#include "estimation/core/estimateframe.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orvane;
using namespace orvane::test;

class TestFrmCocomo1 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    EstimateWindows opened;

    // `EstimateWindows::open` takes the project name before the id, the reverse of this helper's
    // order.
    frm_cocomo1 *open(const QString &id, const QString &name) { return opened.open<frm_cocomo1>(name, id); }
    static QComboBox *box(QWidget *w, const QString &name) { return child<QComboBox>(w, name); }
    static QLineEdit *edit(QWidget *w, const QString &name) { return child<QLineEdit>(w, name); }
    // Sets the same level on every driver. Off-nominal levels are applied afterwards by the tests
    // that need them.
    static void choose(QWidget *w, const QString &mode, const QString &loc, const QString &level)
    {
        box(w, "cmb_prjtype")->setCurrentText(mode);
        edit(w, "txt_loc")->setText(loc);
        for (const CostDriver &d : costDrivers())
            box(w, d.control)->setCurrentText(level);
    }
    // Leaving the box is what runs the window's person-days check.
    static void leavePerDays(QWidget *w, const QString &text)
    {
        edit(w, "TxtPdFp")->setText(text);
        leave(edit(w, "TxtPdFp"));
    }
    // Returns a null QVariant when the project has no estimate row. The column name is spliced
    // into the SQL, and only the project id is bound.
    QVariant cocomo(const QString &project, const QString &column)
    {
        return program->scalarMain(QString("select %1 from tqvzv_cocomo1 where fqv_zv_prjno = ?").arg(column), {project});
    }
    QVariant projectValue(const QString &project, const QString &column)
    {
        return program->scalarMain(QString("select %1 from project where fqv_zv_project_id = ?").arg(column), {project});
    }

private slots:
    void initTestCase()
    {
        program = std::make_unique<TestProgram>();
        // The viewer stub is what the report button opens, found later as "frm_est_reps".
        registerCocomoWindow();
        registerViewerStub();
    }
    void init()
    {
        signIn("Asha Rao", "asha", 2, "Administrator");
        // The database is shared across tests, so both tables are emptied before each one.
        program->execMain("delete from tqvzv_cocomo1");
        program->execMain("delete from project");
        program->addProject("P1", "Alpha", "COCOMO-I", "someone");
        program->addProject("P2", "Beta", "COCOMO-I", "someone");
        // Gives every project an fqv_zv_estime of 12 so a save can be shown to leave it untouched.
        program->execMain("update project set fqv_zv_estime = 12");
    }
    void cleanup()
    {
        opened.closeAll();
        closeViewer();
    }

    // A new estimate has no mode selected, an empty size, each driver at its first level, 0.66
    // person-days and 0 function points. The report button and the effort field are disabled.
    void newEstimateStartsAtFirstLevels()
    {
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        QVERIFY(w);
        QCOMPARE(box(w, "cmb_prjtype")->currentIndex(), -1);
        QCOMPARE(edit(w, "txt_loc")->text(), QString());
        for (const CostDriver &d : costDrivers())
            QCOMPARE(box(w, d.control)->currentText(), d.levels.first().first);
        QCOMPARE(box(w, "cmb_etc")->currentText(), QString("NOMINAL"));
        QCOMPARE(edit(w, "TxtPdFp")->text(), QString("0.66"));
        QCOMPARE(edit(w, "TxtEqFps")->text(), QString("0"));
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
        QVERIFY(!edit(w, "txt_co_eff")->isEnabled());

        // These defaults multiply to about 2.606.
        box(w, "cmb_prjtype")->setCurrentText("ORGANIC");
        edit(w, "txt_loc")->setText("10000");
        click(w, "Command1");
        // The nominal 35.9 times about 2.606 gives 93.57.
        QCOMPARE(edit(w, "txt_co_eff")->text(), QString("93.57"));
    }

    void saveInEachMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("loc");
        // Each entry is "control=level", and drivers not listed stay at NOMINAL. `equiFp` is
        // effort × 250 / 12 ÷ 0.66; for example, 156.57 gives 4942.23.
        QTest::addColumn<QStringList>("offNominal"); // control=level
        QTest::addColumn<QString>("effort");
        QTest::addColumn<QString>("equiFp");
        QTest::newRow("organic nominal") << "ORGANIC" << "10000" << QStringList{} << "35.9" << "1133.21";
        QTest::newRow("organic off nominal") << "ORGANIC" << "32000"
            << QStringList{"cmb_rsr=HIGH", "cmb_pc=VERY HIGH", "cmb_ac=HIGH"} << "156.57" << "4942.23";
        QTest::newRow("semi-detached off nominal") << "SEMI-DETACHED" << "20000"
            << QStringList{"cmb_ds=VERY HIGH", "cmb_st=LOW", "cmb_dc=HIGH", "cmb_prc=LOW"} << "133.46" << "4212.75";
        QTest::newRow("embedded off nominal") << "EMBEDDED" << "128000"
            << QStringList{"cmb_etc=EXTRA HIGH", "cmb_msc=EXTRA HIGH", "cmb_ac=VERY HIGH", "cmb_prc=VERY HIGH", "cmb_dc=VERY LOW"}
            << "1497.28" << "47262.63";
    }
    void saveInEachMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, loc);
        QFETCH(QStringList, offNominal);
        QFETCH(QString, effort);
        QFETCH(QString, equiFp);
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        choose(w, mode, loc, "NOMINAL");
        for (const QString &pair : offNominal)
            box(w, pair.section('=', 0, 0))->setCurrentText(pair.section('=', 1));
        click(w, "Command1");
        QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.lastText()));
        QCOMPARE(edit(w, "txt_co_eff")->text(), effort);
        QCOMPARE(edit(w, "TxtEqFps")->text(), equiFp);
        // The report button is enabled only after a successful save.
        QVERIFY(child<QPushButton>(w, "cmd_rep")->isEnabled());

        QCOMPARE(program->scalarMain("select count(*) from tqvzv_cocomo1").toInt(), 1);
        QCOMPARE(cocomo("P1", "fqv_zv_loc").toDouble(), loc.toDouble());
        QCOMPARE(cocomo("P1", "fqv_zv_prj_type").toString(), mode);
        QCOMPARE(cocomo("P1", "fqv_zv_effort").toDouble(), effort.toDouble());
        for (const CostDriver &d : costDrivers()) {
            QString level = "NOMINAL";
            for (const QString &pair : offNominal)
                if (pair.section('=', 0, 0) == d.control)
                    level = pair.section('=', 1);
            QCOMPARE(cocomo("P1", d.column).toString(), level);
        }
        // The default 0.66 is written to the project along with the equivalent function points,
        // while fqv_zv_estime keeps its 12.
        QCOMPARE(projectValue("P1", "fqv_zv_perdays_fp").toDouble(), 0.66);
        QCOMPARE(projectValue("P1", "fqv_zv_equi_fp").toDouble(), equiFp.toDouble());
        QCOMPARE(projectValue("P1", "fqv_zv_estime").toDouble(), 12.0);

        // Saving again replaces the one row; reopening shows what was stored.
        click(w, "Command1");
        // A second save replaces the one row instead of adding another.
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_cocomo1").toInt(), 1);
        w->close();
        frm_cocomo1 *again = open("P1", "Alpha");
        QCOMPARE(box(again, "cmb_prjtype")->currentText(), mode);
        QCOMPARE(edit(again, "txt_loc")->text(), loc);
        QCOMPARE(edit(again, "txt_co_eff")->text(), effort);
        QCOMPARE(edit(again, "TxtEqFps")->text(), equiFp);
        // The level stored for "cmb_dc" in each row: VERY LOW for embedded, HIGH for
        // semi-detached, and the default NOMINAL for organic, which sets none.
        QCOMPARE(box(again, "cmb_dc")->currentText(), QString(mode == "EMBEDDED" ? "VERY LOW" : mode == "ORGANIC" ? "NOMINAL" : "HIGH"));
        // A reopened window starts with the report button disabled even though an estimate is
        // stored.
        QVERIFY(!child<QPushButton>(again, "cmd_rep")->isEnabled());
    }

    void secondEstimateDoesNotRedirectSave()
    {
        MessageRecorder rec;
        frm_cocomo1 *first = open("P1", "Alpha");
        frm_cocomo1 *second = open("P2", "Beta");
        QVERIFY(first && second && first != second);
        // Opening the second window makes P2 the current project, yet saving in the first must
        // still write to P1 only.
        QCOMPARE(currentProject().current_project_id, QString("P2"));
        choose(first, "ORGANIC", "1000", "NOMINAL");
        click(first, "Command1");
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(cocomo("P1", "fqv_zv_effort").toDouble(), 3.2);
        QVERIFY(cocomo("P2", "fqv_zv_effort").isNull());
        QCOMPARE(projectValue("P1", "fqv_zv_equi_fp").toDouble(), 101.01);
        QVERIFY(projectValue("P2", "fqv_zv_equi_fp").isNull());
        QVERIFY(projectValue("P2", "fqv_zv_perdays_fp").isNull());
    }

    void leavingPersonDaysPerFp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("equiFp");
        // Each rejected entry leaves the function points at 0. Only "0.5" is accepted, giving 3.2
        // × 250 / 12 ÷ 0.5 = 133.33.
        QTest::newRow("not a number") << "abc" << "Please Enter Integers" << "0";
        QTest::newRow("zero") << "0" << "Person Days can not be zero!!" << "0";
        QTest::newRow("empty") << "" << "Person Days can not be zero!!" << "0";
        QTest::newRow("a half passes") << "0.5" << "" << "133.33";
        QTest::newRow("negative") << "-1" << "Person Days can not be zero!!" << "0";
    }
    void leavingPersonDaysPerFp()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, equiFp);
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        choose(w, "ORGANIC", "1000", "NOMINAL");
        leavePerDays(w, text);
        QCOMPARE(rec.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(rec.messages.first().caption, QString("Information"));
        QCOMPARE(edit(w, "TxtEqFps")->text(), equiFp);
    }

    void emptyPersonDaysBoxSavesTheUsualValue()
    {
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        choose(w, "ORGANIC", "1000", "NOMINAL");
        // With the box emptied, a save computes with 0.66, writes it back into the box and stores
        // it.
        edit(w, "TxtPdFp")->setText("");
        click(w, "Command1");
        QCOMPARE(edit(w, "TxtEqFps")->text(), QString("101.01"));
        QCOMPARE(edit(w, "TxtPdFp")->text(), QString("0.66"));
        QCOMPARE(projectValue("P1", "fqv_zv_perdays_fp").toDouble(), 0.66);
        QCOMPARE(projectValue("P1", "fqv_zv_equi_fp").toDouble(), 101.01);
    }

    // When the project's figures cannot be written, the estimate row written
    // before them goes too and the failure is reported once.
    void failedSaveRollsBack()
    {
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        choose(w, "ORGANIC", "1000", "NOMINAL");
        // The trigger fails only the update of the project's person-days, which is the second of
        // the two writes.
        program->execMain("create trigger refuse_project before update of fqv_zv_perdays_fp on project "
                          "begin select raise(abort, 'database or disk is full'); end");
        click(w, "Command1");
        // Dropped at once, since the shared database would otherwise refuse that update in later
        // tests.
        program->execMain("drop trigger refuse_project");
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.lastText().contains("database or disk is full"), qPrintable(rec.lastText()));
        // No estimate row remains, so the first write was undone along with the failed one.
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_cocomo1").toInt(), 0);
        QVERIFY(!child(w, "cmd_rep")->isEnabled());
    }

    void saveWithoutProjectTypeIsRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("save") << "Command1";
        QTest::newRow("save estimate") << "cmd_coco_save";
    }
    void saveWithoutProjectTypeIsRefused()
    {
        QFETCH(QString, button);
        // A stored 55 must show on opening and stay unchanged when the save is refused.
        program->execMain("update project set fqv_zv_equi_fp = 55 where fqv_zv_project_id = 'P1'");
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        QCOMPARE(edit(w, "TxtEqFps")->text(), QString("55"));
        edit(w, "txt_loc")->setText("5000"); // no mode chosen
        click(w, button);
        QCOMPARE(rec.texts(), QStringList{"Select the Project Type"});
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_cocomo1").toInt(), 0);
        QCOMPARE(projectValue("P1", "fqv_zv_equi_fp").toDouble(), 55.0);
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
    }

    // "cmd_coco_save" writes the estimate row only: the project's figures stay null and the report
    // button stays disabled.
    void secondSaveWritesOnlyTheEstimate()
    {
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        choose(w, "ORGANIC", "1000", "NOMINAL");
        click(w, "cmd_coco_save");
        QCOMPARE(cocomo("P1", "fqv_zv_effort").toDouble(), 3.2);
        QVERIFY(projectValue("P1", "fqv_zv_equi_fp").isNull());
        QVERIFY(projectValue("P1", "fqv_zv_perdays_fp").isNull());
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
    }

    // A deleted project is non-existent; a renamed one stays the window's.
    void deletedProjectIsNonExistent()
    {
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        // The project is deleted after the window has opened, so both buttons must report it as
        // non-existent and write nothing.
        program->execMain("delete from project where fqv_zv_project_id = 'P1'");
        choose(w, "ORGANIC", "1000", "NOMINAL");
        click(w, "Command1");
        QCOMPARE(rec.texts(), QStringList{"Non-Existent Project"});
        click(w, "cmd_coco_save");
        QCOMPARE(rec.texts(), (QStringList{"Non-Existent Project", "Non-Existent Project"}));
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_cocomo1").toInt(), 0);
        QVERIFY(projectValue("P1", "fqv_zv_perdays_fp").isNull());
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
    }

    void storedRowWithoutEquivalentFp()
    {
        program->execMain("insert into tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_loc, fqv_zv_prj_type, fqv_zv_rsr, "
                          "fqv_zv_ds, fqv_zv_pc, fqv_zv_etc, fqv_zv_msc, fqv_zv_vmv, fqv_zv_ctt, fqv_zv_ac, "
                          "fqv_zv_ae, fqv_zv_prc, fqv_zv_vmc, fqv_zv_le, fqv_zv_mpp, fqv_zv_st, fqv_zv_dc, "
                          "fqv_zv_effort) values ('P1', 10000, 'ORGANIC', 'NOMINAL', 'NOMINAL', 'nominal', "
                          "'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', "
                          "'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 35.9)");
        // Person-days are stored as 0.5 while equivalent function points stay null.
        program->execMain("update project set fqv_zv_perdays_fp = 0.5 where fqv_zv_project_id = 'P1'");
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        // A stored level in another spelling matches no entry; computed with 0.66.
        QCOMPARE(box(w, "cmb_pc")->currentIndex(), -1);
        QCOMPARE(edit(w, "txt_co_eff")->text(), QString("35.9"));
        QCOMPARE(edit(w, "TxtEqFps")->text(), QString("1133.21"));
        QCOMPARE(edit(w, "TxtPdFp")->text(), QString("0.5"));
    }

    void printReport()
    {
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        auto *rep = child<QPushButton>(w, "cmd_rep");
        // The tooltip stays the same whether or not the button is enabled.
        QCOMPARE(rep->toolTip(), QString("Save Project to print Report"));
        choose(w, "ORGANIC", "1000", "NOMINAL");
        click(w, "Command1");
        QVERIFY(rep->isEnabled());
        click(w, "cmd_rep");
        // Printing disables the report button again and opens the report viewer.
        QVERIFY(!rep->isEnabled());
        QVERIFY(Windows::find("frm_est_reps"));
    }

    void saveControlsNeedEditRights()
    {
        // A team member sees both save buttons disabled.
        signIn("Ravi Das", "ravi", 3, "Team Member");
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        QVERIFY(!child<QPushButton>(w, "Command1")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmd_coco_save")->isEnabled());
        // Return does not reach a disabled save either.
        QTest::keyClick(edit(w, "txt_loc"), Qt::Key_Return);
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_cocomo1").toInt(), 0);
    }

    void returnSaves()
    {
        MessageRecorder rec;
        frm_cocomo1 *w = open("P1", "Alpha");
        choose(w, "ORGANIC", "1000", "NOMINAL");
        // Return in the size field saves, as the stored 3.2 effort shows.
        QTest::keyClick(edit(w, "txt_loc"), Qt::Key_Return);
        QCOMPARE(cocomo("P1", "fqv_zv_effort").toDouble(), 3.2);
    }
};

QTEST_MAIN(TestFrmCocomo1)
#include "tst_frm_cocomo1.moc"
