/*
 * Tests report command sets and the DataEnvironment built on them. Each test writes a command set
 * (.env) and a layout (.rpt) into the reports folder, loads the set by name, sets parameters on a
 * command, then builds the layout and compares the rendered lines of every page. addEntries fills
 * the main database with entries and projects and the report database with budget, so the expected
 * figures follow from those rows. Other tests load the delivered DataEnvironment1..5 sets from
 * ORVANE_SOURCE_DIR and run single commands through runCommand with an opener that picks the
 * database. Broken definitions must make build fail with exactly one message.
 */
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

// Truncate replaces a file left by an earlier data row. A failing QVERIFY here returns only from
// this helper, not from the calling test.
void writeFile(const QString &name, const QString &text)
{
    QDir().mkpath(ProgramFolder::reportsFolder());
    QFile f(QDir(ProgramFolder::reportsFolder()).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Wraps commands in a set named TestSet with one connection, Connection1, to the main database.
// The commands start on the fourth line of the file, which the broken-definition messages point
// at.
QString commandSet(const QString &commands)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<commandSet name=\"TestSet\">\n"
                          "  <connection name=\"Connection1\" database=\"main\"/>\n%1\n</commandSet>\n")
        .arg(commands);
}

// The two-argument arg() substitutes both values in one pass, so a '%' inside the sections is not
// taken as a further placeholder.
QString layout(const QString &command, const QString &sections)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<report title=\"Test\">\n  <command set=\"TestSet\" name=\"%1\"/>\n%2\n</report>\n")
        .arg(command, sections);
}

// Employee 1 has five entries (2, 3.5, 4, 1 and 6 hours, 16.5 in all) and employee 2 has one of 8,
// so 24.5 hours over 6 rows. P3 (Cygnus) has no entries. The budget table lives in the report
// database, not the main one.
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

// Concatenates the text of every page in page order, so a check also catches rows that spill onto
// a later page.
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
        // First row: emp 1's rows ordered by prj, day are P1 03-02, P1 03-03, P1 03-05, P2 03-02,
        // P2 03-04. Grouping by day in order of first occurrence gives 03-02 (2 + 3.5 = 5.5),
        // 03-03 (4), 03-05 (6), then 03-04 (1). The report footer's sum(hours) is 16.5.
        QTest::addColumn<QString>("commands");
        // Second row: the CASE turns emp on 03-04 into 1.0. That row still joins group 1, which
        // therefore collects all five of employee 1's rows (16.5), even though employee 2's 03-02
        // row comes between them in query order. Group 2 follows with 8.
        QTest::addColumn<QString>("command");
        // Relation row: the child query aliases prj AS id, and Entries.id prints that child column
        // rather than the parent's id. max(hours) is 6 for Apollo and 3.5 for Borealis. Cygnus has
        // no children, so its footer prints "Longest" with an empty aggregate.
        QTest::addColumn<QString>("sections");
        // Grand-total row: sum 24.5 and count 6 over every entry come first. Then the grouping
        // ordered emp DESC gives emp 2 with avg 8 and emp 1 with avg 16.5 / 5 = 3.3.
        QTest::addColumn<QVariantList>("values");
        // Parameters row: the two ? take 2026-03-03 and 2026-03-04 and :Emp takes 1. That leaves
        // P1 with 4 hours and P2 with 1, joined to budget pd 12.5 and 40 from the report database.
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

    // Runs one data row: fresh program and files, parameters set by 0-based position, then a build
    // whose page lines must equal the expected list exactly.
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
        // Positions passed to command() start at 1. This set holds a single command, so position 1
        // is it.
        DataEnvironment::Command &c = env.command(1);
        QCOMPARE(c.name(), command);
        for (int i = 0; i < values.size(); ++i)
            c.setParameter(i, values[i]);
        // A command is not open before a build; the build opens it and close() shuts it again.
        QVERIFY(!c.isOpen());
        QString error;
        // On failure the build returns null and fills error, which QVERIFY2 prints.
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
        // command() also accepts a name, matched here without regard to case ("second" finds
        // "Second").
        QCOMPARE(env.command(2).name(), QStringLiteral("Second"));
        QCOMPARE(env.command(QStringLiteral("second")).name(), QStringLiteral("Second"));
        // The definition's commands list is 0-based: index 1 is Second, the procedure, and index 0
        // is First, the table.
        QCOMPARE(env.definition()->commands[1].kind, report::ReportCommand::Kind::Procedure);
        QCOMPARE(env.definition()->commands[0].kind, report::ReportCommand::Kind::Table);
        // A position past the last command yields a command with an empty name rather than a
        // failure.
        QVERIFY(env.command(3).name().isEmpty());
        // Integer positions are 0-based and count the return parameter, so index 1 is Param1. "P2"
        // selects Borealis.
        env.command(2).setParameter(1, QStringLiteral("P2"));
        QString error;
        auto doc = env.build(QStringLiteral("Layout"), {}, &error);
        QVERIFY2(doc, qPrintable(error));
        QCOMPARE(allText(*doc), QStringList{"Borealis"});
        // A parameter name is matched without regard to case, and parameter() reads the value
        // back.
        env.command(2).setParameter(QStringLiteral("param1"), QStringLiteral("P3"));
        QCOMPARE(env.command(2).parameter(QStringLiteral("Param1")).toString(), QStringLiteral("P3"));
        doc = env.build(QStringLiteral("Layout"), {}, &error);
        QCOMPARE(allText(*doc), QStringList{"Cygnus"});
        // A numeric string is a 1-based position: "2" again means Param1, so "P1" gives Apollo.
        env.command(2).setParameter(QStringLiteral("2"), QStringLiteral("P1"));
        doc = env.build(QStringLiteral("Layout"), {}, &error);
        QCOMPARE(allText(*doc), QStringList{"Apollo"});
    }

    // A layout whose name another report has is read from the file its set
    // names for it.
    void layoutWithAFileOfItsOwn()
    {
        TestProgram program;
        addEntries(program);
        // The set's layout entry maps the name Shared to Shared_set.rpt. The plain Shared.rpt
        // written next has a different title and no command, so the expected rows appear only if
        // the set's file is read.
        writeFile(QStringLiteral("TestSet.env"), commandSet(QStringLiteral(R"~(
            <command name="First"><table table="projects" database="main"/></command>
            <layout name="Shared" file="Shared_set.rpt"/>)~")));
        writeFile(QStringLiteral("Shared.rpt"), QStringLiteral("<?xml version=\"1.0\"?>\n<report title=\"Other\"/>\n"));
        writeFile(QStringLiteral("Shared_set.rpt"),
                  layout(QStringLiteral("First"), QStringLiteral(R"~(<section type="detail" height="5"><field value="name"/></section>)~")));
        DataEnvironment env(QStringLiteral("TestSet"));
        QString error;
        // The lower-case "shared" must still resolve to the set's layout entry.
        auto doc = env.build(QStringLiteral("shared"), {}, &error);
        QVERIFY2(doc, qPrintable(error));
        // First reads the projects table as it stands, giving the three names in insertion order.
        QCOMPARE(allText(*doc), (QStringList{"Apollo", "Borealis", "Cygnus"}));
    }

    // The command sets delivered with the program read without a fault and
    // hold every command at the position the windows reach it by.
    void deliveredSetsRead()
    {
        const QString root = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        // The list at index n-1 holds the command names of DataEnvironment n in file order. The
        // comparison is exact, so a command moved, renamed or dropped fails even where the
        // numbering is not ascending.
        const QList<QStringList> positions = {
            {"Command1_Grouping", "Command3_Grouping", "Command5_Grouping", "Command7_Grouping", "Command10_Grouping",
             "Command9_Grouping", "Command15_Grouping", "Command18_Grouping", "Command21", "Command22_Grouping",
             "Command24_Grouping", "Command26_Grouping", "Command28", "Command29_Grouping", "Command30", "Command31",
             "Command32", "Command33"},
            {"Command1_Grouping", "Command4_Grouping", "Command7_Grouping", "Command8_Grouping", "Command9_Grouping",
             "Command10", "Command3_Grouping", "Command11", "Command5_Grouping", "Command12_Grouping",
             "Command14_Grouping", "Command16_Grouping", "Command18_Grouping", "Command20", "Command21", "Command22",
             "Command23"},
            {"Command2", "Command3_Grouping", "Command4", "Command5", "Command6", "Command7", "Command8_Grouping",
             "Command10_Grouping", "Command12_Grouping", "Command14_Grouping", "Command1_Grouping"},
            {"Command1", "Command2_Grouping", "Command3_Grouping", "Command24_Grouping", "GrandTotal1",
             "Command26_Grouping", "Command27_Grouping", "Command28_Grouping", "Command29_Grouping",
             "Command30_Grouping", "Command31_Grouping", "Command32_Grouping", "Command33_Grouping", "Command34"},
            {"Command1_Grouping", "Command2_Grouping", "Command3_Grouping", "Command4_Grouping", "Command5_Grouping",
             "GrandTotal4", "Command7_Grouping", "GrandTotal6", "Command9", "GrandTotal5", "Command11", "Command12",
             "GrandTotal7", "Command14_Grouping", "Command15_Grouping", "Command16_Grouping", "Command17_Grouping",
             "Command18_Grouping", "Command19_Grouping", "Command20_Grouping", "Command21_Grouping",
             "Command22_Grouping"}};
        for (int n = 1; n <= 5; ++n) {
            QString error;
            const QString path = QStringLiteral("%1/templates/DataEnvironment%2.env").arg(root).arg(n);
            // The delivered sets are loaded directly through CommandSet::load, with no
            // DataEnvironment, database or layout involved.
            auto set = report::CommandSet::load(path, &error);
            QVERIFY2(set, qPrintable(error));
            QCOMPARE(set->name, QStringLiteral("DataEnvironment%1").arg(n));
            QStringList names;
            for (const report::ReportCommand &c : set->commands)
                names << c.name;
            QCOMPARE(names, positions.at(n - 1));
        }
    }

    // The commands that no layout uses run, and the commands standing for the
    // four stored procedures give the result columns their layouts read.
    void deliveredCommandColumns_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("columns");
        // Each code adds the phase column fqvhv_ph_<code> and four statistics columns, min, max,
        // mea and std followed by the code ("con" gives mincon, maxcon, meacon, stdcon). With 17
        // codes that makes 18 phase columns including Expr2, and 68 statistics columns.
        const QStringList codes{"con", "des", "doc", "ing", "int", "pjc", "pji", "pjp", "rea",
                                "rev", "srs", "sys", "tep", "tra", "uni", "use", "pjd"};
        QStringList phases{"Expr2"}, statistics;
        for (const QString &c : codes) {
            phases << QStringLiteral("fqvhv_ph_") + c;
            for (const char *f : {"min", "max", "mea", "std"})
                statistics << QLatin1String(f) + c;
        }
        const QStringList attributes{"fqv_wbs_com_act_attribute", "fqv_wbs_com_act_size", "total_PD", "productivity"};
        QTest::newRow("Command21, no layout") << 1 << "Command21" << QVariantList{}
                                              << QStringList{"fqvzv_prjid", "fqvzv_tech", "fqvzv_size", "fqvzv_pd"};
        QTest::newRow("Command9, no layout") << 5 << "Command9" << QVariantList{}
                                             << QStringList{"fqv_zv_project_name", "no_bugs"};
        QTest::newRow("Command11, no layout") << 5 << "Command11" << QVariantList{}
                                              << QStringList{"fqvbm_module", "no_bugs"};
        QTest::newRow("Command12, no layout") << 5 << "Command12" << QVariantList{}
                                              << QStringList{"fqvbm_componentname", "no_bugs"};
        // A default QVariant passes a null value for the command's parameter.
        QTest::newRow("sp_effval_rp") << 3 << "Command6" << QVariantList{QVariant()} << phases;
        QTest::newRow("sp_effcmp_summ") << 3 << "Command7" << QVariantList{QVariant()} << statistics;
        QTest::newRow("sp_pro_attributes") << 4 << "Command1" << QVariantList{QVariant(), "P1"} << attributes;
        QTest::newRow("sp_pro_all_attributes") << 4 << "Command2_Grouping" << QVariantList{QVariant()}
                                               << attributes + QStringList{"fqv_zv_project_name"};
    }

    // Runs a delivered command on an empty test program and checks only that each expected column
    // exists, not any row values.
    void deliveredCommandColumns()
    {
        QFETCH(int, set);
        QFETCH(QString, command);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, columns);
        TestProgram program;
        QString error;
        const QString path = QStringLiteral("%1/templates/DataEnvironment%2.env")
                                 .arg(qEnvironmentVariable("ORVANE_SOURCE_DIR")).arg(set);
        auto commands = report::CommandSet::load(path, &error);
        QVERIFY2(commands, qPrintable(error));
        const report::ReportCommand *c = commands->command(command);
        QVERIFY(c);
        report::CommandRows rows;
        // Routes the name "report" to the report database and every other name to the main one.
        // The error out-parameter is never written.
        const report::DatabaseOpener open = [&](const QString &database, QString *) {
            return database == u"report" ? program.reportDb() : program.mainDb();
        };
        QVERIFY2(report::runCommand(*c, QString(), values, open, &rows, &error), qPrintable(error));
        // Aggregate names count as columns too, and names match without regard to case.
        QStringList have = rows.table.columns;
        for (const auto *a : rows.aggregates)
            have << a->name;
        for (const QString &column : columns)
            QVERIFY2(have.contains(column, Qt::CaseInsensitive), qPrintable(column + QStringLiteral(" in ") + have.join(QStringLiteral(", "))));
    }

    // Each message is matched as a substring of the error. Definition faults carry the set's
    // "cannot be used" prefix, a layout naming an unknown command carries the template's prefix,
    // and a fault found while reading rows carries "could not read its data".
    void brokenDefinitions_data()
    {
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");

        // The same query serves as every row source, so only the element around it differs between
        // rows.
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

    // Builds a layout with no sections over each broken set; the build must fail.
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
        // Exactly one prefixed message must appear, so a fault is neither reported twice nor
        // wrapped a second time by the next layer.
        QCOMPARE(error.count(QStringLiteral("cannot be used")) + error.count(QStringLiteral("could not read")), 1);
    }
};

QTEST_MAIN(TestReportCommands)
#include "tst_reportcommands.moc"
