#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace orvane::report {

// The rows of a statement, in blocks so that a long result never moves what
// it has read, and the columns a command level adds to them (its group
// numbers), kept apart so that adding one moves nothing either.
class RowTable {
public:
    QStringList columns;   // the read columns, then the added ones
    size_t rows = 0;

    size_t width() const { return size_t(columns.size()); }
    const QVariant &at(size_t row, size_t column) const
    {
        return column < m_stride ? m_blocks[row / kBlockRows][(row % kBlockRows) * m_stride + column]
                                 : m_added[column - m_stride][row];
    }

    // Starts an empty table of these read columns.
    void reset(const QStringList &names);
    // Room for one more row's read values, in column order.
    QVariant *appendRow();
    // A column after the others, one value per row.
    void addColumn(const QString &name, std::vector<QVariant> values);
    // The same rows taken in `order` (a permutation of the rows); this table
    // is left empty.
    RowTable takeReordered(const std::vector<size_t> &order);

private:
    static constexpr size_t kBlockRows = 1024;
    size_t m_stride = 0;
    std::vector<std::vector<QVariant>> m_blocks;
    std::vector<std::vector<QVariant>> m_added;
};

// Runs the statement with its values bound to its ? markers in order and
// reads its rows (at most maxRows when that is not negative) straight from
// the connection's sqlite3 handle: on a report of many rows, copying each
// value through QSqlQuery costs more than the query itself. Values come as
// the report uses them: every number a double, texts and blobs as QString,
// an empty value null. `step`, called every few hundred rows with the count
// so far, stops the read (false, no error text) when it returns false.
// False with *error (the database's text) on failure.
bool readRows(const QSqlDatabase &db, const QString &sql, const QVariantList &values, RowTable *out, QString *error,
              long long maxRows = -1, const std::function<bool(size_t rows)> &step = {});

} // namespace orvane::report
