/*
 * Turns a loaded report template and its input into laid-out pages, then paints, prints, exports
 * or reads back those pages. A Layouter reads each body's rows through a ConnectionPool or a
 * report command into a Dataset, groups the rows, and places section instances as Bands on
 * PageLayouts. It lays the main report out a row at a time, so callers can stop it after a page, a
 * time budget or a cancel, and later calls carry on from the same row. pageItems turns one page's
 * bands into text, line and box Items by evaluating each control through a RowContext. paintPage
 * draws those Items; render, exportPdf, cutTexts and pageText all finish the layout before they
 * read pages.
 */
#include "reportview/engine/reportdocument.h"

#include "core/conventions.h"
#include "reportview/engine/rowreader.h"
#include "reportview/engine/textpainter.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextOption>
#include <cmath>
#include <set>

namespace orvane::report {

// Band rows that stand for "the first / last row printed on this page".
constexpr int kPageFirstRow = -2;
// A page header band takes this row and a page footer band takes kPageLastRow; pageItems swaps
// each for the page's firstRow or lastRow, so headers and footers show the rows that ended up on
// that page.
constexpr int kPageLastRow = -3;

// The rows and resolved inputs of one body run: the main report, or one sub-report area for one
// parent row. Its index in m_datasets is what Bands refer to.
struct Dataset {
    // The template body these rows belong to; it is also where RowContext finds lookups and the
    // sections find their controls.
    const ReportBody *body = nullptr;
    // Kept apart from table so that code can bound row indexes without asking the table.
    int rowCount = 0;
    RowTable table;
    // One value per declared parameter, in declaration order, already converted by parameterValue.
    std::vector<QVariant> params;
    std::vector<QHash<QString, QVariant>> lookups; // parallel to body->lookups
    // groupOfRow[level][row] is the index of the group that row falls in at that level, counted
    // from 0 in row order.
    std::vector<std::vector<int>> groupOfRow;      // per level, per row
    // groupStart[level][g] is the first row of group g; group g runs up to groupStart[level][g +
    // 1], or to rowCount for the last group.
    std::vector<std::vector<int>> groupStart;      // per level, first row of each group
    // Cache of aggregate results keyed by expression address and span; mutable so that const
    // RowContexts can fill it while pages are built.
    mutable QHash<QPair<quintptr, qint64>, QVariant> aggregates;

    QVariant cell(int row, int column) const { return table.at(size_t(row), size_t(column)); }
    // Row 0 always starts a group; any other row starts one when its group number differs from the
    // row before it.
    bool startsGroup(int level, int row) const
    {
        return row == 0 || groupOfRow[level][row] != groupOfRow[level][row - 1];
    }
};

// One section instance placed on a page, in millimetres.
struct Band {
    // Index into m_datasets; 0 is the main report.
    int dataset = 0;
    int section = 0;
    // Data row the section prints for; -1 where the dataset has no rows, or kPageFirstRow /
    // kPageLastRow for page sections.
    int row = -1;
    // Offset from the left margin, non-zero for sections of a sub-report drawn inside an area.
    double x = 0;
    // Distance from the paper's top edge, since m_y starts at the top margin.
    double y = 0;
    double height = 0;
};

// The bands of one page and the range of main-report rows printed on it; the row range stays -1
// until a main-report band with a row is placed.
struct PageLayout {
    std::vector<Band> bands;
    int firstRow = -1;
    int lastRow = -1;
};

// One thing to draw on a page, in millimetres from the paper's top-left corner.
struct ReportDocument::Item {
    enum class Kind { Text, Line, Box } kind = Kind::Text;
    QRectF rect;
    QLineF line;
    QString text;
    // Points into the template's control, so the definition has to outlive the Items.
    const TextStyle *style = nullptr;
    // Set for canGrow controls: the text wraps within a box stretched to the band's height.
    bool wrap = false;
    bool heading = false; // a caption or a page/report heading: wraps when too long
    double pen = 0.2;
    QColor fill;
};

namespace {

// Group headers and footers aggregate over their own group by default; every other section
// aggregates over the whole dataset (-1).
int defaultLevel(const Section &s)
{
    return (s.type == SectionType::GroupHeader || s.type == SectionType::GroupFooter) ? s.group : -1;
}

// Point size is scaled for the output device and held at no less than 0.5 pt, so a very small zoom
// still yields a valid font.
QFont fontFor(const TextStyle &style, double scale)
{
    QFont f(style.font);
    f.setPointSizeF(std::max(0.5, style.size * scale));
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    return f;
}

// Two styles that differ only in alignment give the same font, so paintPage keeps the current font
// for them.
bool sameFont(const TextStyle &a, const TextStyle &b)
{
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline
        && a.font == b.font;
}

// Text is measured on a fine grid of 600 dots per inch, independent of the
// screen.
constexpr double kFinePxPerMm = 600 / 25.4;

// A 1×1 image at 600 dpi (about 23622 dots per metre) serves as the measuring device, so heights
// and widths come out the same on every screen and printer.
const QImage &fineGrid()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(int(600 / 0.0254));
        img.setDotsPerMeterY(int(600 / 0.0254));
        return img;
    }();
    return device;
}

// Measures wrapped text in millimetres on the fine grid.
double wrappedHeightMm(const TextStyle &style, const QString &text, double widthMm)
{
    // At 600 dpi that is about 23.62 px per mm; for example, a 59 px tall text block measures 2.5
    // mm, plus 0.5 mm gives 3.0 mm.
    const double pxPerMm = kFinePxPerMm;
    QFontMetricsF fm(fontFor(style, 1), &fineGrid());
    // The height limit of 1e6 px leaves only the width to constrain the text, so the result is the
    // full wrapped height.
    QRectF r = fm.boundingRect(QRectF(0, 0, widthMm * pxPerMm, 1e6), Qt::TextWordWrap | int(style.align), text);
    return r.height() / pxPerMm + 0.5;
}

// Replaces %p with the page number, %P with the page-count text, %d with today's short date and %%
// with a single %. Any other % sequence, or a % at the very end, is copied as it stands. For
// example, "Page %p of %P" on page 3 with pages "12" gives "Page 3 of 12".
QString replacePageCodes(QString text, int page, const QString &pages, const QDate &today)
{
    // Text without any % skips the copy.
    if (!text.contains(u'%'))
        return text;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size()) {
            const QChar c = text[i + 1];
            if (c == u'p') {
                out += QString::number(page);
                ++i;
                continue;
            }
            if (c == u'P') {
                out += pages;
                ++i;
                continue;
            }
            if (c == u'd') {
                out += shortDateText(today);
                ++i;
                continue;
            }
            if (c == u'%') {
                out += u'%';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The report's own connections, opened read-only for the time it reads its data.
class ConnectionPool {
public:
    // Closing on destruction removes the named Qt connections even when layout ends early or
    // fails.
    ~ConnectionPool() { closeAll(); }

    // Each connection opened from now on reads the file as it stands at its
    // first read until it is closed (a report whose sub-reports read on later
    // pages still shows one state of the data).
    void holdSnapshots() { m_snapshots = true; }

    // Gives back the connection already open for the same path, so a report that reads one file
    // twice uses one connection. Otherwise it opens a new read-only SQLite connection under a
    // unique name. On failure it fills *error and returns an invalid database.
    QSqlDatabase open(const QString &path, QString *error)
    {
        for (const auto &[file, name] : m_names) {
            if (file == path)
                return QSqlDatabase::database(name, false);
        }
        if (!QFileInfo::exists(path)) {
            *error = QStringLiteral("the database file %1 was not found").arg(path);
            return {};
        }
        // The counter makes each connection name unique across every pool in the process, since Qt
        // connection names are global.
        static int counter = 0;
        const QString name = QStringLiteral("orvane_report_%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_names.emplace_back(path, name);
        if (!db.open()) {
            *error = QStringLiteral("the database file %1 cannot be opened: %2").arg(path, db.lastError().text());
            return {};
        }
        // An open transaction keeps SQLite reading the same snapshot until the connection closes,
        // so sub-reports queried on later pages see the same data as the main report.
        if (m_snapshots)
            QSqlQuery(db).exec(QStringLiteral("BEGIN"));
        return db;
    }

    // Each connection is closed before removeDatabase, and the list is emptied so later opens make
    // fresh connections.
    void closeAll()
    {
        for (const auto &[file, name] : m_names) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
        m_names.clear();
    }

private:
    // File and connection name: a report reads one or two files.
    std::vector<std::pair<QString, QString>> m_names;
    // Set by holdSnapshots; it only affects connections opened after it is set.
    bool m_snapshots = false;
};

// SQL with :name / :1 references to the parameters, turned into ? markers
// with their values in order. Quoted SQL text is left alone.
bool bindParameters(const QString &sql, const ReportBody &body, const std::vector<QVariant> &params,
                    QString *out, QVariantList *values, QString *error)
{
    // Copies the SQL character by character, turning each parameter reference into one ? and
    // adding its value to *values in the same order. For example, "WHERE id = :1 AND note = ':x'"
    // becomes "WHERE id = ?" followed by the quoted text unchanged, with one value bound.
    out->clear();
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Quoted text is copied up to and including the matching quote; an unclosed quote copies
        // the rest of the SQL as it is.
        if (c == u'\'' || c == u'"') {
            int end = i + 1;
            while (end < sql.size() && sql[end] != c)
                ++end;
            out->append(sql.mid(i, end - i + 1));
            i = end;
            continue;
        }
        // A colon followed by a letter, digit or underscore starts a reference; a lone colon is
        // copied as it stands.
        if (c == u':' && i + 1 < sql.size() && (sql[i + 1].isLetterOrNumber() || sql[i + 1] == u'_')) {
            int end = i + 1;
            while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == u'_'))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1);
            const int index = body.parameterIndex(name);
            // An unknown name stops the bind with an error instead of sending a broken query to
            // the database.
            if (index < 0) {
                *error = QStringLiteral("the query names an unknown parameter :%1").arg(name);
                return false;
            }
            const QVariant &v = params[index];
            // Dates are bound as the text isoDate gives, not as QDate values.
            if (v.typeId() == QMetaType::QDate)
                values->append(isoDate(v.toDate()));
            else
                values->append(v);
            out->append(u'?');
            // end points just past the name; the loop's ++i moves onto that character.
            i = end - 1;
            continue;
        }
        out->append(c);
    }
    return true;
}

// Prefers the database's own message and falls back to Qt's general text when it is empty.
QString sqlErrorText(const QSqlError &e)
{
    return e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

// Converts an input or bound value to its parameter's declared type; a null stays null and a date
// that does not parse becomes null.
QVariant parameterValue(const Parameter &p, const QVariant &v)
{
    if (isNullValue(v))
        return {};
    switch (p.type) {
    case Parameter::Type::Number:
        return toNumber(v);
    case Parameter::Type::Date: {
        QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : dateFromText(toText(v));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Parameter::Type::Text:
        break;
    }
    // Text parameters are turned into a QString unless they already are one.
    return v.typeId() == QMetaType::QString ? v : QVariant(toText(v));
}

} // namespace

// What an expression sees: one row of one data set, on one page.
class RowContext : public EvalContext {
public:
    // page and pages are 0 while layout is still running; only pageItems passes the real page
    // number and count (-1 while unknown).
    RowContext(const Dataset &ds, int row, int level, int page, int pages, QDate today)
        : m_ds(ds), m_row(row), m_level(level), m_page(page), m_pages(pages), m_today(today)
    {
    }

    QVariant field(const Expr &e) const override
    {
        // A row outside the dataset, such as -1 for a report header over no rows, or an unresolved
        // column reads as null.
        if (m_row < 0 || m_row >= m_ds.rowCount || e.column < 0)
            return {};
        return m_ds.cell(m_row, e.column);
    }
    // Finds the lookup by case-insensitive qualifier and reads its stored first row by lower-case
    // field name; an unknown lookup or column gives null.
    QVariant lookupField(const Expr &e) const override
    {
        const auto &lookups = m_ds.body->lookups;
        for (size_t i = 0; i < lookups.size(); ++i) {
            if (lookups[i].name.compare(e.qualifier, Qt::CaseInsensitive) == 0)
                return m_ds.lookups[i].value(e.name.toLower());
        }
        return {};
    }
    QVariant parameter(const Expr &e) const override
    {
        return e.paramIndex >= 0 && e.paramIndex < int(m_ds.params.size()) ? m_ds.params[e.paramIndex] : QVariant();
    }
    int page() const override { return m_page; }
    int pages() const override { return m_pages; }
    // Row numbers count from 1; 0 means the context has no data row.
    int rowNumber() const override { return m_row >= 0 && m_row < m_ds.rowCount ? m_row + 1 : 0; }
    QDate today() const override { return m_today; }

    // Works out the span of rows to aggregate over, then takes the result from the dataset's cache
    // or computes it once. A level of -2 in the expression means the section's default level, and
    // -1 means the whole dataset. For a group level it covers the current row's group, and outside
    // any row it covers nothing.
    QVariant aggregate(const Expr &e) const override
    {
        const int level = e.level == -2 ? m_level : e.level;
        int begin = 0, end = m_ds.rowCount;
        if (level >= 0) {
            if (m_row < 0 || m_row >= m_ds.rowCount) {
                begin = end = 0;
            } else {
                const int g = m_ds.groupOfRow[level][m_row];
                begin = m_ds.groupStart[level][g];
                end = g + 1 < int(m_ds.groupStart[level].size()) ? m_ds.groupStart[level][g + 1] : m_ds.rowCount;
            }
        }
        // The key joins the expression's address with its level and first row: level 0 and a group
        // starting at row 40 give (address, (2 << 32) | 40). The +2 makes level -1 distinct from
        // every group level.
        const QPair<quintptr, qint64> key(quintptr(&e), (qint64(level + 2) << 32) | qint64(begin));
        auto it = m_ds.aggregates.constFind(key);
        if (it != m_ds.aggregates.constEnd())
            return *it;
        QVariant result = compute(e, begin, end);
        m_ds.aggregates.insert(key, result);
        return result;
    }

private:
    // Evaluates the argument on each row of [begin, end) and skips nulls. Count without arguments
    // is the row count of the span.
    QVariant compute(const Expr &e, int begin, int end) const
    {
        if (e.agg == Expr::Agg::Count && e.args.empty())
            return double(end - begin);
        int n = 0;
        double sum = 0, sumSq = 0;
        QVariant best;
        std::vector<double> values;
        for (int r = begin; r < end; ++r) {
            // Each row gets its own context so the argument's field references read that row.
            RowContext rc(m_ds, r, m_level, m_page, m_pages, m_today);
            const QVariant v = evaluate(*e.args[0], rc);
            if (isNullValue(v))
                continue;
            ++n;
            if (e.agg == Expr::Agg::Min || e.agg == Expr::Agg::Max) {
                if (!best.isValid()) {
                    best = v;
                } else {
                    const bool numeric = isNumberValue(v) && isNumberValue(best);
                    // Two numbers compare numerically; if either side is not a number both compare
                    // as text.
                    const int c = numeric ? (toNumber(v) < toNumber(best) ? -1 : toNumber(v) > toNumber(best) ? 1 : 0)
                                          : toText(v).compare(toText(best));
                    if ((e.agg == Expr::Agg::Min && c < 0) || (e.agg == Expr::Agg::Max && c > 0))
                        best = v;
                }
                continue;
            }
            const double x = toNumber(v);
            sum += x;
            if (e.agg == Expr::Agg::StdDev)
                values.push_back(x);
        }
        // Sum over nothing is 0, Avg over nothing is null, and Min or Max over nothing is null.
        switch (e.agg) {
        case Expr::Agg::Sum:
            return sum;
        case Expr::Agg::Avg:
            return n ? QVariant(sum / n) : QVariant();
        case Expr::Agg::Count:
            return double(n);
        case Expr::Agg::Min:
        case Expr::Agg::Max:
            return best;
        // Sample standard deviation, dividing by n - 1; for 2, 4, 6 the mean is 4, the squared
        // deviations add to 8, 8 / 2 = 4, and the result is 2. Fewer than two values give 0.
        case Expr::Agg::StdDev: {
            if (n < 2)
                return 0.0;
            const double mean = sum / n;
            for (double x : values)
                sumSq += (x - mean) * (x - mean);
            return std::sqrt(sumSq / (n - 1));
        }
        }
        return {};
    }

    const Dataset &m_ds;
    int m_row;
    int m_level;
    int m_page;
    int m_pages;
    QDate m_today;
};

// Reads the data and places every section instance on its page: the main
// report's rows a slice at a time, as far as the pages asked for.
class Layouter {
public:
    // Content stops above all page footers: on A4 (297 mm), with a 12 mm bottom margin and 10 mm
    // of footers, sections may reach down to 275 mm.
    explicit Layouter(ReportDocument &doc) : m_doc(doc), m_def(*doc.m_def), m_input(doc.m_input)
    {
        double footer = 0;
        for (int s : m_def.sectionsOf(SectionType::PageFooter))
            footer += m_def.sections[s].height;
        m_contentBottom = m_def.paper.height() - m_def.bottom - footer;
    }

    // Reads the main report's data; false with *error.
    bool start(QString *error)
    {
        // With sub-reports, later pages query again, so snapshots are held until layout ends.
        if (!m_def.subreports.empty())
            m_pool.holdSnapshots();
        // The main report always reads m_input.main; the -1 parent band means no bind values
        // apply.
        if (loadDataset(m_def, m_input.main, nullptr, -1) < 0) {
            *error = m_error;
            return false;
        }
        // Only sub-reports read after this.
        if (m_def.subreports.empty())
            m_pool.closeAll();
        // The main report's section plan is built once here and reused on every later advance
        // call.
        m_plan = planOf(m_def);
        return true;
    }

    // Lays out rows of the main report while more() allows; true once the
    // last page is laid out or the layout failed (error()).
    bool advance(const std::function<bool()> &more)
    {
        // m_row and the current page persist between calls, so each call resumes from the next
        // unplaced row.
        const Dataset &ds = *m_doc.m_datasets[0];
        // The first call opens the first page and places the report headers and page headers.
        if (!m_started) {
            m_started = true;
            startPage();
            openBody(0, 0);
        }
        while (m_error.isEmpty()) {
            if (m_row >= ds.rowCount) {
                closeBody(0, 0);
                break;
            }
            // more() is asked before each row, so the layout can stop between any two rows of the
            // main report and resume there.
            if (!more())
                return false;
            bodyRow(0, m_plan, m_row, 0);
            ++m_row;
            // A cancel reported through progress stops the loop; the page is still finished and
            // the call returns true with m_error set.
            if (!stepMain(m_row, ds.rowCount))
                break;
        }
        // Also reached on an error, so the last page always gets its footers; closing the pool
        // then ends any held snapshots.
        finishPage();
        m_pool.closeAll();
        return true;
    }

    QString error() const { return m_error; }

private:
    // Sub-report inputs are matched to area names without regard to case.
    const BodyInput *subInput(const QString &name) const
    {
        for (auto it = m_input.subreports.cbegin(); it != m_input.subreports.cend(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return &it.value();
        }
        return nullptr;
    }

    // The caller's table mapping wins over the template's, and a table named nowhere defaults to
    // "main". "main" and "report" in any case are looked up in the given databases; any other
    // target is used as a file path.
    QString databasePath(const ReportBody &body, const BodyInput *input, int table) const
    {
        QString target = input ? input->tables.value(table) : QString();
        if (target.isEmpty())
            target = body.tables.value(table, QStringLiteral("main"));
        const QString key = target.toLower();
        if (key == u"main" || key == u"report")
            return m_input.databases.value(key);
        return target;
    }

    // Opens the table's database, binds parameters and reads rows into *rows. maxRows limits the
    // read, and step is passed on to readRows. Any failure is recorded through fail and returns
    // false.
    bool runQuery(const ReportBody &body, const BodyInput *input, int table, const QString &sql,
                  const std::vector<QVariant> &params, RowTable *rows, long long maxRows = -1,
                  const std::function<bool(size_t)> &step = {})
    {
        QString why;
        const QString path = databasePath(body, input, table);
        QSqlDatabase db = path.isEmpty() ? QSqlDatabase() : m_pool.open(path, &why);
        if (path.isEmpty())
            why = QStringLiteral("no database is given for table %1").arg(table);
        if (!db.isOpen()) {
            fail(why);
            return false;
        }
        QString text;
        QVariantList values;
        if (!bindParameters(sql, body, params, &text, &values, &why)) {
            fail(why);
            return false;
        }
        // readRows may fail without a reason, as when step stops it; the error set by whoever
        // stopped it is kept then.
        if (!readRows(db, text, values, rows, &why, maxRows, step)) {
            if (!why.isEmpty())
                fail(why);
            return false;
        }
        return true;
    }

    // Only the first failure is kept, so the message names the cause and not its after-effects.
    void fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("The report \"%1\" could not read its data: %2.").arg(m_def.fileName, why);
    }

    // Reports a step of the main report every few hundred rows; false (with
    // the error kCancelled) once the caller cancels.
    bool stepMain(int done, int total)
    {
        // Calls the progress callback only at multiples of 200 rows: done 400 reports, done 401
        // does not.
        if (!m_input.progress || done % 200 != 0)
            return true;
        if (m_input.progress(done, total))
            return true;
        if (m_error.isEmpty())
            m_error = kCancelled;
        return false;
    }

    // Runs a body's queries; returns the new data set's index or -1.
    int loadDataset(const ReportBody &body, const BodyInput &given, const Control *area, int parentBand)
    {
        // Builds the parameter values, reads the rows from a command, a query or nowhere, runs the
        // lookups, groups the rows, and then appends the dataset. A failure returns -1 and leaves
        // m_datasets unchanged.
        auto ds = std::make_unique<Dataset>();
        ds->body = &body;
        const BodyInput *input = &body == &m_def ? &m_input.main : &given;
        for (size_t i = 0; i < body.parameters.size(); ++i) {
            // Parameters take the input's values by position; missing ones start as null.
            QVariant v = int(i) < input->parameters.size() ? input->parameters[int(i)] : QVariant();
            // A sub-report area's binds override the positional values, evaluated against the
            // parent band's row.
            if (area) {
                for (const auto &b : area->binds) {
                    if (body.parameterIndex(b.parameter) == int(i))
                        v = evaluate(*b.value, parentContext(parentBand));
                }
            }
            ds->params.push_back(parameterValue(body.parameters[i], v));
        }
        if (body.commandSet) {
            if (!loadCommandRows(body, *ds))
                return -1;
        } else if (body.hasQuery) {
            // Only the main report's query reports progress while reading, with a total of 0;
            // sub-report reads never stop on their own.
            const auto step = [&](size_t rows) { return parentBand >= 0 || stepMain(int(rows), 0); };
            if (!runQuery(body, input, body.queryTable, body.sql, ds->params, &ds->table, -1, step))
                return -1;
            ds->rowCount = int(ds->table.rows);
            if (!resolveFields(body, columnsOf(ds->table, true)))
                return -1;
        } else if (!resolveFields(body, {})) {
            return -1;
        }
        for (const auto &l : body.lookups) {
            RowTable found;
            // Each lookup reads at most one row; with no row found it stores an empty map, so its
            // fields read as null.
            if (!runQuery(body, input, l.table, l.sql, ds->params, &found, 1))
                return -1;
            QHash<QString, QVariant> row;
            for (size_t c = 0; found.rows && c < found.width(); ++c)
                row.insert(found.columns[int(c)].toLower(), found.at(0, c));
            ds->lookups.push_back(row);
        }
        computeGroups(*ds);
        m_doc.m_datasets.push_back(std::move(ds));
        return int(m_doc.m_datasets.size()) - 1;
    }

    // The rows of the report command the body is bound to, from the
    // databases its levels name.
    bool loadCommandRows(const ReportBody &body, Dataset &ds)
    {
        // Bind values go to the command in parameter order; databases named by its levels map to
        // paths through the input's databases.
        const ReportCommand *command = body.commandSet->command(body.command);
        DatabaseOpener open = [this](const QString &database, QString *why) {
            const QString path = m_input.databases.value(database);
            if (path.isEmpty()) {
                *why = QStringLiteral("no %1 database is given").arg(database);
                return QSqlDatabase();
            }
            return m_pool.open(path, why);
        };
        QVariantList values;
        for (const QVariant &v : ds.params)
            values << v;
        CommandRows rows;
        QString why;
        if (!runCommand(*command, body.commandMember, values, open, &rows, &why)) {
            fail(why);
            return false;
        }
        // Field names are resolved against the command's columns with the first of any duplicate
        // kept.
        ds.table = std::move(rows.table);
        ds.rowCount = int(ds.table.rows);
        return resolveFields(body, columnsOf(ds.table, false));
    }

    // Column numbers by lower-case name: of two alike, a query's last and a
    // command's first (its parent level's).
    static QHash<QString, int> columnsOf(const RowTable &table, bool lastWins)
    {
        // A query walks the columns forward and a command walks them backward, so the last insert
        // wins in each. For example, columns id, name, id give id → 2 for a query and id → 0 for a
        // command.
        QHash<QString, int> columns;
        const int n = int(table.width());
        for (int i = 0; i < n; ++i) {
            const int c = lastWins ? i : n - 1 - i;
            columns.insert(table.columns[c].toLower(), c);
        }
        return columns;
    }

    // Fields are found by name once per template body.
    bool resolveFields(const ReportBody &body, const QHash<QString, int> &columns)
    {
        // m_resolved holds body addresses, so later loads of the same sub-report, one per parent
        // row, keep the columns found on the first load.
        if (m_resolved.count(&body))
            return true;
        m_resolved.insert(&body);
        QString missing;
        auto resolve = [&](const ExprPtr &root) {
            visitExpr(root, [&](const Expr &e) {
                if (e.kind != Expr::Kind::Field)
                    return;
                // column is written through a const Expr reference, so the same template
                // expressions now index this body's table.
                e.column = columns.value(e.name.toLower(), -1);
                // Only the first missing field is named in the error.
                if (e.column < 0 && missing.isEmpty())
                    missing = e.name;
            });
        };
        for (const auto &g : body.groups)
            resolve(g.by);
        for (const auto &s : body.sections) {
            resolve(s.printWhen);
            for (const auto &c : s.controls) {
                resolve(c.printWhen);
                resolve(c.value);
                for (const auto &b : c.binds)
                    resolve(b.value);
            }
        }
        if (!missing.isEmpty()) {
            m_error = QStringLiteral("The report template \"%1\" uses the field \"%2\", which its data does not hold.")
                          .arg(m_def.fileName, missing);
            return false;
        }
        return true;
    }

    // Numbers every row's group at each level, outer level first. When an outer group starts, all
    // inner levels start a group on the same row, even if their keys match the row before.
    void computeGroups(Dataset &ds)
    {
        const auto &groups = ds.body->groups;
        // Every level gets one entry per row, filled in below.
        ds.groupOfRow.assign(groups.size(), std::vector<int>(size_t(ds.rowCount)));
        ds.groupStart.assign(groups.size(), {});
        // Numbers compare as numbers, everything else by its printed text.
        auto same = [](const QVariant &a, const QVariant &b) {
            if (isNumberValue(a) && isNumberValue(b))
                return a.toDouble() == b.toDouble();
            // A null matches another null, or a value whose text equals the other's.
            if (isNullValue(a) || isNullValue(b))
                return isNullValue(a) == isNullValue(b) || toText(a) == toText(b);
            return toText(a) == toText(b);
        };
        std::vector<QVariant> previous(groups.size());
        for (int r = 0; r < ds.rowCount; ++r) {
            bool outerStarted = r == 0;
            // Group keys are evaluated without a page or row level; aggregates in them span the
            // whole dataset.
            RowContext ctx(ds, r, -1, 0, 0, m_input.today);
            for (size_t l = 0; l < groups.size(); ++l) {
                QVariant key = evaluate(*groups[l].by, ctx);
                if (outerStarted || !same(key, previous[l])) {
                    outerStarted = true;
                    ds.groupStart[l].push_back(r);
                }
                previous[l] = std::move(key);
                ds.groupOfRow[l][size_t(r)] = int(ds.groupStart[l].size()) - 1;
            }
        }
    }

    // The context of the band that holds a sub-report area, used to evaluate its binds. The band
    // is looked up on the last page, because place calls this right after pushing it.
    RowContext parentContext(int bandIndex) const
    {
        const Band &b = m_doc.m_pages.back().bands[size_t(bandIndex)];
        const Dataset &ds = *m_doc.m_datasets[size_t(b.dataset)];
        return RowContext(ds, b.row, defaultLevel(ds.body->sections[size_t(b.section)]), pageNumber(), 0,
                          m_input.today);
    }

    int pageNumber() const { return int(m_doc.m_pages.size()); }
    PageLayout &page() { return m_doc.m_pages.back(); }

    // Starts a new page at the top margin. Pages after the first get the page headers, then the
    // repeating group headers still open, each moved to the next free y.
    void startPage()
    {
        m_doc.m_pages.emplace_back();
        m_y = m_def.top;
        m_hasContent = false;
        m_pageHeaderPlaced = false;
        if (pageNumber() > 1) {
            placePageHeaders();
            for (const Band &r : m_repeats) {
                Band b = r;
                b.y = m_y;
                m_y += b.height;
                page().bands.push_back(b);
            }
        }
    }

    // Page headers go on once per page; the flag stops openBody from adding them twice on page
    // one.
    void placePageHeaders()
    {
        if (m_pageHeaderPlaced)
            return;
        m_pageHeaderPlaced = true;
        for (int s : m_def.sectionsOf(SectionType::PageHeader)) {
            page().bands.push_back({0, s, kPageFirstRow, 0, m_y, m_def.sections[size_t(s)].height});
            m_y += m_def.sections[size_t(s)].height;
        }
    }

    // A page with no main-report rows shows the previous page's last row, so its header and footer
    // fields still have data. Footers stack down from m_contentBottom.
    void finishPage()
    {
        PageLayout &p = page();
        if (p.firstRow < 0 && m_doc.m_pages.size() > 1)
            p.firstRow = p.lastRow = m_doc.m_pages[m_doc.m_pages.size() - 2].lastRow;
        double y = m_contentBottom;
        for (int s : m_def.sectionsOf(SectionType::PageFooter)) {
            p.bands.push_back({0, s, kPageLastRow, 0, y, m_def.sections[size_t(s)].height});
            y += m_def.sections[size_t(s)].height;
        }
    }

    void newPage()
    {
        finishPage();
        startPage();
    }

    // A section with canGrow controls is as tall as its tallest wrapped text reaches: a 5 mm
    // section whose control starts 1 mm down and wraps to 10.2 mm becomes 11.2 mm. Labels use any
    // caller caption in place of the template's.
    double sectionHeight(const Dataset &ds, const Section &s, int row) const
    {
        double h = s.height;
        if (!s.grows)
            return h;
        RowContext ctx(ds, row, defaultLevel(s), pageNumber(), 0, m_input.today);
        for (const auto &c : s.controls) {
            if (!c.canGrow)
                continue;
            QString text;
            if (c.kind == Control::Kind::Label)
                text = m_doc.m_captions.value(&c, c.caption);
            else if (c.kind == Control::Kind::Field)
                text = formatValue(evaluate(*c.value, ctx), c.format, c.blankWhenZero);
            else
                continue;
            h = std::max(h, c.rect.y() + wrappedHeightMm(c.style, text, c.rect.width()));
        }
        return h;
    }

    // Places one section instance at the current y if its printWhen allows, breaking the page
    // first when needed, and then lays out any sub-reports it holds right below it. keepWith is
    // extra height that has to fit on the same page, as keepHeight gives for group headers.
    void place(int dsIndex, int sectionIndex, int row, double x, double keepWith = 0)
    {
        if (!m_error.isEmpty())
            return;
        const Dataset &ds = *m_doc.m_datasets[size_t(dsIndex)];
        const Section &s = ds.body->sections[size_t(sectionIndex)];
        if (s.printWhen) {
            RowContext ctx(ds, row, defaultLevel(s), pageNumber(), 0, m_input.today);
            if (!toBool(evaluate(*s.printWhen, ctx)))
                return;
        }
        // A break asked for by newPageAfter or a group's newPage happens only before the next
        // section that prints, and never on a page still empty.
        if (m_pendingBreak) {
            m_pendingBreak = false;
            if (m_hasContent)
                newPage();
        }
        const double h = sectionHeight(ds, s, row);
        // With m_y 268, h 5, keepWith 4 and a bottom of 275, 277 overflows and a new page starts.
        // A section on an empty page stays even if too tall, so an oversized section cannot loop
        // forever.
        if (m_y + h + keepWith > m_contentBottom + 1e-6 && m_hasContent)
            newPage();
        page().bands.push_back({dsIndex, sectionIndex, row, x, m_y, h});
        m_y += h;
        m_hasContent = true;
        // Only main-report rows count towards the page's first and last row.
        if (dsIndex == 0 && row >= 0) {
            if (page().firstRow < 0)
                page().firstRow = row;
            page().lastRow = row;
        }
        if (s.hasSubreport) {
            const int band = int(page().bands.size()) - 1;
            for (const auto &c : s.controls) {
                if (c.kind != Control::Kind::SubreportArea)
                    continue;
                const ReportBody *sub = m_def.subreport(c.subreport);
                const BodyInput *given = subInput(c.subreport);
                // The child dataset is read now, with binds evaluated against the band just
                // placed, and its sections are placed inline, shifted by the area's x.
                const int child = loadDataset(*sub, given ? *given : BodyInput(), &c, band);
                if (child < 0)
                    return;
                runBody(child, x + c.rect.x());
            }
        }
        if (s.newPageAfter)
            m_pendingBreak = true;
    }

    // The sections a body prints around its rows.
    struct BodyPlan {
        std::vector<int> details;
        std::vector<std::vector<int>> headers, footers; // per group level
    };

    // Per group level, lists the header and footer sections; the detail sections come first.
    static BodyPlan planOf(const ReportBody &body)
    {
        BodyPlan plan;
        plan.details = body.sectionsOf(SectionType::Detail);
        for (int l = 0; l < int(body.groups.size()); ++l) {
            plan.headers.push_back(body.sectionsOf(SectionType::GroupHeader, l));
            plan.footers.push_back(body.sectionsOf(SectionType::GroupFooter, l));
        }
        return plan;
    }

    void runBody(int dsIndex, double x)
    {
        const BodyPlan plan = planOf(*m_doc.m_datasets[size_t(dsIndex)]->body);
        openBody(dsIndex, x);
        const int rows = m_doc.m_datasets[size_t(dsIndex)]->rowCount;
        for (int r = 0; r < rows && m_error.isEmpty(); ++r)
            bodyRow(dsIndex, plan, r, x);
        closeBody(dsIndex, x);
    }

    // Report headers print for row 0, or for no row when the body is empty. For the main report,
    // page headers on page one come after its report headers.
    void openBody(int dsIndex, double x)
    {
        const Dataset &ds = *m_doc.m_datasets[size_t(dsIndex)];
        for (int s : ds.body->sectionsOf(SectionType::ReportHeader))
            place(dsIndex, s, ds.rowCount ? 0 : -1, x);
        if (dsIndex == 0)
            placePageHeaders();
    }

    // The height of a section where it prints for the row; 0 where its
    // printWhen leaves it out.
    double printedHeight(const Dataset &ds, int sectionIndex, int row) const
    {
        const Section &s = ds.body->sections[size_t(sectionIndex)];
        if (s.printWhen) {
            RowContext ctx(ds, row, defaultLevel(s), pageNumber(), 0, m_input.today);
            if (!toBool(evaluate(*s.printWhen, ctx)))
                return 0;
        }
        return sectionHeight(ds, s, row);
    }

    // What a group header keeps on its page: the headers of the inner groups
    // and the group's first row that prints a detail, so that no heading is
    // left alone at the foot of a page.
    double keepHeight(int dsIndex, const BodyPlan &plan, int level, int r) const
    {
        const Dataset &ds = *m_doc.m_datasets[size_t(dsIndex)];
        const int levels = int(ds.body->groups.size());
        // The loop never goes past the end of the group at this level.
        const int g = ds.groupOfRow[size_t(level)][size_t(r)];
        const auto &starts = ds.groupStart[size_t(level)];
        const int end = g + 1 < int(starts.size()) ? starts[size_t(g) + 1] : ds.rowCount;
        double headers = 0;
        for (int row = r; row < end; ++row) {
            for (int l = level + 1; l < levels; ++l) {
                if (ds.startsGroup(l, row)) {
                    for (int h : plan.headers[size_t(l)])
                        headers += printedHeight(ds, h, row);
                }
            }
            double details = 0;
            for (int d : plan.details)
                details += printedHeight(ds, d, row);
            if (details > 0)
                return headers + details;
        }
        return headers;
    }

    // Row r's group headers, details and the footers of the groups it ends.
    void bodyRow(int dsIndex, const BodyPlan &plan, int r, double x)
    {
        // Headers go outer to inner for every level where row r starts a group; the details
        // follow; footers go inner to outer for every level whose group ends at r. The last row
        // ends every group.
        const Dataset &ds = *m_doc.m_datasets[size_t(dsIndex)];
        const ReportBody &body = *ds.body;
        const int levels = int(body.groups.size());
        const int last = ds.rowCount - 1;
        for (int l = 0; l < levels; ++l) {
            if (!ds.startsGroup(l, r))
                continue;
            // A group's newPage is deferred to its header's placement and never applies to the
            // first row.
            if (body.groups[size_t(l)].newPage && r > 0)
                m_pendingBreak = true;
            const double keep = keepHeight(dsIndex, plan, l, r);
            for (int h : plan.headers[size_t(l)]) {
                place(dsIndex, h, r, x, keep);
                // A repeating header is kept with its dataset and level until that group ends, so
                // startPage puts it again on each new page.
                if (body.groups[size_t(l)].repeatHeader) {
                    Band b {dsIndex, h, r, x, 0, body.sections[size_t(h)].height};
                    m_repeats.push_back(b);
                    m_repeatLevels.push_back({dsIndex, l});
                }
            }
        }
        for (int d : plan.details)
            place(dsIndex, d, r, x);
        for (int l = levels - 1; l >= 0; --l) {
            if (r < last && !ds.startsGroup(l, r + 1))
                continue;
            // Drops the repeat entries of this dataset and level as its group closes, before its
            // footers print.
            while (!m_repeatLevels.empty() && m_repeatLevels.back() == std::pair(dsIndex, l)) {
                m_repeats.pop_back();
                m_repeatLevels.pop_back();
            }
            for (int f : plan.footers[size_t(l)])
                place(dsIndex, f, r, x);
        }
    }

    // Report footers print for the last row, or for none when the body is empty.
    void closeBody(int dsIndex, double x)
    {
        const Dataset &ds = *m_doc.m_datasets[size_t(dsIndex)];
        for (int s : ds.body->sectionsOf(SectionType::ReportFooter))
            place(dsIndex, s, ds.rowCount - 1, x);
    }

    ReportDocument &m_doc;
    const ReportDefinition &m_def;
    const ReportInput &m_input;
    // Owned here, so its connections close by the time the Layouter is destroyed.
    ConnectionPool m_pool;
    BodyPlan m_plan;          // of the main report
    bool m_started = false;
    int m_row = 0;            // the main report's next row
    std::set<const ReportBody *> m_resolved;
    // m_repeatLevels runs parallel to m_repeats and holds each band's dataset and group level.
    std::vector<Band> m_repeats;
    std::vector<std::pair<int, int>> m_repeatLevels;
    double m_contentBottom = 0;
    // The next free y on the current page, in mm from the paper's top.
    double m_y = 0;
    bool m_hasContent = false;
    bool m_pageHeaderPlaced = false;
    bool m_pendingBreak = false;
    QString m_error;
};

// The input is copied, so the layout can keep reading it after the caller's object is gone.
ReportDocument::ReportDocument(const ReportInput &input) : m_input(input), m_today(input.today) {}

ReportDocument::~ReportDocument() = default;

// Maps caller captions to main-report labels by section and control name, ignoring case. Then
// reads the data and lays out until the first page is final. Any read or first-page layout error
// returns nullptr with *error set.
std::unique_ptr<ReportDocument> ReportDocument::build(std::shared_ptr<const ReportDefinition> definition,
                                                      const ReportInput &input, QString *error)
{
    std::unique_ptr<ReportDocument> doc(new ReportDocument(input));
    doc->m_def = std::move(definition);
    for (const LabelCaption &l : input.labels) {
        for (const Section &s : doc->m_def->sections) {
            if (s.name.compare(l.section, Qt::CaseInsensitive) != 0)
                continue;
            for (const Control &c : s.controls) {
                if (c.kind == Control::Kind::Label && c.name.compare(l.control, Qt::CaseInsensitive) == 0)
                    doc->m_captions.insert(&c, l.text);
            }
        }
    }
    doc->m_layouter = std::make_unique<Layouter>(*doc);
    QString why;
    if (!doc->m_layouter->start(&why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    // Laying out to page 0 runs until a second page is begun, which makes page 0 final and reports
    // errors on it at once.
    doc->layOutTo(0);
    if (!doc->m_layoutError.isEmpty()) {
        if (error)
            *error = doc->m_layoutError;
        return nullptr;
    }
    // The caller's progress is for the build only.
    doc->m_input.progress = {};
    return doc;
}

// Forces the full layout, so the count is final.
int ReportDocument::pageCount() const
{
    layOutAll();
    return int(m_pages.size());
}

// The layouter is released once the last page is laid out.
bool ReportDocument::isLaidOut() const { return !m_layouter; }

// While layout runs, the page being filled can still change, so it is not counted: 5 pages begun
// means 4 laid out.
int ReportDocument::pagesLaidOut() const
{
    // The page being filled is not final yet.
    return m_layouter ? std::max(0, int(m_pages.size()) - 1) : int(m_pages.size());
}

void ReportDocument::layOutWhile(const std::function<bool()> &more) const
{
    // Not again from within itself (a progress dialog lets the viewer paint).
    if (!m_layouter || m_layingOut)
        return;
    m_layingOut = true;
    const bool done = m_layouter->advance(more);
    m_layingOut = false;
    // An unfinished pass keeps the layouter, so a later call picks up where this one stopped.
    if (!done)
        return;
    // The layouter's error is kept before it is destroyed; destroying it closes the report's
    // connections.
    m_layoutError = m_layouter->error();
    m_layouter.reset();
    if (m_laidOut)
        m_laidOut();
}

void ReportDocument::layOutTo(int page) const
{
    // Keeps going while at most page + 1 pages exist, so it stops once the page after the wanted
    // one has begun.
    layOutWhile([&] { return int(m_pages.size()) <= page + 1; });
}

// Lays out for about ms milliseconds at a time and returns whether layout is complete.
bool ReportDocument::layOutFor(int ms) const
{
    QElapsedTimer timer;
    timer.start();
    layOutWhile([&] { return timer.elapsed() < ms; });
    return isLaidOut();
}

// Calls progress at most every 100 ms with the pages laid out and a total of 0. A cancel stops
// layout but keeps the layouter, so a later call can resume it.
bool ReportDocument::layOutAll(const Progress &progress) const
{
    QElapsedTimer timer;
    timer.start();
    bool cancelled = false;
    layOutWhile([&] {
        if (!progress || timer.elapsed() < 100)
            return true;
        timer.restart();
        cancelled = !progress(pagesLaidOut(), 0);
        return !cancelled;
    });
    return !cancelled && isLaidOut();
}

// Gives nothing for a page not yet final. It evaluates each band's controls against the band's
// row, dropping page sections and controls whose printWhen is false, and skips sub-report areas
// and empty texts.
std::vector<ReportDocument::Item> ReportDocument::pageItems(int pageIndex) const
{
    std::vector<Item> items;
    if (pageIndex < 0 || pageIndex >= pagesLaidOut())
        return items;
    const PageLayout &p = m_pages[size_t(pageIndex)];
    // Until the count is known: the pages begun so far, and more to come.
    const int pages = isLaidOut() ? int(m_pages.size()) : -1;
    // While the count is unknown, %P shows the pages begun so far with a plus, such as "7+".
    const QString pagesText = pages >= 0 ? QString::number(pages) : QString::number(m_pages.size()) + u'+';
    for (const Band &b : p.bands) {
        const Dataset &ds = *m_datasets[size_t(b.dataset)];
        const Section &s = ds.body->sections[size_t(b.section)];
        const int row = b.row == kPageFirstRow ? p.firstRow : b.row == kPageLastRow ? p.lastRow : b.row;
        RowContext ctx(ds, row, defaultLevel(s), pageIndex + 1, pages, m_today);
        const bool pageSection = s.type == SectionType::PageHeader || s.type == SectionType::PageFooter;
        // Page sections are placed without checking printWhen, so it is checked here, where the
        // page number and count are known.
        if (pageSection && s.printWhen && !toBool(evaluate(*s.printWhen, ctx)))
            continue;
        const QPointF origin(m_def->left + b.x, b.y);
        for (const Control &c : s.controls) {
            if (c.printWhen && !toBool(evaluate(*c.printWhen, ctx)))
                continue;
            Item item;
            item.rect = c.rect.translated(origin);
            item.style = &c.style;
            item.pen = c.penWidth;
            // Labels and anything in a report or page header count as headings: when too long they
            // wrap and shrink instead of being cut.
            item.heading = c.kind == Control::Kind::Label || s.type == SectionType::ReportHeader
                           || s.type == SectionType::PageHeader;
            switch (c.kind) {
            case Control::Kind::Label:
                item.text = replacePageCodes(m_captions.value(&c, c.caption), pageIndex + 1, pagesText, m_today);
                break;
            case Control::Kind::Field:
                item.text = formatValue(evaluate(*c.value, ctx), c.format, c.blankWhenZero);
                break;
            case Control::Kind::Line:
                item.kind = Item::Kind::Line;
                item.line = c.line.translated(origin);
                break;
            case Control::Kind::Box:
                item.kind = Item::Kind::Box;
                item.fill = c.fill;
                break;
            case Control::Kind::SubreportArea:
                continue;
            }
            if (item.kind == Item::Kind::Text) {
                if (item.text.isEmpty())
                    continue;
                if (c.canGrow) {
                    item.wrap = true;
                    // A growing text takes the band's full height below its own top, which
                    // sectionHeight sized to fit it.
                    item.rect.setHeight(b.height - c.rect.y());
                }
            }
            items.push_back(std::move(item));
        }
    }
    return items;
}

// Paints one page at pxPerMm device pixels per millimetre, laying out as far as the page first.
// Boxes are drawn before lines and texts so fills never cover them.
void ReportDocument::paintPage(QPainter &painter, int page, double pxPerMm) const
{
    layOutTo(page);
    const std::vector<Item> items = pageItems(page);
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // Point sizes are scaled so text keeps its size against the millimetre grid; at 4 px/mm on a
    // 96 dpi device the scale is 4 × 25.4 / 96 ≈ 1.06.
    const double fontScale = pxPerMm * 25.4 / dpi;
    auto px = [pxPerMm](const QRectF &r) {
        return QRectF(r.x() * pxPerMm, r.y() * pxPerMm, r.width() * pxPerMm, r.height() * pxPerMm);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Item &item : items) {
        if (item.kind != Item::Kind::Box)
            continue;
        // A zero or negative pen width draws the box without a border.
        painter.setPen(item.pen > 0 ? QPen(Qt::black, item.pen * pxPerMm) : QPen(Qt::NoPen));
        painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(px(item.rect));
    }
    painter.setBrush(Qt::NoBrush);
    const TextStyle *lastStyle = nullptr;
    TextPainter texts(painter);
    bool textPen = false;
    for (const Item &item : items) {
        if (item.kind == Item::Kind::Line) {
            // Lines are at least 0.05 mm wide, so a zero width still shows.
            painter.setPen(QPen(Qt::black, std::max(item.pen, 0.05) * pxPerMm));
            textPen = false;
            painter.drawLine(QLineF(item.line.p1() * pxPerMm, item.line.p2() * pxPerMm));
        } else if (item.kind == Item::Kind::Text) {
            // The font changes only when the style's font differs from the last one set.
            if (!lastStyle || !sameFont(*item.style, *lastStyle)) {
                painter.setFont(fontFor(*item.style, fontScale));
                lastStyle = item.style;
            }
            if (!textPen) {
                painter.setPen(Qt::black);
                textPen = true;
            }
            const QRectF rect = px(item.rect);
            if (!item.wrap && texts.width(item.text) > rect.width()) {
                // Too long for its column: a heading wraps, a cell is cut short
                // with an ellipsis; neither runs over its neighbours.
                if (item.heading) {
                    // Wrapped at words and, if that is not enough, set smaller
                    // until it fits its box; only at half size may a word break.
                    QTextOption option(Qt::Alignment(int(item.style->align)) | Qt::AlignVCenter);
                    option.setWrapMode(QTextOption::WordWrap);
                    const QFont shown = painter.font();
                    QFont font = shown;
                    const double full = shown.pointSizeF();
                    // Each step sets the font 8% smaller: 10 pt tries 10, 9.2, 8.46 and so on down
                    // to 5 pt. The box may be overshot by 5% in height and 1% in width.
                    for (double size = full; size >= full * 0.5; size *= 0.92) {
                        font.setPointSizeF(size);
                        painter.setFont(font);
                        const QRectF need = painter.boundingRect(rect, item.text, option);
                        if (need.height() <= rect.height() * 1.05 && need.width() <= rect.width() * 1.01)
                            break;
                        // The last allowed size may also break inside words.
                        if (size * 0.92 < full * 0.5)
                            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                    }
                    painter.drawText(rect, item.text, option);
                    painter.setFont(shown);
                } else {
                    const QString shown = painter.fontMetrics().elidedText(item.text, Qt::ElideRight, int(rect.width()));
                    painter.drawText(rect, int(item.style->align) | Qt::AlignVCenter, shown);
                }
                continue;
            }
            if (item.wrap)
                painter.drawText(rect, int(item.style->align) | Qt::AlignTop | Qt::TextWordWrap, item.text);
            else
                texts.draw(rect, item.style->align, item.text);
        }
    }
    painter.restore();
}

// Lists the texts on a page that will print cut off. A cell counts when it is wider than its box,
// and a wrapped text when one of its words is. Headings that do not wrap are skipped because they
// shrink to fit.
QStringList ReportDocument::cutTexts(int page) const
{
    layOutAll();
    const double pxPerMm = kFinePxPerMm;
    QStringList cut;
    for (const Item &item : pageItems(page)) {
        if (item.kind != Item::Kind::Text || (item.heading && !item.wrap))
            continue;
        // As the painter measures it: whole device pixels of the box. A
        // wrapped text is cut where one of its words is wider than the box.
        const QFontMetrics fm(fontFor(*item.style, 1), &fineGrid());
        const int room = int(item.rect.width() * pxPerMm);
        const QStringList parts = item.wrap ? item.text.split(QRegularExpression(QStringLiteral("\\s+")))
                                            : QStringList{item.text};
        for (const QString &part : parts) {
            if (fm.horizontalAdvance(part) > room) {
                cut << item.text;
                break;
            }
        }
    }
    return cut;
}

// Reads a page's text back as lines. Each text's y is its centre, or 2 mm below the top when it
// wraps. Texts whose y lies less than 1.5 mm below the first of a run form one line, ordered by x
// and joined by two spaces.
QStringList ReportDocument::pageText(int page) const
{
    struct Piece {
        double y;
        double x;
        QString text;
    };
    layOutAll();
    std::vector<Piece> pieces;
    for (const Item &item : pageItems(page)) {
        if (item.kind != Item::Kind::Text)
            continue;
        QString text = item.text;
        text.replace(u'\n', u' ');
        text = text.trimmed();
        if (text.isEmpty())
            continue;
        pieces.push_back({item.wrap ? item.rect.top() + 2 : item.rect.center().y(), item.rect.left(), text});
    }
    // The stable sort keeps the item order among texts at the same y.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) { return a.y < b.y; });
    QStringList lines;
    size_t i = 0;
    while (i < pieces.size()) {
        size_t j = i;
        // For y 40.0, 40.8 and 41.6, the first two share a line and 41.6 starts the next, since
        // 1.6 is not under 1.5.
        while (j < pieces.size() && pieces[j].y - pieces[i].y < 1.5)
            ++j;
        std::vector<Piece> line(pieces.begin() + long(i), pieces.begin() + long(j));
        std::stable_sort(line.begin(), line.end(), [](const Piece &a, const Piece &b) { return a.x < b.x; });
        QStringList parts;
        for (const Piece &p : line)
            parts << p.text;
        lines << parts.join(QStringLiteral("  "));
        i = j;
    }
    return lines;
}

// Finishes the layout, then paints pages from through to; a negative or too large to means the
// last page. Progress is called before each page with the pages done and the total; a cancel ends
// the painter and returns false.
bool ReportDocument::render(QPagedPaintDevice &device, int from, int to, const Progress &progress) const
{
    if (!layOutAll(progress) || !m_layoutError.isEmpty())
        return false;
    if (to < 0 || to >= pageCount())
        to = pageCount() - 1;
    from = std::max(0, from);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Millimetres are scaled from the device's own resolution, so the same layout fills the paper
    // on any device.
    const double pxPerMm = device.logicalDpiX() / 25.4;
    for (int i = from; i <= to; ++i) {
        if (progress && !progress(i - from, to - from + 1)) {
            painter.end();
            return false;
        }
        if (i > from)
            device.newPage();
        paintPage(painter, i, pxPerMm);
    }
    return painter.end();
}

// Writes the whole document to a PDF through a save file, so a failed or cancelled export leaves
// any earlier file at path untouched.
bool ReportDocument::exportPdf(const QString &path, QString *error, const Progress &progress) const
{
    // Written beside the target and renamed when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("The file %1 cannot be written.").arg(path);
        return false;
    }
    bool cancelled = false;
    // Records whether the caller cancelled, so the error can say kCancelled instead of a write
    // failure.
    const Progress watch = [&](int done, int total) {
        cancelled = progress && !progress(done, total);
        return !cancelled;
    };
    QPdfWriter writer(&file);
    writer.setTitle(title());
    writer.setCreator(QStringLiteral("Orvane Delivery Studio"));
    writer.setResolution(600);
    // A wider-than-tall paper is passed in portrait size with landscape orientation. Margins are
    // zero because the template's margins are already in the layout.
    const bool landscape = m_def->paper.width() > m_def->paper.height();
    writer.setPageLayout(QPageLayout(QPageSize(landscape ? m_def->paper.transposed() : m_def->paper,
                                               QPageSize::Millimeter),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    // Any failure, whether layout, painting, cancel or commit, discards the temporary file; the
    // message prefers cancel, then the layout error, then the write error.
    if (!render(writer, 0, -1, watch) || cancelled || !file.commit()) {
        file.cancelWriting();
        if (error)
            *error = cancelled                   ? kCancelled
                     : !m_layoutError.isEmpty() ? m_layoutError
                                                : QStringLiteral("The file %1 cannot be written.").arg(path);
        return false;
    }
    return true;
}

} // namespace orvane::report
