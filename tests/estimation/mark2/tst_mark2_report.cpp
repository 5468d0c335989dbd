/*
 * Enters a Mark II estimate in the mkiifpa window, saves the transaction, the project and the
 * report row, then compares the command-line rendering of rpt_fpa2.rpt with stored golden text.
 * Transactions are read from the main database and the summary subreport from report_fpa2 in the
 * report database. The second render, made after that row points at another project, checks that
 * the summary drops out.
 */
#include "core/programfolder.h"
#include "estimation/core/estimateframe.h"
#include "estimation/mark2/mkiifpa.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QLineEdit>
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
        // Both databases come from the program folder, and the fixed today value keeps dated
        // output comparable with the golden files.
        const QStringList args{QStringLiteral("--text"), QStringLiteral("--main"), ProgramFolder::file("orvane.db"),
                               QStringLiteral("--report"), ProgramFolder::file("orvreps.db"),
                               QStringLiteral("--today"), kGoldenToday};
        const RenderedReport rendered =
            renderReport(QStringLiteral(ORVANE_RENDER), QStringLiteral("rpt_fpa2.rpt"), args + extra);
        // A failed render only raises a warning, and the text still goes to the golden comparison,
        // whose difference message then shows the failure.
        if (!rendered.finished || rendered.exitCode != 0)
            qWarning("%s", rendered.errors.constData());
        return rendered.text;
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
        auto *w = qobject_cast<mkiifpa *>(openEstimate("Ledger", "M1"));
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
        // The order matters. Cmd_Save stores the transaction, Save_Project stores the project
        // figures, and cmd_rep, disabled until the project is saved, writes the report row.
        press("Cmd_Save");
        press("Save_Project");
        press("cmd_rep");
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('|')));
        w->close();

        const QString text = render({"--param", "M1", "--param", "Northwind Software", "--sub", "fpa2_summary",
                                     "--sub-param", "M1"});
        QString difference;
        QVERIFY2(matchesGolden(text, "tests/estimation/mark2/golden/rpt_fpa2.txt", &difference),
                 qPrintable(difference));

        // Another project printed later replaces the summary row: no summary.
        program.execReport("update report_fpa2 set fqv_zv_projid = 'M2'");
        // Here the company parameter is empty, and the summary parameter still names M1 while the
        // stored row now says M2.
        QVERIFY2(matchesGolden(render({"--param", "M1", "--param", "", "--sub", "fpa2_summary", "--sub-param", "M1"}),
                               "tests/estimation/mark2/golden/rpt_fpa2_other_summary.txt", &difference),
                 qPrintable(difference));
    }
};

QTEST_MAIN(TestMark2Report)
#include "tst_mark2_report.moc"
