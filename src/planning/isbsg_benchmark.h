#pragma once

#include <QList>
#include <QString>

namespace orvane {

// One project kind of the ISBSG regression equations:
// effort (person-months) = c x size^a x team^b.
struct IsbsgKind {
    int refNo;
    QString name;   // as the list and the report show it
    double c;
    double a;       // exponent of the size in function points
    double b;       // exponent of the maximum team size
    QString column; // tqvzv_isbsg column that stores its effort
};

// The eight kinds, in the order the list and the table hold them.
const QList<IsbsgKind> &isbsgKinds();

// The kind's effort in person-months, to 2 decimals (halves to even). A size
// or team size of 0 (or less) gives 0.
double isbsgEffort(const IsbsgKind &kind, double size, double team);

// The efforts of all eight kinds, in order.
QList<double> isbsgEfforts(double size, double team);

} // namespace orvane
