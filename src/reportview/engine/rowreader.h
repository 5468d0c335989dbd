#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::report {

// The rows of a statement as the report reads them: every number a double,
// texts (and blobs) as text, an empty value null.
//
// A value takes 8 bytes: a double as it is, a text as the number of its
// entry in the table's text list (a text met again in a column shares its
// entry), null as a mark. On a report of hundreds of thousands of rows the
// memory these take, not the query, is what a larger value would cost.
// Rows are kept in blocks so that a long result never moves what it has
// read; the columns a command level adds (its group numbers) are kept apart
// so that adding one moves nothing either.
class RowTable {
public:
    using Cell = quint64;
    // Texts and null are stored as NaN patterns no number takes (a NaN read
    // from the database is stored as null).
    static constexpr Cell kNull = ~Cell(0);
    static constexpr Cell kTextTag = Cell(0xFFFF) << 48;

    QStringList columns;   // the read columns, then the added ones
    size_t rows = 0;

    size_t width() const { return size_t(columns.size()); }
    QVariant at(size_t row, size_t column) const { return value(cell(row, column)); }
    Cell cell(size_t row, size_t column) const
    {
        return column < m_stride ? m_blocks[row / kBlockRows][(row % kBlockRows) * m_stride + column]
                                 : m_added[column - m_stride][row];
    }
    QVariant value(Cell c) const
    {
        if ((c & kTextTag) != kTextTag) {
            double d;
            std::memcpy(&d, &c, sizeof d);
            return d;
        }
        return c == kNull ? QVariant() : QVariant((*m_texts)[size_t(c & 0xFFFFFFFFu)]);
    }
    bool isText(Cell c) const { return (c & kTextTag) == kTextTag && c != kNull; }
    const QString &text(Cell c) const { return (*m_texts)[size_t(c & 0xFFFFFFFFu)]; }

    static Cell number(double d)
    {
        if (d != d)
            return kNull;
        Cell c;
        std::memcpy(&c, &d, sizeof c);
        return c;
    }
    // A new entry in the text list.
    Cell addText(QString text)
    {
        m_texts->push_back(std::move(text));
        return kTextTag | Cell(m_texts->size() - 1);
    }

    // Starts an empty table of these read columns; a table made from others
    // shares their text list.
    void reset(const QStringList &names, const RowTable *textsOf = nullptr);
    // Room for one more row's read values, in column order (all null).
    Cell *appendRow();
    // A column after the others, one value per row.
    void addColumn(const QString &name, std::vector<Cell> values);
    // The same rows taken in `order` (a permutation of the rows); this table
    // is left empty.
    RowTable takeReordered(const std::vector<size_t> &order);

private:
    static constexpr size_t kBlockRows = 1024;
    size_t m_stride = 0;
    std::vector<std::vector<Cell>> m_blocks;
    std::vector<std::vector<Cell>> m_added;
    std::shared_ptr<std::vector<QString>> m_texts = std::make_shared<std::vector<QString>>();
};

// Runs the statement with its values bound to its ? markers in order and
// reads its rows (at most maxRows when that is not negative) straight from
// the connection's sqlite3 handle: copying each value through QSqlQuery
// costs more than the query itself. `out` starts afresh (sharing the text
// list of `textsOf` when given). `step`, called every few hundred rows with
// the count so far, stops the read (false, no error text) when it returns
// false. False with *error (the database's text) on failure.
bool readRows(const QSqlDatabase &db, const QString &sql, const QVariantList &values, RowTable *out, QString *error,
              long long maxRows = -1, const std::function<bool(size_t rows)> &step = {},
              const RowTable *textsOf = nullptr);

} // namespace orvane::report
