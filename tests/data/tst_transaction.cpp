#include "data/connections.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "testsupport.h"

#include <QSqlQuery>
#include <QTest>
#include <QThread>

using namespace orvane;
using namespace orvane::test;

namespace {
int count(const QSqlDatabase &db, const QString &table)
{
    return sql::scalar(db, QStringLiteral("count"), QStringLiteral("select count(*) from ") + table)->toInt();
}
} // namespace

class TestTransaction : public QObject {
    Q_OBJECT
private slots:
    void commitKeepsAndDestructorRollsBack()
    {
        TestProgram program;
        DatabaseHandle h(DatabaseFile::Main);
        QVERIFY(h.open());
        const QSqlDatabase db = h.database();
        {
            Transaction tx(db, QStringLiteral("add a group"));
            QVERIFY(tx.status());
            QVERIFY(sql::exec(db, {}, QStringLiteral("insert into EmpGrps values ('Kept')")));
            QVERIFY(tx.commit());
        }
        {
            Transaction tx(db, QStringLiteral("add a group"));
            QVERIFY(sql::exec(db, {}, QStringLiteral("insert into EmpGrps values ('Dropped')")));
        }
        QCOMPARE(count(db, QStringLiteral("EmpGrps")), 7);
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from EmpGrps where Emp_grp_name = 'Dropped'")).toInt(), 0);
    }

    // A service called inside another save nests: its rollback undoes only
    // its own part, the outer commit keeps the rest.
    void guardsNest()
    {
        TestProgram program;
        DatabaseHandle h(DatabaseFile::Main);
        QVERIFY(h.open());
        const QSqlDatabase db = h.database();
        {
            Transaction outer(db);
            QVERIFY(sql::exec(db, {}, QStringLiteral("insert into EmpGrps values ('Outer')")));
            {
                Transaction inner(db);
                QVERIFY(inner.status());
                QVERIFY(sql::exec(db, {}, QStringLiteral("insert into EmpGrps values ('Inner')")));
            }
            QVERIFY(outer.commit());
        }
        QCOMPARE(count(db, QStringLiteral("EmpGrps where Emp_grp_name in ('Outer', 'Inner')")), 1);
    }

    // A commit that the database refuses (a deferred key check) rolls back
    // and says why, with the purpose the caller gave.
    // Bulk inserts bind as single statements do (types, NULLs) and a failing
    // row comes back as the purpose with the database's text; the caller's
    // guard then undoes the rows before it.
    void insertRowsBindsAndFails()
    {
        TestProgram program;
        DatabaseHandle h(DatabaseFile::Main);
        QVERIFY(h.open());
        const QSqlDatabase db = h.database();
        QVERIFY(sql::exec(db, {}, QStringLiteral("create table bulk (i, d, s, b, n, u unique)")));
        const QString insert = QStringLiteral("insert into bulk values (?, ?, ?, ?, ?, ?)");
        QVERIFY(sql::insertRows(db, QStringLiteral("fill"), insert,
                                {{7, 2.5, QStringLiteral("Ä x"), QByteArray("ab"), QVariant(), 1},
                                 {true, qint64(1) << 40, QString(), QByteArray(), QStringLiteral(""), 2}}));
        QCOMPARE(sql::column(db, {}, QStringLiteral("select typeof(i) || typeof(d) || typeof(s) || typeof(b) || typeof(n) "
                                                    "|| ':' || quote(i) || quote(d) || quote(s) from bulk order by u"))
                     .value(),
                 (QStringList{QStringLiteral("integerrealtextblobnull:72.5'Ä x'"),
                              QStringLiteral("integerintegernullnulltext:11099511627776NULL")}));
        {
            Transaction tx(db);
            const DbStatus failed = sql::insertRows(db, QStringLiteral("add the rows"), insert,
                                                    {{1, 1, 1, 1, 1, 3}, {1, 1, 1, 1, 1, 1}});
            QVERIFY(!failed);
            QCOMPARE(failed.error().purpose, QStringLiteral("add the rows"));
            QVERIFY2(failed.error().text.contains(QLatin1String("UNIQUE")), qPrintable(failed.error().text));
        }
        QCOMPARE(count(db, QStringLiteral("bulk")), 2);
    }

    // Rows read on the connection's own handle give texts (a NULL as a null
    // text), UTF-8 and reals as stored, with the values bound; a statement
    // that fails comes back as the purpose with the database's text.
    void readRowsReadsAndFails()
    {
        TestProgram program;
        DatabaseHandle h(DatabaseFile::Main);
        QVERIFY(h.open());
        const QSqlDatabase db = h.database();
        QVERIFY(sql::exec(db, {}, QStringLiteral("create table r (k, s, d)")));
        QVERIFY(sql::exec(db, {}, QStringLiteral("insert into r values (1, 'Ä x', 2.5), (2, NULL, NULL), (3, '', 7)")));
        QStringList seen;
        QVERIFY(sql::readRows(db, {}, QStringLiteral("select s, d, k from r where k > ? order by k"), {0},
                              [&](const sql::Row &row) {
                                  const QUtf8StringView utf8 = row.utf8(0);
                                  seen << QStringLiteral("%1|%2|%3|%4|%5|%6")
                                              .arg(row.isNull(0) ? QStringLiteral("null") : row.text(0))
                                              .arg(row.text(0).isNull())
                                              .arg(utf8.isNull())
                                              .arg(QString::fromUtf8(utf8.data(), utf8.size()))
                                              .arg(row.isNull(1) ? -1.0 : row.real(1))
                                              .arg(row.real(2));
                              }));
        QCOMPARE(seen, (QStringList{QStringLiteral("Ä x|0|0|Ä x|2.5|1"), QStringLiteral("null|1|1||-1|2"),
                                    QStringLiteral("|0|0||7|3")}));

        const DbStatus failed = sql::readRows(db, QStringLiteral("read the rows"),
                                              QStringLiteral("select nothing from r"), {}, [](const sql::Row &) {});
        QVERIFY(!failed);
        QCOMPARE(failed.error().purpose, QStringLiteral("read the rows"));
        QVERIFY2(failed.error().text.contains(QLatin1String("nothing")), qPrintable(failed.error().text));

        // More values than the statement has places for: the database's own text.
        const DbStatus unbound = sql::readRows(db, QStringLiteral("read the rows"),
                                               QStringLiteral("select k from r where k > ?"), {0, 1},
                                               [](const sql::Row &) {});
        QVERIFY(!unbound);
        QVERIFY2(unbound.error().text.contains(QLatin1String("out of range")), qPrintable(unbound.error().text));
    }

    void failedCommitRollsBack()
    {
        TestProgram program;
        DatabaseHandle h(DatabaseFile::Main);
        QVERIFY(h.open());
        const QSqlDatabase db = h.database();
        QVERIFY(sql::exec(db, {}, QStringLiteral("create table parent (id integer primary key)")));
        QVERIFY(sql::exec(db, {}, QStringLiteral(
            "create table child (pid integer references parent(id) deferrable initially deferred)")));
        DbStatus result;
        {
            Transaction tx(db, QStringLiteral("save the children"));
            QVERIFY(sql::exec(db, {}, QStringLiteral("insert into child values (42)")));
            result = tx.commit();
            QVERIFY(!tx.isActive());
        }
        QVERIFY(!result);
        QCOMPARE(result.error().purpose, QStringLiteral("save the children"));
        QVERIFY2(result.error().text.contains(QLatin1String("FOREIGN KEY")), qPrintable(result.error().text));
        QCOMPARE(count(db, QStringLiteral("child")), 0);
        // The connection is usable again: no transaction was left open.
        Transaction again(db);
        QVERIFY(again.status());
    }

    void closedConnectionIsATypedFailure()
    {
        TestProgram program;
        DatabaseHandle h(DatabaseFile::Main);
        Transaction tx(h.database(), QStringLiteral("save"));
        QVERIFY(!tx.status());
        QVERIFY(!tx.commit());
        const DbStatus s = sql::exec(h.database(), QStringLiteral("read"), QStringLiteral("select 1"));
        QVERIFY(!s);
        QCOMPARE(s.error().purpose, QStringLiteral("read"));
    }

    // Handles of one file share one connection; the last one to close closes it.
    void handlesShareOneConnection()
    {
        TestProgram program;
        DatabaseHandle a(DatabaseFile::Main);
        DatabaseHandle b(DatabaseFile::Main);
        QVERIFY(a.open());
        QVERIFY(b.open());
        QCOMPARE(a.database().connectionName(), b.database().connectionName());
        const QString name = a.database().connectionName();
        a.close();
        QVERIFY(!a.isOpen());
        QVERIFY(!a.database().isOpen());
        QVERIFY(QSqlDatabase::database(name, false).isOpen());
        b.close();
        QVERIFY(!QSqlDatabase::contains(name));
    }

    // One window's unfinished read does not hold up another window's save.
    void openReadDoesNotBlockWrite()
    {
        TestProgram program;
        DatabaseHandle reader(DatabaseFile::Main);
        DatabaseHandle writer(DatabaseFile::Main);
        QVERIFY(reader.open());
        QVERIFY(writer.open());
        QSqlQuery rows(reader.database());
        QVERIFY(rows.exec(QStringLiteral("select * from tqvzv_task_master")));
        QVERIFY(rows.next());
        Transaction tx(writer.database());
        QVERIFY(sql::exec(writer.database(), {}, QStringLiteral("insert into EmpGrps values ('New')")));
        QVERIFY(tx.commit());
        QVERIFY(rows.next());
        // Another process (here: the fixture's own connection) sees it.
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from EmpGrps where Emp_grp_name = 'New'")).toInt(), 1);
    }

    // A kept statement is reset after each read, so the connection keeps
    // seeing other connections' writes, and it outlives a reopened connection.
    void keptStatementsStayCurrent()
    {
        TestProgram program;
        DatabaseHandle h(DatabaseFile::Main);
        QVERIFY(h.open());
        const QString groups = QStringLiteral("select Emp_grp_name from EmpGrps order by rowid");
        const int before = sql::columnKept(h.database(), {}, groups)->size();
        QVERIFY(before > 0);
        // Only the first row read: the statement must not hold its snapshot.
        QVERIFY(sql::scalarKept(h.database(), {}, groups)->isValid());
        program.execMain(QStringLiteral("insert into EmpGrps values ('New')"));
        QCOMPARE(count(h.database(), QStringLiteral("EmpGrps")), before + 1);
        QCOMPARE(sql::columnKept(h.database(), {}, groups)->size(), before + 1);

        h.close();
        QVERIFY(h.open());
        QCOMPARE(sql::columnKept(h.database(), {}, groups)->size(), before + 1);

        // A failure is typed and not kept: the same text runs once it can.
        const QString missing = QStringLiteral("select count(*) from later");
        const DbResult<QVariant> failed = sql::scalarKept(h.database(), QStringLiteral("count later"), missing);
        QVERIFY(!failed);
        QCOMPARE(failed.error().purpose, QStringLiteral("count later"));
        QVERIFY(sql::exec(h.database(), {}, QStringLiteral("create table later (x)")));
        QCOMPARE(sql::scalarKept(h.database(), {}, missing)->toInt(), 0);
    }

    // Two copies of the program on one folder, each saving as the time sheet
    // does (read, then replace its rows) at the same moment: every save waits
    // for the other's write instead of failing, and every row is kept.
    void savesOfTwoCopiesAllSucceed()
    {
        TestProgram program;
        program.execMain(QStringLiteral("create table day_entries (emp integer, n integer)"));
        const QString path = databasePath(DatabaseFile::Main);
        constexpr int saves = 60;
        auto copy = [&](int emp, QStringList *failures) {
            const DbResult<QString> name = holdConnection(path);
            if (!name) {
                failures->append(name.error().message());
                return;
            }
            {
                const QSqlDatabase db = QSqlDatabase::database(*name, false);
                for (int i = 0; i < saves; ++i) {
                    Transaction tx(db, QStringLiteral("save the day"));
                    const DbResult<QVariant> last = sql::scalar(
                        db, QStringLiteral("read the day"), QStringLiteral("select count(*) from day_entries where emp = ?"), {emp});
                    QThread::usleep(300);
                    DbStatus s = tx.status();
                    if (s && !last)
                        s = last.error();
                    if (s)
                        s = sql::exec(db, QStringLiteral("save the day"),
                                      QStringLiteral("insert into day_entries values (?, ?)"), {emp, last->toInt() + 1});
                    if (s)
                        s = tx.commit();
                    if (!s)
                        failures->append(s.error().message());
                }
            }
            releaseConnection(*name);
        };
        QStringList failuresA, failuresB;
        std::unique_ptr<QThread> a(QThread::create(copy, 1, &failuresA));
        std::unique_ptr<QThread> b(QThread::create(copy, 2, &failuresB));
        a->start();
        b->start();
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));
        QCOMPARE(failuresA + failuresB, QStringList());
        for (int emp : {1, 2})
            QCOMPARE(program.scalarMain(QStringLiteral("select count(distinct n) || ':' || max(n) from day_entries where emp = ?"), {emp})
                         .toString(),
                     QStringLiteral("%1:%1").arg(saves));
    }

    void missingFileIsNotCreated()
    {
        TestProgram program(false);
        DatabaseHandle h(DatabaseFile::Report);
        const DbStatus s = h.open();
        QVERIFY(!s);
        QVERIFY(!h.isOpen());
        QVERIFY(!QFile::exists(databasePath(DatabaseFile::Report)));
    }
};

QTEST_GUILESS_MAIN(TestTransaction)
#include "tst_transaction.moc"
