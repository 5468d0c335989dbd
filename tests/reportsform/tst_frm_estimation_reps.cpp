#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "reportsform/frm_estimation_reps.h"
#include "reportsform/reportsformwindows.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

// Stands in for the estimation report viewer: records what it finds when it
// loads, as the real viewer reads it.
class ViewerStandIn : public ChildWindow {
public:
    static inline int loads = 0;
    static inline QVariant prjnameSeen;
    static inline int consolidatedRows = -1;
    static inline TestProgram *program = nullptr;

protected:
    void load() override
    {
        ++loads;
        auto *caller = dynamic_cast<EstimationReportCaller *>(Windows::find(QStringLiteral("frm_estimation_reps")));
        prjnameSeen = caller ? caller->reportProject() : QVariant();
        consolidatedRows = program->scalarReport(QStringLiteral("SELECT count(*) FROM Report_EstimationData")).toInt();
    }
};

} // namespace

class TestFrmEstimationReps : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_program = std::make_unique<TestProgram>();
        ViewerStandIn::loads = 0;
        ViewerStandIn::prjnameSeen = QVariant();
        ViewerStandIn::consolidatedRows = -1;
        ViewerStandIn::program = m_program.get();
        registerReportsFormWindows();
        Windows::registerWindow(QStringLiteral("frm_est_reps"), [] { return new ViewerStandIn; });
    }

    void cleanup()
    {
        Windows::reset();
        m_program.reset();
    }

    void reportsMenuOpensTheWindow()
    {
        MDI_TimeSheet frame;
        frame.show();
        QAction *entry = frame.findChild<QAction *>(QStringLiteral("mnuEstRpts"));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QVERIFY(Windows::find(QStringLiteral("frm_estimation_reps"))->isLoaded());
        QVERIFY(Windows::mdiArea()->activeSubWindow()->isMaximized());
        // The viewer finds this window by the caption in the frame's title.
        QTRY_COMPARE(Windows::frameCaption(), QStringLiteral("Orvane Delivery Studio - [Estimation Reports]"));
    }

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
        QCOMPARE(ViewerStandIn::loads, 1);
        QCOMPARE(ViewerStandIn::consolidatedRows, 2);
        QCOMPARE(ViewerStandIn::prjnameSeen.toString(), QString());
        QCOMPARE(m_program->scalarMain(QStringLiteral("SELECT fqv_zv_estime FROM project "
                                                      "WHERE fqv_zv_project_id = 'Z1'")).toDouble(), 4.5);

        // Each summary Generate consolidates again; the open viewer only comes forward.
        m_program->execMain(QStringLiteral("UPDATE tqvzv_task_values SET fqv_zv_average = 2"));
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmd_generate")), Qt::LeftButton);
        QCOMPARE(ViewerStandIn::loads, 1);
        QCOMPARE(m_program->scalarReport(QStringLiteral("SELECT fqvzv_pd FROM Report_EstimationData "
                                                        "WHERE fqvzv_prjid = 'Z1'")).toDouble(), 4.0);
    }

    void projectReportNamesTheProject()
    {
        addProjects();
        auto *w = show();
        auto *type = w->findChild<QComboBox *>(QStringLiteral("typeofreport"));
        auto *projects = w->findChild<QComboBox *>(QStringLiteral("cmb_project"));
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(type->currentIndex(), 1);
        QVERIFY(!projects->isHidden());
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("Label2"))->isHidden());
        projects->setCurrentIndex(1);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmd_generate")), Qt::LeftButton);
        QCOMPARE(w->prjname, QStringLiteral("Alpha"));
        QCOMPARE(ViewerStandIn::prjnameSeen.toString(), QStringLiteral("Alpha"));
        QCOMPARE(ViewerStandIn::consolidatedRows, 0); // no consolidation for one project

        // Back to the summary: the name is forgotten.
        type->setCurrentIndex(0);
        QVERIFY(projects->isHidden());
        QCOMPARE(w->reportProject(), QString());
    }

    void projectReportWithoutProjectsFallsBackToSummary()
    {
        // A consolidation would empty the table.
        m_program->execReport(QStringLiteral("INSERT INTO Report_EstimationData (fqvzv_prjid) VALUES ('OLD')"));
        auto *w = show();
        w->findChild<QComboBox *>(QStringLiteral("typeofreport"))->setCurrentIndex(1);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmd_generate")), Qt::LeftButton);
        QCOMPARE(ViewerStandIn::loads, 1);
        QCOMPARE(ViewerStandIn::prjnameSeen.toString(), QString());
        QCOMPARE(ViewerStandIn::consolidatedRows, 1);
    }

private:
    void addProjects()
    {
        m_program->addProject(QStringLiteral("Z1"), QStringLiteral("Zeta"), QStringLiteral("Task Based Estimation"));
        m_program->addProject(QStringLiteral("A1"), QStringLiteral("Alpha"), QStringLiteral("LOC"));
        m_program->execMain(QStringLiteral("INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_average) "
                                           "VALUES ('Z1', 1.5), ('Z1', 3)"));
    }

    frm_estimation_reps *show()
    {
        auto *w = qobject_cast<frm_estimation_reps *>(Windows::show(QStringLiteral("frm_estimation_reps")));
        if (!w)
            qFatal("the window did not open");
        return w;
    }

    std::unique_ptr<TestProgram> m_program;
};

QTEST_MAIN(TestFrmEstimationReps)
#include "tst_frm_estimation_reps.moc"
