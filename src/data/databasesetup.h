#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace orvane {

// A numbered schema script: db/main/NNN_name.sql or db/report/NNN_name.sql.
struct Migration {
    int number = 0;
    QString path;
};

// Creates the two database files in a folder when they are missing and brings
// them up to the schema shipped with the program.
//
// Each file records the scripts it has run in its schema_scripts table and
// carries the highest of them in PRAGMA user_version. The scripts are numbered
// migrations: each one not yet run runs once, in number order (also one
// numbered below the version), inside a transaction that also records it. A
// file of an older version is upgraded without losing rows; a file newer than
// the program (a higher version, or a script it does not know) is refused.
class DatabaseSetup {
public:
    // Both files; false with a message in *error on failure.
    static bool ensure(const QString &folder, QString *error = nullptr);
    // Employee 1, the first administrator, when the table has no employee 1.
    // Returns true when it was created.
    static bool createAdministrator(const QString &folder, const QString &password,
                                    QString *error = nullptr);
    static bool hasAdministrator(const QString &folder);

    // The shipped scripts of "main" or "report", in number order.
    static QList<Migration> migrations(const QString &which);
    // The last script of the set-up that carried no version (010..180 of the
    // main database, 010..030 of the report database): a file of version 0
    // with tables in it was made by those scripts.
    static int firstVersion(const QString &which);
    // Runs the scripts the file has not run; false with the reason.
    static bool migrate(QSqlDatabase db, const QList<Migration> &scripts, int firstVersion,
                        QString *error = nullptr);
    // PRAGMA user_version; -1 when it cannot be read.
    static int version(QSqlDatabase db);

    // What the program finds in one of its files at start, read without
    // writing to it.
    struct FileCheck {
        enum State {
            Missing,    // no file
            Unreadable, // not an SQLite file, or damaged: detail holds the database's text
            Empty,      // 0 bytes, or a database without any table
            Foreign,    // a database, but none of this program's
            Newer,      // made by a newer program: detail says what is newer
            Current,    // every shipped script has run
            Behind,     // scripts to run
        };
        State state = Missing;
        QString detail;
    };
    // which: "main" or "report".
    static FileCheck check(const QString &path, const QString &which);
    // Keeps a copy of the file as it is now beside it (its path in *copy)
    // and runs the scripts it has not run; false with the reason.
    static bool upgrade(const QString &path, const QString &which, QString *copy,
                        QString *error = nullptr);

    // Splits a script into statements (quotes, comments and trigger bodies
    // respected).
    static QStringList statements(const QString &script);
};

} // namespace orvane
