/*
 * Drives the function point estimate window through to the report viewer inside a full MDI frame.
 * Each test makes a fresh program folder and copies the function point report template into its
 * reports folder. It then signs a project leader in, adds the project, registers the estimate and
 * report windows and loads the frame before opening an estimate. A component is counted and the
 * project is saved, because Print Report stays disabled until then. Pressing it opens the estimate
 * reports window, whose viewer document is read back as first-page text lines and checked for the
 * company, the project header and the component row.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "estimation/fp/fpwindows.h"
#include "estimatefixture.h"
#include "reportview/frm_est_reps.h"
#include "reportview/reportview.h"
#include "reportview/reportviewer.h"
#include "reportview/engine/reportdocument.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

// Counts one component and saves the project, which enables Print Report.
void saveAnEstimate(QWidget *w, const QString &component)
{
    // Enters the same component as the first test's manual steps: the Accounts module, the first
    // component type, 1 FTR and 4 DETs, which the report shows as a Low row.
    child<QComboBox>(w, QStringLiteral("cmb_module_name"))->setCurrentText(QStringLiteral("Accounts"));
    typeInto(w, QStringLiteral("Txt_comp_Desc"), component);
    child<QComboBox>(w, QStringLiteral("cbo_comp_Type"))->setCurrentIndex(0);
    typeInto(w, QStringLiteral("txt_ftrs"), QStringLiteral("1"));
    typeInto(w, QStringLiteral("txt_dets"), QStringLiteral("4"));
    // cmd_save stores only the component; Save_Project is the step that enables Print Report, as
    // the first test checks.
    click(w, QStringLiteral("cmd_save"));
    click(w, QStringLiteral("Save_Project"));
}

// The function point report in the program folder, Asha Rao signed in and
// in charge of the project P1 "Billing".
bool installReportAndLeader(TestProgram &program)
{
    // The report template is looked up in the program's own reports folder, so it is copied there
    // from the source tree named by ORVANE_SOURCE_DIR.
    const QString reports = program.path() + QStringLiteral("/reports");
    // QFile::copy refuses to overwrite and fails on a missing source; either failure returns
    // false, so the caller's QVERIFY stops the test before any window is opened.
    if (!QDir().mkpath(reports)
        || !QFile::copy(qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/templates/rpt_fpa.rpt"),
                        reports + QStringLiteral("/rpt_fpa.rpt")))
        return false;
    // Signing in comes before addProject, which names the same user as the project's leader.
    signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Project Leader"));
    program.addProject(QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("Function Points"),
                       QStringLiteral("Asha Rao"));
    return true;
}

// Returns the first page's text lines, or an empty list when the viewer window or its document is
// missing, so the callers' contains checks fail and print the page instead of dereferencing null.
QStringList viewerPage()
{
    auto *viewerWindow = Windows::find<frm_est_reps>(QStringLiteral("frm_est_reps"));
    if (!viewerWindow || !viewerWindow->viewer()->document())
        return {};
    return viewerWindow->viewer()->document()->pageText(0);
}

} // namespace

class TestPrintRoad : public QObject {
    Q_OBJECT
private slots:
    // Print Report hands the viewer the window's technique and project; the
    // viewer picks the technique's template and shows it with the project id
    // and the company name.
    void savedEstimatePrintsThroughTheViewer()
    {
        TestProgram program;
        MessageRecorder recorder;
        QVERIFY(installReportAndLeader(program));
        // The company row is inserted before the frame loads; the report prints the company name
        // next to the project id.
        program.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Northwind Software', 'Pune')"));
        // Window registration happens before the frame loads and before any window is opened.
        registerFunctionPointsWindow();
        registerReportWindows();
        MDI_TimeSheet frame;
        frame.load();

        ChildWindow *w = openEstimate(QStringLiteral("Billing"), QStringLiteral("P1"));
        QVERIFY(w);
        // QTRY_COMPARE keeps processing events until the frame caption shows the maximised
        // estimate's title, or until it times out.
        QTRY_COMPARE(frame.windowTitle(), QStringLiteral("Orvane Delivery Studio - [Billing]"));
        child<QComboBox>(w, QStringLiteral("cmb_module_name"))->setCurrentText(QStringLiteral("Accounts"));
        typeInto(w, QStringLiteral("Txt_comp_Desc"), QStringLiteral("Add invoice"));
        child<QComboBox>(w, QStringLiteral("cbo_comp_Type"))->setCurrentIndex(0);
        typeInto(w, QStringLiteral("txt_ftrs"), QStringLiteral("1"));
        typeInto(w, QStringLiteral("txt_dets"), QStringLiteral("4"));
        click(w, QStringLiteral("cmd_save"));
        auto *print = child<QPushButton>(w, QStringLiteral("cmd_rep"));
        // A stored component alone leaves Print Report disabled; only the project save turns it
        // on.
        QVERIFY(!print->isEnabled());
        click(w, QStringLiteral("Save_Project"));
        QVERIFY(print->isEnabled());

        click(w, QStringLiteral("cmd_rep"));
        // Pressing Print Report disables the button again.
        QVERIFY(!print->isEnabled());
        auto *viewerWindow = Windows::find<frm_est_reps>(QStringLiteral("frm_est_reps"));
        QVERIFY(viewerWindow);
        // No message box may appear on the way; the recorded texts become the failure message.
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        ReportViewer *viewer = viewerWindow->viewer();
        // The viewer counts pages from 1, while pageText takes a zero-based index, so both refer
        // to the first page.
        QCOMPARE(viewer->currentPage(), 1);
        QVERIFY(viewer->document());
        const QStringList page = viewer->document()->pageText(0);
        QVERIFY2(page.contains(QStringLiteral("Northwind Software")), qPrintable(page.join(u'\n')));
        QVERIFY2(page.contains(QStringLiteral("Project Id  P1  Project Name  Billing")), qPrintable(page.join(u'\n')));
        QVERIFY(page.contains(QStringLiteral("Accounts  Add invoice  1  4  Low")));
        // Once the viewer is active, the frame caption carries the viewer's title instead of the
        // estimate's.
        QTRY_COMPARE(frame.windowTitle(), QStringLiteral("Orvane Delivery Studio - [Estimation Reports]"));
        // Closes the estimate windows so that none carry into the next test.
        dropEstimateWindows();
    }

    // The viewer is told the window's technique and project: an estimate
    // window that is not maximised (the frame's caption is the title alone),
    // or not the one opened last, prints its own project's report.
    void printFromAWindowThatIsNotMaximised()
    {
        TestProgram program;
        MessageRecorder recorder;
        QVERIFY(installReportAndLeader(program));
        program.addProject(QStringLiteral("P2"), QStringLiteral("Payroll"), QStringLiteral("Function Points"),
                           QStringLiteral("Asha Rao"));
        registerFunctionPointsWindow();
        registerReportWindows();
        MDI_TimeSheet frame;
        frame.load();

        ChildWindow *billing = openEstimate(QStringLiteral("Billing"), QStringLiteral("P1"));
        QVERIFY(billing);
        saveAnEstimate(billing, QStringLiteral("Add invoice"));
        ChildWindow *payroll = openEstimate(QStringLiteral("Payroll"), QStringLiteral("P2"));
        QVERIFY(payroll);
        saveAnEstimate(payroll, QStringLiteral("Pay run"));
        // Restoring every subwindow leaves none maximised, so the frame caption drops its
        // bracketed part and cannot be what identifies the project.
        for (QMdiSubWindow *sub : Windows::mdiArea()->subWindowList())
            sub->showNormal();
        QTRY_COMPARE(frame.windowTitle(), QStringLiteral("Orvane Delivery Studio"));

        // Billing was opened first, so Payroll is the most recent window; the report must still
        // follow the window whose button was pressed.
        click(billing, QStringLiteral("cmd_rep"));
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QStringList page = viewerPage();
        QVERIFY2(page.contains(QStringLiteral("Project Id  P1  Project Name  Billing")), qPrintable(page.join(u'\n')));
        QVERIFY(page.contains(QStringLiteral("Accounts  Add invoice  1  4  Low")));

        // The other window's print shows its project in the same viewer.
        click(payroll, QStringLiteral("cmd_rep"));
        // viewerPage finds the single estimate reports window, which now shows Payroll's document
        // in place of Billing's.
        page = viewerPage();
        QVERIFY2(page.contains(QStringLiteral("Project Id  P2  Project Name  Payroll")), qPrintable(page.join(u'\n')));
        QVERIFY(!page.contains(QStringLiteral("Accounts  Add invoice  1  4  Low")));
        QVERIFY(recorder.messages.isEmpty());
        dropEstimateWindows();
    }
};

QTEST_MAIN(TestPrintRoad)
#include "tst_print_road.moc"
