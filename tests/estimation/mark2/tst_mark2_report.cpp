#include "app/core/programfolder.h"
#include "estimation/core/estimateframe.h"
#include "estimation/mark2/mkiifpa.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// A Mark II estimate entered, saved and printed in the window, then its
// report rendered: the transactions come from the main database and the
// summary from the row Print Report left in the report database.
class TestMark2Report : public QObject {
    Q_OBJECT

    QString render(const QStringList &extra)
    {
        QProcess renderer;
        QStringList args{qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/templates/rpt_fpa2.rpt"),
                         QStringLiteral("--text"), QStringLiteral("--main"), ProgramFolder::file("orvane.db"),
                         QStringLiteral("--report"), ProgramFolder::file("orvreps.db")};
        renderer.start(QStringLiteral(ORVANE_RENDER), args + extra);
        if (!renderer.waitForFinished(60000) || renderer.exitCode() != 0)
            qWarning("%s", renderer.readAllStandardError().constData());
        return QString::fromUtf8(renderer.readAllStandardOutput());
    }

private slots:
    void printedEstimate()
    {
        TestProgram program;
        MessageRecorder messages;
        signIn("Asha Rao", "asha", 1, "Administrator");
        registerMarkII();
        program.execMain("insert into tqvzv_companydetails values ('Northwind Software', 'Harbour Road')");
        program.addProject("M1", "Ledger", "FPAII", "asha");
        currentProject().current_project_id = "M1";
        currentProject().current_project_name = "Ledger";
        auto *w = qobject_cast<mkiifpa *>(open_estimate());
        QVERIFY(w);
        auto type = [w](const char *name, const QString &text) {
            w->findChild<QLineEdit *>(name)->setText(text);
        };
        auto press = [w](const char *name) { QTest::mouseClick(w->findChild<QPushButton *>(name), Qt::LeftButton); };
        type("Txt_comp_Desc", "Create invoice");
        for (const char *etr : {"Customer", "Invoice"}) {
            type("txt_etrs", etr);
            press("cmd_etrs_add");
        }
        type("txt_ipdets", "10");
        type("txt_opdets", "5");
        press("Cmd_Save");
        press("Save_Project");
        press("cmd_rep");
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('|')));
        w->close();

        const QString text = render({"--param", "M1", "--param", "Northwind Software", "--sub", "fpa2_summary",
                                     "--sub-param", "M1"});
        for (const char *line : {"Northwind Software", "Project Id  M1  Project Name  Ledger",
                                 "1  Create invoice  2  10  5", "TCAF - Technical Complexity Adjustment Factor  0.65",
                                 "MKII FPI (Adjusted)  6.773", "Productivity (per FPI)  0.66",
                                 "Estimated Effort  4.47"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(QString::fromUtf8(line) + "\n" + text));

        // Another project printed later replaces the summary row.
        program.execReport("update report_fpa2 set fqv_zv_projid = 'M2'");
        QVERIFY(!render({"--param", "M1", "--param", "", "--sub", "fpa2_summary", "--sub-param", "M1"})
                     .contains("MKII FPI (Adjusted)"));
    }
};

QTEST_MAIN(TestMark2Report)
#include "tst_mark2_report.moc"
