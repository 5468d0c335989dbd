/*
 * Exercises the connection class against a temporary program folder: opening the main and report
 * databases, reporting what fails, reading the server file, and filling combo boxes and lists from
 * the main database. Each test builds a TestProgram for its folder and a MessageRecorder that
 * captures shown messages and program end codes, so results are checked by what was recorded
 * rather than by dialogs. Conopen comes before any filler call; a filler on an unopened connection
 * reports instead of filling.
 */
#include "app/shared/timeconnectionclass.h"
#include "data/sqlitefile.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSqlQuery>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {
// Writes contents over any file at path; QVERIFY inside this helper returns only from the helper,
// so a failed open fails the test while the caller carries on.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
}
} // namespace

class TestConnections : public QObject {
    Q_OBJECT
private slots:
    void mainOpensAndReopens()
    {
        TestProgram program;
        MessageRecorder rec;
        Timeconnectionclass c;
        QVERIFY(!c.isOpen());
        c.Conopen();
        QVERIFY(c.isOpen());
        QVERIFY(!c.inv);
        // A second Conopen on an open connection must keep it open, leave inv false and show
        // nothing.
        c.Conopen();
        QVERIFY(c.isOpen());
        QVERIFY(!c.inv);
        QVERIFY(rec.messages.isEmpty());
        // The query proves the handle from cn() reaches the main database, where the EmpGrps table
        // exists.
        QSqlQuery q(c.cn());
        QVERIFY(q.exec(QStringLiteral("select count(*) from EmpGrps")) && q.next());
    }

    void missingMainEndsProgram()
    {
        // Built with false, the program folder holds no orvane.db, as the last check below
        // confirms.
        TestProgram program(false);
        MessageRecorder rec;
        Timeconnectionclass c;
        c.Conopen();
        QVERIFY(!c.isOpen());
        // A failed main open leaves the connection closed and sets inv.
        QVERIFY(c.inv);
        QCOMPARE(rec.texts(), QStringList{databaseFailureText(QStringLiteral("main"), Timeconnectionclass::mainDatabasePath(),
                                                              QStringLiteral("the file does not exist"))});
        // The main database failure is shown under the Information caption and records exactly one
        // end code, unlike a missing report database below.
        QCOMPARE(rec.messages.first().caption, QStringLiteral("Information"));
        QCOMPARE(rec.endCodes.size(), 1);
        // The missing file is not created on the fly.
        QVERIFY(!QFile::exists(QDir(program.path()).filePath(QStringLiteral("orvane.db"))));
    }

    void missingReportOnlyWarns()
    {
        TestProgram program;
        QVERIFY(QFile::remove(QDir(program.path()).filePath(QStringLiteral("orvreps.db"))));
        MessageRecorder rec;
        AccessClass a;
        a.Conopen();
        QVERIFY(!a.isOpen());
        QCOMPARE(rec.texts(), QStringList{databaseFailureText(QStringLiteral("report"), AccessClass::reportDatabasePath(),
                                                              QStringLiteral("the file does not exist"))});
        // A missing report database shows the same kind of failure text but records no end code,
        // so the program keeps running.
        QVERIFY(rec.endCodes.isEmpty());
    }

    void serverFile_data()
    {
        // Each row gives raw file contents and the items parseServerFile must return: lines or
        // commas separate items, double quotes keep a comma inside an item and are dropped, blanks
        // around items are trimmed, and empty contents yield no items.
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("three lines") << QByteArray("sa\nsecret\nSERVER1\n") << QStringList{"sa", "secret", "SERVER1"};
        QTest::newRow("commas") << QByteArray("sa,secret,SERVER1") << QStringList{"sa", "secret", "SERVER1"};
        QTest::newRow("quoted with comma") << QByteArray("\"sa\",\"se,cret\",\"S1\"\r\n") << QStringList{"sa", "se,cret", "S1"};
        QTest::newRow("one line") << QByteArray("MYSERVER\n") << QStringList{"MYSERVER"};
        QTest::newRow("blanks trimmed") << QByteArray("  sa  , pw ,  srv ") << QStringList{"sa", "pw", "srv"};
        QTest::newRow("empty") << QByteArray("") << QStringList{};
    }
    void serverFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, expected);
        QCOMPARE(parseServerFile(QString::fromUtf8(contents)), expected);
    }

    void computerNameReadsItems()
    {
        TestProgram program;
        Timeconnectionclass c;
        // With no servername.cfg yet, servername stays empty.
        c.ComputerName();
        QCOMPARE(c.servername, QString());
        writeFile(QDir(program.path()).filePath(QStringLiteral("servername.cfg")), "MYSERVER\n");
        c.SrPwd = QStringLiteral("old");
        // A one-item file puts that item in SrUid and clears SrPwd and servername, so values from
        // an earlier read do not survive; the preset old SrPwd proves the clearing.
        c.ComputerName();
        QCOMPARE(c.SrUid, QStringLiteral("MYSERVER"));
        QCOMPARE(c.SrPwd, QString());
        QCOMPARE(c.servername, QString());
        writeFile(QDir(program.path()).filePath(QStringLiteral("servername.cfg")), "u,p,s\n");
        // With three items, the third goes to servername.
        c.ComputerName();
        QCOMPARE(c.servername, QStringLiteral("s"));
    }

    void fillers()
    {
        TestProgram program;
        MessageRecorder rec;
        Timeconnectionclass c;
        c.Conopen();
        QComboBox box;

        // An empty second argument puts Add New first; any other text, even a single blank, leaves
        // it out. Each call replaces the box's items.
        c.projectnames_list(&box, QString());
        QCOMPARE(comboTexts(&box), QStringList{"Add New"});
        c.projectnames_list(&box, QStringLiteral("N"));
        QCOMPARE(comboTexts(&box), QStringList{});

        program.addProject(QStringLiteral("P1"), QStringLiteral("Alpha"));
        program.addProject(QStringLiteral("P2"), QStringLiteral("Beta"));
        c.projectnames_list(&box, QString());
        QCOMPARE(comboTexts(&box), (QStringList{"Add New", "Alpha", "Beta"}));
        c.projectnames_list(&box, QStringLiteral(" "));
        QCOMPARE(comboTexts(&box), (QStringList{"Alpha", "Beta"}));
        QListWidget list;
        // The same filler works on a QListWidget, which gets the two project names without Add
        // New.
        c.projectnames_list(&list, QStringLiteral("N"));
        QCOMPARE(list.count(), 2);

        // projectid lists project ids, not names, and adds no Add New even for an empty second
        // argument.
        c.projectid(&box, QString());
        QCOMPARE(comboTexts(&box), (QStringList{"P1", "P2"}));

        // These rows test exclusions: the Other row's phase and the empty and NULL phases must not
        // appear among the phase names.
        program.execMain(QStringLiteral("insert into tqvzv_task_master values ('Other', 'Other Phase', 'x'), ('SDP', '', 'y'), ('SDP', NULL, 'z')"));
        c.Phasenames(&box, QString());
        const QStringList phases = comboTexts(&box);
        QCOMPARE(phases.size(), 17);
        QVERIFY(!phases.contains(QStringLiteral("Other Phase")));
        QVERIFY(!phases.contains(QString()));
        QVERIFY(!phases.contains(QStringLiteral("Add New")));
        QCOMPARE(phases.first(), QStringLiteral("Project Initiation"));

        // Tasknames puts Add New first for an empty second argument, and none of the fillers above
        // shows a message.
        c.Tasknames(&box, QString());
        QCOMPARE(box.itemText(0), QStringLiteral("Add New"));
        QCOMPARE(box.count(), 1 + 28 + 3);
        QVERIFY(rec.messages.isEmpty());
    }

    void fillerFailureReported()
    {
        TestProgram program;
        MessageRecorder rec;
        Timeconnectionclass c; // never opened
        QComboBox box;
        box.addItem(QStringLiteral("kept"));
        // On an unopened connection the filler shows one message captioned Orvane and leaves the
        // box's existing item in place instead of clearing it.
        c.projectnames_list(&box, QString());
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(rec.messages.first().caption, QStringLiteral("Orvane"));
        QCOMPARE(box.count(), 1);
    }
};

// QTEST_MAIN creates a QApplication, which the combo box and list widget need.
QTEST_MAIN(TestConnections)
#include "tst_connections.moc"
