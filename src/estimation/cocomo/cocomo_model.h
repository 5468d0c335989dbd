#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// A project mode of the intermediate model: nominal effort a x KLOC^b.
struct CocomoMode {
    QString name;
    double a;
    double b;
};
// "ORGANIC", "SEMI-DETACHED", "EMBEDDED", in list order.
const QList<CocomoMode> &cocomoModes();

// One cost driver: its list, its column, its caption and frame, and its
// rating levels with their effort multipliers, in list order.
struct CostDriver {
    QString control;
    QString column;
    QString label;
    QString group;
    QList<QPair<QString, double>> levels;
};
// The 15 drivers in the order their columns are stored.
const QList<CostDriver> &costDrivers();
// The control names in the order the multipliers are applied.
QStringList driverMultiplyOrder();

// The multiplier of a level of a driver; none when the driver does not offer it.
std::optional<double> driverMultiplier(const QString &control, const QString &level);

// The inputs of an estimate: size in LOC, mode (empty: none chosen) and the
// chosen level of each driver by control name (missing or empty: none chosen).
struct CocomoInputs {
    double loc = 0;
    QString mode;
    QList<QPair<QString, QString>> levels;
};

// Effort in person-months, rounded to 2 decimals (halves to even). No mode
// gives 0; a driver without a level leaves the effort unchanged.
double cocomoEffort(const CocomoInputs &inputs);

// Equivalent function points of an effort in person-months: a person-month
// counts 2000 / 12 person-hours and a person-day 8. Empty when the effort or
// the person-days per FP is not above 0 (the window then shows the effort).
std::optional<double> cocomoEquivalentFp(double effortMonths, double perDaysPerFp);

} // namespace orvane
