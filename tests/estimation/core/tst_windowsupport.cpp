/*
 * Checks three window helpers against fixed cases: sql::exec must report a failing statement once
 * through the message recorder and stay quiet on success, readsAsNumber must accept only whole or
 * decimal numbers, and isUserFocusChange must tell tab and mouse focus changes from the others.
 * Each test gets a new in-memory SQLite connection holding one table t, opened in init and removed
 * again in cleanup.
 */
#include "app/shared/windowhelpers.h"
#include "data/sql.h"
#include "estimation/core/windowsupport.h"
#include "testsupport.h"

#include <QFocusEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

class TestWindowSupport : public QObject {
    Q_OBJECT

    QSqlDatabase db;

private slots:
    void init()
    {
        // The connection has a fixed name so cleanup can remove exactly this one before the next
        // init adds it again under the same name.
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("support"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QSqlQuery(db).exec(QStringLiteral("create table t (id integer primary key, name text not null)"));
    }
    void cleanup()
    {
        db.close();
        // The handle is cleared before removeDatabase because Qt treats the connection as still in
        // use while any QSqlDatabase still refers to it.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("support"));
    }

    void failedQueryIsReported()
    {
        MessageRecorder rec;
        // A query that matches no rows in the empty table still counts as a success, and nothing
        // is recorded.
        QVERIFY(succeeded(sql::exec(db, QStringLiteral("read"), QStringLiteral("select 1 from t where id = ?"), {1})));
        QVERIFY(rec.messages.isEmpty());
        QVERIFY(!succeeded(
            sql::exec(db, QStringLiteral("read"), QStringLiteral("select * from missing where id = ?"), {1})));
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY(rec.lastText().contains(QLatin1String("missing")));
    }

    void readsAsNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        // Surrounding blanks are allowed around a number, but a text made only of blanks is not a
        // number.
        QTest::newRow("whole") << " 12 " << true;
        QTest::newRow("decimal") << "1.5" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "  " << false;
        QTest::newRow("trailing letter") << "12a" << false;
        QTest::newRow("two points") << "1.2.3" << false;
    }
    void readsAsNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(orvane::readsAsNumber(text), number);
    }

    void focusReasons_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("user");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("popup") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("other window") << int(Qt::ActiveWindowFocusReason) << false;
    }
    void focusReasons()
    {
        QFETCH(int, reason);
        QFETCH(bool, user);
        const QFocusEvent out(QEvent::FocusOut, static_cast<Qt::FocusReason>(reason));
        QCOMPARE(isUserFocusChange(&out), user);
    }
};

QTEST_MAIN(TestWindowSupport)
#include "tst_windowsupport.moc"
