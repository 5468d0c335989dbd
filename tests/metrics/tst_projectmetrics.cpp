/*
 * Unit tests check the project-metrics computations directly, with no window. Each test runs one
 * computation over the fixture's main or report database and compares the string rows it formats.
 * The data-driven slots compare a hand-computed project, P1, with a project that has no estimate
 * and no records, P3. init builds a fresh TestProgram with the fixture for every test, so phase
 * actuals stored by one test never reach another. A read that fails must come back as an error
 * result rather than as rows.
 */
#include "metrics/projectmetrics.h"
#include "prjmetricsfixture.h"

#include <QSqlQuery>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

using Rows = QList<QStringList>;

class TestProjectMetrics : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;

    // Reads the estimate from the report database. qFatal aborts the whole run rather than failing
    // one test, so a broken estimate read stops every later slot.
    ProjectEstimate estimate(const QString &prjid)
    {
        DbResult<ProjectEstimate> e = projectEstimate(program->reportDb(), prjid);
        if (!e)
            qFatal("%s", qPrintable(e.error().message()));
        return *e;
    }

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        addProjectMetricsFixture(*program);
    }
    void cleanup() { program.reset(); }

    void productivity_data()
    {
        QTest::addColumn<QString>("prjid");
        QTest::addColumn<Rows>("rows");
        // Attribute, Size, Effort Spent (PD), Productivity, Organizational Productivity.
        QTest::newRow("hand-computed project")
            << "P1"
            << Rows{{"LOC", " ", "2.5", " ", "8"},
                    {"Screens", "12", "5", "2.4", "2.75"},
                    {"Classes", "5", "0", "", ""}};
        // A project with no elements yields no rows at all, not rows of empty values.
        QTest::newRow("project without elements") << "P3" << Rows{};
    }
    // Screens: 12 size over 5 PD gives 2.4. Classes has 0 PD, so productivity and organisational
    // figure stay empty. The single-space size of LOC carries through to its productivity.
    void productivity()
    {
        QFETCH(QString, prjid);
        QFETCH(Rows, rows);
        DbResult<QList<AttributeEffort>> efforts = attributeEfforts(program->mainDb(), prjid);
        QVERIFY(efforts.ok());
        QCOMPARE(productivityRows(*efforts), rows);
    }

    void productivityChartRowsCarryTheListFigures()
    {
        DbResult<QList<AttributeEffort>> efforts = attributeEfforts(program->mainDb(), "P1");
        const QList<AttributeProductivity> chart = productivityChartRows(*efforts);
        QCOMPARE(chart.size(), 3);
        QCOMPARE(chart.at(1).attribute, QString("Screens"));
        QCOMPARE(chart.at(1).productivity, QString("2.4"));
        // An exact float comparison works here because 2.75 is exactly representable.
        QCOMPARE(chart.at(1).organisationProductivity, 2.75f);
        QCOMPARE(chart.at(0).productivity, QString(" "));
        // No organisational figure: stored as null, read back as empty.
        QVERIFY(std::isnan(chart.at(2).organisationProductivity));
        QVERIFY(writePrjStatMetgraph(program->reportDb(), chart).ok());
        DbResult<QList<ChartRow>> back = readPrjStatMetgraph(program->reportDb(), 4);
        // Row 2 is Classes, whose NaN figure is written as null and reads back as two empty
        // values.
        QCOMPARE(back->at(2).values, QStringList({"", ""}));
    }

    void defects_data()
    {
        QTest::addColumn<QString>("prjid");
        QTest::addColumn<Rows>("metrics");
        QTest::addColumn<Rows>("categories");
        QTest::addColumn<Rows>("origins");
        // P1: 100 FP over 4 defects gives 25, over 2 critical gives 50, and over 1 major or 1
        // minor gives 100. The label text, including MinorDefects, must match exactly.
        QTest::newRow("hand-computed project")
            << "P1"
            << Rows{{"Estimated Size", "120 - Function Points"},
                    {"Estimated Size in FP", "100"},
                    {"Total Defects Uncovered", "4"},
                    {"FP per Defect", "25"},
                    {"Total Critical Defects Uncovered", "2"},
                    {"FP per Critical Defect", "50"},
                    {"Total Major Defects Uncovered", "1"},
                    {"FP per Major Defect", "100"},
                    {"Total MinorDefects Uncovered", "1"},
                    {"FP per Minor Defect", "100"}}
            << Rows{{"Logic Error", "2"}, {"UI Glitch", "1"}, {"Spec Gap", "1"}, {"Typo", "1"}}
            << Rows{{"Coding", "3"}, {"Design", "1"}, {"Requirements", "1"}, {"Testing", "0"}};
        // No estimate and no defect: sizes 0 and every density empty.
        QTest::newRow("project without estimate or defects")
            << "P3"
            << Rows{{"Estimated Size", "0 - "},
                    {"Estimated Size in FP", "0"},
                    {"Total Defects Uncovered", "0"},
                    {"FP per Defect", ""},
                    {"Total Critical Defects Uncovered", "0"},
                    {"FP per Critical Defect", ""},
                    {"Total Major Defects Uncovered", "0"},
                    {"FP per Major Defect", ""},
                    {"Total MinorDefects Uncovered", "0"},
                    {"FP per Minor Defect", ""}}
            << Rows{} << Rows{{"Coding", "0"}, {"Design", "0"}, {"Requirements", "0"}, {"Testing", "0"}};
    }
    void defects()
    {
        QFETCH(QString, prjid);
        QFETCH(Rows, metrics);
        QFETCH(Rows, categories);
        QFETCH(Rows, origins);
        // Counts come from the main database while estimate() reads the report database, so both
        // need the fixture.
        DbResult<DefectCounts> counts = defectCounts(program->mainDb(), prjid);
        QVERIFY(counts.ok());
        QCOMPARE(defectMetricRows(estimate(prjid), *counts), metrics);
        QCOMPARE(countRows(counts->categories), categories);
        QCOMPARE(countRows(counts->origins), origins);
    }

    void overallEffort_data()
    {
        QTest::addColumn<QVariant>("pd");
        QTest::addColumn<double>("hours");
        QTest::addColumn<QStringList>("row");
        // Hours stand against the estimate as person-days of 8 hours.
        QTest::newRow("under estimate") << QVariant(10.0) << 64.0 << QStringList{"Overall Effort", "10", "8", "-20"};
        QTest::newRow("on estimate") << QVariant(10.0) << 80.0 << QStringList{"Overall Effort", "10", "10", "0"};
        // With no estimate, the estimate shows as 0 and the variance stays empty; with no hours,
        // the actual shows as 0 and the variance stays empty.
        QTest::newRow("no estimate") << QVariant() << 80.0 << QStringList{"Overall Effort", "0", "10", ""};
        QTest::newRow("no hours") << QVariant(10.0) << 0.0 << QStringList{"Overall Effort", "10", "0", ""};
        // 2.004 rounds to 2 and 17 hours gives 2.125, shown as 2.12. The variance (2.125 - 2) / 2
        // * 100 is 6.25, whereas the unrounded estimate would give about 6.04.
        QTest::newRow("estimate rounded first") << QVariant(2.004) << 17.0 << QStringList{"Overall Effort", "2", "2.12", "6.25"};
    }
    void overallEffort()
    {
        QFETCH(QVariant, pd);
        QFETCH(double, hours);
        QFETCH(QStringList, row);
        ProjectEstimate e;
        e.pd = pd;
        QCOMPARE(overallEffortRow(e, hours), row);
    }

    void projectHoursSumEveryEntry()
    {
        // P1's entries sum to 64 hours; P3 has no entries and gets 0.0, not an error.
        QCOMPARE(*projectHours(program->mainDb(), "P1"), 64.0);
        QCOMPARE(*projectHours(program->mainDb(), "P3"), 0.0);
    }

    void phasesStoreActualPersonDaysAndKeepPlannedEffort()
    {
        QVERIFY(storePhaseActuals(program->mainDb(), "P1").ok());
        // A null act_pd is returned as an invalid QVariant so that it compares unequal to 0.0.
        const auto stored = [this](const QString &project, const QString &phase) {
            QSqlQuery q(program->mainDb());
            q.prepare("SELECT tqvyv_pd, tqvyv_act_pd FROM tqvorv_eff_dist WHERE tqvyv_projid = ? AND tqvyv_phase = ?");
            q.addBindValue(project);
            q.addBindValue(phase);
            q.exec();
            q.next();
            return QVariantList{q.value(0), q.isNull(1) ? QVariant() : q.value(1)};
        };
        // Design: planned 2 and actual 1 give a variance of -50. The actual PD total is 1 + 6.5 +
        // 0.5 + 0 = 8, so Design's share is 1/8, or 12.5.
        QCOMPARE(stored("P1", "Design"), (QVariantList{2.0, 1.0}));
        // A planned 0 stays 0; a phase without hours (stale figure before) gets 0.
        QCOMPARE(stored("P1", "Coding"), (QVariantList{0.0, 6.5}));
        // Testing: (0.5 - 3) / 3 * 100 gives -83.33 and 0.5 / 8 gives a 6.25 share.
        QCOMPARE(stored("P1", "Testing"), (QVariantList{3.0, 0.5}));
        QCOMPARE(stored("P1", "Review"), (QVariantList{1.0, 0.0}));
        // Another project's rows are not touched.
        QCOMPARE(stored("P2", "Coding"), (QVariantList{5.0, QVariant()}));

        DbResult<QList<PhaseEffort>> phases = phaseEfforts(program->mainDb(), "P1");
        QVERIFY(phases.ok());
        QCOMPARE(phaseRows(*phases), (Rows{{"Design", "2", "1", "-50", "12.5"},
                                           {"Coding", "0", "6.5", "", "81.25"},
                                           {"Testing", "3", "0.5", "-83.33", "6.25"},
                                           {"Review", "1", "0", "-100", "0"}}));
        // Storing again changes nothing.
        QVERIFY(storePhaseActuals(program->mainDb(), "P1").ok());
        QCOMPARE(stored("P1", "Coding"), (QVariantList{0.0, 6.5}));
    }

    void phaseRowsWithoutHoursOrFigures()
    {
        // Nothing booked: no share; a planned effort never stored: no variance.
        const QList<PhaseEffort> phases{{"Design", 4.0, 0.0}, {"Coding", QVariant(), 0.0}, {"Testing", 2.0, QVariant()}};
        QCOMPARE(phaseRows(phases), (Rows{{"Design", "4", "0", "-100", " "},
                                          {"Coding", "", "0", "", " "},
                                          {"Testing", "2", " ", " ", " "}}));
    }

    void changes_data()
    {
        QTest::addColumn<QString>("prjid");
        QTest::addColumn<Rows>("metrics");
        QTest::addColumn<Rows>("categories");
        // 3 changes: 100 FP over 3 gives 33.33333 and 120 over 3 gives 40.
        QTest::newRow("hand-computed project")
            << "P1"
            << Rows{{"Estimated Size", "120 - Function Points"},
                    {"Estimated Size in FP", "100"},
                    {"FP (Estimated) per Change", "33.33333"},
                    {"Function Points (Estimated) Per Change", "40"}}
            << Rows{{"Requirement Change", "2"}, {"Design Change", "1"}};
        // With no estimate, the unit is empty, which leaves the last label starting with a space.
        QTest::newRow("project without estimate or changes")
            << "P3"
            << Rows{{"Estimated Size", "0 - "},
                    {"Estimated Size in FP", "0"},
                    {"FP (Estimated) per Change", ""},
                    {" (Estimated) Per Change", ""}}
            << Rows{};
    }
    void changes()
    {
        QFETCH(QString, prjid);
        QFETCH(Rows, metrics);
        QFETCH(Rows, categories);
        DbResult<ChangeCounts> counts = changeCounts(program->mainDb(), prjid);
        QVERIFY(counts.ok());
        QCOMPARE(changeMetricRows(estimate(prjid), *counts), metrics);
        QCOMPARE(countRows(counts->categories), categories);
    }

    void aFailingReadIsReturned()
    {
        // With the category table gone, changeCounts must fail, and its error text must name that
        // table.
        program->execMain("DROP TABLE tqvcm_chmcategory");
        DbResult<ChangeCounts> counts = changeCounts(program->mainDb(), "P1");
        QVERIFY(!counts.ok());
        QVERIFY(counts.error().text.contains("tqvcm_chmcategory"));
    }
};

// No widgets are used here, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TestProjectMetrics)
#include "tst_projectmetrics.moc"
