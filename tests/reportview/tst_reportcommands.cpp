#include "core/programfolder.h"
#include "reportview/dataenvironment.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// Report command sets: the reader, the shapes of a command's rows (grouping,
// relation, aggregates, grand total), parameters by position and name, and
// one clear message for a definition that cannot be used.

namespace {

void writeFile(const QString &name, const QString &text)
{
    QDir().mkpath(ProgramFolder::reportsFolder());
    QFile f(QDir(ProgramFolder::reportsFolder()).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

QString commandSet(const QString &commands)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<commandSet name=\"TestSet\">\n"
                          "  <connection name=\"Connection1\" database=\"main\"/>\n%1\n</commandSet>\n")
        .arg(commands);
}

QString layout(const QString &command, const QString &sections)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<report title=\"Test\">\n  <command set=\"TestSet\" name=\"%1\"/>\n%2\n</report>\n")
        .arg(command, sections);
}

void addEntries(TestProgram &program)
{
    program.execMain(QStringLiteral("CREATE TABLE entries (emp INTEGER, day TEXT, prj TEXT, hours REAL)"));
    program.execMain(QStringLiteral("CREATE TABLE projects (id TEXT, name TEXT)"));
    program.execMain(QStringLiteral(
        "INSERT INTO entries VALUES (1,'2026-03-02','P1',2), (1,'2026-03-02','P2',3.5), (1,'2026-03-03','P1',4),"
        "(2,'2026-03-02','P1',8), (1,'2026-03-04','P2',1), (1,'2026-03-05','P1',6)"));
    program.execMain(QStringLiteral("INSERT INTO projects VALUES ('P1','Apollo'), ('P2','Borealis'), ('P3','Cygnus')"));
    program.execReport(QStringLiteral("CREATE TABLE budget (id TEXT, pd REAL)"));
    program.execReport(QStringLiteral("INSERT INTO budget VALUES ('P1', 12.5), ('P2', 40)"));
}

QStringList allText(const report::ReportDocument &doc)
{
    QStringList lines;
    for (int p = 0; p < doc.pageCount(); ++p)
        lines << doc.pageText(p);
    return lines;
}

} // namespace

class TestReportCommands : public QObject {
    Q_OBJECT
private slots:
    void shapes_data()
    {
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("sections");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("expected");

        // One parent row per day in the order the days first occur, its
        // entries together, the level's aggregate over them.
        QTest::newRow("grouping with aggregate")
            << QStringLiteral(R"~(<command name="Days_Grouping" connection="Connection1">
                 <parameter name="Param1" type="integer"/>
                 <grouping name="Days_Grouping" by="'day'">
                   <aggregate name="Aggregate1" function="sum" field="hours"/>
                   <query name="Days">SELECT day, prj, hours FROM entries WHERE emp = ? ORDER BY prj, day</query>
                 </grouping></command>)~")
            << QStringLiteral("Days_Grouping")
            << QStringLiteral(R"~(<section type="groupHeader" group="Days_Grouping" height="5"><field w="40" value="day"/></section>
                 <section type="detail" height="5"><field x="50" w="30" value="prj"/><field x="90" w="30" value="hours"/></section>
                 <section type="groupFooter" group="Days_Grouping" height="5"><label w="40">Total :</label><field x="90" w="30" value="Aggregate1"/></section>
                 <section type="reportFooter" height="5"><label w="40">All</label><field x="90" w="30" value="sum(hours)"/></section>)~")
            << QVariantList{1}
            << QStringList{"2026-03-02", "P1  2", "P2  3.5", "Total :  5.5", "2026-03-03", "P1  4", "Total :  4",
                           "2026-03-05", "P1  6", "Total :  6", "2026-03-04", "P2  1", "Total :  1", "All  16.5"};

        // A number's rows stand together however far apart they come, a
        // whole figure read as real among them.
        QTest::newRow("grouping by a number met again")
            << QStringLiteral(R"~(<command name="Emps_Grouping" connection="Connection1">
                 <grouping name="Emps_Grouping" by="emp">
                   <aggregate name="Aggregate1" function="sum" field="hours"/>
                   <query name="Emps">SELECT CASE WHEN day = '2026-03-04' THEN 1.0 ELSE emp END AS emp, day, hours
                                      FROM entries ORDER BY day, emp, hours</query>
                 </grouping></command>)~")
            << QStringLiteral("Emps_Grouping")
            << QStringLiteral(R"~(<section type="groupHeader" group="Emps_Grouping" height="5"><field w="40" value="emp"/></section>
                 <section type="detail" height="5"><field x="50" w="30" value="day"/><field x="90" w="30" value="hours"/></section>
                 <section type="groupFooter" group="Emps_Grouping" height="5"><label w="40">Total :</label><field x="90" w="30" value="Aggregate1"/></section>)~")
            << QVariantList{}
            << QStringList{"1", "2026-03-02  2", "2026-03-02  3.5", "2026-03-03  4", "2026-03-04  1", "2026-03-05  6",
                           "Total :  16.5", "2", "2026-03-02  8", "Total :  8"};

        // Each project with its entries; a project without entries stands
        // alone; a child field of a parent's name is reached as level.field.
        QTest::newRow("relation")
            << QStringLiteral(R"~(<command name="Projects" connection="Connection1">
                 <relation name="Projects" relate="id=prj">
                   <query>SELECT id, name FROM projects ORDER BY id</query>
                   <query name="Entries">SELECT prj AS id, prj, day, hours FROM entries WHERE emp = 1 ORDER BY day</query>
                   <aggregate name="Aggregate1" function="max" field="hours"/>
                 </relation></command>)~")
            << QStringLiteral("Projects")
            << QStringLiteral(R"~(<section type="groupHeader" group="Projects" height="5"><field w="40" value="name"/><field x="50" w="30" value="Entries.id"/></section>
                 <section type="detail" height="5"><field x="50" w="30" value="day"/><field x="90" w="30" value="hours"/></section>
                 <section type="groupFooter" group="Projects" height="5"><label w="40">Longest</label><field x="90" w="30" value="Aggregate1"/></section>)~")
            << QVariantList{}
            << QStringList{"Apollo  P1", "2026-03-02  2", "2026-03-03  4", "2026-03-05  6", "Longest  6",
                           "Borealis  P2", "2026-03-02  3.5", "2026-03-04  1", "Longest  3.5", "Cygnus", "Longest"};

        // Exactly one row above the groups: the aggregates over everything.
        QTest::newRow("grand total")
            << QStringLiteral(R"~(<command name="GrandTotal1" connection="Connection1">
                 <grandTotal name="GrandTotal1">
                   <aggregate name="Aggregate2" function="sum" field="hours"/>
                   <aggregate name="Aggregate3" function="count" field="hours"/>
                   <grouping name="Command1_Grouping" by="emp">
                     <aggregate name="Aggregate1" function="avg" field="hours"/>
                     <query name="Command1">SELECT emp, hours FROM entries ORDER BY emp DESC</query>
                   </grouping>
                 </grandTotal></command>)~")
            << QStringLiteral("GrandTotal1")
            << QStringLiteral(R"~(<section type="groupHeader" group="GrandTotal1" name="Section6" height="5"><label w="40">Grand</label><field x="50" w="30" value="Aggregate2"/><field x="90" w="30" value="Aggregate3"/></section>
                 <section type="groupHeader" group="Command1_Grouping" height="5"><field w="40" value="emp"/><field x="50" w="30" value="Aggregate1"/></section>)~")
            << QVariantList{}
            << QStringList{"Grand  24.5  6", "2  8", "1  3.3"};

        // Markers bind to the input parameters in order, :name by name; a
        // table of the report database is read from that database.
        QTest::newRow("parameters by position, two databases")
            << QStringLiteral(R"~(<command name="Budget" connection="Connection1">
                 <parameter name="From" type="datetime"/>
                 <parameter name="To" type="datetime"/>
                 <parameter name="Emp" type="integer"/>
                 <relation name="Budget" relate="id=prj">
                   <table name="BudgetRows" table="budget" database="report"/>
                   <query name="Hours">SELECT prj, SUM(hours) AS hrs FROM entries WHERE day BETWEEN ? AND ? AND emp = :Emp GROUP BY prj</query>
                 </relation></command>)~")
            << QStringLiteral("Budget")
            << QStringLiteral(R"~(<section type="detail" height="5"><field w="20" value="id"/><field x="30" w="30" value="pd"/><field x="90" w="30" value="hrs"/></section>)~")
            << QVariantList{QDate(2026, 3, 3), QDate(2026, 3, 4), 1}
            << QStringList{"P1  12.5  4", "P2  40  1"};
    }

    void shapes()
    {
        QFETCH(QString, commands);
        QFETCH(QString, command);
        QFETCH(QString, sections);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, expected);
        TestProgram program;
        addEntries(program);
        writeFile(QStringLiteral("TestSet.env"), commandSet(commands));
        writeFile(QStringLiteral("Layout.rpt"), layout(command, sections));
        DataEnvironment env(QStringLiteral("TestSet"));
        DataEnvironment::Command &c = env.command(1);
        QCOMPARE(c.name(), command);
        for (int i = 0; i < values.size(); ++i)
            c.setParameter(i, values[i]);
        QVERIFY(!c.isOpen());
        QString error;
        auto doc = env.build(QStringLiteral("Layout"), {}, &error);
        QVERIFY2(doc, qPrintable(error));
        QCOMPARE(allText(*doc), expected);
        QVERIFY(c.isOpen());
        c.close();
        QVERIFY(!c.isOpen());
    }

    // Commands by position and by name; parameters by name, by position and
    // by 1-based text position; a new value shows new rows.
    void commandsAndParameters()
    {
        TestProgram program;
        addEntries(program);
        writeFile(QStringLiteral("TestSet.env"), commandSet(QStringLiteral(R"~(
            <command name="First"><table table="projects" database="main"/></command>
            <command name="Second" connection="Connection1">
              <parameter name="RETURN_VALUE" type="integer" direction="return"/>
              <parameter name="Param1" type="widetext" size="50"/>
              <procedure>SELECT name FROM projects WHERE id = ?</procedure>
            </command>)~")));
        writeFile(QStringLiteral("Layout.rpt"),
                  layout(QStringLiteral("Second"), QStringLiteral(R"~(<section type="detail" height="5"><field value="name"/></section>)~")));
        DataEnvironment env(QStringLiteral("TestSet"));
        QCOMPARE(env.command(2).name(), QStringLiteral("Second"));
        QCOMPARE(env.command(QStringLiteral("second")).name(), QStringLiteral("Second"));
        QCOMPARE(env.definition()->commands[1].kind, report::ReportCommand::Kind::Procedure);
        QCOMPARE(env.definition()->commands[0].kind, report::ReportCommand::Kind::Table);
        QVERIFY(env.command(3).name().isEmpty());
        env.command(2).setParameter(1, QStringLiteral("P2"));
        QString error;
        auto doc = env.build(QStringLiteral("Layout"), {}, &error);
        QVERIFY2(doc, qPrintable(error));
        QCOMPARE(allText(*doc), QStringList{"Borealis"});
        env.command(2).setParameter(QStringLiteral("param1"), QStringLiteral("P3"));
        QCOMPARE(env.command(2).parameter(QStringLiteral("Param1")).toString(), QStringLiteral("P3"));
        doc = env.build(QStringLiteral("Layout"), {}, &error);
        QCOMPARE(allText(*doc), QStringList{"Cygnus"});
        env.command(2).setParameter(QStringLiteral("2"), QStringLiteral("P1"));
        doc = env.build(QStringLiteral("Layout"), {}, &error);
        QCOMPARE(allText(*doc), QStringList{"Apollo"});
    }

    // The command sets delivered with the program read without a fault.
    void deliveredSetsRead()
    {
        const QString root = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        for (int n = 1; n <= 5; ++n) {
            QString error;
            const QString path = QStringLiteral("%1/templates/DataEnvironment%2.env").arg(root).arg(n);
            auto set = report::CommandSet::load(path, &error);
            QVERIFY2(set, qPrintable(error));
            QCOMPARE(set->name, QStringLiteral("DataEnvironment%1").arg(n));
        }
    }

    void brokenDefinitions_data()
    {
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");

        const QString query = QStringLiteral("<query>SELECT * FROM entries</query>");
        QTest::newRow("unknown element") << QStringLiteral("<command name=\"A\"><select/></command>") << QStringLiteral("A")
                                         << QStringLiteral("The report command set \"TestSet.env\" cannot be used: unknown element <select> (line 4).");
        QTest::newRow("more markers than inputs")
            << QStringLiteral("<command name=\"A\"><parameter name=\"P\" type=\"integer\"/>\n<query>SELECT * FROM entries WHERE emp = ? AND day = ?</query></command>")
            << QStringLiteral("A") << QStringLiteral("command A has 2 ? markers but 1 input parameters (line 5)");
        QTest::newRow("relation without relate")
            << QStringLiteral("<command name=\"A\"><relation>%1%1</relation></command>").arg(query) << QStringLiteral("A")
            << QStringLiteral("relation A needs relate=\"parent=child\"");
        QTest::newRow("grouping with two row sources")
            << QStringLiteral("<command name=\"A\"><grouping by=\"emp\">%1%1</grouping></command>").arg(query) << QStringLiteral("A")
            << QStringLiteral("grouping A needs 1 level(s) below it");
        QTest::newRow("bad parameter type")
            << QStringLiteral("<command name=\"A\"><parameter name=\"P\" type=\"money\"/>%1</command>").arg(query)
            << QStringLiteral("A") << QStringLiteral("parameter P: type must be widetext, text, integer or datetime");
        QTest::newRow("two aggregates of one name")
            << QStringLiteral("<command name=\"A\"><grandTotal><aggregate name=\"Aggregate1\" function=\"sum\" field=\"hours\"/>"
                              "<grouping by=\"emp\"><aggregate name=\"Aggregate1\" function=\"sum\" field=\"hours\"/>%1</grouping></grandTotal></command>").arg(query)
            << QStringLiteral("A") << QStringLiteral("command A has two aggregates named Aggregate1");
        QTest::newRow("layout names a missing command")
            << QStringLiteral("<command name=\"A\">%1</command>").arg(query) << QStringLiteral("B")
            << QStringLiteral("The report template \"Layout.rpt\" cannot be used: command set TestSet has no command B (line 3).");
        QTest::newRow("grouping by a field the rows lack")
            << QStringLiteral("<command name=\"A\"><grouping by=\"region\">%1</grouping></command>").arg(query) << QStringLiteral("A")
            << QStringLiteral("The report \"Layout.rpt\" could not read its data: command A: A groups by region, which A_rows does not return.");
    }

    void brokenDefinitions()
    {
        QFETCH(QString, commands);
        QFETCH(QString, command);
        QFETCH(QString, message);
        TestProgram program;
        addEntries(program);
        writeFile(QStringLiteral("TestSet.env"), commandSet(commands));
        writeFile(QStringLiteral("Layout.rpt"), layout(command, QString()));
        DataEnvironment env(QStringLiteral("TestSet"));
        QString error;
        QVERIFY(!env.build(QStringLiteral("Layout"), {}, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(error.count(QStringLiteral("cannot be used")) + error.count(QStringLiteral("could not read")), 1);
    }
};

QTEST_MAIN(TestReportCommands)
#include "tst_reportcommands.moc"
