#pragma once

#include <QString>
#include <optional>
#include <utility>

class QSqlError;

namespace orvane {

// A failed statement: what it was for and what the database said. The data
// layer returns these; the window that asked shows the failure once.
struct DbError {
    enum class Kind { Failed, Cancelled };

    QString purpose; // e.g. "save the project's estimate"
    QString text;    // the database's own text
    Kind kind = Kind::Failed;

    // Work the user cancelled: nothing to report.
    static DbError cancelled(const QString &purpose) { return {purpose, QString(), Kind::Cancelled}; }
    bool wasCancelled() const { return kind == Kind::Cancelled; }

    // What a message box shows: the database's text, as the windows always
    // have, or the purpose when the database said nothing.
    QString message() const { return text.isEmpty() ? purpose : text; }
};

DbError dbError(const QString &purpose, const QSqlError &error);

// The outcome of a data-layer call that yields nothing: success, or the error.
class DbStatus {
public:
    DbStatus() = default;
    DbStatus(DbError error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only meaningful when !ok().
    const DbError &error() const { return *m_error; }

private:
    std::optional<DbError> m_error;
};

// The outcome of a data-layer call that yields a value.
template <class T> class DbResult : public DbStatus {
public:
    DbResult(T value) : m_value(std::move(value)) {}
    DbResult(DbError error) : DbStatus(std::move(error)) {}

    // The value; a default value when the call failed.
    const T &value() const { return m_value; }
    const T &operator*() const { return m_value; }
    const T *operator->() const { return &m_value; }

private:
    T m_value{};
};

} // namespace orvane
