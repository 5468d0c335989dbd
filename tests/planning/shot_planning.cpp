/*
 * Opens the test points window, the "matls" window and the cost estimation window in turn inside
 * one main window, and saves a screenshot of each to /tmp. The program folder gets a signed-in
 * administrator, two projects, a COCOMO effort row for P1, three catalogue cost items and the
 * costing report template. The cost window gets one extra pass: an item is added with quantity 3,
 * then Command1 and print are clicked, and a second screenshot is taken. Its output is these image
 * files and the message texts logged at the end.
 */
#include "app/framework/windows.h"
#include "planning/frm_cost_estimation.h"
#include "planning/frm_tstpts.h"
#include "testsupport.h"
#include <QApplication>
#include <QMdiArea>
#include <QMainWindow>
#include <QTest>
using namespace orvane;
using namespace orvane::test;
class Shot : public QObject {
    Q_OBJECT
private slots:
    void shots()
    {
        TestProgram program;
        MessageRecorder rec;
        signIn("Asha Rao", "asha", 2, "Administrator");
        program.addProject("P1", "Ledger Upgrade", "COCOMO-I");
        program.addProject("P2", "Payroll", "COCOMO-I");
        program.execMain("insert into tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_prj_type, fqv_zv_loc, fqv_zv_effort) values ('P1', 'ORGANIC', 1200, 45.5)");
        program.execMain("insert into tqvzv_cost_items (fqv_zv_cst_itm_desc, fqv_zv_cst_itm_utrt) values ('Server', '1200'), ('Database licence', '12.5'), ('Travel to customer site', '800')");
        QDir().mkpath(program.path() + "/reports");
        // The print step further on reads its template from the program folder's reports
        // directory, so the template is copied there before any window opens.
        QFile::copy(qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/templates/rpt_costing.rpt", program.path() + "/reports/rpt_costing.rpt");
        registerTestPointsWindow();
        registerCostWindows();
        QMainWindow main;
        main.setWindowTitle("Orvane Delivery Studio");
        auto *area = new QMdiArea;
        main.setCentralWidget(area);
        // The area is handed to Windows before the first Windows::show call in the loop.
        Windows::setMdiArea(area);
        main.resize(1600, 1000);
        main.show();
        for (const char *name : {"frm_tstpts", "matls", "frm_cost_estimation"}) {
            QWidget *w = Windows::show(name);
            // Gives the new window time to lay out and paint before anything is clicked or
            // grabbed.
            QTest::qWait(100);
            if (QString(name) == "frm_cost_estimation") {
                auto *combo = w->findChild<QComboBox *>("txt_costitem");
                combo->setCurrentIndex(0);
                // QComboBox::setCurrentIndex does not emit activated, so the signal is emitted by
                // hand to make the window react as it would to a user's choice.
                emit combo->activated(0);
                typeInto(w, "txt_qty", "3");
                click(w, "savematl");
                // Grabbed after Add item and before Command1 and print, so this shot shows the
                // unsaved row.
                main.grab().save(QString("/tmp/shot_%1.png").arg(name));
                click(w, "Command1");
                click(w, "cmd_prntcost");
                QTest::qWait(100);
                main.grab().save(QString("/tmp/shot_%1_report.png").arg(name));
            } else {
                main.grab().save(QString("/tmp/shot_%1.png").arg(name));
            }
            // Each window is closed before the next name is shown.
            w->close();
        }
        // Any dialog text shown during the run ends up in the test output.
        qDebug() << rec.texts();
    }
};
QTEST_MAIN(Shot)
#include "shot_planning.moc"
