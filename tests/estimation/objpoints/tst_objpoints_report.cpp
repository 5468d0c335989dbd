/*
 * Fills in an Object Points estimate through the window's own controls, saves it, then renders the
 * rpt_obj.rpt report as text from the saved databases and compares the result with a stored golden
 * text. The test signs in, registers the window, stores company details and adds the project
 * before it opens the estimate, because the window and the report read that setup. Every object
 * goes through the same sequence of control changes and a click on Cmd_OSave. The project-wide
 * percentages are typed last and saved with Save_Project.
 */
#include "core/programfolder.h"
#include "estimation/core/estimateframe.h"
#include "estimation/objpoints/frm_obj_points.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// An Object Points estimate entered and saved in the window, then its report
// rendered from the saved figures.
class TestObjPointsReport : public QObject {
    Q_OBJECT
private slots:
    void printedEstimate()
    {
        TestProgram program;
        MessageRecorder messages;
        signIn("Asha Rao", "asha", 1, "Administrator");
        registerObjectPoints();
        // The company name stored here is the same text the report receives later as its second
        // --param.
        program.execMain("insert into tqvzv_companydetails values ('Northwind Software', 'Harbour Road')");
        // The project id P1 is the report's first --param, so the rendered figures come from the
        // rows saved for this project.
        program.addProject("P1", "Billing System", "Object Points", "asha");
        auto *w = qobject_cast<Frm_Obj_Points *>(openEstimate("Billing System"));
        QVERIFY(w);
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Enters and saves one object. Indices are positions in the type and complexity lists.
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run
        // whatever the window does when a user picks a type.
        auto add = [w](const QString &module, const QString &name, int type, int complexity) {
            w->findChild<QComboBox *>("cmb_module")->setEditText(module);
            w->findChild<QLineEdit *>("Txt_Obj_Name")->setText(name);
            auto *types = w->findChild<QComboBox *>("Cbo_Obj_Type");
            types->setCurrentIndex(type);
            emit types->activated(type);
            w->findChild<QComboBox *>("Cbo_Complexity")->setCurrentIndex(complexity);
            QTest::mouseClick(w->findChild<QPushButton *>("Cmd_OSave"), Qt::LeftButton);
        };
        // Five objects over three modules. The first two share type and complexity index 0, and
        // the third differs only in complexity, so the report must group and total several objects
        // of one kind.
        add("Billing", "Invoice entry", 0, 0);
        add("Billing", "Customer entry", 0, 0);
        add("Billing", "Invoice search", 0, 1);
        add("Reports", "Monthly sales", 1, 2);
        add("Core", "Tax engine", 2, 0);
        auto *reuse = w->findChild<QLineEdit *>("Txt_Perc_SwReuse");
        // Each box gets focus before its text is set. Focus then moves back to the name box, and
        // processEvents delivers the focus changes before Save_Project is clicked.
        reuse->setFocus();
        reuse->setText("10");
        auto *productivity = w->findChild<QLineEdit *>("txt_productivity");
        productivity->setFocus();
        productivity->setText("10");
        w->findChild<QLineEdit *>("Txt_Obj_Name")->setFocus();
        QCoreApplication::processEvents();
        QTest::mouseClick(w->findChild<QPushButton *>("Save_Project"), Qt::LeftButton);
        // Any message box shown during entry or save fails the test, and the failure lists every
        // recorded text joined by '|'.
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('|')));
        w->close();

        // kGoldenToday fixes the report's date, so the output can match the golden file on any
        // day. --text asks the renderer for plain text rather than a printed page.
        const RenderedReport rendered =
            renderReport(QStringLiteral(ORVANE_RENDER), QStringLiteral("rpt_obj.rpt"),
                         {"--text", "--main", ProgramFolder::file("orvane.db"), "--report",
                          ProgramFolder::file("orvreps.db"), "--param", "P1", "--param", "Northwind Software",
                          "--today", kGoldenToday});
        // finished is checked before exitCode, because a renderer that never finished has no exit
        // code worth reading. Its error output becomes the failure message.
        QVERIFY(rendered.finished);
        QVERIFY2(rendered.exitCode == 0, rendered.errors.constData());
        QString difference;
        // On a mismatch, matchesGolden fills difference, and that text is reported as the failure
        // reason.
        QVERIFY2(matchesGolden(rendered.text, "tests/estimation/objpoints/golden/rpt_obj.txt", &difference),
                 qPrintable(difference));
    }
};

QTEST_MAIN(TestObjPointsReport)
#include "tst_objpoints_report.moc"
