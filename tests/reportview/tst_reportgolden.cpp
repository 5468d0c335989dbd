#include "testsupport.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace orvane::test;

// The command-line renderer's text of the grouped fixture report, compared
// line by line with tests/reportview/golden/grouped.txt.
class TestReportGolden : public QObject {
    Q_OBJECT
private slots:
    void groupedFixtureText()
    {
        TestProgram program;
        program.execMain(QStringLiteral("CREATE TABLE sales (region TEXT COLLATE NOCASE, team TEXT COLLATE NOCASE, member TEXT COLLATE NOCASE, amount REAL)"));
        program.execMain(QStringLiteral(
            "INSERT INTO sales VALUES ('North','Alpha','Ann',10), ('North','Alpha','Bob',20), ('North','Beta','Cid',5),"
            "('South','Alpha','Dee',7.5), ('South','Gamma','Eve',2.5), ('South','Gamma','Fay',15)"));
        const QString root = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        const QString pdf = QDir(program.path()).filePath(QStringLiteral("grouped.pdf"));
        QProcess render;
        render.start(QStringLiteral(ORVANE_RENDER),
                     {root + QStringLiteral("/tests/reportview/fixtures/grouped.rpt"), QStringLiteral("--main"),
                      QDir(program.path()).filePath(QStringLiteral("orvane.db")),
                      QStringLiteral("--table"), QStringLiteral("1=main"), QStringLiteral("--param"),
                      QStringLiteral("North"), QStringLiteral("--param"), QStringLiteral("Acme Ltd"),
                      QStringLiteral("--text"), QStringLiteral("-o"), pdf});
        QVERIFY(render.waitForFinished(60000));
        QVERIFY2(render.exitCode() == 0, render.readAllStandardError().constData());
        const QStringList actual = QString::fromUtf8(render.readAllStandardOutput()).split(u'\n');
        QFile golden(root + QStringLiteral("/tests/reportview/golden/grouped.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QStringList expected = QString::fromUtf8(golden.readAll()).split(u'\n');
        QCOMPARE(actual.join(u'\n'), expected.join(u'\n'));
        QVERIFY(QFile(pdf).size() > 1000);
    }

    // A layout bound to a report command (a grand total over a grouping with
    // a parameter), against tests/reportview/golden/commands.txt.
    void commandFixtureText()
    {
        TestProgram program;
        program.execMain(QStringLiteral("CREATE TABLE sales (region TEXT COLLATE NOCASE, team TEXT COLLATE NOCASE, member TEXT COLLATE NOCASE, amount REAL)"));
        program.execMain(QStringLiteral(
            "INSERT INTO sales VALUES ('North','Alpha','Ann',10), ('North','Alpha','Bob',20), ('North','Beta','Cid',5),"
            "('South','Alpha','Dee',7.5), ('South','Gamma','Eve',2.5), ('South','Gamma','Fay',15)"));
        const QString root = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        QProcess render;
        render.start(QStringLiteral(ORVANE_RENDER),
                     {root + QStringLiteral("/tests/reportview/fixtures/commands.rpt"), QStringLiteral("--main"),
                      QDir(program.path()).filePath(QStringLiteral("orvane.db")), QStringLiteral("--param"),
                      QStringLiteral("5"), QStringLiteral("--text")});
        QVERIFY(render.waitForFinished(60000));
        QVERIFY2(render.exitCode() == 0, render.readAllStandardError().constData());
        QFile golden(root + QStringLiteral("/tests/reportview/golden/commands.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(render.readAllStandardOutput()), QString::fromUtf8(golden.readAll()));
    }
};

QTEST_GUILESS_MAIN(TestReportGolden)
#include "tst_reportgolden.moc"
