/*
 * Parses a report template's XML into a ReportDefinition: the page, data sources, parameters,
 * groups, sections with their controls, and subreports. ReportDefinition::load reads the file and
 * passes its bytes, bare file name and folder to parse, which runs one TemplateReader over them.
 * The reader walks the elements in document order through readBody, readSection and readCommand,
 * filling the definition in place. Afterwards validate resolves the names each expression uses
 * against what its body declared, and rewrites some expressions. Only the first failure is kept:
 * it stops the XML reader and becomes the single message that parse returns along with nullptr.
 */
#include "reportview/engine/reportdefinition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace orvane::report {

// Returns the indices into sections, in section order, whose type matches. A negative group
// matches sections of any group; otherwise only sections bound to that group index are returned.
std::vector<int> ReportBody::sectionsOf(SectionType type, int group) const
{
    // Empty when no section matches; callers get indices, not copies, so they stay valid only
    // while sections is unchanged.
    std::vector<int> out;
    for (int i = 0; i < int(sections.size()); ++i) {
        if (sections[i].type == type && (group < 0 || sections[i].group == group))
            out.push_back(i);
    }
    return out;
}

// Resolves a parameter reference written as a 1-based position or as a name, giving a 0-based
// index or -1. For example, "2" gives 1 when there are two or more parameters and -1 when there is
// only one.
int ReportBody::parameterIndex(const QString &nameOrPosition) const
{
    bool isNumber = false;
    int position = nameOrPosition.toInt(&isNumber);
    // Any text that toInt accepts is taken as a position and never as a name, so a parameter whose
    // name is all digits can only be reached by its position.
    if (isNumber)
        return position >= 1 && position <= int(parameters.size()) ? position - 1 : -1;
    // Name matching ignores case, and the first match wins if two parameters share a name.
    for (int i = 0; i < int(parameters.size()); ++i) {
        if (parameters[i].name.compare(nameOrPosition, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Finds a subreport by name, ignoring case. The pointer refers into the subreports vector and is
// nullptr when no subreport matches.
const ReportBody *ReportDefinition::subreport(const QString &name) const
{
    for (const auto &s : subreports) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

namespace {

// Single-use reader that fills one ReportDefinition from template XML. read() must be called once,
// and afterwards error() and errorIsWhole() describe the first failure. The folder is where the
// command set files named by <command> are looked up.
class TemplateReader {
public:
    TemplateReader(const QByteArray &xml, ReportDefinition &def, const QString &folder)
        : m_xml(xml), m_def(def), m_folder(folder)
    {
    }

    // Entry point: checks the root element, applies its attributes, reads the main body (which
    // includes the subreports), and validates the main body before each subreport.
    bool read()
    {
        // Any root element other than <report> is rejected. If the XML itself is malformed, the
        // reader's own error is reported instead of the "not a report template" message.
        if (!m_xml.readNextStartElement() || m_xml.name() != u"report") {
            if (!m_xml.hasError())
                fail(QStringLiteral("the file is not a report template (no <report> element)"));
            return finish();
        }
        allow({u"title"_qs, u"font"_qs, u"fontSize"_qs});
        m_def.title = attr(u"title"_qs);
        // The root's font and size become the base style that every control starts from. Without a
        // font attribute the font is "DejaVu Sans", and without fontSize the size is 9.
        m_baseStyle.font = m_xml.attributes().hasAttribute(u"font"_qs) ? attr(u"font"_qs) : u"DejaVu Sans"_qs;
        m_baseStyle.size = number(u"fontSize"_qs, 9);
        readBody(m_def, true);
        // Validation is skipped after a read failure, since the definition may be only half filled
        // and every reported error after the first would be lost anyway.
        if (!m_error.isEmpty() || m_xml.hasError())
            return finish();
        // Validation runs only once every body has been read, so a subreportArea in the main body
        // can name a subreport declared later in the file.
        validate(m_def);
        for (auto &s : m_def.subreports)
            validate(s);
        return finish();
    }

    QString error() const { return m_error; }
    bool errorIsWhole() const { return m_whole; }

private:
    // Turns the reader state into the result. A well-formedness error from QXmlStreamReader is
    // used, with its line, only when fail() recorded nothing first.
    bool finish()
    {
        if (m_error.isEmpty() && m_xml.hasError())
            m_error = QStringLiteral("%1 (line %2)").arg(m_xml.errorString()).arg(m_xml.lineNumber());
        return m_error.isEmpty();
    }

    // Records the message only if none is stored yet. It also raises an error on the XML reader,
    // which stops every readNextStartElement loop so the read unwinds. A whole message (set in
    // readCommand) is kept without the line suffix.
    void fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = m_whole ? message : QStringLiteral("%1 (line %2)").arg(message).arg(m_xml.lineNumber());
        m_xml.raiseError(message);
    }

    QString attr(const QString &name) const { return m_xml.attributes().value(name).toString(); }

    // A misspelt attribute would otherwise be ignored without a word.
    void allow(const QStringList &names)
    {
        // Checks each attribute of the current element against the allowed names (case-sensitive)
        // and stops at the first unknown one.
        for (const QXmlStreamAttribute &a : m_xml.attributes()) {
            if (!names.contains(a.name().toString())) {
                fail(QStringLiteral("unknown attribute %1 on <%2>").arg(a.name().toString(), m_xml.name().toString()));
                return;
            }
        }
    }
    bool has(const QString &name) const { return m_xml.attributes().hasAttribute(name); }

    double number(const QString &name, double fallback)
    {
        if (!has(name))
            return fallback;
        bool ok = false;
        double v = attr(name).trimmed().toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("attribute %1 is not a number: \"%2\"").arg(name, attr(name)));
        return v;
    }

    // Absent means false. Only "true" and "false", in any case and with surrounding spaces
    // trimmed, are accepted; anything else fails and reads as false.
    bool flag(const QString &name)
    {
        if (!has(name))
            return false;
        const QString v = attr(name).trimmed().toLower();
        if (v != u"true" && v != u"false")
            fail(QStringLiteral("attribute %1 must be true or false").arg(name));
        return v == u"true";
    }

    // Parses an expression attribute. An absent optional attribute gives nullptr without a
    // failure. A parse error is reported with the attribute name, its text and the parser's
    // message.
    ExprPtr expression(const QString &name, bool required)
    {
        if (!has(name)) {
            if (required)
                fail(QStringLiteral("<%1> needs a %2 attribute").arg(m_xml.name().toString(), name));
            return nullptr;
        }
        QString error;
        ExprPtr e = parseExpression(attr(name), &error);
        if (!e)
            fail(QStringLiteral("%1=\"%2\": %3").arg(name, attr(name), error));
        return e;
    }

    // Reads the children of <report> or of a <subreport> until the body ends or a failure occurs.
    // <page> and nested <subreport> are accepted only in the main body; inside a subreport they
    // fall through to "unknown element".
    void readBody(ReportBody &body, bool isMain)
    {
        while (m_error.isEmpty() && m_xml.readNextStartElement()) {
            const auto n = m_xml.name();
            if (n == u"page" && isMain) {
                readPage();
            } else if (n == u"tables") {
                // Each <table> maps a table number (default 1) to the database "main" or "report".
                // The map is keyed by number, so a repeated number keeps the last entry.
                while (m_error.isEmpty() && m_xml.readNextStartElement()) {
                    expect(u"table");
                    allow({u"number"_qs, u"database"_qs});
                    // The cast truncates toward zero, so number="2.7" yields table 2.
                    int number = int(this->number(u"number"_qs, 1));
                    QString db = attr(u"database"_qs).trimmed().toLower();
                    if (db != u"main" && db != u"report")
                        fail(QStringLiteral("table database must be main or report"));
                    body.tables.insert(number, db);
                    m_xml.skipCurrentElement();
                }
            } else if (n == u"parameters") {
                while (m_error.isEmpty() && m_xml.readNextStartElement()) {
                    expect(u"parameter");
                    allow({u"name"_qs, u"type"_qs});
                    Parameter p;
                    p.name = attr(u"name"_qs);
                    const QString type = attr(u"type"_qs).trimmed().toLower();
                    // A missing type, or "text", leaves the parameter's default type. Matching
                    // ignores case and surrounding spaces.
                    if (type == u"number")
                        p.type = Parameter::Type::Number;
                    else if (type == u"date")
                        p.type = Parameter::Type::Date;
                    else if (!type.isEmpty() && type != u"text")
                        fail(QStringLiteral("parameter type must be text, number or date"));
                    if (p.name.isEmpty())
                        fail(QStringLiteral("a parameter needs a name"));
                    body.parameters.push_back(p);
                    m_xml.skipCurrentElement();
                }
            } else if (n == u"command") {
                readCommand(body);
            } else if (n == u"query") {
                allow({u"table"_qs});
                // The statement is the element's trimmed text. queryTable selects the database
                // through the tables map read above (default 1).
                body.hasQuery = true;
                body.queryTable = int(number(u"table"_qs, 1));
                body.sql = m_xml.readElementText().trimmed();
            } else if (n == u"lookup") {
                allow({u"name"_qs, u"table"_qs});
                Lookup l;
                l.name = attr(u"name"_qs);
                l.table = int(number(u"table"_qs, 1));
                l.sql = m_xml.readElementText().trimmed();
                if (l.name.isEmpty())
                    fail(QStringLiteral("a lookup needs a name"));
                body.lookups.push_back(l);
            } else if (n == u"groups") {
                // Groups are stored in declaration order, and that order is their level index.
                // Sections and aggregates refer to a group by that index.
                while (m_error.isEmpty() && m_xml.readNextStartElement()) {
                    expect(u"group");
                    allow({u"name"_qs, u"by"_qs, u"repeatHeader"_qs, u"newPage"_qs});
                    Group g;
                    g.name = attr(u"name"_qs);
                    g.by = expression(u"by"_qs, true);
                    g.repeatHeader = flag(u"repeatHeader"_qs);
                    g.newPage = flag(u"newPage"_qs);
                    if (g.name.isEmpty())
                        fail(QStringLiteral("a group needs a name"));
                    body.groups.push_back(g);
                    m_xml.skipCurrentElement();
                }
                // The limit is checked after the whole <groups> element has been read, so a fifth
                // group is reported once, on the line where reading stopped.
                if (body.groups.size() > 4)
                    fail(QStringLiteral("at most four group levels"));
            } else if (n == u"section") {
                readSection(body);
            } else if (n == u"subreport" && isMain) {
                allow({u"name"_qs});
                ReportBody sub;
                sub.name = attr(u"name"_qs);
                if (sub.name.isEmpty())
                    fail(QStringLiteral("a subreport needs a name"));
                // A subreport body is read recursively with isMain false and appended even when it
                // has no name. The failure recorded just before ends the whole read.
                readBody(sub, false);
                m_def.subreports.push_back(std::move(sub));
            } else {
                fail(QStringLiteral("unknown element <%1>").arg(n.toString()));
            }
        }
    }

    // <command set="DataEnvironment2" name="Command9_Grouping" [member="Command9"]/>:
    // the command's parameters, rows and levels stand in for <parameters>,
    // <query> and <groups>.
    void readCommand(ReportBody &body)
    {
        // Binds the body to one command of a command set. Parameters and groups come from the
        // command, so <parameters>, <query> or <groups> already read into this body are refused.
        allow({u"set"_qs, u"name"_qs, u"member"_qs});
        if (body.hasQuery || !body.groups.empty() || !body.parameters.empty()) {
            fail(QStringLiteral("<command> replaces <parameters>, <query> and <groups>; the body has one already"));
            return;
        }
        const QString setName = attr(u"set"_qs).trimmed();
        // Slashes are refused so the set name can only pick a file directly in the template's
        // folder: DataEnvironment2 resolves to <folder>/DataEnvironment2.env.
        if (setName.isEmpty() || setName.contains(u'/') || setName.contains(u'\\')) {
            fail(QStringLiteral("<command> needs the name of its command set"));
            return;
        }
        QString why;
        auto set = CommandSet::load(QDir(m_folder).filePath(setName + QStringLiteral(".env")), &why);
        if (!set) {
            // The set's own message names its file and line.
            m_whole = true;
            fail(why);
            return;
        }
        const ReportCommand *command = set->command(attr(u"name"_qs));
        if (!command) {
            fail(QStringLiteral("command set %1 has no command %2").arg(setName, attr(u"name"_qs)));
            return;
        }
        // An empty or absent member selects the command's own rows. Otherwise member names one of
        // its levels, which then serves as the root of the rows and groups.
        const CommandLevel *root = command->level(attr(u"member"_qs));
        if (!root) {
            fail(QStringLiteral("command %1 has no level %2").arg(command->name, attr(u"member"_qs)));
            return;
        }
        body.commandSet = set;
        body.command = command->name;
        body.commandMember = attr(u"member"_qs);
        // hasQuery is set so that a later check sees the body as having a data source, even though
        // the SQL lives in the command set.
        body.hasQuery = true;
        // Every command parameter becomes a template parameter in the same order, return values
        // included, so $1 refers to the command's first parameter. Integer maps to Number,
        // DateTime to Date, and both text kinds to Text.
        for (const CommandParameter &cp : command->parameters) {
            Parameter p;
            p.name = cp.name;
            p.type = cp.type == CommandParameter::Type::Integer    ? Parameter::Type::Number
                     : cp.type == CommandParameter::Type::DateTime ? Parameter::Type::Date
                                                                   : Parameter::Type::Text;
            body.parameters.push_back(p);
        }
        QStringList levels;
        // describeCommand lists the group levels outermost first and fills commandAggregates with
        // each aggregate and the level it spans. validate later uses commandAggregates to rewrite
        // Aggregate1-style fields.
        describeCommand(*root, &levels, &body.commandAggregates);
        // Each level becomes a group that breaks on the "#" + level column of the flattened rows.
        // That column numbers the parent row, so a new parent row starts a new group even when its
        // field values repeat.
        for (const QString &level : levels) {
            Group g;
            g.name = level;
            g.by = std::make_shared<Expr>();
            g.by->kind = Expr::Kind::Field;
            g.by->name = u'#' + level;
            body.groups.push_back(g);
        }
        m_xml.skipCurrentElement();
    }

    // Fails when the current element is not the expected child. The caller's loop then ends
    // because the reader has stopped.
    void expect(const char16_t *name)
    {
        if (m_xml.name() != QStringView(name))
            fail(QStringLiteral("unexpected <%1>").arg(m_xml.name().toString()));
    }

    // Applied in order: the named size, then explicit width and height, which override it per
    // side, then orientation, then the margins. Margins that are absent keep their current values.
    void readPage()
    {
        allow({u"size"_qs, u"width"_qs, u"height"_qs, u"orientation"_qs, u"left"_qs, u"right"_qs, u"top"_qs, u"bottom"_qs});
        static const QHash<QString, QSizeF> sizes = {{u"a4"_qs, {210, 297}},
                                                     {u"a3"_qs, {297, 420}},
                                                     {u"a5"_qs, {148, 210}},
                                                     {u"letter"_qs, {215.9, 279.4}},
                                                     {u"legal"_qs, {215.9, 355.6}}};
        if (has(u"size"_qs)) {
            const QString s = attr(u"size"_qs).trimmed().toLower();
            if (!sizes.contains(s))
                fail(QStringLiteral("unknown page size \"%1\"").arg(attr(u"size"_qs)));
            // After an unknown size has failed, value() falls back to the current paper, so the
            // definition is not changed.
            m_def.paper = sizes.value(s, m_def.paper);
        }
        if (has(u"width"_qs) || has(u"height"_qs))
            m_def.paper = QSizeF(number(u"width"_qs, m_def.paper.width()), number(u"height"_qs, m_def.paper.height()));
        const QString orientation = attr(u"orientation"_qs).trimmed().toLower();
        // Landscape swaps the sides only when the paper is taller than wide, so a4 becomes 297 by
        // 210 and an already wide paper is left as it is.
        if (orientation == u"landscape" && m_def.paper.width() < m_def.paper.height())
            m_def.paper.transpose();
        else if (!orientation.isEmpty() && orientation != u"portrait" && orientation != u"landscape")
            fail(QStringLiteral("orientation must be portrait or landscape"));
        m_def.left = number(u"left"_qs, m_def.left);
        m_def.right = number(u"right"_qs, m_def.right);
        m_def.top = number(u"top"_qs, m_def.top);
        m_def.bottom = number(u"bottom"_qs, m_def.bottom);
        m_xml.skipCurrentElement();
    }

    // Reads one <section> and its controls. Group sections resolve their group by name at this
    // point, so the <groups> element must come earlier in the body.
    void readSection(ReportBody &body)
    {
        static const QHash<QString, SectionType> types = {
            {u"reportheader"_qs, SectionType::ReportHeader}, {u"pageheader"_qs, SectionType::PageHeader},
            {u"groupheader"_qs, SectionType::GroupHeader},   {u"detail"_qs, SectionType::Detail},
            {u"groupfooter"_qs, SectionType::GroupFooter},   {u"pagefooter"_qs, SectionType::PageFooter},
            {u"reportfooter"_qs, SectionType::ReportFooter}};
        allow({u"type"_qs, u"name"_qs, u"group"_qs, u"height"_qs, u"printWhen"_qs, u"newPageAfter"_qs});
        Section s;
        const QString type = attr(u"type"_qs).trimmed();
        if (!types.contains(type.toLower())) {
            fail(QStringLiteral("unknown section type \"%1\"").arg(type));
            return;
        }
        s.type = types.value(type.toLower());
        // Without a name, the section is named after its type as written, so two unnamed sections
        // of one type collide in the duplicate check below.
        s.name = has(u"name"_qs) ? attr(u"name"_qs) : type;
        // The section's height also sets the default height of each control: a control at y=1 in a
        // 5-high section is 4 high.
        s.height = number(u"height"_qs, 5);
        s.printWhen = expression(u"printWhen"_qs, false);
        s.newPageAfter = flag(u"newPageAfter"_qs);
        if (s.type == SectionType::GroupHeader || s.type == SectionType::GroupFooter) {
            const QString g = attr(u"group"_qs);
            // Group lookup ignores case and keeps the last matching index. s.group stays negative
            // when no group matches.
            for (int i = 0; i < int(body.groups.size()); ++i) {
                if (body.groups[i].name.compare(g, Qt::CaseInsensitive) == 0)
                    s.group = i;
            }
            if (s.group < 0)
                fail(QStringLiteral("section %1 names an unknown group \"%2\" (declare <groups> first)")
                         .arg(s.name, g));
        }
        for (const Section &other : body.sections) {
            if (other.name.compare(s.name, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("two sections are named %1").arg(s.name));
        }
        // Control widths default to the printable width as it stands now, so a <page> read after
        // this section does not change them. With a printable width of 190, a control at x=20 gets
        // w=170.
        const double width = m_def.printableWidth();
        while (m_error.isEmpty() && m_xml.readNextStartElement()) {
            // Every control first reads the shared attributes (name, printWhen, style, rect,
            // canGrow, pen width) whatever its kind. The kind-specific allow() list below then
            // rejects any attribute that kind does not accept.
            Control c;
            const auto n = m_xml.name();
            c.name = attr(u"name"_qs);
            c.printWhen = expression(u"printWhen"_qs, false);
            c.style = m_baseStyle;
            if (has(u"font"_qs))
                c.style.font = attr(u"font"_qs);
            // The control's size defaults to the base size, but bold, italic and underline always
            // come from the control's own attributes and default to false.
            c.style.size = number(u"size"_qs, c.style.size);
            c.style.bold = flag(u"bold"_qs);
            c.style.italic = flag(u"italic"_qs);
            c.style.underline = flag(u"underline"_qs);
            const QString align = attr(u"align"_qs).trimmed().toLower();
            if (align == u"right")
                c.style.align = Qt::AlignRight;
            else if (align == u"center" || align == u"centre")
                c.style.align = Qt::AlignHCenter;
            else if (!align.isEmpty() && align != u"left")
                fail(QStringLiteral("align must be left, center or right"));
            const double x = number(u"x"_qs, 0), y = number(u"y"_qs, 0);
            c.rect = QRectF(x, y, number(u"w"_qs, width - x), number(u"h"_qs, s.height - y));
            c.canGrow = flag(u"canGrow"_qs);
            c.penWidth = number(u"width"_qs, 0.2);
            static const QStringList common = {u"name"_qs, u"x"_qs,    u"y"_qs,         u"w"_qs,         u"h"_qs,
                                               u"align"_qs, u"font"_qs, u"size"_qs,      u"bold"_qs,      u"italic"_qs,
                                               u"underline"_qs, u"printWhen"_qs, u"canGrow"_qs};
            // Unknown kinds skip allow() here and fail further down with "unknown control".
            if (n == u"label")
                allow(common);
            else if (n == u"field")
                allow(common + QStringList {u"value"_qs, u"format"_qs, u"blankWhenZero"_qs});
            else if (n == u"line")
                allow({u"name"_qs, u"x1"_qs, u"y1"_qs, u"x2"_qs, u"y2"_qs, u"width"_qs, u"printWhen"_qs});
            else if (n == u"box")
                allow({u"name"_qs, u"x"_qs, u"y"_qs, u"w"_qs, u"h"_qs, u"width"_qs, u"fill"_qs, u"printWhen"_qs});
            else if (n == u"subreportArea")
                allow({u"name"_qs, u"x"_qs, u"subreport"_qs});
            // Stops before the kind-specific reads so an attribute error is not followed by
            // element reads on a stopped reader.
            if (!m_error.isEmpty())
                return;
            if (n == u"label") {
                c.kind = Control::Kind::Label;
                // IncludeChildElements keeps the text of any nested markup in the caption and
                // consumes the element's end tag.
                c.caption = m_xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else if (n == u"field") {
                c.kind = Control::Kind::Field;
                c.value = expression(u"value"_qs, true);
                c.format = attr(u"format"_qs);
                c.blankWhenZero = flag(u"blankWhenZero"_qs);
                m_xml.skipCurrentElement();
            } else if (n == u"line") {
                c.kind = Control::Kind::Line;
                c.line = QLineF(number(u"x1"_qs, 0), number(u"y1"_qs, 0), number(u"x2"_qs, 0), number(u"y2"_qs, 0));
                m_xml.skipCurrentElement();
            } else if (n == u"box") {
                c.kind = Control::Kind::Box;
                if (has(u"fill"_qs)) {
                    c.fill = QColor(attr(u"fill"_qs));
                    if (!c.fill.isValid())
                        fail(QStringLiteral("fill is not a colour"));
                }
                m_xml.skipCurrentElement();
            } else if (n == u"subreportArea") {
                c.kind = Control::Kind::SubreportArea;
                c.subreport = attr(u"subreport"_qs);
                // Each <bind> pairs a subreport parameter, given by name or 1-based position, with
                // an expression. validate checks both once the subreport is known.
                while (m_error.isEmpty() && m_xml.readNextStartElement()) {
                    expect(u"bind");
                    allow({u"parameter"_qs, u"value"_qs});
                    c.binds.push_back({attr(u"parameter"_qs), expression(u"value"_qs, true)});
                    m_xml.skipCurrentElement();
                }
                s.hasSubreport = true;
            } else {
                fail(QStringLiteral("unknown control <%1>").arg(n.toString()));
                return;
            }
            // A section can grow when any of its labels or fields can grow. Lines and boxes never
            // make a section grow.
            s.grows |= c.canGrow && (c.kind == Control::Kind::Label || c.kind == Control::Kind::Field);
            s.controls.push_back(std::move(c));
        }
        body.sections.push_back(std::move(s));
    }

    // Checks the names expressions use against what the body declares.
    void validate(ReportBody &body)
    {
        auto check = [&](const ExprPtr &root, const QString &where) {
            visitExpr(root, [&](const Expr &cn) {
                auto &e = const_cast<Expr &>(cn);
                // A command's aggregate (Aggregate1) reads as a field of its
                // level's rows: the aggregate over that level's group.
                if (e.kind == Expr::Kind::Field) {
                    // A field with an aggregate's name, such as Aggregate1, becomes that
                    // aggregate's function over the level's field, qualified by the level. Because
                    // the kind is now Aggregate, the qualifier branch below resolves it in this
                    // same visit to the index of the group of that level.
                    for (const auto &[a, level] : body.commandAggregates) {
                        if (a->name.compare(e.name, Qt::CaseInsensitive) != 0)
                            continue;
                        auto field = std::make_shared<Expr>();
                        field->kind = Expr::Kind::Field;
                        field->name = a->field;
                        e.kind = Expr::Kind::Aggregate;
                        e.agg = a->function;
                        e.qualifier = level;
                        e.name.clear();
                        e.args = {field};
                        break;
                    }
                }
                if (e.kind == Expr::Kind::Parameter) {
                    // A negative index means unresolved. Resolution uses this body's parameters,
                    // so a subreport expression sees only the subreport's parameters.
                    if (e.paramIndex < 0) {
                        e.paramIndex = body.parameterIndex(e.name);
                        if (e.paramIndex < 0)
                            fail(QStringLiteral("%1: unknown parameter $%2").arg(where, e.name));
                    }
                } else if (e.kind == Expr::Kind::LookupField) {
                    bool known = false;
                    for (const auto &l : body.lookups)
                        known |= l.name.compare(e.qualifier, Qt::CaseInsensitive) == 0;
                    // Level.field: a field of a command's level that the
                    // level above already names.
                    const ReportCommand *command = body.commandSet ? body.commandSet->command(body.command) : nullptr;
                    // For a command-backed body, Level.field that names no lookup is read as a
                    // plain field whose name is "Level.field", the column the flattened rows carry
                    // for that level.
                    if (!known && command && command->level(e.qualifier)) {
                        e.kind = Expr::Kind::Field;
                        e.name = e.qualifier + u'.' + e.name;
                        e.qualifier.clear();
                        known = true;
                    }
                    if (!known)
                        fail(QStringLiteral("%1: unknown lookup %2").arg(where, e.qualifier));
                } else if (e.kind == Expr::Kind::Aggregate && !e.qualifier.isEmpty()) {
                    // "report" (any case) selects the whole report, level -1. Otherwise the group
                    // is matched by name ignoring case, and the last match wins.
                    if (e.qualifier.compare(u"report", Qt::CaseInsensitive) == 0) {
                        e.level = -1;
                    } else {
                        for (int i = 0; i < int(body.groups.size()); ++i) {
                            if (body.groups[i].name.compare(e.qualifier, Qt::CaseInsensitive) == 0)
                                e.level = i;
                        }
                        if (e.level < -1)
                            fail(QStringLiteral("%1: unknown group \"%2\"").arg(where, e.qualifier));
                    }
                }
            });
        };
        for (const auto &g : body.groups)
            check(g.by, QStringLiteral("group %1").arg(g.name));
        for (auto &s : body.sections) {
            check(s.printWhen, QStringLiteral("section %1").arg(s.name));
            for (auto &c : s.controls) {
                const QString where = QStringLiteral("section %1").arg(s.name);
                check(c.printWhen, where);
                check(c.value, where);
                if (c.kind == Control::Kind::SubreportArea) {
                    // The subreport is looked up in the main definition. A missing one skips its
                    // bind checks, since there is no parameter list to check against.
                    const ReportBody *sub = m_def.subreport(c.subreport);
                    if (!sub) {
                        fail(QStringLiteral("%1: unknown subreport \"%2\"").arg(where, c.subreport));
                        continue;
                    }
                    // Only the main body's areas are accepted; a subreportArea inside a
                    // subreport's section fails here.
                    if (&body != &m_def)
                        fail(QStringLiteral("a subreport cannot hold another subreport"));
                    for (const auto &b : c.binds) {
                        check(b.value, where);
                        if (sub->parameterIndex(b.parameter) < 0)
                            fail(QStringLiteral("%1: subreport %2 has no parameter %3")
                                     .arg(where, c.subreport, b.parameter));
                    }
                }
            }
        }
    }

    // Reads the template bytes. fail() raises errors on it, which is what ends every read loop.
    QXmlStreamReader m_xml;
    // The definition being filled. It is owned by the caller of parse and outlives the reader.
    ReportDefinition &m_def;
    // Folder in which <command> looks for "<set>.env" files.
    QString m_folder;
    // True when m_error is a complete message from a command set, to be passed on without a line
    // number or wrapper.
    bool m_whole = false;
    // Root font and size that every control's style starts from.
    TextStyle m_baseStyle;
    // First failure message. Empty means success.
    QString m_error;
};

} // namespace

// folder defaults to the directory of fileName. The name is the file name without its last suffix,
// so "sales.summary.rpt" gives "sales.summary". The title falls back to that name when the
// template sets none.
std::shared_ptr<const ReportDefinition> ReportDefinition::parse(const QByteArray &xml, const QString &fileName,
                                                                QString *error, const QString &folder)
{
    auto def = std::make_shared<ReportDefinition>();
    def->fileName = fileName;
    def->name = QFileInfo(fileName).completeBaseName();
    TemplateReader reader(xml, *def, folder.isEmpty() ? QFileInfo(fileName).absolutePath() : folder);
    if (!reader.read()) {
        // Reader messages are wrapped with the template's file name, except whole messages from a
        // command set, which already name their own file.
        if (error)
            *error = reader.errorIsWhole()
                         ? reader.error()
                         : QStringLiteral("The report template \"%1\" cannot be used: %2.").arg(fileName, reader.error());
        return nullptr;
    }
    if (def->title.isEmpty())
        def->title = def->name;
    return def;
}

// Returns nullptr with a message when the path is not a regular file or cannot be opened.
// Otherwise parse receives only the bare file name for messages, and the file's own folder so that
// command sets are found beside the template.
std::shared_ptr<const ReportDefinition> ReportDefinition::load(const QString &path, QString *error)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (error)
            *error = QStringLiteral("The report template \"%1\" was not found in %2.")
                         .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
        return nullptr;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The report template \"%1\" cannot be read: %2.").arg(info.fileName(), file.errorString());
        return nullptr;
    }
    return parse(file.readAll(), info.fileName(), error, info.absolutePath());
}

} // namespace orvane::report
