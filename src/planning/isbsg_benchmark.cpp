/*
 * Holds the fixed table of eight project kinds with their regression coefficients and storage
 * columns. It works out effort = c × size^a × team^b for one kind, or for every kind in the
 * table's order.
 */
#include "planning/isbsg_benchmark.h"

#include "core/conventions.h"

#include <cmath>

namespace orvane {

const QList<IsbsgKind> &isbsgKinds()
{
    // The list is built once, on the first call. Its order is what isbsgEfforts and storeBenchmark
    // use to pair efforts with kinds by index.
    static const QList<IsbsgKind> kinds = {
        {1, QStringLiteral("General"), 0.512, 0.392, 0.791, QStringLiteral("fqv_zv_gen")},
        {2, QStringLiteral("Main Frame"), 0.685, 0.507, 0.464, QStringLiteral("fqv_zv_mf")},
        {3, QStringLiteral("Mid-Range"), 0.472, 0.375, 0.882, QStringLiteral("fqv_zv_mr")},
        {4, QStringLiteral("Desktop"), 0.157, 0.591, 0.810, QStringLiteral("fqv_zv_dt")},
        {5, QStringLiteral("Third Generation Language"), 0.425, 0.488, 0.697, QStringLiteral("fqv_zv_tgl")},
        {6, QStringLiteral("Fourth Generation Language"), 0.317, 0.472, 0.784, QStringLiteral("fqv_zv_fgl")},
        {7, QStringLiteral("Enhancement Project"), 0.669, 0.338, 0.758, QStringLiteral("fqv_zv_en")},
        {8, QStringLiteral("New Development"), 0.520, 0.385, 0.866, QStringLiteral("fqv_zv_nd")},
    };
    return kinds;
}

// The negated comparisons also send a NaN size or team to the zero result.
double isbsgEffort(const IsbsgKind &kind, double size, double team)
{
    // Only positive figures can be raised to these powers; anything else is no effort.
    if (!(size > 0) || !(team > 0))
        return 0.0;
    // For example, General (c 0.512, a 0.392, b 0.791) with size 100 and team 5: 100^0.392 ≈ 6.082
    // and 5^0.791 ≈ 3.572, so 0.512 × 6.082 × 3.572 ≈ 11.12.
    return roundHalfEven(kind.c * std::pow(size, kind.a) * std::pow(team, kind.b), 2);
}

QList<double> isbsgEfforts(double size, double team)
{
    QList<double> efforts;
    // Index i of the result belongs to isbsgKinds().at(i).
    for (const IsbsgKind &kind : isbsgKinds())
        efforts.append(isbsgEffort(kind, size, team));
    return efforts;
}

} // namespace orvane
