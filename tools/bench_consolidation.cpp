// Times the estimate consolidation on the large organisation (orvane-gen's:
// 2,000 projects over the seven techniques), against the same statements
// through the sqlite3 library alone: the read of every project's figures, and
// in one transaction over both files the rewrite of the report table.
//     bench-consolidation [program folder filled by orvane-gen]
#include "core/programfolder.h"
#include "estimation/services/estimationdata.h"
#include "tools/bench/bench.h"

#include <QCoreApplication>
#include <QDir>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace orvane;

namespace {

// Ends the run on a failed prepare and prints the statement's text with the error.
sqlite3_stmt *prepare(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        qFatal("sqlite3: %s\n%s", sqlite3_errmsg(db), sql.c_str());
    return stmt;
}

void run(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("sqlite3: %s\n%s", sqlite3_errmsg(db), sql);
}

// A NULL column becomes an empty string. The copy is needed because sqlite3's pointer is only
// valid until the next step.
std::string text(sqlite3_stmt *stmt, int column)
{
    const unsigned char *t = sqlite3_column_text(stmt, column);
    return t ? reinterpret_cast<const char *>(t) : std::string();
}

// The consolidation's statements through sqlite3 alone: the read, the
// report table emptied and refilled through one prepared insert, one commit.
long long consolidateAlone(const QString &folder)
{
    sqlite3 *db = nullptr;
    const QByteArray mainPath = QDir(folder).filePath(QStringLiteral("orvane.db")).toUtf8();
    const QByteArray reportPath = QDir(folder).filePath(QStringLiteral("orvreps.db")).toUtf8();
    if (sqlite3_open_v2(mainPath.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        qFatal("sqlite3: cannot open %s", mainPath.constData());
    // The report file is attached as rep, so the single transaction below covers writes to both
    // files.
    sqlite3_stmt *attach = prepare(db, "ATTACH DATABASE ? AS rep");
    sqlite3_bind_text(attach, 1, reportPath.constData(), int(reportPath.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(attach) != SQLITE_DONE)
        qFatal("sqlite3: %s", sqlite3_errmsg(db));
    sqlite3_finalize(attach);
    // The read and the rewrite all run inside this one transaction.
    run(db, "BEGIN");

    struct Row {
        std::string id, name, tech;
        double equi, size, pd;
    };
    std::vector<Row> rows;
    sqlite3_stmt *read = prepare(db, estimatesQuery().toStdString());
    while (sqlite3_step(read) == SQLITE_ROW) {
        // Every column is fetched as text, matching what the program reads, although only columns
        // 1 to 4, 8 and 9 are kept.
        for (int c = 0; c < sqlite3_column_count(read); ++c)
            sqlite3_column_text(read, c);
        // Every row is collected before the report table is touched, so the DELETE and the inserts
        // never run while the read statement is active.
        rows.push_back({text(read, 1), text(read, 2), text(read, 3),
                        sqlite3_column_double(read, 4), sqlite3_column_double(read, 8),
                        sqlite3_column_double(read, 9)});
    }
    sqlite3_finalize(read);

    run(db, "DELETE FROM rep.Report_EstimationData");
    sqlite3_stmt *insert = prepare(db, "INSERT INTO rep.Report_EstimationData (fqvzv_prjid, fqvzv_prjname, "
                                       "fqvzv_tech, fqv_zv_equi_fp, fqvzv_size, fqvzv_pd) VALUES (?, ?, ?, ?, ?, ?)");
    for (const Row &r : rows) {
        sqlite3_reset(insert);
        // SQLITE_STATIC means sqlite3 uses these buffers without copying them; rows is not changed
        // during the loop, so they stay valid through the step.
        sqlite3_bind_text(insert, 1, r.id.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, r.name.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, r.tech.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_double(insert, 4, r.equi);
        sqlite3_bind_double(insert, 5, r.size);
        sqlite3_bind_double(insert, 6, r.pd);
        if (sqlite3_step(insert) != SQLITE_DONE)
            qFatal("sqlite3: %s", sqlite3_errmsg(db));
    }
    sqlite3_finalize(insert);
    run(db, "COMMIT");
    // Detached only after COMMIT; the attachment cannot be removed while its transaction is open.
    run(db, "DETACH DATABASE rep");
    sqlite3_close(db);
    // One row per project and technique read, which main prints as the number consolidated.
    return static_cast<long long>(rows.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    ProgramFolder::setPath(organisation.folder());
    const QString mainPath = QDir(organisation.folder()).filePath(QStringLiteral("orvane.db"));
    const QString reportPath = QDir(organisation.folder()).filePath(QStringLiteral("orvreps.db"));

    // In turn, so that both meet the same load of the machine.
    constexpr int kRuns = 11;
    // Once a consolidation fails, ok stays false, and && skips the program's work in the later
    // runs.
    bool ok = true;
    long long rows = 0;
    const bench::Timings t = bench::medianInTurnMs(
        kRuns, [&](int) { ok = ok && consolidateEstimates(mainPath, reportPath); },
        [&](int) { rows = consolidateAlone(organisation.folder()); });
    // A failed consolidation ends the run with status 1 and prints no timings.
    if (!ok)
        return 1;
    const double programMs = t.programMs;
    const double aloneMs = t.sqliteMs;
    // A read-only baseline on its own connection: the floor that reading the estimates alone sets
    // for the consolidation.
    const double readMs = bench::sqliteAloneMs(mainPath, estimatesQuery(), kRuns);
    out << QStringLiteral("%1 projects consolidated (median of %2 runs)\n").arg(rows).arg(kRuns);
    bench::printComparison(out, QStringLiteral("consolidation (read, compute, rewrite the report table) vs "
                                               "the same statements through sqlite3"),
                           programMs, aloneMs);
    bench::printComparison(out, QStringLiteral("consolidation vs reading the estimates alone"), programMs, readMs);
    return 0;
}
