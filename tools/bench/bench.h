#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariantList>
#include <functional>

class QSqlDatabase;

namespace orvane::bench {

// The first value of a statement's first row as text, empty when it has no
// row: the benchmarks pick their busiest project, employee and so on by it.
QString firstText(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

// Median wall time in milliseconds of `runs` calls of the work.
double medianMs(int runs, const std::function<void()> &work);

// Median wall times of two pieces of work run in turn, `runs` times each:
// the program's, then the same result through the sqlite3 library alone, so
// that both meet the same load of the machine. Each gets the run's number.
struct Timings {
    double programMs = 0;
    double sqliteMs = 0;
};
Timings medianInTurnMs(int runs, const std::function<void(int run)> &program,
                       const std::function<void(int run)> &sqliteAlone);

// As medianInTurnMs, with the program's work in two parts run one after the
// other: its result, which the sqlite3 side produces too (a report's rows
// read, grouped and laid out), then what only the program does with it (the
// page painted). The medians of the first part and of both.
struct ShownTimings {
    double resultMs = 0;
    double shownMs = 0;
    double sqliteMs = 0;
};
ShownTimings medianShownInTurnMs(int runs, const std::function<void(int run)> &result,
                                 const std::function<void(int run)> &shown,
                                 const std::function<void(int run)> &sqliteAlone);

// "label: program X ms, sqlite3 alone Y ms, ratio Z; shown in W ms (limit L ms)"
void printShown(QTextStream &out, const QString &label, const ShownTimings &t, double limitMs);

// The same statement through the sqlite3 C library alone, on its own
// connection to the file: every row stepped and every column read, as a
// window's model would. Median of `runs`; the row count in *rows.
double sqliteAloneMs(const QString &path, const QString &sql, int runs, long long *rows = nullptr,
                     const QVariantList &values = {});

// A connection of the sqlite3 C library alone to the file, kept open as the
// program keeps its own: light statements are measured without the cost of
// opening the file and reading its schema, which would outweigh them.
class SqliteAlone {
public:
    explicit SqliteAlone(const QString &path);
    ~SqliteAlone();
    SqliteAlone(const SqliteAlone &) = delete;
    SqliteAlone &operator=(const SqliteAlone &) = delete;
    // Runs the statement once (every row stepped and every column read, as
    // sqliteAloneMs does); its row count in *rows.
    double runMs(const QString &sql, const QVariantList &values = {}, long long *rows = nullptr);

private:
    void *m_db = nullptr;
};

// A fill through the sqlite3 C library alone: in one transaction on the
// target file, empties the table and writes into the columns every row that
// the statement reads from the source file, as a report fill does. Median
// of `runs`; the row count in *rows.
double sqliteFillMs(const QString &sourcePath, const QString &targetPath, const QString &sql, const QString &table,
                    const QStringList &columns, int runs, long long *rows = nullptr, const QVariantList &values = {});

// "label: program X ms, sqlite3 alone Y ms, ratio Z"
void printComparison(QTextStream &out, const QString &label, double programMs, double sqliteMs);

// The program folder a benchmark measures: the folder given as first
// argument (filled by orvane-gen beforehand), else a temporary folder that
// orvane-gen's organisation is written to now (N times its size after
// "--scale N"). Ends the run on failure.
class Organisation {
public:
    explicit Organisation(const QStringList &arguments, QTextStream &out);
    ~Organisation();
    QString folder() const { return m_folder; }
    // "--scale N": the size written, or that of the given folder's filling.
    int scale() const { return m_scale; }

private:
    QString m_folder;
    int m_scale = 1;
    void *m_temporary = nullptr;
};

} // namespace orvane::bench
