/*
 * Drives the "Open / Copy a Project" dialog registered as Frm_estimationdialog. The dialog lists
 * the projects, and with exopt checked, OK opens the chosen project's technique window through the
 * estimate dispatcher. With newopt checked, OK shows Frm_AddNew_Project instead, and Cancel closes
 * the dialog. init signs in through the fixture, adds P2 before P1 and registers Opened as the LOC
 * window; cleanup drops estimate windows before finish. rec collects the messages the dialog would
 * show.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/estimationwindows.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {
// Records the project that was current while the window loaded, so a test can tell the dispatcher
// set it first.
class Opened : public ChildWindow {
protected:
    void load() override { loadedProject = currentProject().current_project_id; }

public:
    QString loadedProject;
};
} // namespace

class TestEstimationDialog : public FreshProgramTest {
    Q_OBJECT

    ChildWindow *showDialog()
    {
        // Registering before each show lets a test call showDialog again after new projects are
        // added.
        registerEstimationWindows();
        return Windows::show(QStringLiteral("Frm_estimationdialog"));
    }

private slots:
    void init()
    {
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Project Leader"));
        // P2 is added first, so a list in table order shows Payroll before Billing, the reverse of
        // id order.
        program->addProject(QStringLiteral("P2"), QStringLiteral("Payroll"), QStringLiteral("LOC"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("LOC"),
                            QStringLiteral("Ravi Menon"));
        registerTechniqueWindow(QStringLiteral("LOC"),
                                {[] { return new Opened; }, {QStringLiteral("CmdSave")}});
    }
    void cleanup()
    {
        dropEstimateWindows();
        finish();
    }

    void menuEntryAndToolbarButtonShowTheDialog()
    {
        registerEstimationWindows();
        MDI_TimeSheet frame;
        frame.show();
        // Counts the frame's actions whose "window" property names the dialog; each must be
        // enabled.
        int entries = 0;
        for (QAction *a : frame.findChildren<QAction *>()) {
            if (a->property("window").toString() != QLatin1String("Frm_estimationdialog"))
                continue;
            ++entries;
            QVERIFY(a->isEnabled());
        }
        QVERIFY(entries >= 2); // File > Estimation and the toolbar's open button
        // Triggering the action named "open" must show the dialog.
        frame.findChild<QAction *>(QStringLiteral("open"))->trigger();
        ChildWindow *dialog = Windows::find(QStringLiteral("Frm_estimationdialog"));
        QVERIFY(dialog && dialog->isVisible());
        // The dialog sits in a parent widget that is maximized.
        QVERIFY(dialog->parentWidget()->isMaximized());
    }

    void listsEveryProjectInTableOrder()
    {
        ChildWindow *dialog = showDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open / Copy a Project"));
        auto *list = child<QListWidget>(dialog, "List1");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Payroll"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Billing"));
        // exopt starts checked, and with it Frame2 is enabled.
        QVERIFY(child<QRadioButton>(dialog, "exopt")->isChecked());
        QVERIFY(child<QGroupBox>(dialog, "Frame2")->isEnabled());
    }

    void okWithoutSelectionAsksForAProject()
    {
        QPointer<ChildWindow> dialog = showDialog();
        // No row is selected, so OK asks for a project and leaves the dialog open.
        QTest::mouseClick(child<QPushButton>(dialog, "cmdok"), Qt::LeftButton);
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Please Select/Create a Project")});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Project"));
        QCOMPARE(rec->messages.first().icon, MsgIcon::Information);
        QVERIFY(dialog && dialog->isVisible());
        // The refusal leaves the current project unset.
        QVERIFY(currentProject().current_project_id.isEmpty());
    }

    void okOpensTheProjectsTechniqueWindow()
    {
        QPointer<ChildWindow> dialog = showDialog();
        auto *list = child<QListWidget>(dialog, "List1");
        // Row 1 is Billing, that is P1, because the list keeps table order.
        list->setCurrentRow(1);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdok"), Qt::LeftButton);
        // The dialog is deleted later, so posted deferred deletes must run before the QPointer
        // turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(currentProject().current_project_id, QStringLiteral("P1"));
        QCOMPARE(currentProject().current_project_name, QStringLiteral("Billing"));
        QCOMPARE(currentProject().current_est_tech, QStringLiteral("LOC"));
        auto *opened = static_cast<Opened *>(latestTechniqueWindow(QStringLiteral("LOC")));
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(opened->windowTitle(), QStringLiteral("Billing"));
        QCOMPARE(opened->loadedProject, QStringLiteral("P1"));

        // Shown again, the dialog lists the projects afresh.
        program->addProject(QStringLiteral("P3"), QStringLiteral("Stores"), QStringLiteral("LOC"));
        // The two projects from init plus Stores give three rows.
        QCOMPARE(child<QListWidget>(showDialog(), "List1")->count(), 3);
    }

    void copyOptionShowsTheCopyWindow()
    {
        // A plain ChildWindow registered under the copy window's name lets the test find it once
        // shown.
        Windows::registerWindow(QStringLiteral("Frm_AddNew_Project"), [] { return new ChildWindow; });
        QPointer<ChildWindow> dialog = showDialog();
        auto *frame = child<QGroupBox>(dialog, "Frame2");
        child<QRadioButton>(dialog, "newopt")->click();
        // Checking newopt disables Frame2, and checking exopt again enables it.
        QVERIFY(!frame->isEnabled());
        child<QRadioButton>(dialog, "exopt")->click();
        QVERIFY(frame->isEnabled());
        child<QRadioButton>(dialog, "newopt")->click();
        // Whatever the list shows.
        child<QListWidget>(dialog, "List1")->setCurrentRow(0);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdok"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        ChildWindow *copy = Windows::find(QStringLiteral("Frm_AddNew_Project"));
        QVERIFY(copy && copy->isVisible());
        // The copy path makes no project current and opens no technique window.
        QVERIFY(currentProject().current_project_id.isEmpty());
        QCOMPARE(latestTechniqueWindow(QStringLiteral("LOC")), nullptr);
        QVERIFY(rec->messages.isEmpty());
    }

    void cancelUnloads()
    {
        QPointer<ChildWindow> dialog = showDialog();
        child<QListWidget>(dialog, "List1")->setCurrentRow(0);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdcancel"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        // Cancel leaves the current project unset even though a row was selected.
        QVERIFY(currentProject().current_project_name.isEmpty());
    }
};

QTEST_MAIN(TestEstimationDialog)
#include "tst_frm_estimationdialog.moc"
