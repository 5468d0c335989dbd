/*
 * Parses report expressions into Expr trees and evaluates them against an EvalContext, together
 * with the value conversions and display formatting the report engine shares. A tokenizer with one
 * token of lookahead feeds a recursive-descent parser whose levels, loosest first, are or, and,
 * not, comparison, & concatenation, + and -, * and /, unary sign, then primaries; only the first
 * error is kept and it fails the whole parse. Evaluation recurses over the tree, passing fields,
 * lookups, parameters and aggregates to the context and computing functions and operators here;
 * null spreads through arithmetic and makes comparisons false. formatValue applies numeric
 * patterns, date formats or plain text.
 */
#include "reportview/engine/expression.h"

#include "core/conventions.h"

#include <QDate>
#include <charconv>
#include <cmath>

namespace orvane::report {

namespace {

// text holds literal text, an operator or a name; number is set only for Number tokens.
struct Token {
    enum Type { End, Number, Text, Ident, Param, Op, LParen, RParen, Comma } type = End;
    QString text;
    double number = 0;
};

class Parser {
public:
    // Reads the first token at once, so m_tok is always the current lookahead.
    explicit Parser(const QString &text) : m_text(text) { advance(); }

    ExprPtr parse()
    {
        ExprPtr e = parseOr();
        // A token left over after a complete expression is an error, e.g. "1 2" fails with
        // unexpected "2".
        if (e && m_tok.type != Token::End)
            fail(QStringLiteral("unexpected \"%1\"").arg(m_tok.text));
        // Any recorded error, even one raised while reading a later token, discards the tree.
        return m_error.isEmpty() ? e : nullptr;
    }
    QString error() const { return m_error; }

private:
    void fail(const QString &message)
    {
        // Keeps only the first message, since later failures usually follow from it.
        if (m_error.isEmpty())
            m_error = message;
    }

    void advance()
    {
        const QString &s = m_text;
        while (m_pos < s.size() && s[m_pos].isSpace())
            ++m_pos;
        m_tok = Token();
        if (m_pos >= s.size())
            return;
        const QChar c = s[m_pos];
        if (c.isDigit() || (c == u'.' && m_pos + 1 < s.size() && s[m_pos + 1].isDigit())) {
            int start = m_pos;
            while (m_pos < s.size() && (s[m_pos].isDigit() || s[m_pos] == u'.'))
                ++m_pos;
            m_tok.type = Token::Number;
            m_tok.text = s.mid(start, m_pos - start);
            bool ok = false;
            m_tok.number = m_tok.text.toDouble(&ok);
            if (!ok)
                fail(QStringLiteral("bad number \"%1\"").arg(m_tok.text));
            return;
        }
        // Either quote kind opens text, and a doubled quote inside stands for one, so 'it''s'
        // reads as it's; an unclosed text is still returned as a token after the error.
        if (c == u'"' || c == u'\'') {
            QString value;
            ++m_pos;
            bool closed = false;
            while (m_pos < s.size()) {
                if (s[m_pos] == c) {
                    if (m_pos + 1 < s.size() && s[m_pos + 1] == c) {
                        value += c;
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    closed = true;
                    break;
                }
                value += s[m_pos++];
            }
            if (!closed)
                fail(QStringLiteral("text without its closing quote"));
            m_tok.type = Token::Text;
            m_tok.text = value;
            return;
        }
        // Brackets let a field name hold spaces or symbols; the contents are taken verbatim, and a
        // dot inside still splits into qualifier and name in parseIdentifier.
        if (c == u'[') {
            int end = s.indexOf(u']', m_pos);
            if (end < 0) {
                fail(QStringLiteral("field name without its closing ]"));
                // Jumping to the end makes the next token End, so the parse stops.
                m_pos = s.size();
                return;
            }
            m_tok.type = Token::Ident;
            m_tok.text = s.mid(m_pos + 1, end - m_pos - 1);
            m_pos = end + 1;
            return;
        }
        auto isWord = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'_'; };
        // $ is followed by a name or by digits; the digit form becomes a 0-based index in
        // parsePrimary.
        if (c == u'$') {
            int start = ++m_pos;
            while (m_pos < s.size() && isWord(s[m_pos]))
                ++m_pos;
            m_tok.type = Token::Param;
            m_tok.text = s.mid(start, m_pos - start);
            if (m_tok.text.isEmpty())
                fail(QStringLiteral("$ without a parameter name"));
            return;
        }
        // Dots are part of a word, so "orders.total" is one token, split into qualifier and field
        // later.
        if (c.isLetter() || c == u'_') {
            int start = m_pos;
            while (m_pos < s.size() && (isWord(s[m_pos]) || s[m_pos] == u'.'))
                ++m_pos;
            m_tok.type = Token::Ident;
            m_tok.text = s.mid(start, m_pos - start);
            return;
        }
        // Two-character operators are tried first so "<=" is not read as "<" and then "=".
        static const QStringList twoChar = {u"<>"_qs, u"<="_qs, u">="_qs};
        const QString two = s.mid(m_pos, 2);
        if (twoChar.contains(two)) {
            m_tok.type = Token::Op;
            m_tok.text = two;
            m_pos += 2;
            return;
        }
        ++m_pos;
        m_tok.text = c;
        switch (c.unicode()) {
        case '(': m_tok.type = Token::LParen; return;
        case ')': m_tok.type = Token::RParen; return;
        case ',': m_tok.type = Token::Comma; return;
        case '+': case '-': case '*': case '/': case '&': case '=': case '<': case '>':
            m_tok.type = Token::Op;
            return;
        // An unknown character records an error and ends the token stream.
        default:
            fail(QStringLiteral("unexpected \"%1\"").arg(c));
            m_tok.type = Token::End;
        }
    }

    // Keywords match only unquoted words and ignore case, so "AND" and "and" are the same.
    bool isKeyword(const char *word) const
    {
        return m_tok.type == Token::Ident && m_tok.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isOp(const char *op) const { return m_tok.type == Token::Op && m_tok.text == QLatin1String(op); }

    static ExprPtr binary(const QString &op, ExprPtr l, ExprPtr r)
    {
        auto e = std::make_shared<Expr>();
        e->kind = Expr::Kind::Binary;
        e->op = op;
        e->args = {std::move(l), std::move(r)};
        return e;
    }

    // Each level loops, so operators of one level group to the left: a - b - c is (a - b) - c. A
    // null right side always comes with a recorded error, so parse discards the tree.
    ExprPtr parseOr()
    {
        ExprPtr l = parseAnd();
        while (l && isKeyword("or")) {
            advance();
            l = binary(u"or"_qs, l, parseAnd());
        }
        return l;
    }
    ExprPtr parseAnd()
    {
        ExprPtr l = parseNot();
        while (l && isKeyword("and")) {
            advance();
            l = binary(u"and"_qs, l, parseNot());
        }
        return l;
    }
    ExprPtr parseNot()
    {
        // not binds looser than comparison, so "not a = b" is not (a = b); the recursion allows
        // "not not x".
        if (isKeyword("not")) {
            advance();
            auto e = std::make_shared<Expr>();
            e->kind = Expr::Kind::Unary;
            e->op = u"not"_qs;
            e->args = {parseNot()};
            return e->args[0] ? e : nullptr;
        }
        return parseComparison();
    }
    ExprPtr parseComparison()
    {
        ExprPtr l = parseConcat();
        // Comparisons chain to the left: "a < b < c" compares the result of a < b with c.
        while (l && (isOp("=") || isOp("<>") || isOp("<") || isOp("<=") || isOp(">") || isOp(">="))) {
            QString op = m_tok.text;
            advance();
            l = binary(op, l, parseConcat());
        }
        return l;
    }
    ExprPtr parseConcat()
    {
        ExprPtr l = parseAdditive();
        // & sits between comparison and addition, so "1 + 2 & 3" is (1 + 2) & 3, giving "33".
        while (l && isOp("&")) {
            advance();
            l = binary(u"&"_qs, l, parseAdditive());
        }
        return l;
    }
    ExprPtr parseAdditive()
    {
        ExprPtr l = parseTerm();
        while (l && (isOp("+") || isOp("-"))) {
            QString op = m_tok.text;
            advance();
            l = binary(op, l, parseTerm());
        }
        return l;
    }
    ExprPtr parseTerm()
    {
        ExprPtr l = parseUnary();
        while (l && (isOp("*") || isOp("/"))) {
            QString op = m_tok.text;
            advance();
            l = binary(op, l, parseUnary());
        }
        return l;
    }
    ExprPtr parseUnary()
    {
        // Unary plus is dropped; minus wraps its operand, so "--2" is two nested negations. The
        // sign binds tighter than * and /.
        if (isOp("-") || isOp("+")) {
            QString op = m_tok.text;
            advance();
            ExprPtr inner = parseUnary();
            if (!inner || op == u"+")
                return inner;
            auto e = std::make_shared<Expr>();
            e->kind = Expr::Kind::Unary;
            e->op = op;
            e->args = {inner};
            return e;
        }
        return parsePrimary();
    }

    ExprPtr parsePrimary()
    {
        // A node left with only a value set is a constant, as the literal cases and true, false
        // and null rely on.
        auto e = std::make_shared<Expr>();
        switch (m_tok.type) {
        case Token::Number:
            e->value = m_tok.number;
            advance();
            return e;
        case Token::Text:
            e->value = m_tok.text;
            advance();
            return e;
        case Token::Param: {
            bool isIndex = false;
            int index = m_tok.text.toInt(&isIndex);
            e->kind = Expr::Kind::Parameter;
            // "$1" becomes paramIndex 0; "$0" and below are errors; anything not numeric is looked
            // up by name.
            if (isIndex) {
                if (index < 1)
                    fail(QStringLiteral("parameters are counted from $1"));
                e->paramIndex = index - 1;
            } else {
                e->name = m_tok.text;
            }
            advance();
            return e;
        }
        case Token::LParen: {
            advance();
            ExprPtr inner = parseOr();
            if (m_tok.type != Token::RParen) {
                fail(QStringLiteral("missing )"));
                return nullptr;
            }
            advance();
            return inner;
        }
        case Token::Ident:
            return parseIdentifier();
        case Token::End:
            fail(QStringLiteral("the expression ends too early"));
            return nullptr;
        default:
            fail(QStringLiteral("unexpected \"%1\"").arg(m_tok.text));
            return nullptr;
        }
    }

    ExprPtr parseIdentifier()
    {
        const QString word = m_tok.text;
        const QString lower = word.toLower();
        advance();
        auto e = std::make_shared<Expr>();
        // A word without ( is true or false (a bool constant), null (an empty constant), a lookup
        // field when a dot follows its first character ("a.b.c" gives qualifier "a", name "b.c"),
        // or a plain field.
        if (m_tok.type != Token::LParen) {
            if (lower == u"true" || lower == u"false") {
                e->value = lower == u"true";
                return e;
            }
            if (lower == u"null")
                return e;
            int dot = word.indexOf(u'.');
            if (dot > 0) {
                e->kind = Expr::Kind::LookupField;
                e->qualifier = word.left(dot);
                e->name = word.mid(dot + 1);
            } else {
                e->kind = Expr::Kind::Field;
                e->name = word;
            }
            return e;
        }
        advance(); // (
        std::vector<ExprPtr> args;
        // Empty parentheses give no arguments, as page() needs; a trailing comma fails because )
        // cannot start a value.
        if (m_tok.type != Token::RParen) {
            for (;;) {
                ExprPtr a = parseOr();
                if (!a)
                    return nullptr;
                args.push_back(a);
                if (m_tok.type == Token::Comma) {
                    advance();
                    continue;
                }
                break;
            }
        }
        if (m_tok.type != Token::RParen) {
            fail(QStringLiteral("missing ) after the arguments of %1").arg(word));
            return nullptr;
        }
        advance();
        // The name is lower-cased, so function calls match regardless of case.
        return makeCall(lower, args);
    }

    ExprPtr makeCall(const QString &name, std::vector<ExprPtr> args)
    {
        static const QHash<QString, Expr::Agg> aggregates = {
            {u"sum"_qs, Expr::Agg::Sum},       {u"avg"_qs, Expr::Agg::Avg}, {u"min"_qs, Expr::Agg::Min},
            {u"max"_qs, Expr::Agg::Max},       {u"stddev"_qs, Expr::Agg::StdDev},
            {u"count"_qs, Expr::Agg::Count}};
        auto e = std::make_shared<Expr>();
        e->name = name;
        if (aggregates.contains(name)) {
            e->kind = Expr::Kind::Aggregate;
            e->agg = aggregates.value(name);
            const bool isCount = e->agg == Expr::Agg::Count;
            // A trailing text constant is the scope.
            if (!args.empty() && args.back()->kind == Expr::Kind::Constant
                && args.back()->value.typeId() == QMetaType::QString
                && (args.size() == 2 || (isCount && args.size() == 1))) {
                e->qualifier = args.back()->value.toString();
                args.pop_back();
            }
            // count takes zero or one value, every other aggregate exactly one: count() passes,
            // sum() and sum(x, y) with y not text fail.
            if ((!isCount && args.size() != 1) || args.size() > 1) {
                fail(QStringLiteral("%1 takes one value and an optional scope").arg(name));
                return nullptr;
            }
            for (const auto &a : args) {
                bool nested = false;
                // An aggregate anywhere inside the argument, as in sum(max(x)), is refused.
                visitExpr(a, [&](const Expr &n) { nested |= n.kind == Expr::Kind::Aggregate; });
                if (nested) {
                    fail(QStringLiteral("aggregates cannot be nested"));
                    return nullptr;
                }
            }
            e->args = std::move(args);
            return e;
        }
        // Each function has an argument range, low to high; round(x) and round(x, 2) both fit {1,
        // 2}.
        static const QHash<QString, QPair<int, int>> functions = {
            {u"round"_qs, {1, 2}}, {u"num"_qs, {1, 1}},    {u"text"_qs, {1, 2}},  {u"nz"_qs, {2, 2}},
            {u"isnull"_qs, {1, 1}}, {u"iif"_qs, {3, 3}},   {u"trim"_qs, {1, 1}},  {u"upper"_qs, {1, 1}},
            {u"lower"_qs, {1, 1}},  {u"len"_qs, {1, 1}},   {u"abs"_qs, {1, 1}},   {u"date"_qs, {1, 1}},
            {u"page"_qs, {0, 0}},   {u"pages"_qs, {0, 0}}, {u"today"_qs, {0, 0}}, {u"rownumber"_qs, {0, 0}}};
        if (!functions.contains(name)) {
            fail(QStringLiteral("unknown function %1").arg(name));
            return nullptr;
        }
        const auto [lo, hi] = functions.value(name);
        if (int(args.size()) < lo || int(args.size()) > hi) {
            fail(QStringLiteral("wrong number of arguments for %1").arg(name));
            return nullptr;
        }
        e->kind = Expr::Kind::Function;
        e->args = std::move(args);
        return e;
    }

    QString m_text;
    int m_pos = 0;
    Token m_tok;
    QString m_error;
};

// Infinities and NaN, e.g. from an overflowing product, become null.
QVariant numberOrNull(double v) { return std::isfinite(v) ? QVariant(v) : QVariant(); }

// Numbers compare numerically and dates by date; anything else compares as case-sensitive text, so
// the number 10 against the text "9" compares "10" with "9" and comes out smaller.
int compareValues(const QVariant &a, const QVariant &b)
{
    if (isNumberValue(a) && isNumberValue(b)) {
        double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) {
        QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return toText(a).compare(toText(b), Qt::CaseSensitive);
}

QVariant evaluateFunction(const Expr &e, const EvalContext &ctx)
{
    // Arguments are evaluated on demand, so iif evaluates only the chosen branch and nz evaluates
    // its second argument only when the first is null.
    auto arg = [&](int i) { return evaluate(*e.args[i], ctx); };
    const QString &n = e.name;
    if (n == u"page")
        return double(ctx.page());
    if (n == u"pages")
        return ctx.pages() < 0 ? QVariant() : QVariant(double(ctx.pages())); // not known yet
    if (n == u"today")
        return ctx.today();
    if (n == u"rownumber")
        return ctx.rowNumber() > 0 ? QVariant(double(ctx.rowNumber())) : QVariant();
    if (n == u"iif")
        return toBool(arg(0)) ? arg(1) : arg(2);
    if (n == u"nz") {
        QVariant v = arg(0);
        return isNullValue(v) ? arg(1) : v;
    }
    QVariant v = arg(0);
    if (n == u"isnull")
        return isNullValue(v) || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
    if (n == u"num")
        return isNullValue(v) ? 0.0 : toNumber(v);
    if (n == u"text")
        return e.args.size() > 1 ? formatValue(v, toText(arg(1))) : toText(v);
    if (n == u"trim")
        return isNullValue(v) ? v : QVariant(toText(v).trimmed());
    if (n == u"upper")
        return isNullValue(v) ? v : QVariant(toText(v).toUpper());
    if (n == u"lower")
        return isNullValue(v) ? v : QVariant(toText(v).toLower());
    // A null value has length 0, since its text is empty.
    if (n == u"len")
        return double(toText(v).size());
    if (n == u"date") {
        if (v.typeId() == QMetaType::QDate)
            return v;
        QDate d = dateFromText(toText(v));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    // abs and round give null for a null argument.
    if (isNullValue(v))
        return QVariant();
    if (n == u"abs")
        return std::abs(toNumber(v));
    if (n == u"round") {
        // The decimal count is truncated from whatever number the second argument yields.
        int decimals = e.args.size() > 1 ? int(toNumber(arg(1))) : 0;
        return roundHalfEven(toNumber(v), decimals);
    }
    return QVariant();
}

} // namespace

ExprPtr parseExpression(const QString &text, QString *error)
{
    Parser p(text);
    ExprPtr e = p.parse();
    // On success the error string is left untouched; a null error pointer is allowed.
    if (!e && error)
        *error = p.error().isEmpty() ? QStringLiteral("empty expression") : p.error();
    return e;
}

QVariant evaluate(const Expr &e, const EvalContext &ctx)
{
    switch (e.kind) {
    case Expr::Kind::Constant:
        return e.value;
    case Expr::Kind::Field:
        return ctx.field(e);
    case Expr::Kind::LookupField:
        return ctx.lookupField(e);
    case Expr::Kind::Parameter:
        return ctx.parameter(e);
    case Expr::Kind::Aggregate:
        return ctx.aggregate(e);
    case Expr::Kind::Function:
        return evaluateFunction(e, ctx);
    case Expr::Kind::Unary: {
        QVariant v = evaluate(*e.args[0], ctx);
        if (e.op == u"not")
            return isNullValue(v) ? QVariant(false) : QVariant(!toBool(v));
        return isNullValue(v) ? QVariant() : QVariant(-toNumber(v));
    }
    case Expr::Kind::Binary:
        break;
    }
    const QString &op = e.op;
    // and and or stop early through C++ && and ||, so the right side is not evaluated once the
    // left decides; null counts as false.
    if (op == u"and")
        return toBool(evaluate(*e.args[0], ctx)) && toBool(evaluate(*e.args[1], ctx));
    if (op == u"or")
        return toBool(evaluate(*e.args[0], ctx)) || toBool(evaluate(*e.args[1], ctx));
    QVariant a = evaluate(*e.args[0], ctx);
    QVariant b = evaluate(*e.args[1], ctx);
    // Concatenation treats null as empty text: null & "a" gives "a".
    if (op == u"&")
        return toText(a) + toText(b);
    // With any null operand, arithmetic gives null and every comparison gives false, so null =
    // null is false and so is null <> 1.
    if (isNullValue(a) || isNullValue(b))
        return (op == u"+" || op == u"-" || op == u"*" || op == u"/") ? QVariant() : QVariant(false);
    if (op == u"+")
        return numberOrNull(toNumber(a) + toNumber(b));
    if (op == u"-")
        return numberOrNull(toNumber(a) - toNumber(b));
    if (op == u"*")
        return numberOrNull(toNumber(a) * toNumber(b));
    if (op == u"/") {
        double d = toNumber(b);
        // Division by zero gives null rather than an infinity.
        return d == 0 ? QVariant() : numberOrNull(toNumber(a) / d);
    }
    int c = compareValues(a, b);
    if (op == u"=")
        return c == 0;
    if (op == u"<>")
        return c != 0;
    if (op == u"<")
        return c < 0;
    if (op == u"<=")
        return c <= 0;
    if (op == u">")
        return c > 0;
    // Only >= is left at this point.
    return c >= 0;
}

bool isNullValue(const QVariant &v) { return !v.isValid() || v.isNull(); }

bool isNumberValue(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Int: case QMetaType::LongLong:
    case QMetaType::UInt: case QMetaType::ULongLong:
        // A numeric type carrying the null flag, as a NULL column may, does not count as a number.
        return !v.isNull();
    default:
        return false;
    }
}

double toNumber(const QVariant &v)
{
    if (isNullValue(v))
        return 0;
    if (isNumberValue(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    return leadingNumber(v.toString());
}

bool toBool(const QVariant &v)
{
    // Null is false; bools and numbers keep their own truth; text is false only when, trimmed and
    // lower-cased, it is empty, "0" or "false", so "no" is true.
    if (isNullValue(v))
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumberValue(v))
        return v.toDouble() != 0;
    const QString t = v.toString().trimmed().toLower();
    return !t.isEmpty() && t != u"0" && t != u"false";
}

QString toText(const QVariant &v)
{
    if (isNullValue(v))
        return {};
    // Numbers go through numberText, dates through shortDateText and bools become "True" or
    // "False".
    if (isNumberValue(v))
        return numberText(v.toDouble());
    if (v.typeId() == QMetaType::QDate)
        return shortDateText(v.toDate());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

namespace {
QString groupThousands(const QString &digits)
{
    QString out;
    int n = digits.size();
    // A comma goes before each group of three digits counted from the right: "1234567" (n = 7)
    // gets commas before i = 1 and i = 4, giving "1,234,567".
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

QString numberWithPattern(double v, const QString &pattern)
{
    // A trailing % scales by 100 and keeps the sign: 0.125 with "0.0%" becomes 12.5, written
    // "12.5%".
    const bool percent = pattern.endsWith(u'%');
    if (percent)
        v *= 100;
    const int dot = pattern.indexOf(u'.');
    int decimals = 0;
    if (dot >= 0) {
        // Decimals are the 0 and # characters right after the dot, both counted alike, so
        // "#,##0.00" gives 2 and trailing zeros are always written.
        for (int i = dot + 1; i < pattern.size() && (pattern[i] == u'0' || pattern[i] == u'#'); ++i)
            ++decimals;
    }
    const double rounded = roundHalfEven(v, decimals);
    QString text;
    // A whole figure below 1e15 is printed as an integer and padded: 1234 with 2 decimals gives
    // "1234.00".
    if (std::fabs(rounded) < 1e15 && rounded == std::trunc(rounded)) {
        // A whole figure: its digits and the pattern's zero decimals.
        text = QString::number(static_cast<long long>(rounded));
        if (decimals > 0)
            text += u'.' + QString(decimals, u'0');
    } else if (decimals <= 14 && std::fabs(rounded) * std::pow(10.0, decimals) < 1e14) {
        // Rounded to fewer than 15 digits, the value is the double nearest
        // its figure, with no half to settle: fixed notation at these decimals
        // writes that figure, as QString::number does, at a fraction of its cost.
        char digits[64];
        const auto written = std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::fixed, decimals);
        text = QString::fromLatin1(digits, int(written.ptr - digits));
    } else {
        text = QString::number(rounded, 'f', decimals);
    }
    // Grouping is applied to the integer part with the minus sign removed and put back: -1234.5
    // with "#,##0.0" gives "-1,234.5".
    if (pattern.contains(u',')) {
        const bool negative = text.startsWith(u'-');
        if (negative)
            text.remove(0, 1);
        int point = text.indexOf(u'.');
        QString whole = point < 0 ? text : text.left(point);
        text = groupThousands(whole) + (point < 0 ? QString() : text.mid(point));
        if (negative)
            text.prepend(u'-');
    }
    // A zero that still carries a minus sign, such as "-0" or "-0.00", is written without it.
    if (text == u"-0" || (text.startsWith(u"-0.") && text.mid(1).toDouble() == 0))
        text.remove(0, 1);
    return percent ? text + u'%' : text;
}

bool isNumberPattern(const QString &f)
{
    // A numeric pattern holds only 0, #, comma, dot and %, with at least one 0 or #: "0.00"
    // qualifies, "%" alone and "dd/MM/yyyy" do not.
    if (f.isEmpty())
        return false;
    for (QChar c : f) {
        if (c != u'0' && c != u'#' && c != u',' && c != u'.' && c != u'%')
            return false;
    }
    return f.contains(u'0') || f.contains(u'#');
}
} // namespace

QString formatValue(const QVariant &v, const QString &format, bool blankWhenZero)
{
    if (isNullValue(v))
        return {};
    const QString f = format.trimmed();
    // Numeric zeros are blanked here; text reading as zero is caught after parsing below.
    if (blankWhenZero && isNumberValue(v) && v.toDouble() == 0)
        return {};
    // An empty format or "general", in any case, gives the plain text.
    if (f.isEmpty() || f.compare(u"general", Qt::CaseInsensitive) == 0)
        return toText(v);
    if (isNumberPattern(f)) {
        double number = 0;
        if (isNumberValue(v)) {
            number = v.toDouble();
        } else if (v.typeId() == QMetaType::Bool) {
            number = v.toBool();
        } else {
            bool ok = false;
            // Text such as " 12.5 " is parsed and formatted; text that is not a number comes back
            // unchanged.
            number = v.toString().trimmed().toDouble(&ok);
            if (!ok)
                return toText(v);
        }
        if (blankWhenZero && number == 0)
            return {};
        return numberWithPattern(number, f);
    }
    // Any other format is a date format, applied to date values or text that reads as a date;
    // "shortdate" uses the short form and anything else goes to QDate::toString, e.g.
    // "dd/MM/yyyy".
    QDate date = v.typeId() == QMetaType::QDate ? v.toDate() : dateFromText(toText(v));
    if (!date.isValid())
        return toText(v);
    if (f.compare(u"shortdate", Qt::CaseInsensitive) == 0)
        return shortDateText(date);
    return date.toString(f);
}

} // namespace orvane::report
