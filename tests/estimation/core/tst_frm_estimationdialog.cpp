#include "app/core/windows.h"
#include "app/mdi_timesheet.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/estimationwindows.h"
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
class Opened : public ChildWindow {
protected:
    void load() override { loadedProject = currentProject().current_project_id; }

public:
    QString loadedProject;
};

template <class T> T *control(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}
} // namespace

class TestEstimationDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<MessageRecorder> recorder;

    ChildWindow *showDialog()
    {
        registerEstimationWindows();
        return Windows::show(QStringLiteral("Frm_estimationdialog"));
    }

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        recorder = std::make_unique<MessageRecorder>();
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Project Leader"));
        program->addProject(QStringLiteral("P2"), QStringLiteral("Payroll"), QStringLiteral("LOC"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("LOC"),
                            QStringLiteral("Ravi Menon"));
        registerTechniqueWindow(QStringLiteral("LOC"),
                                {[] { return new Opened; }, {QStringLiteral("CmdSave")}});
    }
    void cleanup()
    {
        // Technique windows are not single-instance: drop those still open.
        QList<QPointer<ChildWindow>> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *child = qobject_cast<ChildWindow *>(w))
                open.append(child);
        for (const QPointer<ChildWindow> &w : open)
            delete w.data();
        Windows::reset();
        currentProject() = CurrentProject{};
        recorder.reset();
        program.reset();
    }

    void menuEntryAndToolbarButtonShowTheDialog()
    {
        registerEstimationWindows();
        MDI_TimeSheet frame;
        frame.show();
        int entries = 0;
        for (QAction *a : frame.findChildren<QAction *>()) {
            if (a->property("window").toString() != QLatin1String("Frm_estimationdialog"))
                continue;
            ++entries;
            QVERIFY(a->isEnabled());
        }
        QVERIFY(entries >= 2); // File > Estimation and the toolbar's open button
        frame.findChild<QAction *>(QStringLiteral("open"))->trigger();
        ChildWindow *dialog = Windows::find(QStringLiteral("Frm_estimationdialog"));
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->parentWidget()->isMaximized());
    }

    void listsEveryProjectInTableOrder()
    {
        ChildWindow *dialog = showDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open / Copy a Project"));
        auto *list = control<QListWidget>(dialog, "List1");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Payroll"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Billing"));
        QVERIFY(control<QRadioButton>(dialog, "exopt")->isChecked());
        QVERIFY(control<QGroupBox>(dialog, "Frame2")->isEnabled());
    }

    void okWithoutSelectionAsksForAProject()
    {
        QPointer<ChildWindow> dialog = showDialog();
        QTest::mouseClick(control<QPushButton>(dialog, "cmdok"), Qt::LeftButton);
        QCOMPARE(recorder->texts(), QStringList{QStringLiteral("Please Select/Create a Project")});
        QCOMPARE(recorder->messages.first().caption, QStringLiteral("Project"));
        QCOMPARE(recorder->messages.first().icon, MsgIcon::Information);
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(currentProject().current_project_id.isEmpty());
    }

    void okOpensTheProjectsTechniqueWindow()
    {
        QPointer<ChildWindow> dialog = showDialog();
        auto *list = control<QListWidget>(dialog, "List1");
        list->setCurrentRow(1);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdok"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QVERIFY(recorder->messages.isEmpty());
        QCOMPARE(currentProject().current_project_id, QStringLiteral("P1"));
        QCOMPARE(currentProject().current_project_name, QStringLiteral("Billing"));
        QCOMPARE(currentProject().current_est_tech, QStringLiteral("LOC"));
        auto *opened = static_cast<Opened *>(latestTechniqueWindow(QStringLiteral("LOC")));
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(opened->windowTitle(), QStringLiteral("Billing"));
        QCOMPARE(opened->loadedProject, QStringLiteral("P1"));

        // Shown again, the dialog lists the projects afresh.
        program->addProject(QStringLiteral("P3"), QStringLiteral("Stores"), QStringLiteral("LOC"));
        QCOMPARE(control<QListWidget>(showDialog(), "List1")->count(), 3);
    }

    void copyOptionShowsTheCopyWindow()
    {
        Windows::registerWindow(QStringLiteral("Frm_AddNew_Project"), [] { return new ChildWindow; });
        QPointer<ChildWindow> dialog = showDialog();
        auto *frame = control<QGroupBox>(dialog, "Frame2");
        control<QRadioButton>(dialog, "newopt")->click();
        QVERIFY(!frame->isEnabled());
        control<QRadioButton>(dialog, "exopt")->click();
        QVERIFY(frame->isEnabled());
        control<QRadioButton>(dialog, "newopt")->click();
        // Whatever the list shows.
        control<QListWidget>(dialog, "List1")->setCurrentRow(0);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdok"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        ChildWindow *copy = Windows::find(QStringLiteral("Frm_AddNew_Project"));
        QVERIFY(copy && copy->isVisible());
        QVERIFY(currentProject().current_project_id.isEmpty());
        QCOMPARE(latestTechniqueWindow(QStringLiteral("LOC")), nullptr);
        QVERIFY(recorder->messages.isEmpty());
    }

    void cancelUnloads()
    {
        QPointer<ChildWindow> dialog = showDialog();
        control<QListWidget>(dialog, "List1")->setCurrentRow(0);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdcancel"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QVERIFY(currentProject().current_project_name.isEmpty());
    }
};

QTEST_MAIN(TestEstimationDialog)
#include "tst_frm_estimationdialog.moc"
