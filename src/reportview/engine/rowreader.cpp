#include "reportview/engine/rowreader.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <deque>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvane::report {

namespace {

constexpr size_t kStepRows = 200;

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Binds as the Qt driver does: null values (and null texts) as NULL, whole
// numbers as integers, bytes as a blob, everything else as text.
int bindValue(sqlite3_stmt *stmt, int index, const QVariant &v)
{
    switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(stmt, index);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        return sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QString text = v.toString();
        if (text.isNull())
            return sqlite3_bind_null(stmt, index);
        return sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

QVariant reportValue(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return v.toDouble();
    case QMetaType::QString:
        return v;
    default:
        return v.toString();
    }
}

// Another driver than SQLite: through QSqlQuery.
bool readThroughQuery(const QSqlDatabase &db, const QString &sql, const QVariantList &values, RowTable *out,
                      QString *error, long long maxRows, const std::function<bool(size_t)> &step)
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
    out->reset(names);
    while ((maxRows < 0 || (long long)(out->rows) < maxRows) && q.next()) {
        QVariant *row = out->appendRow();
        for (int c = 0; c < rec.count(); ++c)
            row[c] = reportValue(q.value(c));
        if (step && out->rows % kStepRows == 0 && !step(out->rows))
            return false;
    }
    return true;
}

// Texts of one column: a text met before is shared rather than copied again
// (names, dates and codes repeat from row to row). A column whose texts
// hardly repeat is soon read plainly.
class TextColumn {
public:
    QVariant value(const char *bytes, int size)
    {
        const std::string_view text(bytes, size_t(size));
        if (m_last && *m_last == text)
            return m_lastValue;
        if (!m_sharing)
            return QString::fromUtf8(bytes, size);
        ++m_seen;
        auto it = m_known.find(text);
        if (it == m_known.end()) {
            if (m_seen >= kTrial && m_known.size() * 2 > m_seen) {
                m_sharing = false;
                m_known.clear();
                m_keys.clear();
                m_last = nullptr;
                return QString::fromUtf8(bytes, size);
            }
            m_keys.emplace_back(text);
            it = m_known.emplace(std::string_view(m_keys.back()), QVariant(QString::fromUtf8(bytes, size))).first;
        }
        m_last = &it->first;
        m_lastValue = it->second;
        return m_lastValue;
    }

private:
    static constexpr size_t kTrial = 1024;
    std::deque<std::string> m_keys;
    std::unordered_map<std::string_view, QVariant> m_known;
    const std::string_view *m_last = nullptr;
    QVariant m_lastValue;
    size_t m_seen = 0;
    bool m_sharing = true;
};

} // namespace

void RowTable::reset(const QStringList &names)
{
    columns = names;
    rows = 0;
    m_stride = size_t(names.size());
    m_blocks.clear();
    m_added.clear();
}

QVariant *RowTable::appendRow()
{
    if (rows % kBlockRows == 0) {
        m_blocks.emplace_back();
        m_blocks.back().resize(kBlockRows * m_stride);
    }
    return m_blocks.back().data() + (rows++ % kBlockRows) * m_stride;
}

void RowTable::addColumn(const QString &name, std::vector<QVariant> values)
{
    columns << name;
    values.resize(rows);
    m_added.push_back(std::move(values));
}

RowTable RowTable::takeReordered(const std::vector<size_t> &order)
{
    RowTable out;
    out.reset(columns.mid(0, int(m_stride)));
    for (size_t r : order) {
        QVariant *to = out.appendRow();
        QVariant *from = &m_blocks[r / kBlockRows][(r % kBlockRows) * m_stride];
        std::move(from, from + m_stride, to);
    }
    for (size_t c = 0; c < m_added.size(); ++c) {
        std::vector<QVariant> values(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            values[i] = std::move(m_added[c][order[i]]);
        out.addColumn(columns[int(m_stride + c)], std::move(values));
    }
    *this = RowTable();
    return out;
}

bool readRows(const QSqlDatabase &db, const QString &sql, const QVariantList &values, RowTable *out, QString *error,
              long long maxRows, const std::function<bool(size_t)> &step)
{
    out->reset({});
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return readThroughQuery(db, sql, values, out, error, maxRows, step);
    const auto failure = [&] {
        *error = QString::fromUtf8(sqlite3_errmsg(handle));
        return false;
    };
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        return failure();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> finalizer(stmt, sqlite3_finalize);
    for (int i = 0; i < values.size(); ++i) {
        if (bindValue(stmt, i + 1, values.at(i)) != SQLITE_OK)
            return failure();
    }
    const int width = sqlite3_column_count(stmt);
    QStringList names;
    for (int c = 0; c < width; ++c)
        names << QString::fromUtf8(sqlite3_column_name(stmt, c));
    out->reset(names);
    std::vector<TextColumn> texts(static_cast<size_t>(width));
    int rc = SQLITE_DONE;
    while ((maxRows < 0 || (long long)(out->rows) < maxRows) && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QVariant *row = out->appendRow();
        for (int c = 0; c < width; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                row[c] = QVariant(double(sqlite3_column_int64(stmt, c)));
                break;
            case SQLITE_FLOAT:
                row[c] = QVariant(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_NULL:
                break;
            case SQLITE_TEXT:
                row[c] = texts[size_t(c)].value(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                                sqlite3_column_bytes(stmt, c));
                break;
            default: // a blob, read as its UTF-8 text
                row[c] = QString::fromUtf8(static_cast<const char *>(sqlite3_column_blob(stmt, c)),
                                           sqlite3_column_bytes(stmt, c));
                break;
            }
        }
        if (step && out->rows % kStepRows == 0 && !step(out->rows))
            return false;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return failure();
    return true;
}

} // namespace orvane::report
