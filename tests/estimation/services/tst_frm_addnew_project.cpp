/*
 * Tests the "Copy from an existing Project" window: how it is reached, which targets and sources
 * it lists, who may save, and what saving does. init builds a fixed database of employees, seven
 * projects with differing techniques, estimates, dates and allocations, signs Ada in as a Project
 * Leader, and registers the service windows. Tests open the window by its registry name and reach
 * controls through small findChild helpers by object name. cleanup resets the window registry
 * before it drops the message recorder and the program.
 */
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/estimationwindows.h"
#include "estimation/services/frm_addnew_project.h"
#include "estimation/services/servicewindows.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

class TestFrmAddNewProject : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh database and message recorder for every test, so one test's copy cannot affect
        // another.
        m_program = std::make_unique<TestProgram>();
        m_messages = std::make_unique<MessageRecorder>();
        TestProgram &p = *m_program;
        p.addEmployee(QStringLiteral("Lena Hart"), QStringLiteral("lena"), QString(), QStringLiteral("Project Leader"));
        // Old Leader is a Project Leader added with an extra "D" argument, and does not appear in
        // the leader list checked in listsTargetsAndSources.
        p.addEmployee(QStringLiteral("Old Leader"), QStringLiteral("old"), QString(), QStringLiteral("Project Leader"),
                      QStringLiteral("D"));
        p.addEmployee(QStringLiteral("Mira Stone"), QStringLiteral("mira"), QString(), QStringLiteral("Project Manager"));
        p.addEmployee(QStringLiteral("Gus Vale"), QStringLiteral("gus"), QString(), QStringLiteral("Group Leader"));
        // m_empid is Ada's id. It is used for her allocations and for every signIn.
        m_empid = p.addEmployee(QStringLiteral("Ada Quill"), QStringLiteral("ada"), QString(),
                                QStringLiteral("Project Leader"));

        // Only Alpha gets a leader, and only Alpha gets a manager, group leader and dates below.
        // That makes it the target whose details are shown first.
        p.addProject(QStringLiteral("P1"), QStringLiteral("Alpha"), QStringLiteral("LOC"), QStringLiteral("Lena Hart"));
        p.addProject(QStringLiteral("P2"), QStringLiteral("Beta"), QStringLiteral("LOC"));
        p.addProject(QStringLiteral("P3"), QStringLiteral("Gamma"), QStringLiteral("LOC"));
        p.addProject(QStringLiteral("P4"), QStringLiteral("Delta"), QStringLiteral("LOC"));
        p.addProject(QStringLiteral("P5"), QStringLiteral("Epsilon"), QStringLiteral("COCOMO-I"));
        p.addProject(QStringLiteral("P6"), QStringLiteral("Zulu"), QStringLiteral("LOC"));
        p.addProject(QStringLiteral("P7"), QStringLiteral("Omega"), QStringLiteral("FPAII"));
        // Beta's estimate is NULL while Gamma's and Delta's are 12. Gamma is allocated to Ada yet
        // is left out of the target list, and Beta is kept in it.
        p.execMain(QStringLiteral("UPDATE project SET fqv_zv_estime = NULL WHERE fqv_zv_project_id = 'P2'"));
        p.execMain(QStringLiteral("UPDATE project SET fqv_zv_estime = 12 WHERE fqv_zv_project_id IN ('P3', 'P4')"));
        p.execMain(QStringLiteral("UPDATE project SET fqv_hv_pm = 'Mira Stone', fqv_hv_gl = 'Someone Else', "
                                  "fqv_zv_project_start_date = '2026-01-05', fqv_zv_project_end_date = '2026-06-30' "
                                  "WHERE fqv_zv_project_id = 'P1'"));
        // Delta is the source used by the saving tests. The saved Alpha must end with these
        // figures and these two LOC rows.
        p.execMain(QStringLiteral("UPDATE project SET fqv_zv_project_type = 'Maintenance', "
                                  "fqv_zv_project_start_date = '2025-03-01', fqv_zv_project_end_date = '2025-09-15', "
                                  "fqv_zv_productivity = 95, fqv_zv_equi_fp = 14.5 WHERE fqv_zv_project_id = 'P4'"));
        p.execMain(QStringLiteral("INSERT INTO tqvzv_loc (projid, fqv_zv_mod_name, fqv_zv_cmp_name, fqv_zv_exp_loc) "
                                  "VALUES ('P4', 'BILLING', 'Invoice', 1200), ('P4', 'BILLING', 'Ledger', 800)"));
        // Allocated: Alpha, Beta (de-allocated since), Gamma (has an estimate), Omega; Delta belongs to someone else.
        for (const char *id : {"P1", "P2", "P3", "P7"})
            p.execMain(QStringLiteral("INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid) VALUES (?, ?)"),
                       {QString::fromLatin1(id), m_empid});
        p.execMain(QStringLiteral("UPDATE allocation SET fqv_zv_de_allocated_date = '2026-02-01' "
                                  "WHERE fqv_zv_project_id = 'P2'"));
        // Delta is allocated only to another employee id, and is never offered as a target.
        p.execMain(QStringLiteral("INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid) VALUES ('P4', 99)"));
        // A Project Leader may save, according to the saveRights data.
        signIn(QStringLiteral("Ada Quill"), QStringLiteral("ada"), m_empid, QStringLiteral("Project Leader"));
        registerEstimateServices();
    }

    void cleanup()
    {
        // Closes windows while the database and recorder still exist, then frees them in reverse
        // order of creation.
        Windows::reset();
        m_messages.reset();
        m_program.reset();
    }

    void toolbarButtonShowsTheWindow()
    {
        // Signs in again as Administrator so the estimation toolbar action is enabled. Its trigger
        // must open the window maximised in the MDI area.
        signIn(QStringLiteral("Ada Quill"), QStringLiteral("ada"), m_empid, QStringLiteral("Administrator"));
        MDI_TimeSheet frame;
        frame.load();
        frame.show();
        QAction *button = frame.action(QStringLiteral("estimation"));
        QVERIFY(button->isEnabled());
        button->trigger();
        auto *w = Windows::find<Frm_AddNew_Project>(kAddNewProjectWindow);
        QVERIFY(w && w->isLoaded());
        QVERIFY(Windows::mdiArea()->activeSubWindow()->isMaximized());
        QCOMPARE(w->windowTitle(), QStringLiteral("Copy from an existing Project"));
        QCOMPARE(comboTexts(combo(w, "txt_new_prjname")), (QStringList{"Alpha", "Beta", "Omega"}));
    }

    void openCopyDialogOptionShowsTheWindow()
    {
        // The estimation dialog's windows must be registered too. Choosing the newopt option and
        // pressing OK leads to this window.
        registerEstimationWindows();
        ChildWindow *dialog = Windows::show(QStringLiteral("Frm_estimationdialog"));
        QVERIFY(dialog);
        dialog->findChild<QRadioButton *>(QStringLiteral("newopt"))->click();
        QTest::mouseClick(button(dialog, "cmdok"), Qt::LeftButton);
        auto *w = Windows::find<Frm_AddNew_Project>(kAddNewProjectWindow);
        QVERIFY(w && w->isLoaded());
        QCOMPARE(combo(w, "txt_new_prjname")->currentText(), QStringLiteral("Alpha"));
    }

    // Checks the selected target's details: hidden id, disabled technique box, and people and
    // dates from the project row. The group leader combo lists only Gus Vale yet shows "Someone
    // Else", the name stored on Alpha's row.
    void listsTargetsAndSources()
    {
        auto *w = show();
        QCOMPARE(comboTexts(combo(w, "txt_new_prjname")), (QStringList{"Alpha", "Beta", "Omega"}));
        QCOMPARE(combo(w, "txt_new_prjname")->currentText(), QStringLiteral("Alpha"));
        QCOMPARE(line(w, "txt_new_prjid")->text(), QStringLiteral("P1"));
        QVERIFY(line(w, "txt_new_prjid")->isHidden());
        QCOMPARE(line(w, "txt_new_prjid")->maxLength(), 50);
        QCOMPARE(line(w, "cmb_ext_tech")->text(), QStringLiteral("LOC"));
        QVERIFY(!line(w, "cmb_ext_tech")->isEnabled());
        QCOMPARE(combo(w, "cmb_cprjin")->currentText(), QStringLiteral("Lena Hart"));
        QCOMPARE(combo(w, "cmb_cPM")->currentText(), QStringLiteral("Mira Stone"));
        QCOMPARE(combo(w, "cmb_cGL")->currentText(), QStringLiteral("Someone Else"));
        QCOMPARE(comboTexts(combo(w, "cmb_cprjin")), (QStringList{"Lena Hart", "Ada Quill"}));
        QCOMPARE(comboTexts(combo(w, "cmb_cGL")), QStringList{"Gus Vale"});
        for (const char *name : {"cmb_cprjin", "cmb_cPM", "cmb_cGL"})
            QVERIFY(!combo(w, name)->isEnabled());
        QCOMPARE(date(w, "DTPicker5")->date(), QDate(2026, 1, 5));
        QCOMPARE(date(w, "DTPicker6")->date(), QDate(2026, 6, 30));
        for (const char *name : {"DTPicker3", "DTPicker4", "DTPicker5", "DTPicker6"})
            QVERIFY(!date(w, name)->isEnabled());

        // Every other project of the technique, estimated or not, allocated or not, sorted.
        QCOMPARE(comboTexts(combo(w, "cmb_ext_prjname")), (QStringList{"Beta", "Delta", "Gamma", "Zulu"}));
        QCOMPARE(line(w, "Txt_ext_prjid")->text(), QStringLiteral("P2"));
        // Choosing Delta updates its id, type and dates from its project row.
        combo(w, "cmb_ext_prjname")->setCurrentText(QStringLiteral("Delta"));
        QCOMPARE(line(w, "Txt_ext_prjid")->text(), QStringLiteral("P4"));
        QCOMPARE(line(w, "cmb_ext_prjtype")->text(), QStringLiteral("Maintenance"));
        QCOMPARE(date(w, "DTPicker3")->date(), QDate(2025, 3, 1));
        QCOMPARE(date(w, "DTPicker4")->date(), QDate(2025, 9, 15));

        // Changing the target to Beta rebuilds the source list, so Alpha comes in and Beta leaves.
        // A project without dates shows a blank date box.
        combo(w, "txt_new_prjname")->setCurrentText(QStringLiteral("Beta"));
        QCOMPARE(line(w, "txt_new_prjid")->text(), QStringLiteral("P2"));
        QCOMPARE(date(w, "DTPicker5")->text(), QStringLiteral(" ")); // Beta has no dates
        QCOMPARE(comboTexts(combo(w, "cmb_ext_prjname")), (QStringList{"Alpha", "Delta", "Gamma", "Zulu"}));
    }

    void saveRights_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("canSave");
        // Only Project Leader, Project Manager and Administrator may save. The buttons' captions
        // do not depend on the group.
        QTest::newRow("team member") << "Team Member" << false;
        QTest::newRow("senior management") << "Senior Management" << false;
        QTest::newRow("group leader") << "Group Leader" << false;
        QTest::newRow("project leader") << "Project Leader" << true;
        QTest::newRow("project manager") << "Project Manager" << true;
        QTest::newRow("administrator") << "Administrator" << true;
    }
    void saveRights()
    {
        QFETCH(QString, group);
        QFETCH(bool, canSave);
        signIn(QStringLiteral("Ada Quill"), QStringLiteral("ada"), m_empid, group);
        auto *w = show();
        QCOMPARE(button(w, "cmd_ext_ok")->isEnabled(), canSave);
        QCOMPARE(button(w, "cmd_ext_ok")->text(), QStringLiteral("&Save"));
        QCOMPARE(button(w, "cmd_ext_cancel")->text(), QStringLiteral("&Close"));
    }

    void saveCopiesTheEstimateAndCloses()
    {
        // The current project is set to an unrelated id, so the test can show the copy does not
        // change it.
        currentProject() = {QStringLiteral("P9"), QStringLiteral("Open One"), QStringLiteral("LOC")};
        auto *w = show();
        combo(w, "cmb_ext_prjname")->setCurrentText(QStringLiteral("Delta"));
        // The guard becomes null once the window object is deleted. Deletion may happen after the
        // click returns, so QTRY_VERIFY waits for it.
        QPointer<Frm_AddNew_Project> guard(w);
        QTest::mouseClick(button(w, "cmd_ext_ok"), Qt::LeftButton);

        QCOMPARE(m_messages->texts(), QStringList{"Project saved"});
        QCOMPARE(m_messages->messages.last().caption, QStringLiteral("Information"));
        QVERIFY(!Windows::find(kAddNewProjectWindow));
        QTRY_VERIFY(!guard);
        // Delta's LOC rows are now stored under P1 in their original order. The values print with
        // .0 because SQLite stores them as reals.
        QCOMPARE(scalar("SELECT group_concat(fqv_zv_cmp_name || '=' || fqv_zv_exp_loc, ',') FROM "
                        "(SELECT * FROM tqvzv_loc WHERE projid = 'P1' ORDER BY rowid)"),
                 QVariant(QStringLiteral("Invoice=1200.0,Ledger=800.0")));
        // Productivity and equivalent size come from Delta, and the estimate becomes 0.
        QCOMPARE(scalar("SELECT fqv_zv_productivity || '|' || fqv_zv_equi_fp || '|' || fqv_zv_estime FROM project "
                        "WHERE fqv_zv_project_id = 'P1'"),
                 QVariant(QStringLiteral("95.0|14.5|0.0")));
        QCOMPARE(scalar("SELECT count(*) FROM tqvhv_rp_effcmp WHERE fqvhv_prjid = 'P1'").toInt(), 1);
        // The estimate copy leaves the current project alone.
        QCOMPARE(currentProject().current_project_id, QStringLiteral("P9"));
        QCOMPARE(currentProject().current_project_name, QStringLiteral("Open One"));
    }

    void secondCopyIsRefused()
    {
        // The first copy leaves Alpha's estimate at 0, so Alpha is offered again as the first
        // target.
        auto *w = show();
        combo(w, "cmb_ext_prjname")->setCurrentText(QStringLiteral("Delta"));
        QTest::mouseClick(button(w, "cmd_ext_ok"), Qt::LeftButton);
        QTRY_VERIFY(!Windows::find(kAddNewProjectWindow));
        m_messages->clear();

        // Its estimate is still empty, so the project is offered again.
        w = show();
        QCOMPARE(combo(w, "txt_new_prjname")->currentText(), QStringLiteral("Alpha"));
        combo(w, "cmb_ext_prjname")->setCurrentText(QStringLiteral("Delta"));
        QTest::mouseClick(button(w, "cmd_ext_ok"), Qt::LeftButton);
        // The second save is refused with kTargetHasEstimate under the Orvane caption. The window
        // stays open, and the effort row and Alpha's two LOC rows are unchanged.
        QCOMPARE(m_messages->texts(), QStringList{kTargetHasEstimate});
        QCOMPARE(m_messages->messages.last().caption, QStringLiteral("Orvane"));
        QCOMPARE(Windows::find(kAddNewProjectWindow), w);
        QCOMPARE(scalar("SELECT count(*) FROM tqvhv_rp_effcmp").toInt(), 1);
        QCOMPARE(scalar("SELECT count(*) FROM tqvzv_loc WHERE projid = 'P1'").toInt(), 2);
    }

    void targetWithoutSourcesIsNotCopied()
    {
        // The first target, Alpha, starts with Beta (P2) as its source. That shows the id box is
        // cleared on switching, not empty from the start.
        auto *w = show();
        QCOMPARE(line(w, "Txt_ext_prjid")->text(), QStringLiteral("P2"));
        // Omega is the only FPAII project, so it has no sources. Saving shows kProjectNotCopied
        // and writes no effort row.
        combo(w, "txt_new_prjname")->setCurrentText(QStringLiteral("Omega"));
        QCOMPARE(line(w, "cmb_ext_tech")->text(), QStringLiteral("FPAII"));
        QCOMPARE(combo(w, "cmb_ext_prjname")->count(), 0);
        // The source shown for the previous target is gone.
        QCOMPARE(line(w, "Txt_ext_prjid")->text(), QString());
        QTest::mouseClick(button(w, "cmd_ext_ok"), Qt::LeftButton);
        QCOMPARE(m_messages->texts(), QStringList{kProjectNotCopied});
        QCOMPARE(m_messages->messages.last().caption, QStringLiteral("Orvane"));
        QCOMPARE(scalar("SELECT count(*) FROM tqvhv_rp_effcmp").toInt(), 0);
        QCOMPARE(Windows::find(kAddNewProjectWindow), w);
    }

    void userWithoutTargetsIsAskedForOne()
    {
        // Giving every project an estimate leaves Ada with no targets and so no sources. Saving
        // then only asks for a project name.
        m_program->execMain(QStringLiteral("UPDATE project SET fqv_zv_estime = 3"));
        auto *w = show();
        QCOMPARE(combo(w, "txt_new_prjname")->count(), 0);
        QCOMPARE(combo(w, "cmb_ext_prjname")->count(), 0);
        QTest::mouseClick(button(w, "cmd_ext_ok"), Qt::LeftButton);
        QCOMPARE(m_messages->texts(), QStringList{"Enter the New Project Name"});
        QCOMPARE(m_messages->messages.last().caption, QStringLiteral("Information"));
        QCOMPARE(scalar("SELECT count(*) FROM tqvhv_rp_effcmp").toInt(), 0);
    }

    void targetListTakesOnlyNameKeys()
    {
        // A second allocated project whose name starts with '#'. Typing '#' must not select it,
        // while typing 'B' jumps to Beta and updates the hidden id.
        m_program->addProject(QStringLiteral("P8"), QStringLiteral("#Hash"), QStringLiteral("LOC"));
        m_program->execMain(QStringLiteral("INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid) VALUES ('P8', ?)"),
                            {m_empid});
        auto *w = show();
        QComboBox *targets = combo(w, "txt_new_prjname");
        QCOMPARE(targets->currentText(), QStringLiteral("Alpha"));
        targets->setFocus();
        QTest::keyClicks(targets, QStringLiteral("#"));
        QCOMPARE(targets->currentText(), QStringLiteral("Alpha"));
        QTest::keyClicks(targets, QStringLiteral("B"));
        QCOMPARE(targets->currentText(), QStringLiteral("Beta"));
        QCOMPARE(line(w, "txt_new_prjid")->text(), QStringLiteral("P2"));
    }

    void closeButtonClosesTheWindow()
    {
        auto *w = show();
        QTest::mouseClick(button(w, "cmd_ext_cancel"), Qt::LeftButton);
        QVERIFY(!Windows::find(kAddNewProjectWindow));
        QVERIFY(m_messages->messages.isEmpty());
    }

private:
    // Shows the window, or brings it back if already open, and casts it. The Q_ASSERT is only
    // active in debug builds.
    Frm_AddNew_Project *show()
    {
        auto *w = qobject_cast<Frm_AddNew_Project *>(Windows::show(kAddNewProjectWindow));
        Q_ASSERT(w);
        return w;
    }
    static QComboBox *combo(QWidget *w, const char *name) { return w->findChild<QComboBox *>(name); }
    static QLineEdit *line(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(name); }
    static QDateEdit *date(QWidget *w, const char *name) { return w->findChild<QDateEdit *>(name); }
    static QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(name); }
    // Runs a query on the main database and returns its first value.
    QVariant scalar(const char *sql) { return m_program->scalarMain(QString::fromLatin1(sql)); }

    std::unique_ptr<TestProgram> m_program;
    std::unique_ptr<MessageRecorder> m_messages;
    int m_empid = 0;
};

QTEST_MAIN(TestFrmAddNewProject)
#include "tst_frm_addnew_project.moc"
