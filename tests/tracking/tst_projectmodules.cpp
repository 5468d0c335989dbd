/*
 * Checks how fill_project_module_list loads a project's modules into a combo box and records the
 * chosen project, and how refillBox replaces a box's entries. Each test gets a fresh TestProgram
 * database and MessageRecorder from init. Both are dropped in cleanup, the recorder first, so rows
 * and captured messages never carry over from one test to the next. byTechnique seeds estimate and
 * work-element rows and compares the resulting list. unknownAndNextProject checks an unknown id
 * and a switch to another project, and refill drives refillBox directly while counting index
 * signals.
 */
#include "tracking/projectmodules.h"
#include "tracking/userprojects.h"
#include "trackingfixture.h"

#include <QComboBox>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

class TestProjectModules : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> program;
    // Captures the message boxes raised during a test; checks read messages and texts to prove a
    // warning was or was not shown.
    std::unique_ptr<MessageRecorder> rec;

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        rec = std::make_unique<MessageRecorder>();
    }
    void cleanup()
    {
        rec.reset();
        program.reset();
    }

    // The estimate's modules (nulls left out, another project's left out),
    // then the work-element modules not listed yet.
    void byTechnique_data()
    {
        QTest::addColumn<QString>("technique");
        QTest::addColumn<QStringList>("modules");
        const QStringList withEstimate{"Billing", "Ledger", "Reports"};
        QTest::newRow("Function Points") << "Function Points" << withEstimate;
        QTest::newRow("Object Points") << "Object Points" << withEstimate;
        QTest::newRow("Use Case Points") << "Use Case Points" << withEstimate;
        QTest::newRow("LOC") << "LOC" << withEstimate;
        QTest::newRow("FPAII") << "FPAII" << withEstimate;
        QTest::newRow("Task Based Estimation") << "Task Based Estimation" << withEstimate;
        QTest::newRow("COCOMO-I") << "COCOMO-I" << QStringList{"Ledger", "Reports"};
    }
    void byTechnique()
    {
        QFETCH(QString, technique);
        QFETCH(QStringList, modules);
        program->addProject(QStringLiteral("P1"), QStringLiteral("Payroll"), technique);
        program->addProject(QStringLiteral("P2"), QStringLiteral("Stores"), technique);
        // When the technique has no estimate module source, only the work-element rows below are
        // seeded.
        const std::optional<ModuleSource> source = estimateModuleSource(technique);
        if (source) {
            const QString insert = QStringLiteral("insert into %1 (%2, %3) values (?, ?)")
                                       .arg(source->table, source->projectColumn, source->moduleColumn);
            // P1 gets Billing twice and a null module once, so expecting only Billing and Ledger
            // from these rows shows that duplicates and nulls are dropped; P2's Warehouse must
            // never appear.
            for (const QVariant &m : {QVariant(QStringLiteral("Billing")), QVariant(QStringLiteral("Ledger")),
                                      QVariant(QStringLiteral("Billing")), QVariant()})
                program->execMain(insert, {QStringLiteral("P1"), m});
            program->execMain(insert, {QStringLiteral("P2"), QStringLiteral("Warehouse")});
        }
        // Ledger is already an estimate module and Reports has two elements, so exactly one
        // Reports follows the estimate modules; P2's Receipts stays out.
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Post"));
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Reports"), QStringLiteral("Trial balance"));
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Reports"), QStringLiteral("Day book"));
        addElement(*program, QStringLiteral("P2"), QStringLiteral("Receipts"), QStringLiteral("Goods in"));

        QComboBox box;
        box.setEditable(true);
        ProjectKey project;
        QVERIFY(fill_project_module_list(program->mainDb(), QStringLiteral("P1"), &box, &project).ok());
        QCOMPARE(comboTexts(&box), modules);
        QCOMPARE(project.id, QStringLiteral("P1"));
        QCOMPARE(project.type, QStringLiteral("SDP"));
        QCOMPARE(project.technique, technique);
        // Filling lists the modules without picking one, so the current index stays -1 and no
        // message is raised.
        QCOMPARE(box.currentIndex(), -1);
        QVERIFY(rec->messages.isEmpty());
    }

    // An id without a project row keeps the previous project; picking
    // another project leaves none of the previous modules.
    void unknownAndNextProject()
    {
        program->addProject(QStringLiteral("P1"), QStringLiteral("Payroll"), QStringLiteral("COCOMO-I"));
        program->addProject(QStringLiteral("P2"), QStringLiteral("Stores"), QStringLiteral("COCOMO-I"));
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Post"));
        QComboBox box;
        ProjectKey project;
        QVERIFY(fill_project_module_list(program->mainDb(), QStringLiteral("P1"), &box, &project).ok());
        // P9 has no project row: the call still reports ok and shows kProjectNotFound under
        // kAppTitle, while the recorded project and the box stay as they were for P1.
        QVERIFY(fill_project_module_list(program->mainDb(), QStringLiteral("P9"), &box, &project).ok());
        QCOMPARE(rec->texts(), QStringList{kProjectNotFound});
        QCOMPARE(rec->messages.first().caption, kAppTitle);
        QCOMPARE(project.id, QStringLiteral("P1"));
        QCOMPARE(comboTexts(&box), QStringList{"Ledger"});
        // P2 has no modules, so switching to it must empty the box rather than keep P1's Ledger.
        QVERIFY(fill_project_module_list(program->mainDb(), QStringLiteral("P2"), &box, &project).ok());
        QCOMPARE(project.id, QStringLiteral("P2"));
        QCOMPARE(comboTexts(&box), QStringList{});
    }

    // A refill ends the same whether or not the box already lists the
    // entries: those entries, the first chosen, typed text replaced, and
    // the pick handler not run.
    void refill_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("same list, last chosen") << QStringList{"A", "B"} << 1 << QStringList{"A", "B"};
        QTest::newRow("same list, first typed over") << QStringList{"A", "B"} << 0 << QStringList{"A", "B"};
        QTest::newRow("same entries, other order") << QStringList{"A", "B"} << 1 << QStringList{"B", "A"};
        QTest::newRow("another list") << QStringList{"A", "B"} << 1 << QStringList{"B", "C", "D"};
        QTest::newRow("emptied") << QStringList{"A"} << 0 << QStringList{};
        QTest::newRow("from empty") << QStringList{} << -1 << QStringList{"A"};
    }
    void refill()
    {
        QFETCH(QStringList, before);
        QFETCH(int, current);
        QFETCH(QStringList, entries);
        QComboBox box;
        box.setEditable(true);
        box.addItems(before);
        box.setCurrentIndex(current);
        box.setEditText(QStringLiteral("typed"));
        int picks = 0;
        // Counts each currentIndexChanged emission that reaches a slot; the refill must keep it at
        // zero even though the selection moves.
        connect(&box, &QComboBox::currentIndexChanged, this, [&picks] { ++picks; });
        refillBox(&box, entries);
        QCOMPARE(comboTexts(&box), entries);
        // entries.value(0) gives an empty string for an empty list, so the emptied case expects
        // index -1 and no text, and every other case expects the first entry in place of "typed".
        QCOMPARE(box.currentIndex(), entries.isEmpty() ? -1 : 0);
        QCOMPARE(box.currentText(), entries.value(0));
        QCOMPARE(picks, 0);
    }
};

QTEST_MAIN(TestProjectModules)
#include "tst_projectmodules.moc"
