/*
 * Checks the COCOMO calculation functions against fixed figures. It covers effort from size, mode
 * and driver levels; equivalent function points from effort and person-days per function point;
 * and the shape of the driver and mode tables. `levelsAt` and `firstLevels` turn `costDrivers()`
 * into the (control, level) pairs that `cocomoEffort` takes. No window is involved, so the test
 * runs without a GUI.
 */
#include "estimation/cocomo/cocomo_model.h"

#include <QTest>

using namespace orvane;

namespace {
using Levels = QList<QPair<QString, QString>>;

// Every driver at the given level where it offers it, then the overrides.
Levels levelsAt(const QString &level, const Levels &overrides = {})
{
    // Builds one pair per driver in `costDrivers()` order. Overrides are scanned in full, so the
    // last one naming a driver wins, and overrides naming no driver are ignored.
    Levels levels;
    for (const CostDriver &driver : costDrivers()) {
        QString chosen = level;
        for (const auto &[control, l] : overrides)
            if (control == driver.control)
                chosen = l;
        levels.append({driver.control, chosen});
    }
    return levels;
}

Levels firstLevels()
{
    Levels levels;
    // Each driver's levels are (name, multiplier) pairs, so `.first().first` is the name of its
    // first level.
    for (const CostDriver &driver : costDrivers())
        levels.append({driver.control, driver.levels.first().first});
    return levels;
}
} // namespace

class TestCocomoModel : public QObject {
    Q_OBJECT
private slots:
    void effort_data()
    {
        QTest::addColumn<double>("loc");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Levels>("levels");
        QTest::addColumn<double>("effort");
        const Levels nominal = levelsAt("NOMINAL");
        // The organic nominal rows fit 3.2 × KLOC^1.05: 1 KLOC gives 3.2 and 10 KLOC gives 35.9.
        // Semi-detached fits 3.0 × 50^1.12 ≈ 239.87.
        QTest::newRow("organic 10000 nominal") << 10000.0 << "ORGANIC" << nominal << 35.9;
        QTest::newRow("organic 1000 nominal") << 1000.0 << "ORGANIC" << nominal << 3.2;
        QTest::newRow("semi-detached 50000 nominal") << 50000.0 << "SEMI-DETACHED" << nominal << 239.87;
        QTest::newRow("embedded 50000 nominal") << 50000.0 << "EMBEDDED" << nominal << 306.14;
        QTest::newRow("organic off nominal")
            << 32000.0 << "ORGANIC"
            << levelsAt("NOMINAL", {{"cmb_rsr", "HIGH"}, {"cmb_pc", "VERY HIGH"}, {"cmb_ac", "HIGH"}})
            << 156.57;
        QTest::newRow("semi-detached off nominal")
            << 20000.0 << "SEMI-DETACHED"
            << levelsAt("NOMINAL", {{"cmb_ds", "VERY HIGH"}, {"cmb_st", "LOW"}, {"cmb_dc", "HIGH"},
                                    {"cmb_prc", "LOW"}})
            << 133.46;
        QTest::newRow("embedded off nominal")
            << 128000.0 << "EMBEDDED"
            << levelsAt("NOMINAL", {{"cmb_etc", "EXTRA HIGH"}, {"cmb_msc", "EXTRA HIGH"},
                                    {"cmb_ac", "VERY HIGH"}, {"cmb_prc", "VERY HIGH"},
                                    {"cmb_dc", "VERY LOW"}})
            << 1497.28;
        // Expects about 2.606 times the nominal 35.9.
        QTest::newRow("every driver at its first level") << 10000.0 << "ORGANIC" << firstLevels() << 93.57;
        // With no pairs at all, the multiplier product is 1 and the nominal effort results.
        QTest::newRow("no driver chosen leaves the nominal effort") << 10000.0 << "ORGANIC" << Levels{} << 35.9;
        // "cmb_ds" with an empty level multiplies by 1, so the figure equals the organic
        // off-nominal row.
        QTest::newRow("unchosen driver counts as 1")
            << 32000.0 << "ORGANIC"
            << Levels{{"cmb_rsr", "HIGH"}, {"cmb_pc", "VERY HIGH"}, {"cmb_ac", "HIGH"}, {"cmb_ds", ""}}
            << 156.57;
        // A missing mode, or a size of zero or below, gives 0.0 rather than an empty result.
        QTest::newRow("no mode") << 10000.0 << "" << nominal << 0.0;
        QTest::newRow("size 0") << 0.0 << "EMBEDDED" << nominal << 0.0;
        QTest::newRow("negative size") << -5000.0 << "ORGANIC" << nominal << 0.0;
    }
    void effort()
    {
        QFETCH(double, loc);
        QFETCH(QString, mode);
        QFETCH(Levels, levels);
        QFETCH(double, effort);
        // QCOMPARE on doubles allows only a tiny relative difference, so the rows expect effort
        // already rounded to two decimals.
        QCOMPARE(cocomoEffort({loc, mode, levels}), effort);
    }

    void equivalentFp_data()
    {
        QTest::addColumn<double>("effort");
        QTest::addColumn<double>("perDays");
        QTest::addColumn<bool>("computed");
        QTest::addColumn<double>("fp");
        // The expected values fit effort × 250 / 12 ÷ person-days. For example, 3.2 × 250 / 12 =
        // 66.67, and ÷ 0.5 = 133.33.
        QTest::newRow("35.9 months") << 35.9 << 0.66 << true << 1133.21;
        QTest::newRow("3.2 months") << 3.2 << 0.66 << true << 101.01;
        QTest::newRow("half a day per FP") << 3.2 << 0.5 << true << 133.33;
        // Zero effort or negative person-days yield no value at all, not 0.
        QTest::newRow("no effort") << 0.0 << 0.66 << false << 0.0;
        QTest::newRow("negative person-days") << 3.2 << -1.0 << false << 0.0;
    }
    void equivalentFp()
    {
        QFETCH(double, effort);
        QFETCH(double, perDays);
        QFETCH(bool, computed);
        QFETCH(double, fp);
        const auto result = cocomoEquivalentFp(effort, perDays);
        QCOMPARE(result.has_value(), computed);
        if (computed)
            QCOMPARE(*result, fp);
    }

    void driverTables()
    {
        const QList<CostDriver> &drivers = costDrivers();
        // Fifteen drivers, whose database columns must appear in exactly this order.
        QCOMPARE(drivers.size(), 15);
        QStringList columns;
        for (const CostDriver &d : drivers)
            columns.append(d.column);
        QCOMPARE(columns, (QStringList{"fqv_zv_rsr", "fqv_zv_ds", "fqv_zv_pc", "fqv_zv_etc",
                                       "fqv_zv_msc", "fqv_zv_vmv", "fqv_zv_ctt", "fqv_zv_ac",
                                       "fqv_zv_ae", "fqv_zv_prc", "fqv_zv_vmc", "fqv_zv_le",
                                       "fqv_zv_mpp", "fqv_zv_st", "fqv_zv_dc"}));
        // The multiply order lists the same number of drivers.
        QCOMPARE(driverMultiplyOrder().size(), 15);
        QCOMPARE(driverMultiplier("cmb_pc", "EXTRA HIGH"), std::optional<double>(1.65));
        QCOMPARE(driverMultiplier("cmb_etc", "NOMINAL"), std::optional<double>(1.0));
        QCOMPARE(driverMultiplier("cmb_vmc", "HIGH"), std::optional<double>(0.90));
        QCOMPARE(driverMultiplier("cmb_st", "VERY HIGH"), std::optional<double>(0.83));
        // Levels a driver does not offer, and other spellings, have no multiplier.
        QVERIFY(!driverMultiplier("cmb_etc", "LOW"));
        QVERIFY(!driverMultiplier("cmb_rsr", "high"));
        QVERIFY(!driverMultiplier("cmb_nope", "HIGH"));
        QStringList modes;
        for (const CocomoMode &m : cocomoModes())
            modes.append(m.name);
        QCOMPARE(modes, (QStringList{"ORGANIC", "SEMI-DETACHED", "EMBEDDED"}));
    }
};

QTEST_GUILESS_MAIN(TestCocomoModel)
#include "tst_cocomo_model.moc"
