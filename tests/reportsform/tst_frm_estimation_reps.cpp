/*
 * Tests the Estimation Reports window: opening it from the frame's menu, its initial state, and
 * its Generate button. A summary report first runs the estimation consolidation and then shows the
 * viewer window; a failed consolidation shows one message and no viewer, while a project report
 * opens that project's technique report without consolidating. Each test uses a fresh program
 * whose reports folder holds copies of two report templates, and cleanup fails the test if any
 * unexpected message was shown.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "reportsform/frm_estimation_reps.h"
#include "reportsform/reportsformwindows.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/frm_est_reps.h"
#include "reportview/reportview.h"
#include "reportview/reportviewer.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

// The viewer window if one is registered, otherwise null.
frm_est_reps *viewer() { return Windows::find<frm_est_reps>(QStringLiteral("frm_est_reps")); }

// Text of the viewer's first page, or an empty string when no viewer or no document exists.
QString pageText()
{
    const report::ReportDocument *document = viewer() ? viewer()->viewer()->document() : nullptr;
    return document ? document->pageText(0).join(u'\n') : QString();
}

} // namespace

class TestFrmEstimationReps : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_program = std::make_unique<TestProgram>();
        m_rec = std::make_unique<MessageRecorder>();
        // The templates are copied from the source tree named by ORVANE_SOURCE_DIR into the
        // program's own reports folder.
        const QString reports = m_program->path() + QStringLiteral("/reports/");
        QVERIFY(QDir().mkpath(reports));
        for (const QString name : {QStringLiteral("rpt_est_summary.rpt"), QStringLiteral("rpt_loc.rpt")})
            QVERIFY(QFile::copy(qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/templates/") + name,
                                reports + name));
        registerReportsFormWindows();
        registerReportWindows();
    }

    void cleanup()
    {
        // Any message not expected by the test fails it; tests that expect one clear the list
        // before returning.
        QVERIFY2(m_rec->messages.isEmpty(), qPrintable(m_rec->texts().join(u'\n')));
        Windows::reset();
        m_rec.reset();
        m_program.reset();
    }

    void reportsMenuOpensTheWindow()
    {
        MDI_TimeSheet frame;
        frame.show();
        QAction *entry = frame.findChild<QAction *>(QStringLiteral("mnuEstRpts"));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        // The menu entry both loads the window and maximizes its MDI subwindow.
        QVERIFY(Windows::find(QStringLiteral("frm_estimation_reps"))->isLoaded());
        QVERIFY(Windows::mdiArea()->activeSubWindow()->isMaximized());
        // The viewer finds this window by the caption in the frame's title.
        QTRY_COMPARE(Windows::frameCaption(), QStringLiteral("Orvane Delivery Studio - [Estimation Reports]"));
    }

    // The summary is chosen at load, the project list is filled but hidden with its label, and no
    // project name is set.
    void loadsWithSummaryChosen()
    {
        addProjects();
        auto *w = show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Estimation Reports"));
        auto *type = w->findChild<QComboBox *>(QStringLiteral("typeofreport"));
        QCOMPARE(type->count(), 2);
        QCOMPARE(type->itemText(0), QStringLiteral("Summary of all Estimates"));
        QCOMPARE(type->itemText(1), QStringLiteral("Estimate Report for a Project"));
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(!type->isEditable());
        auto *projects = w->findChild<QComboBox *>(QStringLiteral("cmb_project"));
        QCOMPARE(projects->count(), 2);
        // Projects are listed by name, so Zeta, added first, stays first and is selected.
        QCOMPARE(projects->itemText(0), QStringLiteral("Zeta"));
        QCOMPARE(projects->currentText(), QStringLiteral("Zeta"));
        QVERIFY(projects->isHidden());
        QVERIFY(w->findChild<QLabel *>(QStringLiteral("Label2"))->isHidden());
        QCOMPARE(w->prjname, QString());
    }

    void summaryRunsTheConsolidationFirst()
    {
        addProjects();
        auto *w = show();
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmd_generate")), Qt::LeftButton);
        frm_est_reps *shown = viewer();
        QVERIFY(shown);
        QCOMPARE(viewer()->request().reportKey, QStringLiteral("Estimation Summary"));
        // The summary is built from the consolidated rows.
        QVERIFY2(pageText().contains(QStringLiteral("Zeta")) && pageText().contains(QStringLiteral("Alpha")),
                 qPrintable(pageText()));
        // The consolidation wrote Z1's estimate: 1.5 + 3 = 4.5 days.
        QCOMPARE(m_program->scalarMain(QStringLiteral("SELECT fqv_zv_estime FROM project "
                                                      "WHERE fqv_zv_project_id = 'Z1'")).toDouble(), 4.5);

        // Each summary Generate consolidates again; the open viewer shows it in place.
        m_program->execMain(QStringLiteral("UPDATE tqvzv_task_values SET fqv_zv_average = 2"));
        // Clicking again with averages of 2 consolidates again to 2 + 2 = 4, and the same viewer
        // window is reused.
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmd_generate")), Qt::LeftButton);
        QCOMPARE(viewer(), shown);
        QCOMPARE(m_program->scalarReport(QStringLiteral("SELECT fqvzv_pd FROM Report_EstimationData "
                                                        "WHERE fqvzv_prjid = 'Z1'")).toDouble(), 4.0);
    }

    // A summary over estimates the consolidation could not bring up to date
    // is not shown: one message, no viewer.
    void failedConsolidationShowsNoSummary()
    {
        addProjects();
        failConsolidation(*m_program);
        auto *w = show();
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmd_generate")), Qt::LeftButton);
        QVERIFY(!viewer());
        QCOMPARE(m_rec->messages.size(), 1);
        QVERIFY2(m_rec->lastText().contains(kFullDisk), qPrintable(m_rec->lastText()));
        // The expected message is cleared so that cleanup does not fail the test.
        m_rec->messages.clear();
    }

    void projectReportNamesTheProject()
    {
        addProjects();
        auto *w = show();
        auto *type = w->findChild<QComboBox *>(QStringLiteral("typeofreport"));
        auto *projects = w->findChild<QComboBox *>(QStringLiteral("cmb_project"));
        type->setFocus();
        // Choosing the second report type shows the project list and its label.
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(type->currentIndex(), 1);
        QVERIFY(!projects->isHidden());
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("Label2"))->isHidden());
        projects->setCurrentIndex(1);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmd_generate")), Qt::LeftButton);
        // Generate stores the chosen project's name and opens the report of that project's
        // technique, LOC, for its id A1.
        QCOMPARE(w->prjname, QStringLiteral("Alpha"));
        QCOMPARE(viewer()->request().reportKey, QStringLiteral("LOC"));
        QCOMPARE(viewer()->request().project, QStringLiteral("A1"));
        QVERIFY2(pageText().contains(QStringLiteral("A1")), qPrintable(pageText()));
        // No consolidation for one project.
        QCOMPARE(m_program->scalarReport(QStringLiteral("SELECT count(*) FROM Report_EstimationData")).toInt(), 0);

        // Back to the summary: the name is forgotten.
        type->setCurrentIndex(0);
        // Choosing the summary again hides the list and clears the stored name.
        QVERIFY(projects->isHidden());
        QCOMPARE(w->prjname, QString());
    }

    // With no projects to choose, Generate falls back to the summary report, and the test shows no
    // consolidation ran because the OLD row is still there.
    void projectReportWithoutProjectsFallsBackToSummary()
    {
        // A consolidation would empty the table.
        m_program->execReport(QStringLiteral("INSERT INTO Report_EstimationData (fqvzv_prjid) VALUES ('OLD')"));
        auto *w = show();
        w->findChild<QComboBox *>(QStringLiteral("typeofreport"))->setCurrentIndex(1);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmd_generate")), Qt::LeftButton);
        QCOMPARE(viewer()->request().reportKey, QStringLiteral("Estimation Summary"));
        QCOMPARE(m_program->scalarReport(QStringLiteral("SELECT count(*) FROM Report_EstimationData")).toInt(), 1);
    }

private:
    // Z1 has two tasks averaging 1.5 and 3; A1 uses LOC with no rows.
    void addProjects()
    {
        m_program->addProject(QStringLiteral("Z1"), QStringLiteral("Zeta"), QStringLiteral("Task Based Estimation"));
        m_program->addProject(QStringLiteral("A1"), QStringLiteral("Alpha"), QStringLiteral("LOC"));
        m_program->execMain(QStringLiteral("INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_average) "
                                           "VALUES ('Z1', 1.5), ('Z1', 3)"));
    }

    // Opens the window through the registry and aborts the test run if it is not an Estimation
    // Reports window.
    frm_estimation_reps *show()
    {
        auto *w = qobject_cast<frm_estimation_reps *>(Windows::show(QStringLiteral("frm_estimation_reps")));
        if (!w)
            qFatal("the window did not open");
        return w;
    }

    std::unique_ptr<TestProgram> m_program;
    std::unique_ptr<MessageRecorder> m_rec;
};

QTEST_MAIN(TestFrmEstimationReps)
#include "tst_frm_estimation_reps.moc"
