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
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

class TestPrintRoad : public QObject {
    Q_OBJECT
private slots:
    // Print Report finds the project from the main window's caption, picks
    // the technique's template and shows it with the project id and the
    // company name.
    void savedEstimatePrintsThroughTheViewer()
    {
        TestProgram program;
        MessageRecorder recorder;
        QVERIFY(QDir().mkpath(program.path() + QStringLiteral("/reports")));
        QVERIFY(QFile::copy(qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/templates/rpt_fpa.rpt"),
                            program.path() + QStringLiteral("/reports/rpt_fpa.rpt")));
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Project Leader"));
        program.addProject(QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("Function Points"),
                           QStringLiteral("Asha Rao"));
        program.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Northwind Software', 'Pune')"));
        registerFunctionPointsWindow();
        registerReportWindows();
        MDI_TimeSheet frame;
        frame.load();

        ChildWindow *w = openEstimate(QStringLiteral("Billing"), QStringLiteral("P1"));
        QVERIFY(w);
        QTRY_COMPARE(frame.windowTitle(), QStringLiteral("Orvane Delivery Studio - [Billing]"));
        child<QComboBox>(w, QStringLiteral("cmb_module_name"))->setCurrentText(QStringLiteral("Accounts"));
        typeInto(w, QStringLiteral("Txt_comp_Desc"), QStringLiteral("Add invoice"));
        child<QComboBox>(w, QStringLiteral("cbo_comp_Type"))->setCurrentIndex(0);
        typeInto(w, QStringLiteral("txt_ftrs"), QStringLiteral("1"));
        typeInto(w, QStringLiteral("txt_dets"), QStringLiteral("4"));
        click(w, QStringLiteral("cmd_save"));
        auto *print = child<QPushButton>(w, QStringLiteral("cmd_rep"));
        QVERIFY(!print->isEnabled());
        click(w, QStringLiteral("Save_Project"));
        QVERIFY(print->isEnabled());

        click(w, QStringLiteral("cmd_rep"));
        QVERIFY(!print->isEnabled());
        auto *viewerWindow = Windows::find<frm_est_reps>(QStringLiteral("frm_est_reps"));
        QVERIFY(viewerWindow);
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        ReportViewer *viewer = viewerWindow->viewer();
        QCOMPARE(viewer->currentPage(), 1);
        QVERIFY(viewer->document());
        const QStringList page = viewer->document()->pageText(0);
        QVERIFY2(page.contains(QStringLiteral("Northwind Software")), qPrintable(page.join(u'\n')));
        QVERIFY2(page.contains(QStringLiteral("Project Id  P1  Project Name  Billing")), qPrintable(page.join(u'\n')));
        QVERIFY(page.contains(QStringLiteral("Accounts  Add invoice  1  4  Low")));
        QTRY_COMPARE(frame.windowTitle(), QStringLiteral("Orvane Delivery Studio - [Estimation Reports]"));
        dropEstimateWindows();
    }
};

QTEST_MAIN(TestPrintRoad)
#include "tst_print_road.moc"
