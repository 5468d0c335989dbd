/*
 * Tests the report expression engine, where parseExpression turns text into an Expr tree or fills
 * an error string, evaluate runs that tree against an EvalContext, and toText and formatValue turn
 * results into display text. FixedContext supplies one fixed row of fields, parameters, page and
 * row numbers, so each expected string can be worked out by hand. Each data-driven slot reads its
 * rows from the matching _data table by column name.
 */
#include "reportview/engine/expression.h"

#include <QTest>

using namespace orvane::report;

namespace {
// One row of fields and parameters, page 2 of 5.
class FixedContext : public EvalContext {
public:
    // Lowercases the name before the lookup, so every key in fields must be lowercase; a missing
    // key yields an invalid QVariant, which the tests treat as null.
    QVariant field(const Expr &e) const override { return fields.value(e.name.toLower()); }
    QVariant lookupField(const Expr &) const override { return {}; }
    // An indexed parameter wins; otherwise only the name company resolves, to params[0]. The
    // parameters row expects $2 to give 3, which is params[1].
    QVariant parameter(const Expr &e) const override
    {
        if (e.paramIndex >= 0)
            return params.value(e.paramIndex);
        return e.name == u"company" ? params.value(0) : QVariant();
    }
    QVariant aggregate(const Expr &) const override { return {}; }
    int page() const override { return 2; }
    int pages() const override { return 5; }
    int rowNumber() const override { return 7; }
    QDate today() const override { return QDate(2026, 3, 1); }

    // empty holds a null QVariant for the null rows, and count text has a space in its name, so
    // expressions must bracket it as [count text].
    QHash<QString, QVariant> fields {{"size", 12.5}, {"rate", 2.0}, {"name", QStringLiteral("Ann")},
                                     {"empty", QVariant()}, {"count text", QStringLiteral("42 items")}};
    QVariantList params {QStringLiteral("Acme"), 3.0};
};
} // namespace

class TestReportExpressions : public QObject {
    Q_OBJECT
private slots:
    void evaluates_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        // 12.5 + 2*2 - 1/4 = 12.5 + 4 - 0.25 = 16.25, which only holds if * and / bind tighter
        // than + and -.
        QTest::newRow("arithmetic precedence") << "size + rate * 2 - 1 / 4" << "16.25";
        // -(12.5 - 2) * 2 = -21, so the minus applies to the whole bracket.
        QTest::newRow("parentheses and unary") << "-(size - rate) * 2" << "-21";
        QTest::newRow("text to number") << "num([count text]) + 1" << "43";
        // The leading number of "42 items" is read as 42, so 42 * 2 gives 84, matching num() in
        // the row above.
        QTest::newRow("text read in arithmetic") << "[count text] * 2" << "84";
        QTest::newRow("non-numeric text is 0") << "num('abc')" << "0";
        // Half-even rounding: 2.125 keeps the even 2 and gives 2.12, 0.375 moves its odd 7 up to
        // 8, and 2.5 goes to 2.
        QTest::newRow("round half even") << "round(2.125, 2)" << "2.12";
        QTest::newRow("round up to even") << "round(0.375, 2)" << "0.38";
        QTest::newRow("round whole") << "round(2.5)" << "2";
        // Null input and division by zero both produce empty text, not 0 or an error.
        QTest::newRow("null arithmetic") << "empty + 1" << "";
        QTest::newRow("nz") << "nz(empty, 0) + 1" << "1";
        QTest::newRow("isnull") << "iif(isnull(empty), 'none', 'some')" << "none";
        QTest::newRow("null comparison is false") << "iif(empty = 0, 'y', 'n')" << "n";
        QTest::newRow("division by zero") << "size / 0" << "";
        // A null operand of & joins as nothing, and 12.5 prints as 12.5 with no trailing zeros.
        QTest::newRow("join") << "name & ' has ' & size & empty" << "Ann has 12.5";
        QTest::newRow("parameters") << "$company & '/' & $2" << "Acme/3";
        QTest::newRow("comparison and logic") << "iif(size > 10 and not (rate = 3) or false, 1, 0)" << "1";
        QTest::newRow("text comparison is exact") << "iif(name = 'ann', 1, 0)" << "0";
        // A doubled quote escapes itself inside both single-quoted and double-quoted texts.
        QTest::newRow("quotes inside texts") << "'it''s ' & \"\"\"q\"\"\"" << "it's \"q\"";
        QTest::newRow("page numbers") << "'Page ' & page() & ' of ' & pages()" << "Page 2 of 5";
        QTest::newRow("row number") << "rownumber()" << "7";
        QTest::newRow("text with format") << "text(size * 1000, '#,##0.00')" << "12,500.00";
        QTest::newRow("trim upper len") << "upper(trim('  ab ')) & len('abc')" << "AB3";
        // The sum must print as 0.3, not as the raw double 0.30000000000000004.
        QTest::newRow("no binary noise") << "0.1 + 0.2" << "0.3";
    }
    void evaluates()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        QString error;
        // On failure the result is null and the message goes into error, which QVERIFY2 prints.
        ExprPtr e = parseExpression(expression, &error);
        QVERIFY2(e, qPrintable(error));
        FixedContext ctx;
        QCOMPARE(toText(evaluate(*e, ctx)), expected);
    }

    void rejects_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("error");
        QTest::newRow("unclosed call") << "round(size" << "missing ) after the arguments of round";
        QTest::newRow("unknown function") << "frobnicate(1)" << "unknown function frobnicate";
        QTest::newRow("nested aggregate") << "sum(max(size))" << "aggregates cannot be nested";
        QTest::newRow("open text") << "'abc" << "text without its closing quote";
        QTest::newRow("trailing operator") << "size +" << "the expression ends too early";
        QTest::newRow("bad arity") << "iif(1, 2)" << "wrong number of arguments for iif";
        QTest::newRow("stray character") << "size # 2" << "unexpected \"#\"";
    }
    void rejects()
    {
        QFETCH(QString, expression);
        QFETCH(QString, error);
        QString actual;
        // Each message is compared word for word, so rewording a parser error breaks its row here.
        QVERIFY(!parseExpression(expression, &actual));
        QCOMPARE(actual, error);
    }

    void formats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("general number") << QVariant(0.85) << "" << "0.85";
        // Half-even again: 2.125 gives 2.12 and 7.5 gives 8 with the "0" pattern.
        QTest::newRow("two decimals, half even") << QVariant(2.125) << "0.00" << "2.12";
        QTest::newRow("whole") << QVariant(7.5) << "0" << "8";
        QTest::newRow("thousands") << QVariant(-1234567.891) << "#,##0.00" << "-1,234,567.89";
        // A % pattern scales by 100 first: 0.1234 becomes 12.34, shown as 12.3%.
        QTest::newRow("percent") << QVariant(0.1234) << "0.0%" << "12.3%";
        QTest::newRow("number text") << QVariant(QStringLiteral("12.5")) << "0.00" << "12.50";
        QTest::newRow("other text unchanged") << QVariant(QStringLiteral("n/a")) << "0.00" << "n/a";
        QTest::newRow("null") << QVariant() << "0.00" << "";
        // ISO date text is parsed and redrawn with the Qt date pattern.
        QTest::newRow("iso date pattern") << QVariant(QStringLiteral("2026-03-01")) << "dd/MM/yyyy" << "01/03/2026";
        // -0.001 rounds to zero at two decimals and must print without a minus sign.
        QTest::newRow("negative zero") << QVariant(-0.001) << "0.00" << "0.00";
        QTest::newRow("whole, two decimals") << QVariant(12.0) << "0.00" << "12.00";
        QTest::newRow("rounded up to whole") << QVariant(1.996) << "0.00" << "2.00";
        QTest::newRow("whole thousands") << QVariant(-1234567.0) << "#,##0.00" << "-1,234,567.00";
        QTest::newRow("whole percent") << QVariant(0.25) << "0%" << "25%";
    }
    void formats()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(formatValue(value, format), expected);
    }

    void blankWhenZero()
    {
        // With the third argument true, a zero value gives an empty string, while nonzero values
        // format as usual.
        QCOMPARE(formatValue(0.0, QStringLiteral("0.00"), true), QString());
        QCOMPARE(formatValue(1.0, QStringLiteral("0.00"), true), QStringLiteral("1.00"));
    }
};

// Runs without a GUI application; the moc include is needed because the Q_OBJECT class lives in
// this .cpp.
QTEST_GUILESS_MAIN(TestReportExpressions)
#include "tst_reportexpressions.moc"
