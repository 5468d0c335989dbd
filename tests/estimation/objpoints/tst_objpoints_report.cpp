#include "app/core/programfolder.h"
#include "estimation/core/estimateframe.h"
#include "estimation/objpoints/frm_obj_points.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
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
        program.execMain("insert into tqvzv_companydetails values ('Northwind Software', 'Harbour Road')");
        program.addProject("P1", "Billing System", "Object Points", "asha");
        currentProject().current_project_name = "Billing System";
        auto *w = qobject_cast<Frm_Obj_Points *>(open_estimate());
        QVERIFY(w);
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto add = [w](const QString &module, const QString &name, int type, int complexity) {
            w->findChild<QComboBox *>("cmb_module")->setEditText(module);
            w->findChild<QLineEdit *>("Txt_Obj_Name")->setText(name);
            auto *types = w->findChild<QComboBox *>("Cbo_Obj_Type");
            types->setCurrentIndex(type);
            emit types->activated(type);
            w->findChild<QComboBox *>("Cbo_Complexity")->setCurrentIndex(complexity);
            QTest::mouseClick(w->findChild<QPushButton *>("Cmd_OSave"), Qt::LeftButton);
        };
        add("Billing", "Invoice entry", 0, 0);
        add("Billing", "Customer entry", 0, 0);
        add("Billing", "Invoice search", 0, 1);
        add("Reports", "Monthly sales", 1, 2);
        add("Core", "Tax engine", 2, 0);
        auto *reuse = w->findChild<QLineEdit *>("Txt_Perc_SwReuse");
        reuse->setFocus();
        reuse->setText("10");
        auto *productivity = w->findChild<QLineEdit *>("txt_productivity");
        productivity->setFocus();
        productivity->setText("10");
        w->findChild<QLineEdit *>("Txt_Obj_Name")->setFocus();
        QCoreApplication::processEvents();
        QTest::mouseClick(w->findChild<QPushButton *>("Save_Project"), Qt::LeftButton);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('|')));
        w->close();

        QProcess renderer;
        renderer.start(QStringLiteral(ORVANE_RENDER),
                       {qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/templates/rpt_obj.rpt"), "--text",
                        "--main", ProgramFolder::file("orvane.db"), "--report", ProgramFolder::file("orvreps.db"),
                        "--param", "P1", "--param", "Northwind Software"});
        QVERIFY(renderer.waitForFinished(60000));
        const QString text = QString::fromUtf8(renderer.readAllStandardOutput());
        for (const char *line :
             {"Northwind Software", "Project Id  P1  Project Name  Billing System", "Screens  2  1  0  4",
              "Reports  0  0  1  8", "3GL Components  1  10", "Total Object Points  22",
              "Percentage of SW Reuse  10", "New Object Points To Be Developed  19.80",
              "Productivity (PH per NOP)  10", "Estimated Effort In PH  198.00", "Equivalent Function Points  37.50",
              "1  BILLING  Customer entry  Low", "1  CORE  Tax engine  High"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(QString::fromUtf8(line) + "\n" + text));
    }
};

QTEST_MAIN(TestObjPointsReport)
#include "tst_objpoints_report.moc"
