/*
 * Tests the estimate dispatcher and its helpers. These are the edit-rights rule in hasEditRights
 * (with projectLeaders reading the three names from a project row), the equivalent function point
 * arithmetic and unit texts, and openEstimate. openEstimate makes a project current, builds the
 * window registered for its technique, titles it with the project name and disables its write
 * controls for users without rights. FakeTechniqueWindow stands in for the technique windows, so
 * tests can read which project and technique were current while it loaded and which buttons stayed
 * enabled. Each test builds its own TestProgram and registers what it needs, and cleanup drops
 * every estimate window opened.
 */
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "estimation/core/estimateframe.h"
#include "reportview/frm_est_reps.h"
#include "reportview/reportview.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace orvane;
using namespace orvane::test;

namespace {
// A technique window as the technique libraries build them: it copies the
// current project while it loads and carries two write controls and one
// control that is not a write control.
class FakeTechniqueWindow : public ChildWindow {
public:
    // The buttons get object names because the write controls are registered by name. cmd_Cancel
    // is not among them, so it must keep its state when rights are missing.
    FakeTechniqueWindow()
    {
        // openEstimate replaces this title with the project name, which the tests compare against.
        setWindowTitle(QStringLiteral("Design caption"));
        auto *layout = new QVBoxLayout(this);
        for (const char *name : {"cmd_save", "Save_Project", "cmd_Cancel"}) {
            auto *b = new QPushButton(QString::fromLatin1(name), this);
            b->setObjectName(QString::fromLatin1(name));
            layout->addWidget(b);
        }
    }
    // The name must be one of the three buttons built in the constructor, since the result of
    // findChild is used without a check.
    bool enabledControl(const char *name) const
    {
        return findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled();
    }
    QString projectId;
    QString technique;

protected:
    // Copies the current project while loading. Later opens change the current project but not
    // this copy, which is how the tests show each window kept its own project.
    void load() override
    {
        projectId = currentProject().current_project_id;
        technique = currentProject().current_est_tech;
    }
};

// Makes every technique build a FakeTechniqueWindow with cmd_save and Save_Project as its write
// controls.
void registerFakes()
{
    for (const QString &tech : technique::all())
        registerTechniqueWindow(tech, {[] { return new FakeTechniqueWindow; },
                                       {QStringLiteral("cmd_save"), QStringLiteral("Save_Project")}});
}

// Takes the id first and hands both to openEstimate with the name first. The static_cast holds
// only while registerFakes is in force, and a null result passes through unchanged.
FakeTechniqueWindow *openProject(const QString &id, const QString &name)
{
    return static_cast<FakeTechniqueWindow *>(openEstimate(name, id));
}
} // namespace

class TestEstimateFrame : public QObject {
    Q_OBJECT
private slots:
    // Dropping the windows after each test keeps latestTechniqueWindow and the rights checks from
    // seeing windows left by an earlier test.
    void cleanup() { dropEstimateWindows(); }

    void editRights_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("technique");
        QTest::addColumn<QVariant>("incharge");
        QTest::addColumn<QVariant>("pm");
        QTest::addColumn<QVariant>("gl");
        QTest::addColumn<bool>("rights");
        const QString fp = QStringLiteral("Function Points");
        const QString mk2 = QStringLiteral("FPAII");
        const QString leader = QStringLiteral("Project Leader");
        // A null QVariant gives an empty string through toString and a SQL NULL when bound in the
        // UPDATE below.
        const QVariant none;
        const QVariant other = QStringLiteral("Ravi Menon");
        // Signed in: employee "Asha Rao", user id "asha".
        QTest::newRow("administrator, not named") << "Administrator" << fp << other << other << other << true;
        // The Administrator group grants rights on Mark II too, even with the manager and group
        // leader columns null.
        QTest::newRow("administrator, Mark II") << "Administrator" << mk2 << other << none << none << true;
        // The group name is compared with its case, so a lower-case "administrator" gives no
        // rights.
        QTest::newRow("group not exactly administrator")
            << "administrator" << fp << other << other << other << false;
        QTest::newRow("in charge by name") << leader << fp << QVariant("Asha Rao") << other << other << true;
        // The person in charge is matched against the signed-in employee name after trimming and
        // without regard to case.
        QTest::newRow("name in another case, blanks around")
            << leader << fp << QVariant("  ASHA RAO ") << other << other << true;
        // The manager column here holds the user id with a capital letter, so user ids are also
        // compared without regard to case.
        QTest::newRow("manager by user id") << leader << fp << other << QVariant("Asha") << other << true;
        QTest::newRow("group leader by name") << leader << fp << other << other << QVariant("asha rao") << true;
        QTest::newRow("somebody else") << leader << fp << other << other << other << false;
        QTest::newRow("all columns null") << leader << fp << none << none << none << false;
        // Blank or empty columns never match the signed-in user, whose name and id are not empty.
        QTest::newRow("empty columns") << leader << fp << QVariant("") << QVariant(" ") << QVariant("") << false;
        QTest::newRow("group leader null, others somebody else")
            << leader << fp << other << other << none << false;
        QTest::newRow("Mark II in charge") << leader << mk2 << QVariant("Asha Rao") << other << other << true;
        // For Mark II only the person in charge column counts; a matching manager or group leader
        // alone gives no rights.
        QTest::newRow("Mark II manager only") << leader << mk2 << other << QVariant("Asha Rao") << other << false;
        QTest::newRow("Mark II group leader only")
            << leader << mk2 << none << other << QVariant("asha") << false;
    }
    void editRights()
    {
        QFETCH(QString, group);
        QFETCH(QString, technique);
        QFETCH(QVariant, incharge);
        QFETCH(QVariant, pm);
        QFETCH(QVariant, gl);
        QFETCH(bool, rights);
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, group);
        // The three names are passed in the order person in charge, manager, group leader.
        QCOMPARE(hasEditRights(technique, {incharge.toString(), pm.toString(), gl.toString()}), rights);

        // The same through the project row the dispatcher reads.
        TestProgram program;
        program.addProject(QStringLiteral("P1"), QStringLiteral("Billing"), technique);
        // The UPDATE has no WHERE clause, which is enough because P1 is the only row. The same
        // expected value must hold, so projectLeaders has to read NULL columns as the empty
        // strings toString gives above.
        program.execMain(QStringLiteral("UPDATE project SET fqv_zv_project_incharge = ?, fqv_hv_pm = ?, "
                                        "fqv_hv_gl = ?"),
                         {incharge, pm, gl});
        QCOMPARE(hasEditRights(technique, projectLeaders(QStringLiteral("P1"))), rights);
    }

    void nobodySignedInHasNoRights()
    {
        // An empty name and user id must not match the empty columns.
        signIn(QString(), QString(), 0, QStringLiteral("Team Member"));
        QVERIFY(!hasEditRights(technique::FunctionPoints, {QString(), QString(), QString()}));
    }

    void equivalentFunctionPoints_data()
    {
        QTest::addColumn<double>("effort");
        QTest::addColumn<bool>("personHours");
        QTest::addColumn<double>("perDays");
        QTest::addColumn<double>("expected");
        // 66 person-days divided by 0.66 gives 100.
        QTest::newRow("person-days") << 66.0 << false << 0.66 << 100.0;
        // 80 person-hours are 10 person-days, and 10 divided by 0.5 gives 20.
        QTest::newRow("person-hours divided by 8 first") << 80.0 << true << 0.5 << 20.0;
        // A zero rate is read as 0.66, so 33 divided by 0.66 gives 50.
        QTest::newRow("empty box reads 0.66") << 33.0 << false << 0.0 << 50.0;
        // 2.125 and 0.375 are exact in binary, so these are true ties: 2.125 rounds down to the
        // even 2.12 and 0.375 rounds up to the even 0.38.
        QTest::newRow("half to even, down") << 2.125 << false << 1.0 << 2.12;
        QTest::newRow("half to even, up") << 0.375 << false << 1.0 << 0.38;
        // Zero effort gives zero whatever the unit or rate.
        QTest::newRow("no effort") << 0.0 << true << 0.66 << 0.0;
    }
    void equivalentFunctionPoints()
    {
        QFETCH(double, effort);
        QFETCH(bool, personHours);
        QFETCH(double, perDays);
        QFETCH(double, expected);
        // QCOMPARE on doubles uses a fuzzy comparison, so results within rounding of the expected
        // value pass.
        QCOMPARE(equivalentFp(effort, personHours, perDays), expected);
    }

    void unitTexts()
    {
        // Zero falls back to the default 0.66, and any other rate is returned as it is.
        QCOMPARE(perDaysPerFp(0), 0.66);
        QCOMPARE(perDaysPerFp(0.5), 0.5);
        // The person-hours test is case-sensitive, and an empty unit counts as person-days.
        QVERIFY(isPersonHoursUnit(QStringLiteral("PH per FP")));
        QVERIFY(!isPersonHoursUnit(QStringLiteral("PD per FP")));
        QVERIFY(!isPersonHoursUnit(QStringLiteral("ph per FP")));
        QVERIFY(!isPersonHoursUnit(QString()));
        // "PH" reads as Person Hours, and the other unit text shown reads as Person Days.
        QCOMPARE(prodTypeText(QStringLiteral("PH")), QStringLiteral("Person Hours"));
        QCOMPARE(prodTypeText(QStringLiteral("PD per FP")), QStringLiteral("Person Days"));
        // The loops over technique::all() in these tests cover exactly seven techniques.
        QCOMPARE(technique::all().size(), 7);
    }

    void dispatcherOpensTechniqueWindowWithoutRights()
    {
        TestProgram program;
        MessageRecorder recorder;
        // A shown main frame gives Windows::frameCaption a caption to report.
        MDI_TimeSheet frame;
        frame.show();
        registerFakes();
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Team Member"));
        // The person in charge is somebody else and the group is Team Member, so the user has no
        // rights on P7.
        program.addProject(QStringLiteral("P7"), QStringLiteral("Payroll"), QStringLiteral("LOC"),
                           QStringLiteral("Ravi Menon"));

        FakeTechniqueWindow *w = openProject(QStringLiteral("P7"), QStringLiteral("Payroll"));
        QVERIFY(w);
        // The project's technique becomes current before its window is built, which is why the
        // fake's load sees it.
        QCOMPARE(currentProject().current_est_tech, QStringLiteral("LOC"));
        QCOMPARE(w->technique, QStringLiteral("LOC"));
        QCOMPARE(w->projectId, QStringLiteral("P7"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Payroll"));
        QVERIFY(w->isVisible());
        // QTRY_COMPARE processes events until the caption matches or the timeout runs out, so a
        // caption updated through queued events still passes.
        QTRY_COMPARE(Windows::frameCaption(), QStringLiteral("Orvane Delivery Studio - [Payroll]"));
        // Without rights, only the two registered write controls are disabled. The cancel button
        // and the window itself stay enabled.
        QVERIFY(!w->enabledControl("cmd_save"));
        QVERIFY(!w->enabledControl("Save_Project"));
        QVERIFY(w->enabledControl("cmd_Cancel"));
        QVERIFY(w->isEnabled());
        QCOMPARE(latestTechniqueWindow(QStringLiteral("LOC")), w);
        // Missing rights disable controls without showing any message.
        QVERIFY(recorder.messages.isEmpty());
    }

    void dispatcherLeavesLeaderEnabled()
    {
        TestProgram program;
        registerFakes();
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Project Leader"));
        // The person in charge is stored in lower case and still matches the signed-in name.
        program.addProject(QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("Function Points"),
                           QStringLiteral("asha rao"));
        FakeTechniqueWindow *w = openProject(QStringLiteral("P1"), QStringLiteral("Billing"));
        QVERIFY(w);
        QVERIFY(w->enabledControl("cmd_save"));
        QVERIFY(w->enabledControl("Save_Project"));
    }

    void markIIDisablesTheWholeWindow()
    {
        TestProgram program;
        registerFakes();
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Project Manager"));
        program.addProject(QStringLiteral("M1"), QStringLiteral("Ledger"), QStringLiteral("FPAII"),
                           QStringLiteral("Ravi Menon"));
        // With no WHERE clause this names the signed-in user as manager of the only project. On
        // Mark II that grants no rights, so the whole window is disabled.
        program.execMain(QStringLiteral("UPDATE project SET fqv_hv_pm = 'Asha Rao'"));
        FakeTechniqueWindow *w = openProject(QStringLiteral("M1"), QStringLiteral("Ledger"));
        QVERIFY(w);
        QVERIFY(!w->isEnabled());
        QVERIFY(!w->enabledControl("cmd_save"));
    }

    void unknownTechniqueOpensNothing()
    {
        TestProgram program;
        MessageRecorder recorder;
        registerFakes();
        // The lower-case technique matches no registered window, so nothing opens. The technique
        // is still made current, and no message is shown.
        program.addProject(QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("function points"));
        QCOMPARE(openProject(QStringLiteral("P1"), QStringLiteral("Billing")), nullptr);
        QCOMPARE(currentProject().current_est_tech, QStringLiteral("function points"));
        QVERIFY(recorder.messages.isEmpty());
    }

    void eachOpeningIsANewWindowKeepingItsProject()
    {
        TestProgram program;
        registerFakes();
        signIn(QStringLiteral("Admin"), QStringLiteral("admin"), 1, QStringLiteral("Administrator"));
        program.addProject(QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("LOC"));
        program.addProject(QStringLiteral("P2"), QStringLiteral("Payroll"), QStringLiteral("LOC"));
        // Held in a QPointer so the check below also proves that opening P2 did not delete the
        // first window.
        QPointer<FakeTechniqueWindow> first = openProject(QStringLiteral("P1"), QStringLiteral("Billing"));
        FakeTechniqueWindow *second = openProject(QStringLiteral("P2"), QStringLiteral("Payroll"));
        QVERIFY(first && second && first != second);
        QCOMPARE(first->projectId, QStringLiteral("P1"));
        QCOMPARE(first->windowTitle(), QStringLiteral("Billing"));
        QCOMPARE(second->projectId, QStringLiteral("P2"));
        // latestTechniqueWindow reports the most recently opened window of the technique.
        QCOMPARE(latestTechniqueWindow(QStringLiteral("LOC")), second);
        QVERIFY(first->isVisible());
    }

    void sameNameTakesTheFirstRow()
    {
        TestProgram program;
        registerFakes();
        signIn(QStringLiteral("Admin"), QStringLiteral("admin"), 1, QStringLiteral("Administrator"));
        // Both rows share one name. The first row added, with COCOMO-I, is the one whose technique
        // becomes current.
        program.addProject(QStringLiteral("P1"), QStringLiteral("Twin"), QStringLiteral("COCOMO-I"));
        program.addProject(QStringLiteral("P2"), QStringLiteral("Twin"), QStringLiteral("LOC"));
        QVERIFY(openProject(QStringLiteral("P1"), QStringLiteral("Twin")));
        QCOMPARE(currentProject().current_est_tech, QStringLiteral("COCOMO-I"));
    }

    void printReportDisablesAndShowsTheViewer()
    {
        TestProgram program;
        MessageRecorder recorder; // no templates in the folder
        registerReportWindows();
        QPushButton cmd_rep;
        // The button that asked for the report is disabled, and the viewer registered under
        // kEstimationReportViewer receives the technique as report key together with the project
        // id.
        printEstimateReport(&cmd_rep, QStringLiteral("LOC"), QStringLiteral("P4"));
        QVERIFY(!cmd_rep.isEnabled());
        auto *viewer = Windows::find<frm_est_reps>(kEstimationReportViewer);
        QVERIFY(viewer && viewer->isLoaded());
        QCOMPARE(viewer->request().reportKey, QStringLiteral("LOC"));
        QCOMPARE(viewer->request().project, QStringLiteral("P4"));
    }
};

QTEST_MAIN(TestEstimateFrame)
#include "tst_estimateframe.moc"
