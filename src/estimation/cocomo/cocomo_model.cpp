/*
 * Holds the intermediate COCOMO tables and turns an estimate's inputs into effort and equivalent
 * function points. cocomoModes gives each mode's a and b, and costDrivers gives each driver's
 * levels and multipliers; both are built once as function-local statics and handed out by
 * reference. cocomoEffort looks up the mode for the nominal effort, then walks driverMultiplyOrder
 * and multiplies in what driverMultiplier finds for each chosen level. cocomoEquivalentFp converts
 * an effort to function points, and no function here keeps state between calls.
 */
#include "estimation/cocomo/cocomo_model.h"

#include "core/conventions.h"

#include <cmath>

namespace orvane {

const QList<CocomoMode> &cocomoModes()
{
    // Built once on the first call; the names must match the mode combo's texts exactly, because
    // cocomoEffort compares them with inputs.mode as plain strings.
    static const QList<CocomoMode> modes{
        {QStringLiteral("ORGANIC"), 3.2, 1.05},
        {QStringLiteral("SEMI-DETACHED"), 3.0, 1.12},
        {QStringLiteral("EMBEDDED"), 2.8, 1.20},
    };
    return modes;
}

namespace {
// Level names shared by the drivers; each driver lists only the levels it offers, so a name
// missing from its list yields no multiplier.
const QString VL = QStringLiteral("VERY LOW");
const QString L = QStringLiteral("LOW");
const QString N = QStringLiteral("NOMINAL");
const QString H = QStringLiteral("HIGH");
const QString VH = QStringLiteral("VERY HIGH");
const QString XH = QStringLiteral("EXTRA HIGH");
} // namespace

const QList<CostDriver> &costDrivers()
{
    // Each entry's control is the objectName of its combo and its column is the stored field. The
    // store builds its column lists in this order, and the window fills and reads its level lists
    // in the same order.
    static const QList<CostDriver> drivers{
        {"cmb_rsr", "fqv_zv_rsr", "Required software Reliability", "Product",
         {{VL, 0.75}, {L, 0.88}, {N, 1.00}, {H, 1.15}, {VH, 1.40}}},
        {"cmb_ds", "fqv_zv_ds", "Database Size", "Product",
         {{L, 0.94}, {N, 1.00}, {H, 1.08}, {VH, 1.16}}},
        {"cmb_pc", "fqv_zv_pc", "Product Complexity", "Product",
         {{VL, 0.70}, {L, 0.85}, {N, 1.00}, {H, 1.15}, {VH, 1.30}, {XH, 1.65}}},
        {"cmb_etc", "fqv_zv_etc", "Execution Time Constraint", "Computer",
         {{N, 1.00}, {H, 1.11}, {VH, 1.30}, {XH, 1.66}}},
        {"cmb_msc", "fqv_zv_msc", "Main Storage Constraint", "Computer",
         {{N, 1.00}, {H, 1.06}, {VH, 1.21}, {XH, 1.56}}},
        {"cmb_vmv", "fqv_zv_vmv", "Virtual Machine Volatility", "Computer",
         {{L, 0.87}, {N, 1.00}, {H, 1.15}, {VH, 1.30}}},
        {"cmb_ctt", "fqv_zv_ctt", "Computer Turnaround Time", "Computer",
         {{L, 0.87}, {N, 1.00}, {H, 1.07}, {VH, 1.15}}},
        {"cmb_ac", "fqv_zv_ac", "Analyst Capability", "Personnel",
         {{VL, 1.46}, {L, 1.19}, {N, 1.00}, {H, 0.86}, {VH, 0.71}}},
        {"cmb_ae", "fqv_zv_ae", "Application Experience", "Personnel",
         {{VL, 1.29}, {L, 1.13}, {N, 1.00}, {H, 0.91}, {VH, 0.82}}},
        {"cmb_prc", "fqv_zv_prc", "Programmer Capability", "Personnel",
         {{VL, 1.42}, {L, 1.17}, {N, 1.00}, {H, 0.86}, {VH, 0.70}}},
        {"cmb_vmc", "fqv_zv_vmc", "Virtual Machine Experience", "Personnel",
         {{VL, 1.21}, {L, 1.10}, {N, 1.00}, {H, 0.90}}},
        {"cmb_le", "fqv_zv_le", "Language Experience", "Personnel",
         {{VL, 1.14}, {L, 1.07}, {N, 1.00}, {H, 0.95}}},
        {"cmb_mpp", "fqv_zv_mpp", "Modern Programming Practices", "Project",
         {{VL, 1.24}, {L, 1.10}, {N, 1.00}, {H, 0.91}, {VH, 0.82}}},
        {"cmb_st", "fqv_zv_st", "Software Tools", "Project",
         {{VL, 1.24}, {L, 1.10}, {N, 1.00}, {H, 0.91}, {VH, 0.83}}},
        {"cmb_dc", "fqv_zv_dc", "Development Schedule", "Project",
         {{VL, 1.23}, {L, 1.08}, {N, 1.00}, {H, 1.04}, {VH, 1.10}}},
    };
    return drivers;
}

// Differs from costDrivers() in putting cmb_vmc before cmb_prc. Floating-point products depend on
// order in their last bits, and that can decide a rounding to 2 decimals.
QStringList driverMultiplyOrder()
{
    return {QStringLiteral("cmb_rsr"), QStringLiteral("cmb_ds"),  QStringLiteral("cmb_pc"),
            QStringLiteral("cmb_etc"), QStringLiteral("cmb_msc"), QStringLiteral("cmb_vmv"),
            QStringLiteral("cmb_ctt"), QStringLiteral("cmb_ac"),  QStringLiteral("cmb_ae"),
            QStringLiteral("cmb_vmc"), QStringLiteral("cmb_prc"), QStringLiteral("cmb_le"),
            QStringLiteral("cmb_mpp"), QStringLiteral("cmb_st"),  QStringLiteral("cmb_dc")};
}

// Linear scan. A control that no driver has, or a level the driver does not list, gives nullopt.
// An empty text is such a level, since no level name here is empty.
std::optional<double> driverMultiplier(const QString &control, const QString &level)
{
    for (const CostDriver &driver : costDrivers()) {
        if (driver.control != control)
            continue;
        for (const auto &[name, multiplier] : driver.levels)
            if (name == level)
                return multiplier;
    }
    return std::nullopt;
}

double cocomoEffort(const CocomoInputs &inputs)
{
    // LOC to thousands: 10000 LOC gives 10.
    const double kloc = inputs.loc / 1000.0;
    double effort = 0.0;
    // A negative size (pasted text) has no power; it counts as none.
    for (const CocomoMode &mode : cocomoModes())
        if (mode.name == inputs.mode && kloc > 0.0)
            effort = mode.a * std::pow(kloc, mode.b);
    // Multipliers are applied in driverMultiplyOrder, not in the order of inputs. A control listed
    // twice in inputs multiplies twice, and one absent from the order list is ignored. An unknown
    // or empty level leaves the effort as it is, and with no matching mode the effort stays 0
    // whatever the drivers.
    for (const QString &control : driverMultiplyOrder()) {
        for (const auto &[c, level] : inputs.levels) {
            if (c != control)
                continue;
            if (const auto m = driverMultiplier(control, level))
                effort *= *m;
        }
    }
    // Example: ORGANIC with 10000 LOC and every driver NOMINAL gives 3.2 × 10^1.05 ≈ 35.9045,
    // returned as 35.90.
    return roundHalfEven(effort, 2);
}

std::optional<double> cocomoEquivalentFp(double effortMonths, double perDaysPerFp)
{
    // The comparisons are negated so that a NaN in either argument also returns nullopt.
    if (!(effortMonths > 0.0) || !(perDaysPerFp > 0.0))
        return std::nullopt;
    // Converts months to hours (2000/12 ≈ 166.67 per month), hours to days (/8), then days to
    // points. For example, 35.90 months at 0.66 days per point gives 5983.33 h, 747.92 days and
    // 1133.21 points.
    return roundHalfEven(2000.0 / 12.0 * effortMonths / 8.0 / perDaysPerFp, 2);
}

} // namespace orvane
