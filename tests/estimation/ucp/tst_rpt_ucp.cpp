#include "estimation/core/estimateframe.h"
#include "estimation/ucp/frm_use_case.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {
template <class T = QLineEdit> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}
void click(QWidget *w, const QString &name) { QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton); }

void addUseCase(QWidget *w, const QString &module, const QString &name, int complexity,
                const QStringList &actors)
{
    child<QComboBox>(w, "cmb_module")->setEditText(module);
    child(w, "Txt_Usename_Desc")->setText(name);
    child<QComboBox>(w, "Cbo_Complexity")->setCurrentIndex(complexity);
    child(w, "Txt_simp")->setText(actors[0]);
    child(w, "Txt_Aver")->setText(actors[1]);
    child(w, "Txt_Complex")->setText(actors[2]);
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
        auto *w = new Frm_Use_Case;
        w->ensureLoaded();
        auto *tabs = child<QTabWidget>(w, "UseTab");
        tabs->setCurrentIndex(3);
        for (int i = 1; i <= 8; ++i)
            child(w, QStringLiteral("Txt_Eav%1").arg(i))->setText(QStringLiteral("3"));
        click(w, "Cmd_Esave");
        tabs->setCurrentIndex(0);
        addUseCase(w, "pay", "Run Payroll", 2, {"0", "1", "2"});
        addUseCase(w, "pay", "View Slip", 0, {"1", "0", "0"});
        child<QComboBox>(w, "cmb_productivity")->setCurrentIndex(1);
        child(w, "Txt_UAW7")->setText(QStringLiteral("0.7"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(child(w, "Txt_UAW7"), &out);
        click(w, "Command1");
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.texts().join(u'|')));
        delete w;

        const QString root = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        QProcess render;
        render.start(QStringLiteral(ORVANE_RENDER),
                     {root + QStringLiteral("/templates/rpt_ucp.rpt"), QStringLiteral("--main"),
                      QDir(program.path()).filePath(QStringLiteral("orvane.db")), QStringLiteral("--param"),
                      QStringLiteral("P7"), QStringLiteral("--param"), QStringLiteral("Acme & Co"),
                      QStringLiteral("--text")});
        QVERIFY(render.waitForFinished(60000));
        QVERIFY2(render.exitCode() == 0, render.readAllStandardError().constData());
        const QStringList lines = QString::fromUtf8(render.readAllStandardOutput()).split(u'\n');
        // UAW 1 + 2 + 6 = 9, UUCW 15 + 5 = 20, UUCP 29; TCF 0.6, EF 0.995;
        // AUCP 29 x 0.6 x 0.995 = 17.313 -> 17.31; effort 17.31 x 0.7 = 12.117 -> 12.12 PD;
        // equivalent FP 12.12 / 0.66 = 18.36.
        for (const char *expected :
             {"Acme & Co", "Project Id  P7", "Project Name  Payroll", "1  PAY  Run Payroll  Complex  0  1  2",
              "2  PAY  View Slip  Simple  1  0  0", "2 use cases  1  1  2", "Actors  1  1  2  9",
              "Use Cases  1  0  1  20", "Unadjusted Use Case Points  29", "Technical Complexity Factor  0.6",
              "Environmental Factor  0.995", "Adjusted Use Case Points  17.31", "Productivity (PD per AUCP)  0.7",
              "Effort Required in Person Days  12.12", "Person Days per Function Point  0.66",
              "Equivalent Function Points  18.36"})
            QVERIFY2(lines.contains(QString::fromUtf8(expected)), expected);
    }
};

QTEST_MAIN(TestRptUcp)
#include "tst_rpt_ucp.moc"
