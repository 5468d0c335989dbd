/*
 * Drives the use case window from sign-in to save, then prints the stored estimate through the
 * report template and compares the text with a golden file. The helper fills in and saves one use
 * case row. The test first saves eight ratings, then adds two use cases, sets productivity and
 * closes the window with no messages shown. Only after that is the external renderer run against
 * the program's database.
 */
#include "estimation/core/estimateframe.h"
#include "estimation/ucp/frm_use_case.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {
// `actors` must hold at least three entries, filling the simple, average and complex actor fields
// in that order; `complexity` is a combo index.
void addUseCase(QWidget *w, const QString &module, const QString &name, int complexity,
                const QStringList &actors)
{
    child<QComboBox>(w, "cmb_module")->setEditText(module);
    child<QLineEdit>(w, "Txt_Usename_Desc")->setText(name);
    child<QComboBox>(w, "Cbo_Complexity")->setCurrentIndex(complexity);
    child<QLineEdit>(w, "Txt_simp")->setText(actors[0]);
    child<QLineEdit>(w, "Txt_Aver")->setText(actors[1]);
    child<QLineEdit>(w, "Txt_Complex")->setText(actors[2]);
    click(w, "Cmd_Usave");
}
} // namespace

// A project estimated, saved and printed: the report template shows the use
// cases and the summary the window stored.
class TestRptUcp : public QObject {
    Q_OBJECT
private slots:
    void printsTheSavedEstimate()
    {
        TestProgram program;
        MessageRecorder recorder;
        signIn(QStringLiteral("Admin"), QStringLiteral("admin"), 1, QStringLiteral("Administrator"));
        program.addProject(QStringLiteral("P7"), QStringLiteral("Payroll"), QStringLiteral("Use Case Points"));

        currentProject().current_project_name = QStringLiteral("Payroll");
        currentProject().current_project_id = QStringLiteral("P7");
        auto *w = new Frm_Use_Case;
        w->ensureLoaded();
        auto *tabs = child<QTabWidget>(w, "UseTab");
        // The eight ratings sit on the tab at index 3; all set to 3 they give EF 0.995 (1.4 − 0.03
        // × 4.5 × 3).
        tabs->setCurrentIndex(3);
        for (int i = 1; i <= 8; ++i)
            child<QLineEdit>(w, QStringLiteral("Txt_Eav%1").arg(i))->setText(QStringLiteral("3"));
        click(w, "Cmd_Esave");
        tabs->setCurrentIndex(0);
        // Together the two rows count 1 simple, 1 average and 2 complex actors (UAW 9), with use
        // case weights 15 and 5.
        addUseCase(w, "pay", "Run Payroll", 2, {"0", "1", "2"});
        addUseCase(w, "pay", "View Slip", 0, {"1", "0", "0"});
        child<QComboBox>(w, "cmb_productivity")->setCurrentIndex(1);
        child<QLineEdit>(w, "Txt_UAW7")->setText(QStringLiteral("0.7"));
        // Sends the focus-out so the window takes 0.7 as the productivity before `Command1` runs.
        leave(child(w, "Txt_UAW7"));
        click(w, "Command1");
        // Any recorded message box fails the test, and its texts are listed joined by "|".
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.texts().join(u'|')));
        delete w;

        // The fixed `--today` value keeps the rendered date equal to the golden text.
        const RenderedReport render = renderReport(
            QStringLiteral(ORVANE_RENDER), QStringLiteral("rpt_ucp.rpt"),
            {QStringLiteral("--main"), QDir(program.path()).filePath(QStringLiteral("orvane.db")),
             QStringLiteral("--param"), QStringLiteral("P7"), QStringLiteral("--param"), QStringLiteral("Acme & Co"),
             QStringLiteral("--text"), QStringLiteral("--today"), kGoldenToday});
        QVERIFY(render.finished);
        QVERIFY2(render.exitCode == 0, render.errors.constData());
        // UAW 1 + 2 + 6 = 9, UUCW 15 + 5 = 20, UUCP 29; TCF 0.6, EF 0.995;
        // AUCP 29 x 0.6 x 0.995 = 17.313 -> 17.31; effort 17.31 x 0.7 = 12.117 -> 12.12 PD;
        // equivalent FP 12.12 / 0.66 = 18.36.
        QString difference;
        QVERIFY2(matchesGolden(render.text, "tests/estimation/ucp/golden/rpt_ucp.txt", &difference),
                 qPrintable(difference));
    }
};

QTEST_MAIN(TestRptUcp)
#include "tst_rpt_ucp.moc"
