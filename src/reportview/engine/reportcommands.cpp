/*
 * Reads an XML command set into a CommandSet and runs one of its commands into a single flat
 * RowTable. CommandSetReader streams the XML and checks it as it goes, filling the set's
 * connections, commands and layout files, and it keeps only the first error. Each command holds a
 * tree of levels: query, table and procedure leaves read rows, while grouping, grand total and
 * relation levels combine the rows of their children. At run time, runCommand picks a level,
 * splits the caller's values into the inputs that ? markers take, and lets Runner evaluate the
 * tree recursively. describeCommand then lists the group levels and aggregates on the path of last
 * children.
 */
#include "reportview/engine/reportcommands.h"

#include "core/conventions.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <cstring>

namespace orvane::report {

// A text that parses as a number is a 1-based position and never falls back to a name: with three
// parameters, "2" gives 1, while "0" or "4" gives -1. Any other text is matched against the names
// without regard to case, and the first match wins.
int ReportCommand::parameterIndex(const QString &nameOrPosition) const
{
    bool isNumber = false;
    const int position = nameOrPosition.toInt(&isNumber);
    if (isNumber)
        return position >= 1 && position <= int(parameters.size()) ? position - 1 : -1;
    for (int i = 0; i < int(parameters.size()); ++i) {
        if (parameters[size_t(i)].name.compare(nameOrPosition, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Counts the parameters that are not return values. These are the ones that ? markers consume, in
// order.
int ReportCommand::inputCount() const
{
    int n = 0;
    for (const auto &p : parameters)
        n += p.returnValue ? 0 : 1;
    return n;
}

namespace {

// Searches depth first, testing a level's own name before its children, so with duplicate names
// the first one in document order is found.
const CommandLevel *findLevel(const CommandLevel &level, const QString &name)
{
    if (level.name.compare(name, Qt::CaseInsensitive) == 0)
        return &level;
    for (const auto &c : level.children) {
        if (const CommandLevel *found = findLevel(c, name))
            return found;
    }
    return nullptr;
}

// ? markers outside quoted SQL text.
int countMarkers(const QString &sql)
{
    // Text from a quote to the next quote of the same kind is skipped, and an unclosed quote skips
    // the rest. For example, "a = ? AND b = '?'" counts 1.
    int n = 0;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const int end = sql.indexOf(c, i + 1);
            i = end < 0 ? int(sql.size()) : end;
        } else if (c == u'?') {
            ++n;
        }
    }
    return n;
}

// Fills the CommandSet it was given while it streams the XML. Every check goes through fail(),
// which also stops the stream, so each loop ends at the first problem.
class CommandSetReader {
public:
    CommandSetReader(const QByteArray &xml, CommandSet &set) : m_xml(xml), m_set(set) {}

    bool read()
    {
        // The document's first element must be <commandSet>. A malformed document leaves the
        // stream's own error for finish() to report.
        if (!m_xml.readNextStartElement() || m_xml.name() != u"commandSet") {
            if (!m_xml.hasError())
                fail(QStringLiteral("the file is not a command set (no <commandSet> element)"));
            return finish();
        }
        allow({u"name"_qs});
        if (has(u"name"_qs))
            m_set.name = attr(u"name"_qs);
        // The loop also tests m_error because fail() leaves the reader positioned mid-element, and
        // reading further would add nothing useful.
        while (m_error.isEmpty() && m_xml.readNextStartElement()) {
            if (m_xml.name() == u"connection") {
                allow({u"name"_qs, u"database"_qs});
                const QString name = attr(u"name"_qs);
                if (name.isEmpty())
                    fail(QStringLiteral("a connection needs a name"));
                // Connection names are stored in lower case, so commands can name them in any
                // case. A repeated name replaces the earlier entry.
                m_set.connections.insert(name.toLower(), database());
                m_xml.skipCurrentElement();
            } else if (m_xml.name() == u"command") {
                readCommand();
            } else if (m_xml.name() == u"layout") {
                allow({u"name"_qs, u"file"_qs});
                const QString name = attr(u"name"_qs).trimmed(), file = attr(u"file"_qs).trimmed();
                // A layout file must be a bare file name without either slash, so it always
                // resolves inside the report folder.
                if (name.isEmpty() || file.isEmpty() || file.contains(u'/') || file.contains(u'\\'))
                    fail(QStringLiteral("a layout needs a name and a file name in the report folder"));
                m_set.layoutFiles.insert(name.toLower(), file);
                m_xml.skipCurrentElement();
            } else {
                fail(QStringLiteral("unknown element <%1>").arg(m_xml.name().toString()));
            }
        }
        return finish();
    }

    QString error() const { return m_error; }

private:
    // A message from fail() takes priority. Only stream errors such as malformed XML fall through
    // here, and they get the stream's line number added.
    bool finish()
    {
        if (m_error.isEmpty() && m_xml.hasError())
            m_error = QStringLiteral("%1 (line %2)").arg(m_xml.errorString()).arg(m_xml.lineNumber());
        return m_error.isEmpty();
    }

    // Keeps only the first message, with the line it was found on. raiseError makes every later
    // readNextStartElement return false.
    void fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 (line %2)").arg(message).arg(m_xml.lineNumber());
        m_xml.raiseError(message);
    }

    QString attr(const QString &name) const { return m_xml.attributes().value(name).toString(); }
    bool has(const QString &name) const { return m_xml.attributes().hasAttribute(name); }

    // Stops at the first unknown attribute, so only one unknown attribute is reported per element.
    void allow(const QStringList &names)
    {
        for (const QXmlStreamAttribute &a : m_xml.attributes()) {
            if (!names.contains(a.name().toString())) {
                fail(QStringLiteral("unknown attribute %1 on <%2>").arg(a.name().toString(), m_xml.name().toString()));
                return;
            }
        }
    }

    QString database()
    {
        // The value is returned in lower case even when it is rejected. By then fail() has already
        // stopped the read.
        const QString db = attr(u"database"_qs).trimmed().toLower();
        if (db != u"main" && db != u"report")
            fail(QStringLiteral("database must be main or report"));
        return db;
    }

    // m_database and m_markers are per-command state that readLevel relies on, so they are reset
    // here before any level is read.
    void readCommand()
    {
        allow({u"name"_qs, u"connection"_qs});
        ReportCommand command;
        command.name = attr(u"name"_qs);
        command.connection = attr(u"connection"_qs);
        if (command.name.isEmpty())
            fail(QStringLiteral("a command needs a name"));
        // The duplicate check runs before this command is pushed, so it only compares against
        // earlier commands, without regard to case.
        if (m_set.command(command.name))
            fail(QStringLiteral("two commands are named %1").arg(command.name));
        if (!command.connection.isEmpty() && !m_set.connections.contains(command.connection.toLower()))
            fail(QStringLiteral("command %1 names an unknown connection %2").arg(command.name, command.connection));
        // A command without a connection reads from the main database unless a level names
        // another.
        m_database = m_set.connections.value(command.connection.toLower(), QStringLiteral("main"));
        m_markers = 0;
        bool hasRows = false;
        // Parameters may come before or after the row source, but only one non-parameter element
        // is allowed per command.
        while (m_error.isEmpty() && m_xml.readNextStartElement()) {
            if (m_xml.name() == u"parameter") {
                readParameter(command);
            } else if (hasRows) {
                fail(QStringLiteral("command %1 has more than one row source").arg(command.name));
            } else {
                hasRows = true;
                command.root = readLevel(command.name);
            }
        }
        if (m_error.isEmpty() && !hasRows)
            fail(QStringLiteral("command %1 has no query, table, procedure or shape").arg(command.name));
        // Fewer markers than inputs is allowed, because a level can also reach a parameter by
        // :name. More markers than inputs would leave some ? unbound.
        if (m_error.isEmpty() && m_markers > command.inputCount())
            fail(QStringLiteral("command %1 has %2 ? markers but %3 input parameters")
                     .arg(command.name).arg(m_markers).arg(command.inputCount()));
        QStringList levels;
        std::vector<std::pair<const CommandLevel::Aggregate *, QString>> aggregates;
        // The checks below cover only the chain of last children that describeCommand walks, which
        // is the same chain runCommand later reports.
        describeCommand(command.root, &levels, &aggregates);
        if (m_error.isEmpty() && levels.size() > 4)
            fail(QStringLiteral("command %1 has more than four levels above its rows").arg(command.name));
        // Compares each aggregate with every earlier one, ignoring case, and stops at the first
        // clash.
        for (size_t i = 0; i < aggregates.size() && m_error.isEmpty(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (aggregates[i].first->name.compare(aggregates[j].first->name, Qt::CaseInsensitive) == 0)
                    fail(QStringLiteral("command %1 has two aggregates named %2").arg(command.name, aggregates[i].first->name));
            }
        }
        // Every combining root (grouping, grand total or relation) makes the command Hierarchical.
        command.kind = command.root.kind == CommandLevel::Kind::Query       ? ReportCommand::Kind::Sql
                       : command.root.kind == CommandLevel::Kind::Table     ? ReportCommand::Kind::Table
                       : command.root.kind == CommandLevel::Kind::Procedure ? ReportCommand::Kind::Procedure
                                                                            : ReportCommand::Kind::Hierarchical;
        m_set.commands.push_back(std::move(command));
    }

    void readParameter(ReportCommand &command)
    {
        allow({u"name"_qs, u"type"_qs, u"size"_qs, u"direction"_qs});
        CommandParameter p;
        p.name = attr(u"name"_qs);
        // Type names are matched after trimming and lower-casing, so "Integer " is accepted.
        static const QHash<QString, CommandParameter::Type> types = {
            {u"widetext"_qs, CommandParameter::Type::WideText}, {u"text"_qs, CommandParameter::Type::Text},
            {u"integer"_qs, CommandParameter::Type::Integer},   {u"datetime"_qs, CommandParameter::Type::DateTime}};
        const QString type = attr(u"type"_qs).trimmed().toLower();
        if (!types.contains(type))
            fail(QStringLiteral("parameter %1: type must be widetext, text, integer or datetime").arg(p.name));
        p.type = types.value(type);
        // size is optional. When it is given it must parse as an integer above zero.
        if (has(u"size"_qs)) {
            bool ok = false;
            p.size = attr(u"size"_qs).toInt(&ok);
            if (!ok || p.size <= 0)
                fail(QStringLiteral("parameter %1: size must be a positive number").arg(p.name));
        }
        const QString direction = attr(u"direction"_qs).trimmed().toLower();
        // A missing or empty direction means input.
        if (direction == u"return")
            p.returnValue = true;
        else if (!direction.isEmpty() && direction != u"input")
            fail(QStringLiteral("parameter %1: direction must be input or return").arg(p.name));
        if (p.name.isEmpty())
            fail(QStringLiteral("a parameter needs a name"));
        // Parameters keep document order. That position is what parameterIndex and the values list
        // in runCommand both index by.
        command.parameters.push_back(p);
        m_xml.skipCurrentElement();
    }

    // Reads the current element as one level and recurses for combining levels. defaultName is
    // used when the element has no name attribute.
    CommandLevel readLevel(const QString &defaultName)
    {
        CommandLevel level;
        const auto n = m_xml.name();
        if (n == u"query" || n == u"procedure") {
            allow({u"name"_qs, u"database"_qs});
            level.kind = n == u"query" ? CommandLevel::Kind::Query : CommandLevel::Kind::Procedure;
            level.name = has(u"name"_qs) ? attr(u"name"_qs) : defaultName;
            level.database = has(u"database"_qs) ? database() : m_database;
            // readElementText consumes the end element, so unlike the other branches this one
            // needs no skipCurrentElement.
            level.sql = m_xml.readElementText().trimmed();
            if (level.sql.isEmpty())
                fail(QStringLiteral("%1 has no SQL text").arg(level.name));
            // Markers are numbered across the whole command in document order. If the first query
            // has 2 markers and the next has 1, the second gets firstMarker 2 and takes inputs[2].
            level.firstMarker = m_markers;
            level.markers = countMarkers(level.sql);
            m_markers += level.markers;
            return level;
        }
        if (n == u"table") {
            allow({u"name"_qs, u"table"_qs, u"database"_qs});
            level.kind = CommandLevel::Kind::Table;
            level.name = has(u"name"_qs) ? attr(u"name"_qs) : defaultName;
            level.database = has(u"database"_qs) ? database() : m_database;
            const QString table = attr(u"table"_qs).trimmed();
            // The name is placed inside double quotes in the generated SQL, so a name that itself
            // contains a double quote is refused.
            if (table.isEmpty() || table.contains(u'"'))
                fail(QStringLiteral("<table> needs a table name"));
            level.sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table);
            m_xml.skipCurrentElement();
            return level;
        }
        if (n == u"grouping" || n == u"grandTotal" || n == u"relation") {
            allow({u"name"_qs, u"by"_qs, u"relate"_qs});
            level.kind = n == u"grouping"     ? CommandLevel::Kind::Grouping
                         : n == u"grandTotal" ? CommandLevel::Kind::GrandTotal
                                              : CommandLevel::Kind::Relation;
            level.name = has(u"name"_qs) ? attr(u"name"_qs) : defaultName;
            if (level.kind == CommandLevel::Kind::Grouping) {
                // by is a comma list. An entry that starts with a quote has its first and last
                // characters removed, so "'Region'" becomes Region.
                for (const QString &f : attr(u"by"_qs).split(u',', Qt::SkipEmptyParts)) {
                    QString field = f.trimmed();
                    if (field.size() > 1 && (field.front() == u'\'' || field.front() == u'"'))
                        field = field.mid(1, field.size() - 2);
                    level.by << field;
                }
                if (level.by.isEmpty())
                    fail(QStringLiteral("grouping %1 needs the fields it groups by").arg(level.name));
            } else if (has(u"by"_qs)) {
                fail(QStringLiteral("only a grouping has by"));
            }
            if (level.kind == CommandLevel::Kind::Relation) {
                // Each comma-separated pair is split at '=' and both sides are trimmed.
                // "OrderId=OrderId, Line = LineNo" gives two pairs.
                for (const QString &pair : attr(u"relate"_qs).split(u',', Qt::SkipEmptyParts)) {
                    const QStringList sides = pair.split(u'=');
                    if (sides.size() != 2 || sides[0].trimmed().isEmpty() || sides[1].trimmed().isEmpty())
                        fail(QStringLiteral("relation %1: relate pairs are parent=child").arg(level.name));
                    else
                        level.relate.push_back({sides[0].trimmed(), sides[1].trimmed()});
                }
                if (level.relate.empty())
                    fail(QStringLiteral("relation %1 needs relate=\"parent=child\"").arg(level.name));
            } else if (has(u"relate"_qs)) {
                fail(QStringLiteral("only a relation has relate"));
            }
            // Aggregates and child levels may come in any order. Each child is named from the
            // children read so far, which is how a relation's first and second children get
            // different default names.
            while (m_error.isEmpty() && m_xml.readNextStartElement()) {
                if (m_xml.name() == u"aggregate") {
                    readAggregate(level);
                    continue;
                }
                level.children.push_back(readLevel(childName(level)));
            }
            // A relation needs exactly a parent and a child level; a grouping or grand total needs
            // exactly one level below it.
            const size_t want = level.kind == CommandLevel::Kind::Relation ? 2 : 1;
            if (m_error.isEmpty() && level.children.size() != want)
                fail(QStringLiteral("%1 %2 needs %3 level(s) below it")
                         .arg(n.toString(), level.name).arg(want));
            // Only the parent rows must be a leaf; the child side may be any level.
            if (m_error.isEmpty() && level.kind == CommandLevel::Kind::Relation && !level.children[0].isLeaf())
                fail(QStringLiteral("relation %1: the parent rows must be a query, table or procedure").arg(level.name));
            return level;
        }
        // The empty level returned here is never used, because the error stops every enclosing
        // loop and read() then fails.
        fail(QStringLiteral("unknown element <%1>").arg(n.toString()));
        return level;
    }

    // Unnamed levels below: the rows of a grouping are named after it without
    // "_Grouping"; a relation's parent rows carry its name, its child rows
    // get "_child".
    static QString childName(const CommandLevel &level)
    {
        // For a relation named R, the first child is named R and the second R_child. A grouping
        // named Orders_Grouping names its rows Orders (9 characters removed), and any other name X
        // names them X_rows.
        if (level.kind == CommandLevel::Kind::Relation)
            return level.children.empty() ? level.name : level.name + u"_child"_qs;
        if (level.name.endsWith(u"_Grouping"_qs, Qt::CaseInsensitive))
            return level.name.chopped(9);
        return level.name + u"_rows"_qs;
    }

    // The function name is matched after trimming and lower-casing. The aggregate is stored on its
    // level, and describeCommand later pairs it with that level's name.
    void readAggregate(CommandLevel &level)
    {
        allow({u"name"_qs, u"function"_qs, u"field"_qs});
        static const QHash<QString, Expr::Agg> functions = {
            {u"sum"_qs, Expr::Agg::Sum}, {u"avg"_qs, Expr::Agg::Avg}, {u"min"_qs, Expr::Agg::Min},
            {u"max"_qs, Expr::Agg::Max}, {u"stdev"_qs, Expr::Agg::StdDev}, {u"count"_qs, Expr::Agg::Count}};
        CommandLevel::Aggregate a;
        a.name = attr(u"name"_qs);
        a.field = attr(u"field"_qs).trimmed();
        const QString f = attr(u"function"_qs).trimmed().toLower();
        if (!functions.contains(f))
            fail(QStringLiteral("aggregate %1: function must be sum, avg, min, max, stdev or count").arg(a.name));
        a.function = functions.value(f);
        if (a.name.isEmpty() || a.field.isEmpty())
            fail(QStringLiteral("an aggregate needs a name and a field"));
        level.aggregates.push_back(a);
        m_xml.skipCurrentElement();
    }

    QXmlStreamReader m_xml;
    CommandSet &m_set;
    // The database a leaf uses when it names none: the current command's connection database, or
    // main.
    QString m_database;
    // Running count of ? markers in the current command's leaves read so far.
    int m_markers = 0;
    QString m_error;
};

// Case-insensitive, and the first matching column wins.
int columnOf(const RowTable &t, const QString &name)
{
    for (int i = 0; i < t.columns.size(); ++i) {
        if (t.columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Values compare as the report groups them: numbers as numbers, the rest as text.
QString keyText(const QVariant &v)
{
    // All nulls share one key, so they fall into a single group.
    if (isNullValue(v))
        return QStringLiteral("\x01");
    if (isNumberValue(v)) {
        // Whole numbers (ids, counts) as 'g' writes them, without its cost.
        const double d = v.toDouble();
        // Whole, non-negative numbers below 1e15 are written as integers, so 42 and 42.0 both give
        // "42". Others use 17 significant digits, so 2.5 gives "2.5".
        if (std::fabs(d) < 1e15 && d == std::trunc(d) && !std::signbit(d))
            return QString::number(static_cast<long long>(d));
        return QString::number(d, 'g', 17);
    }
    return toText(v);
}

// True when the two values certainly give the same keyText (the quick test
// between neighbouring rows; anything else goes by keyText).
bool plainlySame(const RowTable &t, RowTable::Cell a, RowTable::Cell b)
{
    // A false result does not mean the values differ. The caller then builds keys with keyText,
    // which for example equates a number cell 5 with 5.0.
    return a == b || (t.isText(a) && t.isText(b) && t.text(a) == t.text(b));
}

// Evaluates a command's level tree recursively, each level producing one RowTable. The first
// failure stores its message in error and makes every enclosing run() return false.
class Runner {
public:
    // Only references are kept, so the command, both value lists and the opener must outlive the
    // Runner.
    Runner(const ReportCommand &command, const QVariantList &values, const QVariantList &inputs,
           const DatabaseOpener &open)
        : m_command(command), m_values(values), m_inputs(inputs), m_open(open)
    {
    }

    bool run(const CommandLevel &level, RowTable *out)
    {
        // Combining levels first run their children, so rows are read bottom-up from the leaves.
        switch (level.kind) {
        case CommandLevel::Kind::Query:
        case CommandLevel::Kind::Table:
        case CommandLevel::Kind::Procedure:
            return read(level, out);
        case CommandLevel::Kind::Grouping:
            return group(level, out);
        case CommandLevel::Kind::GrandTotal: {
            RowTable inner;
            if (!run(level.children[0], &inner))
                return false;
            // The grand total adds a column "#name" that is 1 on every row, making all rows one
            // group.
            inner.addColumn(u'#' + level.name, std::vector<RowTable::Cell>(inner.rows, RowTable::number(1)));
            *out = std::move(inner);
            return true;
        }
        case CommandLevel::Kind::Relation:
            return relate(level, out);
        }
        return false;
    }

    QString error;

private:
    bool read(const CommandLevel &level, RowTable *out)
    {
        // The opener may set error itself. Only when it does not is a general message used.
        QSqlDatabase db = m_open(level.database, &error);
        if (!db.isOpen()) {
            if (error.isEmpty())
                error = QStringLiteral("the %1 database cannot be opened").arg(level.database);
            return false;
        }
        // ? takes the next input parameter; :name names one of the command's
        // parameters (so a lower level can reuse a value).
        QString sql;
        QVariantList values;
        int next = level.firstMarker;
        // Date values are passed through isoDate before binding; all other values are bound
        // unchanged.
        auto bound = [](const QVariant &v) { return v.typeId() == QMetaType::QDate ? QVariant(isoDate(v.toDate())) : v; };
        // Rewrites the SQL so every placeholder is a positional ?. Quoted text is copied
        // unchanged. With firstMarker 0, "a = ? AND b = :Region" becomes "a = ? AND b = ?", bound
        // to inputs[0] and the value at Region's position.
        for (int i = 0; i < level.sql.size(); ++i) {
            const QChar c = level.sql[i];
            if (c == u'\'' || c == u'"') {
                int end = level.sql.indexOf(c, i + 1);
                end = end < 0 ? int(level.sql.size()) - 1 : end;
                sql += level.sql.mid(i, end - i + 1);
                i = end;
            } else if (c == u'?') {
                // A ? beyond the supplied inputs binds a null value.
                values << bound(next < m_inputs.size() ? m_inputs[next] : QVariant());
                ++next;
                sql += c;
            } else if (c == u':' && i + 1 < level.sql.size() && (level.sql[i + 1].isLetter() || level.sql[i + 1] == u'_')) {
                int end = i + 1;
                while (end < level.sql.size() && (level.sql[end].isLetterOrNumber() || level.sql[end] == u'_'))
                    ++end;
                const QString name = level.sql.mid(i + 1, end - i - 1);
                const int index = m_command.parameterIndex(name);
                if (index < 0) {
                    error = QStringLiteral("%1 names an unknown parameter :%2").arg(level.name, name);
                    return false;
                }
                // m_values is indexed by full parameter position, including return parameters,
                // unlike m_inputs. A missing value binds as null.
                values << bound(m_values.value(index));
                sql += u'?';
                i = end - 1;
            } else {
                sql += c;
            }
        }
        QString why;
        // m_texts is passed so this level's text cells join the shared text list.
        if (!readRows(db, sql, values, out, &why, -1, {}, &m_texts)) {
            error = QStringLiteral("%1: %2").arg(level.name, why);
            return false;
        }
        return true;
    }

    // One parent row per distinct combination of the by fields, in the order
    // they first occur; the rows of each stand together in their own order.
    bool group(const CommandLevel &level, RowTable *out)
    {
        // The child rows come first. Each by field must be one of their columns, without regard to
        // case.
        RowTable inner;
        if (!run(level.children[0], &inner))
            return false;
        std::vector<int> by;
        for (const QString &f : level.by) {
            const int c = columnOf(inner, f);
            if (c < 0) {
                error = QStringLiteral("%1 groups by %2, which %3 does not return").arg(level.name, f, level.children[0].name);
                return false;
            }
            by.push_back(c);
        }
        // A row like the one before it joins its group without a look-up;
        // the rows usually come sorted by the group fields.
        QHash<QString, int> groupOf;
        // Group numbers are 1-based in order of first occurrence. Rows A,A,B,A give the numbers
        // 1,1,2,1.
        std::vector<RowTable::Cell> number(inner.rows);
        std::vector<int> groupOfRow(inner.rows);
        std::vector<size_t> groupSize;
        bool together = true;
        int current = -1;
        for (size_t r = 0; r < inner.rows; ++r) {
            // The fast path copies the previous row's group when every by cell plainly matches it,
            // so no key has to be built.
            if (r > 0) {
                bool same = true;
                for (int c : by)
                    same = same && plainlySame(inner, inner.cell(r, size_t(c)), inner.cell(r - 1, size_t(c)));
                if (same) {
                    number[r] = number[r - 1];
                    groupOfRow[r] = current;
                    ++groupSize[size_t(current)];
                    continue;
                }
            }
            // The key joins each field's keyText with a separator, so ("ab","c") and ("a","bc")
            // give different keys.
            QString key;
            for (int c : by)
                key += keyText(inner.at(r, size_t(c))) + u'\x1f';
            auto it = groupOf.find(key);
            if (it == groupOf.end()) {
                it = groupOf.insert(key, int(groupSize.size()));
                groupSize.push_back(0);
            } else if (*it != current) {
                together = false;
            }
            current = *it;
            ++groupSize[size_t(current)];
            number[r] = RowTable::number(current + 1);
            groupOfRow[r] = current;
        }
        // A counting sort that keeps row order within each group. With sizes [3,1], start is
        // [0,3,4] and A,A,B,A gives order [0,1,3,2], so the output is A,A,A,B.
        if (!together) {
            // Each group's rows after those of the groups that first occur before it.
            std::vector<size_t> start(groupSize.size() + 1, 0);
            for (size_t g = 0; g < groupSize.size(); ++g)
                start[g + 1] = start[g] + groupSize[g];
            std::vector<size_t> order(inner.rows);
            for (size_t r = 0; r < inner.rows; ++r)
                order[start[size_t(groupOfRow[r])]++] = r;
            // The number column is added before reordering, so it moves with its rows.
            inner.addColumn(u'#' + level.name, std::move(number));
            *out = inner.takeReordered(order);
            return true;
        }
        inner.addColumn(u'#' + level.name, std::move(number));
        *out = std::move(inner);
        return true;
    }

    // Each parent row with the child rows whose fields match it; a parent
    // without children stands alone, its child fields empty.
    bool relate(const CommandLevel &level, RowTable *out)
    {
        // The parent rows are read before the child rows, and both must succeed.
        RowTable parent, child;
        if (!run(level.children[0], &parent) || !run(level.children[1], &child))
            return false;
        std::vector<int> parentKey, childKey;
        for (const auto &[p, c] : level.relate) {
            parentKey.push_back(columnOf(parent, p));
            childKey.push_back(columnOf(child, c));
            if (parentKey.back() < 0 || childKey.back() < 0) {
                error = QStringLiteral("%1 relates %2 to %3, which its rows do not return").arg(level.name, p, c);
                return false;
            }
        }
        // Keys are upper-cased keyText, so text matches without regard to case and 5 matches 5.0.
        auto key = [](const RowTable &t, size_t row, const std::vector<int> &cols) {
            QString k;
            for (int c : cols)
                k += keyText(t.at(row, size_t(c))).toUpper() + u'\x1f';
            return k;
        };
        // Each key maps to its child rows in their own order, and that order is kept in the
        // output.
        QHash<QString, std::vector<size_t>> children;
        for (size_t r = 0; r < child.rows; ++r)
            children[key(child, r, childKey)].push_back(r);
        QStringList names = parent.columns;
        for (const QString &c : child.columns)
            names << (columnOf(parent, c) >= 0 ? level.children[1].name + u'.' + c : c);
        out->reset(names, &parent);
        std::vector<RowTable::Cell> number;
        const size_t pw = parent.width(), cw = child.width();
        for (size_t p = 0; p < parent.rows; ++p) {
            const auto found = children.constFind(key(parent, p, parentKey));
            const size_t count = found == children.cend() ? 0 : found->size();
            // Every parent gives at least one row; with count 0 the child cells are skipped.
            for (size_t i = 0; i < std::max<size_t>(count, 1); ++i) {
                RowTable::Cell *row = out->appendRow();
                for (size_t c = 0; c < pw; ++c)
                    row[c] = parent.cell(p, c);
                for (size_t c = 0; count && c < cw; ++c)
                    row[pw + c] = child.cell((*found)[i], c);
                // The number is the parent's 1-based row, so all rows of one parent share it and
                // it acts as a group number, as in group().
                number.push_back(RowTable::number(double(p + 1)));
            }
        }
        out->addColumn(u'#' + level.name, std::move(number));
        return true;
    }

    const ReportCommand &m_command;
    const QVariantList &m_values;
    const QVariantList &m_inputs;
    const DatabaseOpener &m_open;
    RowTable m_texts; // its text list is every level's, so rows of two levels combine
};

} // namespace

const CommandLevel *ReportCommand::level(const QString &name) const
{
    // An empty name selects the whole command.
    return name.isEmpty() ? &root : findLevel(root, name);
}

const ReportCommand *CommandSet::command(const QString &name) const
{
    const int p = position(name);
    // position() is 1-based and returns 0 when nothing matches, so only p > 0 names a command.
    return p > 0 ? &commands[size_t(p - 1)] : nullptr;
}

int CommandSet::position(const QString &name) const
{
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

QString CommandSet::layoutFile(const QString &layout) const
{
    // Unlisted layouts fall back to the name as given plus ".rpt", so "Invoice" gives Invoice.rpt.
    return layoutFiles.value(layout.toLower(), layout + QStringLiteral(".rpt"));
}

std::shared_ptr<const CommandSet> CommandSet::parse(const QByteArray &xml, const QString &fileName, QString *error)
{
    // The set is named after the file's base name unless a name attribute on <commandSet> replaces
    // it.
    auto set = std::make_shared<CommandSet>();
    set->fileName = fileName;
    set->name = QFileInfo(fileName).completeBaseName();
    CommandSetReader reader(xml, *set);
    // On failure no partial set is returned. error is written only when it is not null.
    if (!reader.read()) {
        if (error)
            *error = QStringLiteral("The report command set \"%1\" cannot be used: %2.").arg(fileName, reader.error());
        return nullptr;
    }
    return set;
}

std::shared_ptr<const CommandSet> CommandSet::load(const QString &path, QString *error)
{
    QFile file(path);
    const QFileInfo info(path);
    // A missing path, a path that is not a file and a file that cannot be opened all give the same
    // not-found message.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The report command set \"%1\" was not found in %2.")
                         .arg(info.fileName(), info.absolutePath());
        return nullptr;
    }
    return parse(file.readAll(), info.fileName(), error);
}

void describeCommand(const CommandLevel &root, QStringList *groupLevels,
                     std::vector<std::pair<const CommandLevel::Aggregate *, QString>> *aggregates)
{
    // Follows only each level's last child: the single child of a grouping or grand total, or a
    // relation's child rows. It stops at a leaf. Grand total All over grouping Orders_Grouping
    // over a query gives the levels [All, Orders_Grouping], outermost first.
    if (root.isLeaf() || root.children.empty())
        return;
    groupLevels->append(root.name);
    for (const auto &a : root.aggregates)
        aggregates->push_back({&a, root.name});
    describeCommand(root.children.back(), groupLevels, aggregates);
}

bool runCommand(const ReportCommand &command, const QString &member, const QVariantList &values,
                const DatabaseOpener &open, CommandRows *out, QString *error)
{
    // An empty member runs the whole command, and any other name must match a level somewhere in
    // its tree.
    const CommandLevel *root = command.level(member);
    if (!root) {
        *error = QStringLiteral("command %1 has no level %2").arg(command.name, member);
        return false;
    }
    QVariantList inputs;
    // Inputs keep only the non-return parameters, in order. With parameters (Ret as return, A, B)
    // and values [x, a, b], the inputs are [a, b], and missing values become null.
    for (size_t i = 0; i < command.parameters.size(); ++i) {
        if (!command.parameters[i].returnValue)
            inputs << (int(i) < values.size() ? values[int(i)] : QVariant());
    }
    Runner runner(command, values, inputs, open);
    if (!runner.run(*root, &out->table)) {
        *error = QStringLiteral("command %1: %2").arg(command.name, runner.error);
        return false;
    }
    std::vector<std::pair<const CommandLevel::Aggregate *, QString>> aggregates;
    // Group levels and aggregates are appended to out, not cleared first. They describe the member
    // level that was run, not always the command's root.
    describeCommand(*root, &out->groupLevels, &aggregates);
    for (const auto &[a, level] : aggregates) {
        // aggregates and aggregateLevels are parallel lists, so entry i of one belongs to entry i
        // of the other.
        out->aggregates.push_back(a);
        out->aggregateLevels << level;
    }
    return true;
}

} // namespace orvane::report
