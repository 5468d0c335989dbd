/*
 * Checks that technique windows refuse negative figures where they refuse zero, and three-point
 * values out of order. Each row opens a window, writes text straight into boxes, then either moves
 * focus off the last box or clicks a save button. It then expects exactly one recorded message,
 * focus back on the named box, and, for rows naming a table, no rows written there. An
 * administrator is signed in so the save buttons are enabled. cleanup closes the window and
 * cleanupTestCase drops the estimate windows.
 */
#include "app/framework/windows.h"
#include "estimation/cocomo/frm_cocomo1.h"
#include "estimation/core/estimateframe.h"
#include "estimation/loc/loc.h"
#include "estimation/mark2/mkiifpa.h"
#include "estimation/objpoints/frm_obj_points.h"
#include "estimation/taskbased/frm_task_based_estimation.h"
#include "estimation/ucp/ucpwindows.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orvane;
using namespace orvane::test;

// Every technique window refuses a figure below or equal to zero where it
// refuses zero, and three-point inputs out of order, with a message naming
// the box and the focus on it; nothing is stored.
class TestRefusals : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    // A QPointer turns null once the window is deleted, so cleanup can tell whether there is still
    // a window to close.
    QPointer<ChildWindow> window;

private slots:
    void initTestCase()
    {
        program = std::make_unique<TestProgram>();
        registerLocWindow();
        registerCocomoWindow();
        registerObjectPoints();
        registerTaskBasedWindow();
        registerMarkII();
        registerUseCasePointsWindows();
        registerViewerStub();
        // Administrator rights keep the write controls enabled, so the save buttons can be
        // clicked.
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Administrator"));
        for (const QString &tech : technique::all())
            program->addProject(tech, QStringLiteral("Project ") + tech, tech);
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

    void refusals_data()
    {
        QTest::addColumn<QString>("tech");
        QTest::addColumn<QStringList>("entries"); // box=text, the last one is left or saved
        QTest::addColumn<QString>("button");      // empty: leaving the last box
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("table");       // rows that must not be written

        // A negative value is refused with the same message as zero.
        QTest::newRow("object points, negative person-days per FP")
            << technique::ObjectPoints << QStringList{"TxtPdFp=-1"} << ""
            << "Persondays per Function Point cannot be Blank or Zero..." << "TxtPdFp" << "";
        QTest::newRow("object points, negative productivity")
            << technique::ObjectPoints << QStringList{"txt_productivity=-2"} << ""
            << "Productivity can not be zero!!" << "txt_productivity" << "";
        QTest::newRow("use case points, negative productivity")
            << technique::UseCasePoints << QStringList{"Txt_UAW7=-1"} << ""
            << "Productivity can not be zero!!" << "Txt_UAW7" << "";
        QTest::newRow("use case points, negative person-days per FP")
            << technique::UseCasePoints << QStringList{"TxtPdFp=-0.5"} << ""
            << "Person Days can not be zero!!" << "TxtPdFp" << "";
        QTest::newRow("cocomo, negative person-days per FP")
            << technique::Cocomo << QStringList{"TxtPdFp=-1"} << ""
            << "Person Days can not be zero!!" << "TxtPdFp" << "";
        QTest::newRow("mark II, negative productivity")
            << technique::MarkII << QStringList{"txt_productivity=-1"} << ""
            << "Productivity can't be zero!!" << "txt_productivity" << "";
        // Only the optimistic value is bad; the others are in order, so the zero check must be the
        // one that fires.
        QTest::newRow("task, negative optimistic")
            << technique::TaskBased
            << QStringList{"cmb_module=CORE", "txt_optimistic=-1", "txt_mostlikely=2", "txt_pessimistic=4"}
            << "cmd_task_save" << "Optimistic PD can not be Blank or Zero!!" << "txt_optimistic"
            << "tqvzv_task_values";
        // 5 is more than the most likely 2, so the ordering check fires and focus goes to the
        // optimistic box.
        QTest::newRow("task, optimistic above most likely")
            << technique::TaskBased
            << QStringList{"cmb_module=CORE", "txt_optimistic=5", "txt_mostlikely=2", "txt_pessimistic=9"}
            << "cmd_task_save" << "Optimistic PD can not be more than Most Likely PD" << "txt_optimistic"
            << "tqvzv_task_values";
        // Here optimistic is fine but 5 exceeds the pessimistic 4, so focus goes to the most
        // likely box.
        QTest::newRow("task, most likely above pessimistic")
            << technique::TaskBased
            << QStringList{"cmb_module=CORE", "txt_optimistic=1", "txt_mostlikely=5", "txt_pessimistic=4"}
            << "cmd_task_save" << "Most Likely PD can not be more than Pessimistic PD" << "txt_mostlikely"
            << "tqvzv_task_values";
        // 300 is more than the most likely 200, so the minimum box takes the focus.
        QTest::newRow("loc, minimum above most likely")
            << technique::Loc
            << QStringList{"Modname=CORE", "CmpName=Parser", "MinLines=300", "LkLines=200", "MaxLines=400"}
            << "CmdSave" << "Minimum LOC can not be more than Most Likely LOC" << "MinLines" << "tqvzv_loc";
        // 500 is more than the maximum 400, so focus goes to the most likely box.
        QTest::newRow("loc, most likely above maximum")
            << technique::Loc
            << QStringList{"Modname=CORE", "CmpName=Parser", "MinLines=100", "LkLines=500", "MaxLines=400"}
            << "CmdSave" << "Most Likely LOC can not be more than Maximum LOC" << "LkLines" << "tqvzv_loc";
    }
    void refusals()
    {
        QFETCH(QString, tech);
        QFETCH(QStringList, entries);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, table);
        window = openEstimate(QStringLiteral("Project ") + tech, tech);
        QVERIFY(window);
        // The window must be active for QApplication::focusWidget to report a widget in it.
        activate(window);
        // Created after the window opens, so only messages from the entries and the leave or click
        // are recorded.
        MessageRecorder rec;
        QWidget *last = nullptr;
        for (const QString &entry : entries) {
            // The box name is the text before the first '=' and the value is everything after it.
            const QString box = entry.section(u'=', 0, 0);
            const QString text = entry.section(u'=', 1);
            last = child<QWidget>(window, box);
            // Pasted text: the key filters never see a minus sign.
            if (auto *edit = qobject_cast<QLineEdit *>(last))
                edit->setText(text);
            else if (auto *combo = qobject_cast<QComboBox *>(last))
                combo->setEditText(text);
        }
        // An empty button means the refusal comes from leaving the last box filled.
        if (button.isEmpty())
            leave(last);
        else
            QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
        // Exactly one message is expected, so a second refusal or a repeated message fails the
        // row.
        QCOMPARE(rec.texts(), QStringList{message});
        // Focus may return through queued events, so the comparison retries until it matches or
        // times out.
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(window, focus));
        // Only the rows that click save name a table, and none of its rows may have been written.
        if (!table.isEmpty())
            QCOMPARE(program->scalarMain(QStringLiteral("select count(*) from ") + table).toInt(), 0);
    }
};

QTEST_MAIN(TestRefusals)
#include "tst_refusals.moc"
