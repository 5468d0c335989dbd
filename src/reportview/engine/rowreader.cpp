#include "reportview/engine/rowreader.h"

#include "data/sqlitehandle.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <thread>

namespace orvane::report {

using sql::prepareBound;
using sql::sqliteHandle;
using sql::Statement;

namespace {

constexpr size_t kStepRows = 200;

// A value from another driver, as the report reads it.
RowTable::Cell reportCell(RowTable &table, const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return RowTable::kNull;
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return RowTable::number(v.toDouble());
    default:
        return table.addText(v.toString());
    }
}

// Another driver than SQLite: through QSqlQuery.
bool readThroughQuery(const QSqlDatabase &db, const QString &sql, const QVariantList &values, RowTable *out,
                      QString *error, long long maxRows, const std::function<bool(size_t)> &step,
                      const RowTable *textsOf)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        *error = q.lastError().databaseText().isEmpty() ? q.lastError().text() : q.lastError().databaseText();
        return false;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        *error = q.lastError().databaseText().isEmpty() ? q.lastError().text() : q.lastError().databaseText();
        return false;
    }
    const QSqlRecord rec = q.record();
    QStringList names;
    for (int c = 0; c < rec.count(); ++c)
        names << rec.fieldName(c);
    out->reset(names, textsOf);
    while ((maxRows < 0 || (long long)(out->rows) < maxRows) && q.next()) {
        RowTable::Cell *row = out->appendRow();
        for (int c = 0; c < rec.count(); ++c)
            row[c] = reportCell(*out, q.value(c));
        if (step && out->rows % kStepRows == 0 && !step(out->rows))
            return false;
    }
    return true;
}

// Texts of one column: a text met before shares its entry rather than being
// copied again (names, dates and codes repeat from row to row); a column
// whose texts hardly repeat is soon read plainly. An open-addressing table
// over the texts' bytes: a look-up costs less than copying the text.
class TextColumn {
public:
    RowTable::Cell cell(RowTable &table, const char *bytes, int size)
    {
        const size_t n = size_t(size);
        if (m_last >= 0 && sameAs(m_entries[size_t(m_last)], bytes, n))
            return m_entries[size_t(m_last)].cell;
        if (!m_sharing)
            return table.addText(QString::fromUtf8(bytes, size));
        ++m_seen;
        const quint32 hash = hashOf(bytes, n);
        size_t slot = hash & (m_slots.size() - 1);
        for (quint32 e; (e = m_slots[slot]) != 0; slot = (slot + 1) & (m_slots.size() - 1)) {
            const Entry &entry = m_entries[e - 1];
            if (entry.hash == hash && sameAs(entry, bytes, n)) {
                m_last = int(e - 1);
                return entry.cell;
            }
        }
        const RowTable::Cell cell = table.addText(QString::fromUtf8(bytes, size));
        if (m_seen >= kTrial && m_entries.size() * 4 > m_seen * 3) {
            m_sharing = false;
            m_last = -1;
            m_entries = {};
            m_slots = {};
            m_bytes = {};
            return cell;
        }
        m_entries.push_back({hash, quint32(m_bytes.size()), quint32(n), cell});
        m_bytes.append(bytes, n);
        m_slots[slot] = quint32(m_entries.size());
        m_last = int(m_entries.size() - 1);
        if (m_entries.size() * 2 > m_slots.size())
            grow();
        return cell;
    }

private:
    struct Entry {
        quint32 hash;
        quint32 offset; // in m_bytes
        quint32 length;
        RowTable::Cell cell;
    };
    static constexpr size_t kTrial = 4096;

    static quint32 hashOf(const char *bytes, size_t n)
    {
        quint64 h = 1469598103934665603ULL; // FNV-1a
        for (size_t i = 0; i < n; ++i) {
            h ^= static_cast<unsigned char>(bytes[i]);
            h *= 1099511628211ULL;
        }
        return quint32(h ^ (h >> 32));
    }
    bool sameAs(const Entry &e, const char *bytes, size_t n) const
    {
        return e.length == n && std::memcmp(m_bytes.data() + e.offset, bytes, n) == 0;
    }
    void grow()
    {
        std::vector<quint32> wider(m_slots.size() * 2, 0);
        for (size_t i = 0; i < m_entries.size(); ++i) {
            size_t slot = m_entries[i].hash & (wider.size() - 1);
            while (wider[slot])
                slot = (slot + 1) & (wider.size() - 1);
            wider[slot] = quint32(i + 1);
        }
        m_slots.swap(wider);
    }

    std::string m_bytes;                              // every entry's text, one after another
    std::vector<Entry> m_entries;
    std::vector<quint32> m_slots = std::vector<quint32>(256, 0); // entry + 1, 0 when free
    int m_last = -1;
    size_t m_seen = 0;
    bool m_sharing = true;
};

} // namespace

void RowTable::reset(const QStringList &names, const RowTable *textsOf)
{
    columns = names;
    rows = 0;
    m_stride = size_t(names.size());
    m_blocks.clear();
    m_added.clear();
    m_texts = textsOf ? textsOf->m_texts : std::make_shared<std::vector<QString>>();
}

RowTable::Cell *RowTable::appendRow()
{
    if (rows % kBlockRows == 0)
        m_blocks.emplace_back(kBlockRows * m_stride, kNull);
    return m_blocks.back().data() + (rows++ % kBlockRows) * m_stride;
}

void RowTable::addColumn(const QString &name, std::vector<Cell> values)
{
    columns << name;
    values.resize(rows, kNull);
    m_added.push_back(std::move(values));
}

RowTable RowTable::takeReordered(const std::vector<size_t> &order)
{
    RowTable out;
    out.reset(columns.mid(0, int(m_stride)), this);
    for (size_t r : order) {
        Cell *to = out.appendRow();
        const Cell *from = &m_blocks[r / kBlockRows][(r % kBlockRows) * m_stride];
        std::copy(from, from + m_stride, to);
    }
    for (size_t c = 0; c < m_added.size(); ++c) {
        std::vector<Cell> values(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            values[i] = m_added[c][order[i]];
        out.addColumn(columns[int(m_stride + c)], std::move(values));
    }
    *this = RowTable();
    return out;
}

namespace {

// A row packed: per value its type, then an 8-byte number or a 4-byte
// length and the text's bytes.
template <class T> void put(std::string *to, T value)
{
    to->append(reinterpret_cast<const char *>(&value), sizeof value);
}

void packRow(sqlite3_stmt *stmt, int width, std::string *to)
{
    for (int c = 0; c < width; ++c) {
        sqlite3_value *v = sqlite3_column_value(stmt, c);
        const int type = sqlite3_value_type(v);
        to->push_back(char(type));
        if (type == SQLITE_INTEGER) {
            put(to, sqlite3_value_int64(v));
        } else if (type == SQLITE_FLOAT) {
            put(to, sqlite3_value_double(v));
        } else if (type != SQLITE_NULL) {
            const void *bytes = type == SQLITE_TEXT ? static_cast<const void *>(sqlite3_value_text(v))
                                                    : sqlite3_value_blob(v);
            const quint32 n = quint32(sqlite3_value_bytes(v));
            put(to, n);
            if (n)
                to->append(static_cast<const char *>(bytes), n);
        }
    }
}

template <class T> T take(const char *&at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

// Appends packed rows to the table as the report reads values: numbers as
// doubles, texts shared within their column, blobs as their UTF-8 text.
void unpackRows(const std::string &bytes, size_t rows, int width, std::vector<TextColumn> &texts, RowTable *out)
{
    const char *at = bytes.data();
    for (size_t r = 0; r < rows; ++r) {
        RowTable::Cell *row = out->appendRow();
        for (int c = 0; c < width; ++c) {
            const int type = *at++;
            if (type == SQLITE_INTEGER) {
                row[c] = RowTable::number(double(take<sqlite3_int64>(at)));
            } else if (type == SQLITE_FLOAT) {
                row[c] = RowTable::number(take<double>(at));
            } else if (type != SQLITE_NULL) {
                const quint32 n = take<quint32>(at);
                row[c] = type == SQLITE_TEXT ? texts[size_t(c)].cell(*out, at, int(n))
                                             : out->addText(QString::fromUtf8(at, qsizetype(n)));
                at += n;
            }
        }
    }
}

// The rows a second thread has read, packed.
struct Chunk {
    std::string bytes;
    size_t rows = 0;
};

// Steps a statement on a second thread while the caller takes in the rows it
// has read (the library's work and the taking in of texts overlap). The
// connection is the caller's; the caller does not use it until finish().
class RowPipe {
public:
    RowPipe(sqlite3_stmt *stmt, int width, long long maxRows)
        : m_thread([this, stmt, width, maxRows] { produce(stmt, width, maxRows); })
    {
    }
    ~RowPipe() { finish(); }

    // The next chunk; false once every row has been taken.
    bool next(Chunk *chunk)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return !m_chunks.empty() || m_done; });
        if (m_chunks.empty())
            return false;
        *chunk = std::move(m_chunks.front());
        m_chunks.pop_front();
        m_room.notify_one();
        return true;
    }
    // Stops the reading and waits for it; the last step's result.
    int finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_room.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_rc;
    }

private:
    static constexpr size_t kChunkRows = 4096;
    static constexpr size_t kChunksAhead = 4;

    void produce(sqlite3_stmt *stmt, int width, long long maxRows)
    {
        Chunk chunk;
        long long rows = 0;
        int rc = SQLITE_DONE;
        while ((maxRows < 0 || rows < maxRows) && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            packRow(stmt, width, &chunk.bytes);
            ++rows;
            if (++chunk.rows == kChunkRows) {
                if (!hand(std::move(chunk)))
                    break;
                chunk = Chunk();
            }
        }
        if (chunk.rows)
            hand(std::move(chunk));
        std::lock_guard lock(m_mutex);
        m_rc = rc;
        m_done = true;
        m_ready.notify_all();
    }
    // False once the caller has stopped.
    bool hand(Chunk chunk)
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [this] { return m_chunks.size() < kChunksAhead || m_stop; });
        if (m_stop)
            return false;
        m_chunks.push_back(std::move(chunk));
        m_ready.notify_one();
        return true;
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::deque<Chunk> m_chunks;
    bool m_stop = false;
    bool m_done = false;
    int m_rc = SQLITE_DONE;
    std::thread m_thread; // last: starts once the rest is built
};

} // namespace

bool readRows(const QSqlDatabase &db, const QString &sql, const QVariantList &values, RowTable *out, QString *error,
              long long maxRows, const std::function<bool(size_t)> &step, const RowTable *textsOf)
{
    out->reset({}, textsOf);
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return readThroughQuery(db, sql, values, out, error, maxRows, step, textsOf);
    const auto failure = [&] {
        *error = QString::fromUtf8(sqlite3_errmsg(handle));
        return false;
    };
    const Statement statement = prepareBound(handle, sql, values, error);
    if (!statement)
        return false;
    sqlite3_stmt *stmt = statement.get();
    const int width = sqlite3_column_count(stmt);
    QStringList names;
    for (int c = 0; c < width; ++c)
        names << QString::fromUtf8(sqlite3_column_name(stmt, c));
    out->reset(names, textsOf);
    std::vector<TextColumn> texts(static_cast<size_t>(width));
    int rc = SQLITE_DONE;
    if (!step && maxRows < 0 && sqlite3_threadsafe()) {
        // A whole result with nothing to run between its rows (a step may
        // show progress and let other work use the connection): the rows
        // are read on a second thread while this one takes them in.
        RowPipe pipe(stmt, width, maxRows);
        Chunk chunk;
        while (pipe.next(&chunk))
            unpackRows(chunk.bytes, chunk.rows, width, texts, out);
        rc = pipe.finish();
    } else {
        std::string packed;
        while ((maxRows < 0 || (long long)(out->rows) < maxRows) && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            packed.clear();
            packRow(stmt, width, &packed);
            unpackRows(packed, 1, width, texts, out);
            if (out->rows % kStepRows == 0 && step && !step(out->rows))
                return false;
        }
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return failure();
    return true;
}

} // namespace orvane::report
