#include "registerfixture.h"
#include "reports/reportwindow.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/reportviewer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {
// A window on the shared frame: "Company" prints the company name through a
// template of the test, "Missing" asks for a template that does not exist,
// "Phases" fills the phase list when chosen.
class ProbeWindow : public ReportWindow {
public:
    explicit ProbeWindow(bool keepChoice)
        : ReportWindow({.caption = QStringLiteral("Probe Reports"),
                        .exitKeepsChoice = keepChoice,
                        .choices = {{QStringLiteral("Company"), {.project = true}},
                                    {QStringLiteral("Missing"), {.dates = true, .employee = true}},
                                    {QStringLiteral("Phases"), {.phase = true}}}})
    {
    }
    int typeRuns = 0;
    int employeeRuns = 0;
    QString employeeSeen;
    using ReportWindow::fillAllocatedEmployees;
    using ReportWindow::fillAttributes;
    using ReportWindow::fillEmployees;

protected:
    void loadWindow() override
    {
        fillProjects();
        fillEmployees();
        choose(typeList(), 0);
    }
    void typeChosen(const QString &text) override
    {
        ++typeRuns;
        if (text == QLatin1String("Phases"))
            fillPhases();
    }
    void employeeChosen() override
    {
        ++employeeRuns;
        employeeSeen = employeeList()->currentText();
    }
    void generate() override
    {
        ReportRequest request;
        request.templateName = chosenType() == QLatin1String("Company") ? QStringLiteral("\\probe.rpt")
                                                                          : QStringLiteral("\\nowhere.rpt");
        request.parameters = {reportCompanyName(), projectList()->currentText()};
        showReport(request);
    }
};

const char *kProbeTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report title="Probe">
  <parameters><parameter name="company"/><parameter name="project"/></parameters>
  <section type="reportHeader" height="10">
    <field x="0" y="0" w="150" h="6" value="'[' &amp; $company &amp; '] ' &amp; $project"/>
  </section>
</report>
)";
} // namespace

class TestReportWindow : public FreshProgramTest {
    Q_OBJECT

    std::unique_ptr<ProbeWindow> open(bool keepChoice = false)
    {
        auto w = std::make_unique<ProbeWindow>(keepChoice);
        w->resize(1000, 700);
        w->show();
        w->ensureLoaded();
        return w;
    }
    static QStringList shownText(ReportWindow *w)
    {
        const auto *doc = w->viewer()->document();
        return doc ? doc->pageText(0) : QStringList();
    }

private slots:
    void init()
    {
        start(QStringLiteral("Asha"), QStringLiteral("ASHA"), 1, QStringLiteral("Administrator"));
        addRegisterFixture(*program);
        QDir().mkpath(program->path() + QStringLiteral("/reports"));
        QFile probe(program->path() + QStringLiteral("/reports/probe.rpt"));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        probe.write(kProbeTemplate);
    }
    void cleanup() { finish(); }

    // Load selects the first choice: its frames, Generate enabled, lists
    // filled in table order with their first entries chosen.
    void loadChoosesTheFirstEntries()
    {
        auto w = open();
        QCOMPARE(child<QComboBox>(w.get(), "TypeofReport")->currentText(), QStringLiteral("Company"));
        QVERIFY(child<QPushButton>(w.get(), "Cmd_generate")->isEnabled());
        QVERIFY(child<QGroupBox>(w.get(), "frm_prj")->isEnabled());
        QVERIFY(!child<QGroupBox>(w.get(), "frm_emp")->isEnabled());
        QVERIFY(!child<QGroupBox>(w.get(), "frm_dates")->isEnabled());
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_project")),
                 (QStringList{"Apollo", "Borealis", "Cygnus"}));
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_emp")), (QStringList{"Asha", "Bruno", "Chen", "Dara"}));
        QCOMPARE(w->employeeRuns, 1);
        QCOMPARE(w->employeeSeen, QStringLiteral("Asha"));
        QVERIFY(!w->isViewing());
        QVERIFY(!child<QPushButton>(w.get(), "cmdrepexit")->isVisible());
    }

    // Choosing a type sets the frames of that choice alone; the phase list
    // is filled when the choice asks for it.
    void typeChoiceSetsItsFrames()
    {
        auto w = open();
        auto *type = child<QComboBox>(w.get(), "TypeofReport");
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down);
        QVERIFY(!child<QGroupBox>(w.get(), "frm_prj")->isEnabled());
        QVERIFY(child<QGroupBox>(w.get(), "frm_emp")->isEnabled());
        QVERIFY(child<QGroupBox>(w.get(), "frm_dates")->isEnabled());
        QVERIFY(!child<QGroupBox>(w.get(), "frm_phase")->isEnabled());
        program->execMain("INSERT INTO timesheets (ts_empid, ts_prjid, ts_description, ts_totaltime) VALUES "
                          "(1, 'P1', 'Testing', 1), (1, 'P1', 'Coding', 2), (2, 'P1', 'Testing', 3)");
        QTest::keyClick(type, Qt::Key_Down);
        QVERIFY(child<QGroupBox>(w.get(), "frm_phase")->isEnabled());
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_phase")), (QStringList{"Coding", "Testing"}));
        QCOMPARE(w->typeRuns, 3);
    }

    // The allocated employees: one per allocation row in allocation order,
    // de-allocated ones included, an id without an employee left out; an
    // unknown project gives an empty list without running the handling.
    void allocatedEmployeesOfAProject()
    {
        auto w = open();
        const int runs = w->employeeRuns;
        QVERIFY(w->fillAllocatedEmployees(QStringLiteral("P1")));
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_emp")), (QStringList{"Bruno", "Asha", "Dara"}));
        QCOMPARE(w->employeeSeen, QStringLiteral("Bruno"));
        QVERIFY(w->fillAllocatedEmployees(QStringLiteral("P2")));
        QCOMPARE(child<QComboBox>(w.get(), "cmb_emp")->count(), 0);
        QCOMPARE(w->employeeRuns, runs + 1);
    }

    // Attributes: nulls never listed; blank ones only when not left out.
    void attributeLists()
    {
        program->execMain("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                          "fqv_wbs_com_act_attribute) VALUES ('P1', 'M', 'Blank', '   ')");
        auto w = open();
        QVERIFY(w->fillAttributes(true));
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_phase")), (QStringList{"Average", "Complex", "Simple"}));
        QVERIFY(w->fillAttributes(false));
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_phase")),
                 (QStringList{"   ", "Average", "Complex", "Simple"}));
    }

    // "All" heads the employee list even when there is no employee.
    void allHeadsAnEmptyEmployeeList()
    {
        program->execMain("DELETE FROM emptable");
        auto w = open();
        QVERIFY(w->fillEmployees(true));
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_emp")), (QStringList{kAllEmployees}));
    }

    // Generate shows the report with the company name in place of the panel;
    // Exit brings the panel back with the first choice (or, where the window
    // keeps it, the generated one) and releases the report.
    void generateAndExit_data()
    {
        QTest::addColumn<bool>("keepChoice");
        QTest::addColumn<QString>("afterExit");
        QTest::newRow("first choice again") << false << "Company";
        QTest::newRow("choice kept") << true << "Missing";
    }
    void generateAndExit()
    {
        QFETCH(bool, keepChoice);
        QFETCH(QString, afterExit);
        auto w = open(keepChoice);
        click(w.get(), "Cmd_generate");
        QVERIFY(w->isViewing());
        QVERIFY(!child<QWidget>(w.get(), "Frame5")->isVisible());
        QVERIFY(child<QPushButton>(w.get(), "cmdrepexit")->isVisible());
        QCOMPARE(shownText(w.get()), (QStringList{"[Orvane Test Company] Apollo"}));
        click(w.get(), "cmdrepexit");
        QVERIFY(!w->isViewing());
        QVERIFY(w->viewer()->document() == nullptr);

        // A report that cannot be built says so once; Exit still returns.
        w->choose(child<QComboBox>(w.get(), "TypeofReport"), 1);
        rec->clear();
        click(w.get(), "Cmd_generate");
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY(rec->lastText().contains("nowhere.rpt"));
        QVERIFY(w->isViewing());
        click(w.get(), "cmdrepexit");
        QVERIFY(child<QWidget>(w.get(), "Frame5")->isVisible());
        QCOMPARE(child<QComboBox>(w.get(), "TypeofReport")->currentText(), afterExit);
    }

    // Without a company row the company prints as empty text.
    void companyWithoutRow()
    {
        program->execMain("DELETE FROM tqvzv_companydetails");
        auto w = open();
        click(w.get(), "Cmd_generate");
        QCOMPARE(shownText(w.get()), (QStringList{"[] Apollo"}));
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
