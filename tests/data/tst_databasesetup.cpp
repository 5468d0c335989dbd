/*
 * Tests DatabaseSetup, which builds, seeds and upgrades the program's two SQLite files in a folder
 * and creates the first administrator. TestProgram gives each test a folder and helpers that run
 * SQL on the main file or read a single value from it. By default it has already run the set-up;
 * passing false leaves the folder empty so a test can lay down an older file first. Several tests
 * call migrate() directly with their own numbered scripts to check how scripts are recorded, run
 * once inside a transaction and refused when a file is newer than the program.
 */
#include "data/databasesetup.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

class TestDatabaseSetup : public QObject {
    Q_OBJECT
private slots:
    void createsBothFilesWithSeeds()
    {
        // With no argument TestProgram has already run the set-up, so both files exist before the
        // checks.
        TestProgram program;
        QVERIFY(QFile::exists(QDir(program.path()).filePath(QStringLiteral("orvane.db"))));
        QVERIFY(QFile::exists(QDir(program.path()).filePath(QStringLiteral("orvreps.db"))));
        QSqlQuery q(program.mainDb());
        QVERIFY(q.exec(QStringLiteral("select * from EmpGrps")));
        QStringList groups;
        while (q.next())
            groups << q.value(0).toString();
        QCOMPARE(groups, (QStringList{"Administrator", "Senior Management", "Project Leader",
                                      "Project Manager", "Group Leader", "Team Member"}));
        // Checks the seeded task rows through the number of distinct phases stored for the SDP
        // project type.
        QCOMPARE(program.scalarMain(QStringLiteral(
                     "select count(distinct fqv_zv_phase) from tqvzv_task_master where fqv_zv_prjtype = 'SDP'")).toInt(),
                 17);
    }

    void secondRunKeepsDataAndSeedsOnce()
    {
        TestProgram program;
        // Deleting a seeded group and adding a project before running ensure() again shows whether
        // seeds are reapplied over existing data.
        program.execMain(QStringLiteral("delete from EmpGrps where Emp_grp_name = 'Team Member'"));
        program.addProject(QStringLiteral("P1"), QStringLiteral("Alpha"));
        QString error;
        QVERIFY2(DatabaseSetup::ensure(program.path(), &error), qPrintable(error));
        // The group count stays at 5, so the seed ran once and did not restore the deleted row.
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from EmpGrps")).toInt(), 5);
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from project")).toInt(), 1);
        // The task table keeps its seeded count, so the second run inserted no duplicates.
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from tqvzv_task_master")).toInt(), 28);
    }

    void addsColumnsMissingFromOlderFiles()
    {
        // No set-up here, so the test can write a project table lacking the later columns under
        // its own connection name.
        TestProgram program(false);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            db.setDatabaseName(QDir(program.path()).filePath(QStringLiteral("orvane.db")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("create table project (fqv_zv_project_id TEXT, fqv_zv_project_name TEXT)")));
            QVERIFY(q.exec(QStringLiteral("insert into project values ('P9', 'Old')")));
            db.close();
        }
        // The inner scope has already destroyed the handle, so the connection is no longer in use
        // when it is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        QString error;
        QVERIFY2(DatabaseSetup::ensure(program.path(), &error), qPrintable(error));
        // The old row comes back with the later column fqv_hv_est_tech present and null, so the
        // upgrade added the column and kept the existing values.
        QCOMPARE(program.scalarMain(QStringLiteral("select fqv_zv_project_name from project where fqv_hv_est_tech is null")).toString(),
                 QStringLiteral("Old"));
        // The file is marked with the number of the last main migration, meaning every main script
        // was applied.
        QCOMPARE(DatabaseSetup::version(program.mainDb()),
                 DatabaseSetup::migrations(QStringLiteral("main")).last().number);
    }

    void textComparesWithoutCase()
    {
        TestProgram program;
        program.addProject(QStringLiteral("P1"), QStringLiteral("Alpha"));
        // The query spells the name in a different case than it was stored with and still matches
        // one row.
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from project where fqv_zv_project_name = 'ALPHA'")).toInt(), 1);
    }

    void administratorCreatedOnceWithHashedPassword()
    {
        TestProgram program;
        QString error;
        // Empty, seven-character and 65-character passwords are all refused; only the short one's
        // error text is checked here.
        QVERIFY(!DatabaseSetup::createAdministrator(program.path(), QString(), &error));
        QVERIFY(!DatabaseSetup::createAdministrator(program.path(), QStringLiteral("s3cret!"), &error));
        QCOMPARE(error, QStringLiteral("The password must have at least 8 characters"));
        QVERIFY(!DatabaseSetup::createAdministrator(program.path(), QString(65, u'x'), &error));
        // None of the refused attempts created an administrator row.
        QVERIFY(!DatabaseSetup::hasAdministrator(program.path()));
        QVERIFY(DatabaseSetup::createAdministrator(program.path(), QStringLiteral("s3cret!!"), &error));
        // Once an administrator exists, a second creation is refused whatever the password.
        QVERIFY(!DatabaseSetup::createAdministrator(program.path(), QStringLiteral("other-pw"), &error));
        const QString stored = program.scalarMain(QStringLiteral("select password from emptable where empid = 1")).toString();
        // The stored value has the Argon2id encoded-hash prefix and does not contain the plain
        // password.
        QVERIFY(stored.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(!stored.contains(QLatin1String("s3cret!!")));
        // One concatenated query checks the user id, name, group and status written for the
        // administrator.
        QCOMPARE(program.scalarMain(QStringLiteral("select userid || '/' || ename || '/' || empgroup || '/' || status from emptable")).toString(),
                 QStringLiteral("Velmor/velmor/Administrator/A"));
    }

    // A file of the first version, with rows in it, comes up to the current
    // version with every row kept.
    void upgradesFromFirstVersionKeepingRows()
    {
        TestProgram program(false);
        const QString path = QDir(program.path()).filePath(QStringLiteral("orvane.db"));
        const QList<Migration> all = DatabaseSetup::migrations(QStringLiteral("main"));
        QVERIFY(all.size() > 1);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QString error;
            // Applying only the first main script gives a file at the first version, which then
            // receives rows before the upgrade.
            QVERIFY2(DatabaseSetup::migrate(db, all.mid(0, 1), 0, &error), qPrintable(error));
            QCOMPARE(DatabaseSetup::version(db), all.first().number);
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("insert into project (fqv_zv_project_id, fqv_zv_project_name) values ('P1', 'Alpha')")));
            QVERIFY(q.exec(QStringLiteral("insert into emptable (empid, ename, userid, status) values (7, 'Ann', 'ann', 'A')")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("first"));
        QString error;
        // ensure() must now run every later script over the populated file.
        QVERIFY2(DatabaseSetup::ensure(program.path(), &error), qPrintable(error));
        QCOMPARE(DatabaseSetup::version(program.mainDb()), all.last().number);
        QCOMPARE(program.scalarMain(QStringLiteral("select fqv_zv_project_name from project where fqv_zv_project_id = 'P1'")).toString(),
                 QStringLiteral("Alpha"));
        QCOMPARE(program.scalarMain(QStringLiteral("select ename from emptable where empid = 7")).toString(), QStringLiteral("Ann"));
        // Tables of the later versions are there.
        QVERIFY(program.scalarMain(QStringLiteral("select count(*) from tqvzv_cocomo1")).isValid());
        // After the upgrade the file is also in WAL journal mode.
        QCOMPARE(program.scalarMain(QStringLiteral("pragma journal_mode")).toString(), QStringLiteral("wal"));
    }

    void refusesNewerDatabase()
    {
        TestProgram program;
        // version() reads this SQLite header field; 99999 is above every migration number the
        // program knows.
        program.execMain(QStringLiteral("pragma user_version = 99999"));
        QString error;
        QVERIFY(!DatabaseSetup::ensure(program.path(), &error));
        QVERIFY2(error.contains(QLatin1String("newer version of the program")), qPrintable(error));
        QVERIFY(error.contains(QLatin1String("99999")));
        // The refused file is left untouched, and all six seeded groups are still there.
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from EmpGrps")).toInt(), 6);
    }

    // Each script runs once; one that fails leaves the file at the version
    // before it, with none of its statements applied.
    void scriptsRunOnceEachInATransaction()
    {
        QTemporaryDir dir;
        // Writes a script into the temporary folder and takes its number from the first three
        // characters of the name, e.g. 205_seed.sql gives 205.
        auto script = [&](const QString &name, const QByteArray &sql) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(sql);
            return Migration{name.left(3).toInt(), f.fileName()};
        };
        const Migration create = script(QStringLiteral("010_t.sql"), "create table t (x int);");
        const Migration seed = script(QStringLiteral("205_seed.sql"), "insert into t values (1);");
        // The second statement names a missing table, so this script fails after its first insert
        // has already run.
        const Migration broken = script(QStringLiteral("310_broken.sql"), "insert into t values (2); insert into nowhere values (3);");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("steps"));
        db.setDatabaseName(dir.filePath(QStringLiteral("steps.db")));
        QVERIFY(db.open());
        QString error;
        QVERIFY2(DatabaseSetup::migrate(db, {create, seed}, 0, &error), qPrintable(error));
        // A second call with the same scripts must change nothing; the count of one row below
        // shows the seed did not run again.
        QVERIFY2(DatabaseSetup::migrate(db, {create, seed}, 0, &error), qPrintable(error));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("select count(*) from t")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(!DatabaseSetup::migrate(db, {create, seed, broken}, 0, &error));
        QVERIFY(error.contains(QLatin1String("nowhere")));
        // The version stays at 205 and the table still holds one row, so the broken script's first
        // insert was rolled back with the rest of it.
        QCOMPARE(DatabaseSetup::version(db), 205);
        QVERIFY(q.exec(QStringLiteral("select count(*) from t")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        // A script without a number is refused rather than silently skipped.
        QVERIFY(!DatabaseSetup::migrate(db, {create, Migration{0, dir.filePath(QStringLiteral("x.sql"))}}, 0, &error));
        // The query and database handles are released before removeDatabase, so the connection is
        // no longer in use.
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("steps"));
    }

    // A script numbered below the file's version (landed after a higher one)
    // still runs, also on a file made before the run scripts were recorded;
    // no script runs twice and the version stays the highest run.
    void runsScriptsNumberedBelowTheVersion()
    {
        QTemporaryDir dir;
        auto script = [&](const QString &name, const QByteArray &sql) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(sql);
            return Migration{name.left(3).toInt(), f.fileName()};
        };
        const Migration create = script(QStringLiteral("010_t.sql"), "create table t (x int); insert into t values (10);");
        const Migration seed = script(QStringLiteral("205_seed.sql"), "insert into t values (205);");
        const Migration later = script(QStringLiteral("621_index.sql"), "create index t_x on t (x); insert into t values (621);");
        const Migration landedLate = script(QStringLiteral("520_index.sql"),
                                            "create index if not exists t_y on t (x); insert into t values (520);");
        const Migration rowsOnly = script(QStringLiteral("300_rows.sql"), "insert into t values (300);");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("late"));
        db.setDatabaseName(dir.filePath(QStringLiteral("late.db")));
        QVERIFY(db.open());
        // Returns the values in t in sorted order, so each script's marker row shows whether it
        // ran; if the query fails the list is empty.
        auto rows = [&] {
            QSqlQuery q(db);
            QList<int> xs;
            if (q.exec(QStringLiteral("select x from t order by x")))
                while (q.next())
                    xs << q.value(0).toInt();
            return xs;
        };
        QString error;
        QVERIFY2(DatabaseSetup::migrate(db, {create, seed, later}, 0, &error), qPrintable(error));
        QCOMPARE(DatabaseSetup::version(db), 621);
        // A file at 621 made before the record was kept, and 520 lands.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("drop table schema_scripts")));
        // Script 520 comes between 205 and 621 in list order, yet it is numbered below the file's
        // version of 621.
        const QList<Migration> withLate{create, seed, landedLate, later};
        QVERIFY2(DatabaseSetup::migrate(db, withLate, 0, &error), qPrintable(error));
        // Only 520's row is new: 10, 205 and 621 were not repeated, and the version stays 621, the
        // highest number run.
        QCOMPARE(rows(), (QList<int>{10, 205, 520, 621}));
        QCOMPARE(DatabaseSetup::version(db), 621);
        // With the record kept, a script that only changes rows lands as well.
        const QList<Migration> withRows{create, seed, rowsOnly, landedLate, later};
        QVERIFY2(DatabaseSetup::migrate(db, withRows, 0, &error), qPrintable(error));
        // The second run checks that 300 was recorded and is not replayed.
        QVERIFY2(DatabaseSetup::migrate(db, withRows, 0, &error), qPrintable(error));
        QCOMPARE(rows(), (QList<int>{10, 205, 300, 520, 621}));
        QCOMPARE(DatabaseSetup::version(db), 621);
        // A script run by a newer program, unknown here, refuses the file.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("insert into schema_scripts values (530)")));
        // 530 is in the record but not among the scripts passed, so migrate() refuses the file and
        // its error names the number.
        QVERIFY(!DatabaseSetup::migrate(db, withRows, 0, &error));
        QVERIFY2(error.contains(QLatin1String("530")), qPrintable(error));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("late"));
    }

    void failedSetUpLeavesNoDatabase()
    {
        TestProgram program(false);
        QDir folder(program.path());
        // The file cannot be built where the set-up builds it.
        QVERIFY(folder.mkpath(QStringLiteral("orvane.db.new/blocked")));
        QString error;
        QVERIFY(!DatabaseSetup::ensure(program.path(), &error));
        QVERIFY(!error.isEmpty());
        // After the failure neither file exists, so a failed set-up leaves nothing half-built in
        // the folder.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("orvane.db"))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("orvreps.db"))));

        // With the blocking directory gone, the same folder sets up normally and no orvane.db.new
        // is left behind.
        QVERIFY(QDir(folder.filePath(QStringLiteral("orvane.db.new"))).removeRecursively());
        QVERIFY2(DatabaseSetup::ensure(program.path(), &error), qPrintable(error));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("orvane.db"))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("orvane.db.new"))));
        // ensure() on its own creates no administrator; that happens only through
        // createAdministrator().
        QVERIFY(DatabaseSetup::hasAdministrator(program.path()) == false);
    }

    void statementSplitting()
    {
        // The semicolon inside the -- comment and the one inside the string literal do not split
        // statements, the blank tail adds no statement, and each statement is returned without its
        // final semicolon.
        const QStringList s = DatabaseSetup::statements(QStringLiteral(
            "create table a (x text); -- note; here\ninsert into a values ('semi;colon');\n\n"));
        QCOMPARE(s.size(), 2);
        QCOMPARE(s.at(1), QStringLiteral("insert into a values ('semi;colon')"));

        // Semicolons inside a trigger's begin…end body stay within one statement, which closes at
        // end, and the body's newlines and indentation are kept.
        const QStringList t = DatabaseSetup::statements(QStringLiteral(
            "create trigger t after insert on a begin\n  insert into b values (1);\n  delete from c;\nend;\n"
            "drop table c;"));
        QCOMPARE(t, QStringList({QStringLiteral("create trigger t after insert on a begin\n  insert into b values "
                                                "(1);\n  delete from c;\nend"),
                                 QStringLiteral("drop table c")}));
    }
};

// Runs without a GUI application, since these tests use no widgets.
QTEST_GUILESS_MAIN(TestDatabaseSetup)
#include "tst_databasesetup.moc"
