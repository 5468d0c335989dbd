/*
 * Tests the ISBSG benchmark window. init signs in a project leader and adds four projects, three
 * of them Function Points, two of which share the name Billing. It gives P1 and P3 adjusted counts
 * in report_fp, adds a company row and copies the report template into the program folder so
 * printing can run. efforts reads the effort column of the eight-row list. stored reads the saved
 * benchmark row one column at a time: name, size, team, then the eight efforts in kEffortColumns
 * order. enter sends a bare focus-in event, so the window notes the box's value before typing; the
 * size question compares against that value on leave.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "planning/frm_eff_dist.h"
#include "planning/frm_isbsg.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/reportviewer.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
// Eight columns in list order, from "1 General" to "8 New Development", matching the expected
// effort lists.
const QStringList kEffortColumns = {"fqv_zv_gen", "fqv_zv_mf", "fqv_zv_mr", "fqv_zv_dt",
                                    "fqv_zv_tgl", "fqv_zv_fgl", "fqv_zv_en", "fqv_zv_nd"};

QStringList efforts(QWidget *w)
{
    auto *list = child<QTreeWidget>(w, "matlist1");
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(2);
    return texts;
}

void enter(QWidget *control)
{
    // Sent directly, so no real focus moves; the tests pair it with leave from the test support
    // code.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control, &in);
}
} // namespace

class TestFrmIsbsg : public FreshProgramTest {
    Q_OBJECT

    frm_isbsg *open()
    {
        return qobject_cast<frm_isbsg *>(Windows::show("frm_isbsg"));
    }
    QStringList stored(const QString &project)
    {
        QStringList values;
        // Column names come from this fixed list and are pasted into the SQL; only the project id
        // is bound.
        for (const QString &column : QStringList{"fqv_zv_project_name", "fqv_zv_fp", "fqv_zv_team"} + kEffortColumns)
            values << program->scalarMain(QString("select %1 from tqvzv_isbsg where fqv_zv_project_id = ?").arg(column),
                                          {project}).toString();
        return values;
    }

private slots:
    void init()
    {
        start("Asha Rao", "asha", 1, "Project Leader");
        registerIsbsgWindow();
        program->addProject("P1", "Billing", "Function Points");
        program->addProject("P2", "Payroll", "LOC");
        program->addProject("P3", "Ledger", "Function Points");
        program->addProject("P4", "Billing", "Function Points");
        program->execMain("insert into report_fp (projectid, T_AdjFP) values ('P1', 100), ('P3', 345.67)");
        program->execMain("insert into tqvzv_companydetails values ('Northwind Software', 'Pune')");
        QVERIFY(QDir().mkpath(program->path() + "/reports"));
        // Needs ORVANE_SOURCE_DIR set to the source tree; QFile::copy fails if the target already
        // exists.
        QVERIFY(QFile::copy(qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/templates/rpt_isbsg.rpt",
                            program->path() + "/reports/rpt_isbsg.rpt"));
    }
    void cleanup()
    {
        Windows::reset();
        finish();
    }

    // Only Function Points projects are offered, a name once per project; the
    // first is picked and sized by its adjusted count with a team of 1.
    void loadListsFunctionPointProjects()
    {
        frm_isbsg *w = open();
        QCOMPARE(w->windowTitle(), QString("ISBSG Method"));
        // P2 (LOC) is left out; Billing appears twice because P1 and P4 both carry that name.
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_project")), QStringList({"Billing", "Ledger", "Billing"}));
        QCOMPARE(w->projectId(), QString("P1"));
        QCOMPARE(text(w, "txt_wt"), QString("100"));
        QCOMPARE(text(w, "txt_team"), QString("1"));
        auto *list = child<QTreeWidget>(w, "matlist1");
        QCOMPARE(list->topLevelItemCount(), 8);
        QCOMPARE(list->topLevelItem(0)->text(0), QString("1"));
        QCOMPARE(list->topLevelItem(7)->text(1), QString("New Development"));
        QCOMPARE(efforts(w).first(), QString("3.11")); // 0.512 x 100^0.392

        // The second "Billing" is a project of its own.
        child<QComboBox>(w, "cmb_project")->setCurrentIndex(2);
        QCOMPARE(w->projectId(), QString("P4"));

        // An adjusted count longer than the box's typing limit is shown whole.
        child<QComboBox>(w, "cmb_project")->setCurrentIndex(1);
        QCOMPARE(w->projectId(), QString("P3"));
        // "345.67" has six characters, one more than the five the box lets a user type.
        QCOMPARE(text(w, "txt_wt"), QString("345.67"));
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join('\n')));
    }

    void withoutCountStartsAtOne()
    {
        program->execMain("delete from report_fp");
        frm_isbsg *w = open();
        QCOMPARE(text(w, "txt_wt"), QString("1"));
        QCOMPARE(text(w, "txt_team"), QString("1"));
        // With size 1 the power term is 1, so the first effort is the coefficient 0.512 rounded to
        // 0.51.
        QCOMPARE(efforts(w), QStringList({"0.51", "0.68", "0.47", "0.16", "0.42", "0.32", "0.67", "0.52"}));
    }

    // Print Report stores the benchmark that the boxes give, even when the
    // team size was typed without pressing the arrow button.
    void printStoresWhatTheBoxesGive()
    {
        frm_isbsg *w = open();
        typeInto(w, "txt_team", "5");
        click(w, "cmd_rep");
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join('\n')));
        const QStringList expected{"11.12", "14.93", "10.98", "8.79", "12.35", "9.84", "10.75", "12.34"};
        QCOMPARE(efforts(w), expected);
        // A team of 5 typed without pressing the arrow is both listed and stored.
        QCOMPARE(stored("P1"), QStringList({"Billing", "100", "5"}) + expected);

        // The report covers the window until Exit.
        auto *viewer = child<ReportViewer>(w, "RptView");
        QVERIFY(viewer->isVisible());
        QVERIFY(child<QPushButton>(w, "Cmdrepexit")->isVisible());
        QVERIFY(!child<QGroupBox>(w, "fra_isbsg")->isVisible());
        QVERIFY(viewer->document());
        // pageText(0) gives the text lines of the first report page.
        const QStringList page = viewer->document()->pageText(0);
        const QString all = page.join('\n');
        QVERIFY2(page.contains("Northwind Software"), qPrintable(all));
        QVERIFY2(page.contains("Project  Billing (P1)"), qPrintable(all));
        QVERIFY2(page.contains("Size in FP  100"), qPrintable(all));
        QVERIFY2(page.contains("Maximum Team Size  5"), qPrintable(all));
        QVERIFY2(page.contains("1  General  11.12"), qPrintable(all));
        QVERIFY2(page.contains("8  New Development  12.34"), qPrintable(all));

        click(w, "Cmdrepexit");
        QVERIFY(!viewer->isVisible());
        QVERIFY(!viewer->document());
        QVERIFY(!child<QPushButton>(w, "Cmdrepexit")->isVisible());
        QVERIFY(child<QGroupBox>(w, "fra_isbsg")->isVisible());

        // A later print rewrites the one row, keeping the name it was added with.
        program->execMain("update project set fqv_zv_project_name = 'Billing II' where fqv_zv_project_id = 'P1'");
        typeInto(w, "txt_team", "");
        click(w, "cmd_rep");
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_isbsg").toInt(), 1);
        // A blank team is stored as 0 and so are all eight efforts; the name stays as first
        // stored, not "Billing II".
        QCOMPARE(stored("P1"), QStringList({"Billing", "100", "0"}) + QStringList(8, "0"));
        click(w, "Cmdrepexit");
    }

    // A stored benchmark wins over a newer count; a stored team of 0 shows 1.
    void storedBenchmarkIsShown()
    {
        program->execMain("insert into tqvzv_isbsg (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_fp, fqv_zv_team) "
                          "values ('P1', 'Billing', '250', 10), ('P3', 'Ledger', '12.5', 0)");
        frm_isbsg *w = open();
        QCOMPARE(text(w, "txt_wt"), QString("250"));
        QCOMPARE(text(w, "txt_team"), QString("10"));
        // Size 250 and team 10 give 27.56, against 4.46 for the same size with a team of 1.
        QCOMPARE(efforts(w).first(), QString("27.56"));
        child<QComboBox>(w, "cmb_project")->setCurrentIndex(1);
        QCOMPARE(text(w, "txt_wt"), QString("12.5"));
        // A stored team of 0 is shown as 1.
        QCOMPARE(text(w, "txt_team"), QString("1"));
    }

    void changingTheSizeAsks()
    {
        frm_isbsg *w = open();
        auto *size = child<QLineEdit>(w, "txt_wt");
        const QStringList before = efforts(w);

        // Leaving without changing the number asks nothing.
        enter(size);
        // "100.0" is the same number as 100, so leaving asks nothing.
        typeInto(w, "txt_wt", "100.0");
        leave(size);
        QVERIFY(rec->messages.isEmpty());

        // No puts the previous number back and keeps the list.
        enter(size);
        typeInto(w, "txt_wt", "250");
        rec->answers = {MsgAnswer::No};
        leave(size);
        QCOMPARE(rec->texts(), QStringList({"Do you wish to change the size?"}));
        QCOMPARE(rec->messages.last().caption, QString("Orvane"));
        QCOMPARE(rec->messages.last().buttons, MsgButtons::YesNo);
        // No puts back the text the box held on entering.
        QCOMPARE(size->text(), QString("100"));
        QCOMPARE(efforts(w), before);

        // Yes lists the efforts of the new size.
        enter(size);
        typeInto(w, "txt_wt", "250");
        rec->answers = {MsgAnswer::Yes};
        leave(size);
        QCOMPARE(efforts(w).first(), QString("4.46"));
    }

    // Both planning entries of File > Estimation show their windows.
    void menuEntriesOpenTheWindows()
    {
        // init registers only the ISBSG window, so the effort-distribution entry needs its own
        // registration.
        registerEffortDistributionWindow();
        MDI_TimeSheet frame;
        frame.load();
        for (const auto &[entry, window, caption] :
             {std::tuple{"mnuIsbsg", "frm_isbsg", "ISBSG Method"},
              std::tuple{"mnuEffDist", "frm_eff_dist", "Distribution of Estimated Effort across Project Phases"}}) {
            QAction *action = frame.action(entry);
            QVERIFY(action->isEnabled());
            action->trigger();
            ChildWindow *w = Windows::find(window);
            QVERIFY(w && w->isLoaded());
            // QTRY_COMPARE waits, since the frame title may update only after the event loop runs.
            QTRY_COMPARE(frame.windowTitle(), QString("Orvane Delivery Studio - [%1]").arg(caption));
        }
    }

    void boxesTakeOnlyTheirKeys()
    {
        frm_isbsg *w = open();
        typeInto(w, "txt_wt", "12.5.3a");
        // Letters and a second point are refused.
        QCOMPARE(text(w, "txt_wt"), QString("12.53"));
        typeInto(w, "txt_wt", "123456");
        QCOMPARE(text(w, "txt_wt"), QString("12345"));
        typeInto(w, "txt_team", "1.5x2345");
        // The team box also refuses the point and letters and takes at most three characters, so
        // "1.5x2345" becomes "152".
        QCOMPARE(text(w, "txt_team"), QString("152"));
    }
};

// QTEST_MAIN supplies main, and the moc include builds the Q_OBJECT class declared here.
QTEST_MAIN(TestFrmIsbsg)
#include "tst_frm_isbsg.moc"
