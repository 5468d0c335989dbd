#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace orvane::report {

// One node of a parsed template expression. Parsed once when the template is
// read; evaluated per row while laying out and painting.
struct Expr {
    enum class Kind { Constant, Field, LookupField, Parameter, Unary, Binary, Function, Aggregate };
    enum class Agg { Sum, Avg, Min, Max, StdDev, Count };

    Kind kind = Kind::Constant;
    QVariant value;            // Constant
    QString name;              // Field, LookupField (field part), Parameter, Function
    QString qualifier;         // LookupField: the lookup's name; Aggregate: scope text
    int paramIndex = -1;       // Parameter given by position (0-based)
    QString op;                // Unary / Binary operator
    Agg agg = Agg::Sum;
    std::vector<std::shared_ptr<Expr>> args;

    // Resolved after the template's data is known.
    mutable int column = -1;   // Field: column of the row set
    int level = -2;            // Aggregate: -2 section default, -1 whole report, else group level
};
using ExprPtr = std::shared_ptr<Expr>;

// What an expression can see while it is evaluated.
class EvalContext {
public:
    virtual ~EvalContext() = default;
    virtual QVariant field(const Expr &e) const = 0;
    virtual QVariant lookupField(const Expr &e) const = 0;
    virtual QVariant parameter(const Expr &e) const = 0;
    virtual QVariant aggregate(const Expr &e) const = 0;
    virtual int page() const = 0;
    virtual int pages() const = 0;
    virtual int rowNumber() const = 0;
    virtual QDate today() const = 0;
};

// Parses an expression; on failure returns nullptr and sets *error.
ExprPtr parseExpression(const QString &text, QString *error);
QVariant evaluate(const Expr &e, const EvalContext &ctx);

// Calls f for every node below and including e.
template <class F> void visitExpr(const ExprPtr &e, F &&f)
{
    if (!e)
        return;
    f(*e);
    for (const auto &a : e->args)
        visitExpr(a, f);
}

// Value helpers shared by the engine.
bool isNullValue(const QVariant &v);
bool isNumberValue(const QVariant &v);
double toNumber(const QVariant &v);
bool toBool(const QVariant &v);
QString toText(const QVariant &v);
// A value formatted as the template's `format` attribute says.
QString formatValue(const QVariant &v, const QString &format, bool blankWhenZero = false);

} // namespace orvane::report
