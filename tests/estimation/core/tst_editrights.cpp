/*
 * Checks that each technique window enables or disables its registered write controls according to
 * the signed-in user's group and role on the project. initTestCase registers every technique
 * window and adds one project per technique, whose id and technique are both the technique string.
 * It also fills fqv_hv_pm and fqv_hv_gl on each project so the manager and group-leader rows have
 * a user id to match. Each data row signs in a user, opens that project's estimate and compares
 * every control from techniqueWriteControls against the expected right. cleanup closes the window
 * before the next row opens another.
 */
#include "estimation/cocomo/frm_cocomo1.h"
#include "estimation/core/estimateframe.h"
#include "estimation/fp/fpwindows.h"
#include "estimation/loc/loc.h"
#include "estimation/mark2/mkiifpa.h"
#include "estimation/objpoints/frm_obj_points.h"
#include "estimation/taskbased/frm_task_based_estimation.h"
#include "estimation/ucp/ucpwindows.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QPointer>
#include <QTest>
#include <memory>

using namespace orvane;
using namespace orvane::test;

// Edit rights over every technique window: each registered write control is
// disabled for a user without the right to edit the project's estimate and
// enabled for one with it.
class TestEditRights : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    // A QPointer turns null once the window is deleted, so cleanup can tell whether there is still
    // a window to close.
    QPointer<ChildWindow> window;

private slots:
    void initTestCase()
    {
        program = std::make_unique<TestProgram>();
        registerFunctionPointsWindow();
        registerObjectPoints();
        registerUseCasePointsWindows();
        registerTaskBasedWindow();
        registerLocWindow();
        registerCocomoWindow();
        registerMarkII();
        registerViewerStub();
        // The project name is "Project " plus the technique, which is the name rights() passes to
        // openEstimate.
        for (const QString &tech : technique::all()) {
            // The last argument is the user id that the "person in charge" rows match.
            program->addProject(tech, QStringLiteral("Project ") + tech, tech, QStringLiteral("ravi"));
            // The WHERE clause limits the update to the project just added, so every project gets
            // the same manager and group leader.
            program->execMain(QStringLiteral("update project set fqv_hv_pm = 'ole', fqv_hv_gl = 'kim' "
                                             "where fqv_zv_project_id = ?"),
                              {tech});
        }
    }
    void cleanup()
    {
        if (window)
            window->close();
    }
    void cleanupTestCase()
    {
        dropEstimateWindows();
        program.reset();
    }

    void rights_data()
    {
        QTest::addColumn<QString>("tech");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("userid");
        QTest::addColumn<bool>("mayEdit");
        for (const QString &tech : technique::all()) {
            const QByteArray t = tech.toUtf8();
            // This user id matches none of the project's columns, so the right here comes from the
            // group alone.
            QTest::addRow("%s, administrator", t.constData()) << tech << "Administrator" << "asha" << true;
            // The user id in upper case and padded with blanks still counts as the person in
            // charge, so the match ignores case and surrounding blanks.
            QTest::addRow("%s, person in charge", t.constData()) << tech << "Project Leader" << " RAVI " << true;
            // For Mark II and the task-based window only the person in charge may edit.
            const bool leadersEdit = tech != technique::MarkII && tech != technique::TaskBased;
            // With leadersEdit false, a manager or group leader of a Mark II or task-based project
            // gets no rights even though the user id matches.
            QTest::addRow("%s, project manager", t.constData()) << tech << "Project Manager" << "ole" << leadersEdit;
            QTest::addRow("%s, group leader", t.constData()) << tech << "Project Leader" << "kim" << leadersEdit;
            // The group is not Administrator and the user id matches none of the three columns, so
            // every write control must be disabled.
            QTest::addRow("%s, somebody else", t.constData()) << tech << "Project Leader" << "mina" << false;
        }
    }
    void rights()
    {
        QFETCH(QString, tech);
        QFETCH(QString, group);
        QFETCH(QString, userid);
        QFETCH(bool, mayEdit);
        MessageRecorder rec;
        signIn(QStringLiteral("Some One"), userid, 7, group);
        window = openEstimate(QStringLiteral("Project ") + tech, tech);
        QVERIFY(window);
        // Mark II shuts the whole window; the others only their write controls.
        QCOMPARE(window->isEnabled(), mayEdit || tech != technique::MarkII);
        const QStringList controls = techniqueWriteControls(tech);
        // Without this check, a technique that registered no write controls would pass with
        // nothing compared.
        QVERIFY(!controls.isEmpty());
        for (const QString &name : controls) {
            auto *control = window->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            // There, Delete waits for a chosen row as well.
            if (mayEdit && name == QLatin1String("cmd_delete")
                && (tech == technique::ObjectPoints || tech == technique::TaskBased))
                continue;
            // Without rights, Delete is checked as well and must be disabled like every other
            // write control.
            QVERIFY2(control->isEnabled() == mayEdit, qPrintable(name));
        }
    }
};

QTEST_MAIN(TestEditRights)
#include "tst_editrights.moc"
