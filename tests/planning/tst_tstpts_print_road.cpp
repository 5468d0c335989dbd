/*
 * Follows a test-point estimate from the main frame's menu to its printed report. The program
 * folder gets the report template, and the database gets a project with a COCOMO-I size and a
 * company row, before both window kinds are registered and the frame loads. The menu action opens
 * the test-point window, where the test saves a Web Application estimate and prints it. The print
 * opens the estimation report window, whose first page is read back as text lines.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "estimatefixture.h"
#include "planning/frm_tstpts.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/frm_est_reps.h"
#include "reportview/reportview.h"
#include "reportview/reportviewer.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// From the main window's menu entry to the printed test-point report in the
// estimation report viewer, which takes the project from the window.
class TestTstptsPrintRoad : public QObject {
    Q_OBJECT
private slots:
    void printsFromTheWindow()
    {
        TestProgram program;
        // The recorder is checked before the page is read, so any message raised while opening,
        // saving or printing fails the test and shows its texts.
        MessageRecorder recorder;
        QVERIFY(QDir().mkpath(program.path() + "/reports"));
        QVERIFY(QFile::copy(qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/templates/rpt_tstpts.rpt",
                            program.path() + "/reports/rpt_tstpts.rpt"));
        signIn("Asha Rao", "asha", 2, "Project Leader");
        program.addProject("P1", "Billing", "COCOMO-I");
        // This row supplies the size line checked below: the project's model COCOMO-I and its 100
        // lines of code.
        program.execMain("insert into tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_prj_type, fqv_zv_loc, fqv_zv_effort) values ('P1', 'ORGANIC', 100, 10)");
        program.execMain("insert into tqvzv_companydetails values ('Northwind Software', 'Pune')");
        // Both registrations come before the menu is used, because the windows are looked up by
        // these registered names once the action fires.
        registerTestPointsWindow();
        registerReportWindows();
        MDI_TimeSheet frame;
        frame.load();

        // File > Estimation > "Test points Estimation"
        QAction *entry = nullptr;
        // The action is matched by its visible text, so a rename of the menu entry leaves entry
        // null and fails the next check.
        for (QAction *a : frame.findChildren<QAction *>())
            if (a->text() == "Test points Estimation")
                entry = a;
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        auto *w = Windows::find<frm_tstpts>(kTestPointsWindow);
        QVERIFY(w);
        // The title is polled until it changes, so it may update after the trigger returns.
        QTRY_COMPARE(frame.windowTitle(), QString("Orvane Delivery Studio - [Test Points Estimation]"));
        auto *app = child<QComboBox>(w, "cmb_app");
        app->setCurrentIndex(app->findText("Web Application"));
        leave(child<QLineEdit>(w, "txt_langwt"));
        click(w, "cmd_save");
        click(w, "cmd_rpttstpts");

        auto *viewerWindow = Windows::find<frm_est_reps>("frm_est_reps");
        QVERIFY(viewerWindow);
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QVERIFY(viewerWindow->viewer()->document());
        // Each check needs a whole line to match exactly, with two spaces between the columns.
        const QStringList page = viewerWindow->viewer()->document()->pageText(0);
        const QString text = page.join(u'\n');
        QVERIFY2(page.contains("Northwind Software"), qPrintable(text));
        QVERIFY2(page.contains("Project  Billing"), qPrintable(text));
        QVERIFY2(page.contains("Application Type  Web Application  1.1"), qPrintable(text));
        QVERIFY2(page.contains("Development Size  COCOMO-I  100"), qPrintable(text));
        // After a print, the print button of the test-point window is expected to be disabled.
        QVERIFY(!child<QPushButton>(w, "cmd_rpttstpts")->isEnabled());
        dropEstimateWindows();
    }
};

QTEST_MAIN(TestTstptsPrintRoad)
#include "tst_tstpts_print_road.moc"
