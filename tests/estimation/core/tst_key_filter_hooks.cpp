/*
 * Types strings into numeric line edits of the LOC, COCOMO, object points and task-based windows
 * and compares the text each box keeps. It then checks that Backspace still removes one character.
 * initTestCase registers those windows, signs in an administrator and adds one project per
 * technique. Each row opens the project's window, and cleanup closes it before the next row.
 */
#include "app/framework/windows.h"
#include "estimation/cocomo/frm_cocomo1.h"
#include "estimation/core/estimateframe.h"
#include "estimation/loc/loc.h"
#include "estimation/objpoints/frm_obj_points.h"
#include "estimation/taskbased/frm_task_based_estimation.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>

using namespace orvane;
using namespace orvane::test;

// Types into the numeric boxes of the technique windows and checks which
// characters each box keeps.
class TestKeyFilterHooks : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    // The recorder lives for the whole run, so messages from any row are collected by it.
    std::unique_ptr<MessageRecorder> recorder;
    QPointer<ChildWindow> window;

private slots:
    void initTestCase()
    {
        program = std::make_unique<TestProgram>();
        recorder = std::make_unique<MessageRecorder>();
        registerLocWindow();
        registerCocomoWindow();
        registerObjectPoints();
        registerTaskBasedWindow();
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Administrator"));
        for (const QString &tech : technique::all())
            program->addProject(tech, QStringLiteral("Project ") + tech, tech);
    }
    void cleanup()
    {
        if (window)
            window->close();
    }

    void typing_data()
    {
        QTest::addColumn<QString>("tech");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Digits only.
        QTest::newRow("loc per day") << technique::Loc << "txt_locpd" << "1.5-a2" << "152";
        // Point, comma and letter are dropped: "10.5,x" keeps "105".
        QTest::newRow("loc minimum") << technique::Loc << "MinLines" << "10.5,x" << "105";
        QTest::newRow("loc maximum") << technique::Loc << "MaxLines" << "-4 0e0" << "400";
        // Example: "12.5k" loses the point and the letter, leaving "125".
        QTest::newRow("cocomo size") << technique::Cocomo << "txt_loc" << "12.5k" << "125";
        // Digits and every point typed.
        QTest::newRow("loc most likely") << technique::Loc << "LkLines" << "1.2.3-a" << "1.2.3";
        // Here points are kept: "1.2-a5" loses only the minus and the letter, leaving "1.25".
        QTest::newRow("object points reuse") << technique::ObjectPoints << "Txt_Perc_SwReuse" << "1.2-a5" << "1.25";
        QTest::newRow("task optimistic") << technique::TaskBased << "txt_optimistic" << "1.a5" << "1.5";
        QTest::newRow("task most likely") << technique::TaskBased << "txt_mostlikely" << "-2.5" << "2.5";
        // Points are not limited to one: "..x9" keeps both, giving "..9".
        QTest::newRow("task pessimistic") << technique::TaskBased << "txt_pessimistic" << "..x9" << "..9";
        // The comma and the letter go, leaving "06.6".
        QTest::newRow("task per days") << technique::TaskBased << "TxtPdFp" << "0,6.6x" << "06.6";
        // Boxes left without a filter.
        QTest::newRow("cocomo per days") << technique::Cocomo << "TxtPdFp" << "0.6a" << "0.6a";
    }
    void typing()
    {
        QFETCH(QString, tech);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        window = openEstimate(QStringLiteral("Project ") + tech, tech);
        QVERIFY(window);
        auto *edit = window->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        // clear sets the text directly, so the box starts empty without passing through its key
        // filter.
        edit->clear();
        // keyClicks sends one key event per character, so the filter sees each one.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Backspace passes the filter and removes the last kept character. Every kept text in the
        // rows is non-empty, so chopped(1) is valid.
        QCOMPARE(edit->text(), kept.chopped(1));
    }
};

QTEST_MAIN(TestKeyFilterHooks)
#include "tst_key_filter_hooks.moc"
