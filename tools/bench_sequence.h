#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <utility>

struct sqlite3;

namespace orvane::bench {

using Statements = QList<std::pair<QString, QVariantList>>;

// A run of several statements through the sqlite3 library alone, on one
// connection of its own, as a window runs them one after another: every row
// stepped and every column read.
class Sequence {
public:
    explicit Sequence(const QString &path);
    ~Sequence();
    Sequence(const Sequence &) = delete;
    Sequence &operator=(const Sequence &) = delete;

    // The first row of a statement; empty when there is none.
    QVariantList row(const QString &sql, const QVariantList &values = {});
    void run(const Statements &statements);
    // Median wall time of `runs` runs of the statements, in milliseconds.
    double medianMs(int runs, const Statements &statements);

private:
    sqlite3 *m_db = nullptr;
};

} // namespace orvane::bench
