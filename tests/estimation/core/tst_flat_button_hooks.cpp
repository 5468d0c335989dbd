/*
 * Checks that loading the estimation dialog and the sign-in window gives every QPushButton in them
 * the flatLook property. plainButtons collects the buttons still lacking it, and each test expects
 * an empty list once the window has loaded.
 */
#include "app/framework/windows.h"
#include "app/loginform.h"
#include "estimation/core/estimationwindows.h"
#include "testsupport.h"

#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {
// A button with no flatLook property reads false and so counts as plain.
QStringList plainButtons(const QWidget *window)
{
    QStringList names;
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        if (!button->property("flatLook").toBool())
            names.append(button->objectName());
    return names;
}
} // namespace

// The windows whose load gives every command button the flat look.
class TestFlatButtonHooks : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;

private slots:
    void init() { program = std::make_unique<TestProgram>(); }
    void cleanup() { program.reset(); }

    void estimationDialog()
    {
        MessageRecorder rec;
        registerEstimationWindows();
        ChildWindow *dialog = Windows::show(QStringLiteral("Frm_estimationdialog"));
        QVERIFY(dialog);
        // Without buttons the empty list below would pass with nothing checked.
        QVERIFY(!dialog->findChildren<QPushButton *>().isEmpty());
        QCOMPARE(plainButtons(dialog), QStringList());
        dialog->close();
    }

    void signInWindow()
    {
        MessageRecorder rec;
        LoginForm form;
        // Plain buttons exist before load, so the flat look is given by load and not by
        // construction.
        QVERIFY(!plainButtons(&form).isEmpty());
        form.load();
        QCOMPARE(plainButtons(&form), QStringList());
    }
};

QTEST_MAIN(TestFlatButtonHooks)
#include "tst_flat_button_hooks.moc"
