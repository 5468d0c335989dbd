/*
 * Checks the function point report produced from an estimate saved through the window. The test
 * counts three Accounts components, sets one general system characteristic, enters a productivity
 * rate and saves the project. It then closes the window and runs the separate renderer program on
 * the template and the program database, passing the project id and company name as parameters.
 * The renderer's text output must match a golden file. When pdftotext is available, the PDF the
 * renderer wrote is also checked for names and for the adjusted and person-day totals.
 */
#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "estimation/fp/fpwindows.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {
// Runs a helper program and returns its standard output decoded as UTF-8. A failed start, a run
// longer than 60 seconds or a nonzero exit code ends the whole test process through qFatal, with
// the program's standard error in the message.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

class TestRptFpa : public QObject {
    Q_OBJECT
private slots:
    // A project counted and saved in the window prints its components and
    // summary with the project id and company name as parameters.
    void reportHoldsTheSavedEstimate()
    {
        TestProgram program;
        MessageRecorder recorder;
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Project Leader"));
        program.addProject(QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("Function Points"),
                           QStringLiteral("Asha Rao"));
        program.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Northwind Software', 'Pune')"));
        registerFunctionPointsWindow();
        QWidget *w = openEstimate(QStringLiteral("Billing"), QStringLiteral("P1"));
        QVERIFY(w);

        const struct {
            const char *name;
            int type;
            const char *ftrs;
            const char *dets;
        } components[] = {{"Add invoice", 0, "1", "4"},       // EI Low 3
                          {"Invoice print", 1, "4", "6"},     // EO High 7
                          {"Invoice file", 3, "1", "51"}};    // ILF Average 10
        for (const auto &c : components) {
            child<QComboBox>(w, QStringLiteral("cmb_module_name"))->setCurrentText(QStringLiteral("Accounts"));
            typeInto(w, QStringLiteral("Txt_comp_Desc"), QString::fromLatin1(c.name));
            child<QComboBox>(w, QStringLiteral("cbo_comp_Type"))->setCurrentIndex(c.type);
            typeInto(w, QStringLiteral("txt_ftrs"), QString::fromLatin1(c.ftrs));
            typeInto(w, QStringLiteral("txt_dets"), QString::fromLatin1(c.dets));
            click(w, QStringLiteral("cmd_save"));
        }
        auto *tabs = child<QTabWidget>(w, QStringLiteral("SSTab1"));
        // Switches to another tab so its controls take input; the characteristic entered there is
        // saved with cmd_Vsave before the test returns to the first tab.
        tabs->setCurrentIndex(6);
        child<QComboBox>(w, QStringLiteral("cmb_gsc"))->setCurrentText(QStringLiteral("Performance"));
        child<QComboBox>(w, QStringLiteral("cmb_deg_inf"))->setCurrentIndex(5); // 0.70
        click(w, QStringLiteral("cmd_Vsave"));
        tabs->setCurrentIndex(0);
        auto *unit = child<QComboBox>(w, QStringLiteral("cmb_productivity"));
        unit->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand to run the window's handling of the unit.
        emit unit->activated(0);
        typeInto(w, QStringLiteral("txt_productivity"), QStringLiteral("8"));
        // A synthetic focus-out runs the productivity box's leave handling without moving real
        // focus.
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(child(w, QStringLiteral("txt_productivity")), &leave);
        click(w, QStringLiteral("Save_Project"));
        QVERIFY(recorder.messages.isEmpty());
        // The window is destroyed before the separate renderer process opens orvane.db.
        delete w;

        const QString pdf = QDir(program.path()).filePath(QStringLiteral("rpt_fpa.pdf"));
        // kGoldenToday fixes the date given to the renderer, so its text can compare equal to the
        // golden file on any day.
        const QString text = run(QStringLiteral(ORVANE_RENDER),
                                 {QStringLiteral(ORVANE_TEMPLATE), QStringLiteral("--main"),
                                  QDir(program.path()).filePath(QStringLiteral("orvane.db")),
                                  QStringLiteral("--param"), QStringLiteral("P1"), QStringLiteral("--param"),
                                  QStringLiteral("Northwind Software"), QStringLiteral("--text"),
                                  QStringLiteral("-o"), pdf, QStringLiteral("--today"), kGoldenToday});
        // UFP 20, VAF 0.7, AFP 14, 8 PH per FP: 14 person-days.
        QString difference;
        QVERIFY2(matchesGolden(text, "tests/estimation/fp/golden/rpt_fpa.txt", &difference), qPrintable(difference));

        // The PDF itself holds the figures (its text has ligatures, so the
        // checks avoid "fi" and "ff").
        QVERIFY(QFileInfo(pdf).size() > 0);
        // The golden check has already run by this point; only the PDF text checks are skipped
        // when pdftotext is missing.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        // -layout keeps each label and its figure on one line, and "-" sends the text to standard
        // output, which run returns.
        const QString pdfText = run(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const char *figure : {"Billing", "Add invoice", "Invoice print", "Northwind Software"})
            QVERIFY2(pdfText.contains(QString::fromLatin1(figure)), figure);
        // \s+ spans the layout padding, and \b stops 14 from matching the start of a longer number
        // such as 140.
        QVERIFY(pdfText.contains(QRegularExpression(QStringLiteral("Total adjusted FP\\s+14\\b"))));
        QVERIFY(pdfText.contains(QRegularExpression(QStringLiteral("In Person Days\\s+14\\b"))));
    }
};

QTEST_MAIN(TestRptFpa)
#include "tst_rpt_fpa.moc"
