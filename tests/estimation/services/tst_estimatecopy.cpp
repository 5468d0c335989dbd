#include "estimation/services/estimatecopy.h"
#include "testsupport.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

// One table of a technique: its name, the column holding the project id, and the columns excluded
// from the row comparison.
struct TableUnderTest {
    QString table;
    QString projectColumn;
    QStringList notCopied; // columns the copy leaves empty or recomputes
};

// The tables a project of each technique keeps its estimate in, with every
// column that the copy must carry over (all but the ones named).
QList<TableUnderTest> techniqueTables(const QString &tech)
{
    // Technique names are compared exactly. Any name not listed gets an empty list, so only
    // project-level columns are checked for it.
    if (tech == QLatin1String("Function Points"))
        return {{"tqvzv_component", "fqv_zv_projectid", {"fqv_zv_recno"}},
                {"tqvzv_VAF", "fqv_zv_projectid", {}},
                {"report_fp", "projectid", {"fqv_zv_prod_type"}}};
    if (tech == QLatin1String("Use Case Points"))
        return {{"tqvzv_usecase_list", "fqv_zv_project_id", {}},
                {"tqvzv_tf", "fqv_zv_project_id", {}},
                {"tqvzv_ef", "fqv_zv_project_id", {}},
                {"Report_UseCase", "Project_Id", {}}};
    if (tech == QLatin1String("Object Points"))
        return {{"tqvzv_obj", "fqv_zv_Prj_id", {}}};
    if (tech == QLatin1String("Task Based Estimation"))
        return {{"tqvzv_task_values", "fqv_zv_project_id", {"fqv_zv_average"}}};
    if (tech == QLatin1String("LOC"))
        return {{"tqvzv_loc", "projid", {}}};
    if (tech == QLatin1String("COCOMO-I"))
        return {{"tqvzv_cocomo1", "fqv_zv_prjno", {}}};
    if (tech == QLatin1String("FPAII"))
        return {{"tqvzv_fpamk2", "fqv_zv_proj_id", {}},
                {"report_fpa2", "fqv_zv_projid", {}},
                {"tqvzv_tcaf", "fqv_zv_projectid", {}}};
    return {};
}

// key is true for any column that belongs to the primary key.
struct Column {
    QString name;
    QString type;
    bool key = false;
};

// Types are upper-cased so seedRows can match TEXT and INT prefixes whatever case the schema used.
// An unknown table or a failed query gives an empty list.
QList<Column> columnsOf(TestProgram &program, const QString &table)
{
    QList<Column> columns;
    QSqlQuery q(program.mainDb());
    q.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"));
    q.addBindValue(table);
    q.exec();
    while (q.next())
        columns.append({q.value(0).toString(), q.value(1).toString().toUpper(), q.value(2).toInt() > 0});
    return columns;
}

// The columns a copy must carry over, from the table as the database has it.
QStringList carriedColumns(TestProgram &program, const TableUnderTest &t)
{
    // The project column is matched case-insensitively, as SQLite matches column names. Names in
    // notCopied must match the schema's spelling exactly.
    QStringList names;
    for (const Column &c : columnsOf(program, t.table))
        if (!c.key && c.name.compare(t.projectColumn, Qt::CaseInsensitive) != 0 && !t.notCopied.contains(c.name))
            names << c.name;
    return names;
}

// Adds `rows` rows for a project with a distinct value in every column.
void seedRows(TestProgram &program, const TableUnderTest &t, const QString &id, int rows, int salt)
{
    // Inserts rows one at a time with a value for every non-key column. Text columns get "<column>
    // <salt>-<row>". Integer columns get salt × 100 + row × 10 + i, so with salt 1, row 2 and the
    // third column this is 123. Other types get salt + row + i / 4, so salt 1, row 1 and the
    // second column give 2.5. Different salts keep one project's rows apart from another's.
    for (int r = 1; r <= rows; ++r) {
        QStringList names{t.projectColumn};
        QVariantList values{id};
        int i = 0;
        for (const Column &c : columnsOf(program, t.table)) {
            if (c.key || c.name.compare(t.projectColumn, Qt::CaseInsensitive) == 0)
                continue;
            // i counts only the columns written, so keys and the project column do not shift the
            // numbers.
            ++i;
            names << c.name;
            if (c.type.startsWith(QLatin1String("TEXT")))
                values << QStringLiteral("%1 %2-%3").arg(c.name).arg(salt).arg(r);
            else if (c.type.startsWith(QLatin1String("INT")))
                values << salt * 100 + r * 10 + i;
            else
                values << salt + r + i / 4.0;
        }
        // One ? per named column, so the values bind in the same order as the names.
        program.execMain(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(t.table, names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u',')),
                         values);
    }
}

QStringList rowsOf(TestProgram &program, const TableUnderTest &t, const QStringList &columns, const QString &id)
{
    QStringList rows;
    QSqlQuery q(program.mainDb());
    // ORDER BY rowid compares rows in insertion order. NULL prints as <null>, so it cannot be
    // confused with an empty string.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                  .arg(columns.join(u','), t.table, t.projectColumn));
    q.addBindValue(id);
    // A failed query returns one marker row. That row can never equal the two-row source listing,
    // so the comparison fails visibly.
    if (!q.exec())
        return {QStringLiteral("query failed")};
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < columns.size(); ++i)
            cells << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
        rows << cells.join(u'|');
    }
    return rows;
}

int effcmpRows(TestProgram &program, const QString &id)
{
    // Counts the effort-comparison rows stored for one project id.
    return program.scalarMain(QStringLiteral("SELECT count(*) FROM tqvhv_rp_effcmp WHERE fqvhv_prjid = ?"), {id}).toInt();
}

// Gives the source project a full set of project-row estimate figures. fqv_zv_estime is set to 33
// so the test can see that the target gets 0 instead.
void giveEstimate(TestProgram &program, const QString &id)
{
    program.execMain(QStringLiteral("UPDATE project SET fqv_zv_productivity = 7.5, fqv_zv_perdays_fp = 0.8, "
                                    "fqv_zv_equi_fp = 41.25, fqv_zv_est_size = 120, fqv_zv_prod_type = 'Person Hours', "
                                    "fqv_zv_estime = 33 WHERE fqv_zv_project_id = ?"),
                     {id});
}

// Reads the six estimate columns plus the technique into one '|'-joined line. Callers compare it
// as a whole, so any single changed column shows.
QString projectEstimateColumns(TestProgram &program, const QString &id)
{
    QSqlQuery q(program.mainDb());
    q.prepare(QStringLiteral("SELECT fqv_zv_productivity, fqv_zv_perdays_fp, fqv_zv_equi_fp, fqv_zv_est_size, "
                             "fqv_zv_prod_type, fqv_zv_estime, fqv_hv_est_tech FROM project WHERE fqv_zv_project_id = ?"));
    q.addBindValue(id);
    q.exec();
    q.next();
    QStringList cells;
    // Seven matches the number of columns in the SELECT above.
    for (int i = 0; i < 7; ++i)
        cells << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
    return cells.join(u'|');
}

// The seven techniques that have per-technique tables in techniqueTables.
const QStringList kTechniques{"Function Points", "Use Case Points", "Object Points", "Task Based Estimation",
                              "LOC",             "COCOMO-I",        "FPAII"};

} // namespace

class TestEstimateCopy : public QObject {
    Q_OBJECT
private slots:
    // Expected values are (optimistic + 4 × most likely + pessimistic) / 6 at two decimals. (0.5 +
    // 5 + 2.5) / 6 = 1.333 gives 1.33. 0.75 / 6 = 0.125 rounds half to even, giving 0.12. "2.5
    // days" counts as 2.5 and "x" and empty text as 0, so 2.5 / 6 = 0.4167 gives 0.42. All-null
    // inputs give 0.
    void taskAverageKeepsTwoDecimals_data()
    {
        QTest::addColumn<QVariant>("optimistic");
        QTest::addColumn<QVariant>("mostLikely");
        QTest::addColumn<QVariant>("pessimistic");
        QTest::addColumn<double>("average");
        QTest::newRow("2, 3, 5") << QVariant(2) << QVariant(3) << QVariant(5) << 3.17;
        QTest::newRow("1, 2, 4") << QVariant(1) << QVariant(2) << QVariant(4) << 2.17;
        QTest::newRow("1, 3, 2: a half stays") << QVariant(1) << QVariant(3) << QVariant(2) << 2.5;
        QTest::newRow("fractions") << QVariant(0.5) << QVariant(1.25) << QVariant(2.5) << 1.33;
        QTest::newRow("half to even at the second decimal") << QVariant(0.75) << QVariant(0) << QVariant(0)
                                                            << 0.12;
        QTest::newRow("text values read by their leading number")
            << QVariant("2.5 days") << QVariant("x") << QVariant(QString()) << 0.42;
        QTest::newRow("empty values") << QVariant() << QVariant() << QVariant() << 0.0;
    }
    void taskAverageKeepsTwoDecimals()
    {
        QFETCH(QVariant, optimistic);
        QFETCH(QVariant, mostLikely);
        QFETCH(QVariant, pessimistic);
        QFETCH(double, average);
        // QCOMPARE on doubles uses Qt's fuzzy comparison, so 3.17 matches the rounded result.
        QCOMPARE(copiedTaskAverage(optimistic, mostLikely, pessimistic), average);
    }

    void copiesEveryTableOfTheTechnique_data()
    {
        QTest::addColumn<QString>("tech");
        for (const QString &tech : kTechniques)
            QTest::newRow(qPrintable(tech)) << tech;
    }
    // For every technique, copies SRC into TGT while OTHER holds rows with a different salt. Any
    // OTHER value turning up in TGT would break the equality check.
    void copiesEveryTableOfTheTechnique()
    {
        QFETCH(QString, tech);
        TestProgram program;
        const QList<TableUnderTest> tables = techniqueTables(tech);
        program.addProject(QStringLiteral("SRC"), QStringLiteral("Source"), tech);
        program.addProject(QStringLiteral("OTHER"), QStringLiteral("Other"), tech);
        program.addProject(QStringLiteral("TGT"), QStringLiteral("Target"), tech);
        giveEstimate(program, QStringLiteral("SRC"));
        for (const TableUnderTest &t : tables) {
            seedRows(program, t, QStringLiteral("SRC"), 2, 1);
            seedRows(program, t, QStringLiteral("OTHER"), 1, 7); // never copied
        }
        // Every stored average is set to 9. The copied target can then only show 3.17, that is (2
        // + 12 + 5) / 6, if the copy recomputes the average from the three estimates.
        if (tech == QLatin1String("Task Based Estimation"))
            program.execMain(QStringLiteral("UPDATE tqvzv_task_values SET fqv_zv_optimistic = 2, "
                                            "fqv_zv_mostlikely = 3, fqv_zv_pessimistic = 5, fqv_zv_average = 9"));

        QString error;
        QCOMPARE(copyEstimate(program.mainDb(), QStringLiteral("SRC"), QStringLiteral("TGT"), tech, &error),
                 CopyOutcome::Copied);
        QCOMPARE(error, QString());

        // For each table, the source must still have its two seeded rows, and the target must have
        // the same two rows in every carried column.
        for (const TableUnderTest &t : tables) {
            const QStringList columns = carriedColumns(program, t);
            const QStringList source = rowsOf(program, t, columns, QStringLiteral("SRC"));
            QCOMPARE(source.size(), 2);
            QCOMPARE(rowsOf(program, t, columns, QStringLiteral("TGT")), source);
            // Excluded columns are read from the target: the task average must be the recomputed
            // 3.17, and every other excluded column must be NULL. scalarMain reads only the first
            // target row.
            for (const QString &c : t.notCopied) {
                const QVariant v = program.scalarMain(
                    QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'TGT'").arg(c, t.table, t.projectColumn));
                if (c == QLatin1String("fqv_zv_average"))
                    QCOMPARE(v.toDouble(), 3.17);
                else
                    QVERIFY2(v.isNull(), qPrintable(c));
            }
        }
        // The target takes the source's figures, but fqv_zv_estime becomes 0 instead of the
        // source's 33, and the technique field stays the target's own.
        QCOMPARE(projectEstimateColumns(program, QStringLiteral("TGT")),
                 QStringLiteral("7.5|0.8|41.25|120|Person Hours|0|") + tech);
        // Exactly one effort-comparison row appears, and it belongs to the target. The total count
        // of 1 shows that nothing was written for the source or OTHER.
        QCOMPARE(effcmpRows(program, QStringLiteral("TGT")), 1);
        QCOMPARE(program.scalarMain(QStringLiteral("SELECT count(*) FROM tqvhv_rp_effcmp")).toInt(), 1);
    }

    // Project cost columns of several types are copied when the schema has them. fqv_zv_cost1 was
    // never set on the source and must stay NULL on the target.
    void costColumnsCopiedWhereTheProjectHasThem()
    {
        TestProgram program; // the schema gives project its cost columns
        program.addProject(QStringLiteral("SRC"), QStringLiteral("Source"), QStringLiteral("LOC"));
        program.addProject(QStringLiteral("TGT"), QStringLiteral("Target"), QStringLiteral("LOC"));
        program.execMain(QStringLiteral("UPDATE project SET fqv_zv_pd_cost = 2500, fqv_zv_cost3 = 'Licences', "
                                        "fqv_zv_utrt10 = 12.5, fqv_zv_qt1 = 4 WHERE fqv_zv_project_id = 'SRC'"));
        QCOMPARE(copyEstimate(program.mainDb(), QStringLiteral("SRC"), QStringLiteral("TGT"), QStringLiteral("LOC")),
                 CopyOutcome::Copied);
        QSqlQuery q(program.mainDb());
        q.exec(QStringLiteral("SELECT fqv_zv_pd_cost, fqv_zv_cost3, fqv_zv_utrt10, fqv_zv_qt1, fqv_zv_cost1 "
                              "FROM project WHERE fqv_zv_project_id = 'TGT'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 2500.0);
        QCOMPARE(q.value(1).toString(), QStringLiteral("Licences"));
        QCOMPARE(q.value(2).toDouble(), 12.5);
        QCOMPARE(q.value(3).toDouble(), 4.0);
        QVERIFY(q.isNull(4));
    }

    // An empty source is still a successful copy. The table stays empty, while the project figures
    // and the effort-comparison row are still written.
    void sourceWithoutRowsStillCopies()
    {
        TestProgram program;
        program.addProject(QStringLiteral("SRC"), QStringLiteral("Source"), QStringLiteral("COCOMO-I"));
        program.addProject(QStringLiteral("TGT"), QStringLiteral("Target"), QStringLiteral("COCOMO-I"));
        giveEstimate(program, QStringLiteral("SRC"));
        QCOMPARE(copyEstimate(program.mainDb(), QStringLiteral("SRC"), QStringLiteral("TGT"),
                              QStringLiteral("COCOMO-I")),
                 CopyOutcome::Copied);
        QCOMPARE(program.scalarMain(QStringLiteral("SELECT count(*) FROM tqvzv_cocomo1")).toInt(), 0);
        QCOMPARE(projectEstimateColumns(program, QStringLiteral("TGT")),
                 QStringLiteral("7.5|0.8|41.25|120|Person Hours|0|COCOMO-I"));
        QCOMPARE(effcmpRows(program, QStringLiteral("TGT")), 1);
    }

    // The target id has spaces around it. The copy finds that project, and the effort-comparison
    // row is stored under the trimmed id TGT.
    void effortComparisonRowTakesTheTrimmedId()
    {
        TestProgram program;
        program.addProject(QStringLiteral("SRC"), QStringLiteral("Source"), QStringLiteral("LOC"));
        program.addProject(QStringLiteral(" TGT "), QStringLiteral("Target"), QStringLiteral("LOC"));
        QCOMPARE(copyEstimate(program.mainDb(), QStringLiteral("SRC"), QStringLiteral(" TGT "), QStringLiteral("LOC")),
                 CopyOutcome::Copied);
        QCOMPARE(effcmpRows(program, QStringLiteral("TGT")), 1);
    }

    // Nothing is written when a copy is refused or fails: no effort-comparison
    // row, no project columns, no rows.
    void refusedCopyWritesNothing_data()
    {
        // The outcome is stored as int so the data column has a plain type, and the copy's result
        // is cast the same way. setup is optional SQL run just before the copy.
        QTest::addColumn<QString>("sourceId");
        QTest::addColumn<QString>("targetId");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("outcome");
        QTest::newRow("source missing") << "NOPE" << "TGT" << "" << int(CopyOutcome::ProjectMissing);
        QTest::newRow("no source chosen") << "" << "TGT" << "" << int(CopyOutcome::ProjectMissing);
        QTest::newRow("target missing") << "SRC" << "NOPE" << "" << int(CopyOutcome::ProjectMissing);
        QTest::newRow("target has its own rows")
            << "SRC" << "TGT"
            << "INSERT INTO tqvzv_loc (projid, fqv_zv_mod_name) VALUES ('TGT', 'OWN')"
            << int(CopyOutcome::TargetHasEstimate);
        // Dropping tqvzv_loc makes the copy fail in the database rather than be refused.
        QTest::newRow("table missing: database failure")
            << "SRC" << "TGT" << "DROP TABLE tqvzv_loc" << int(CopyOutcome::Failed);
        // The trigger aborts every insert into tqvzv_loc, so the copy fails while writing rows. By
        // then it may already have changed the project row or written the effort row, and those
        // changes must be gone as well.
        QTest::newRow("last write fails: the earlier ones go too")
            << "SRC" << "TGT"
            << "CREATE TRIGGER refuse_copy BEFORE INSERT ON tqvzv_loc BEGIN "
               "SELECT raise(abort, 'database or disk is full'); END"
            << int(CopyOutcome::Failed);
    }
    void refusedCopyWritesNothing()
    {
        QFETCH(QString, sourceId);
        QFETCH(QString, targetId);
        QFETCH(QString, setup);
        QFETCH(int, outcome);
        TestProgram program;
        program.addProject(QStringLiteral("SRC"), QStringLiteral("Source"), QStringLiteral("LOC"));
        program.addProject(QStringLiteral("TGT"), QStringLiteral("Target"), QStringLiteral("LOC"));
        giveEstimate(program, QStringLiteral("SRC"));
        program.execMain(QStringLiteral("INSERT INTO tqvzv_loc (projid, fqv_zv_mod_name) VALUES ('SRC', 'M1')"));
        if (!setup.isEmpty())
            program.execMain(setup);
        const QString before = projectEstimateColumns(program, QStringLiteral("TGT"));

        QString error;
        QCOMPARE(int(copyEstimate(program.mainDb(), sourceId, targetId, QStringLiteral("LOC"), &error)), outcome);
        // An error text is filled exactly when the outcome is Failed. Refusals leave it empty.
        QCOMPARE(error.isEmpty(), outcome != int(CopyOutcome::Failed));
        QCOMPARE(program.scalarMain(QStringLiteral("SELECT count(*) FROM tqvhv_rp_effcmp")).toInt(), 0);
        QCOMPARE(projectEstimateColumns(program, QStringLiteral("TGT")), before);
        // Counting rows of other projects only works while the table still exists. The one
        // expected row is the target's own 'OWN' row from setup.
        if (outcome != int(CopyOutcome::Failed))
            QCOMPARE(program.scalarMain(QStringLiteral("SELECT count(*) FROM tqvzv_loc WHERE projid <> 'SRC'")).toInt(),
                     setup.isEmpty() ? 0 : 1);
    }

    void secondCopyIsRefused_data()
    {
        QTest::addColumn<bool>("sourceHasRows");
        QTest::newRow("source with rows") << true;
        QTest::newRow("source without rows") << false;
    }
    // Covers both a first copy that wrote a LOC row and one that wrote none. The second copy is
    // refused either way, and the effort row and target row count stay as the first copy left
    // them.
    void secondCopyIsRefused()
    {
        QFETCH(bool, sourceHasRows);
        TestProgram program;
        program.addProject(QStringLiteral("SRC"), QStringLiteral("Source"), QStringLiteral("LOC"));
        program.addProject(QStringLiteral("SRC2"), QStringLiteral("Source 2"), QStringLiteral("LOC"));
        program.addProject(QStringLiteral("TGT"), QStringLiteral("Target"), QStringLiteral("LOC"));
        if (sourceHasRows)
            program.execMain(QStringLiteral("INSERT INTO tqvzv_loc (projid, fqv_zv_mod_name) VALUES ('SRC', 'M1')"));
        program.execMain(QStringLiteral("INSERT INTO tqvzv_loc (projid, fqv_zv_mod_name) VALUES ('SRC2', 'M2')"));
        QCOMPARE(copyEstimate(program.mainDb(), QStringLiteral("SRC"), QStringLiteral("TGT"), QStringLiteral("LOC")),
                 CopyOutcome::Copied);
        const int rows = program.scalarMain(QStringLiteral("SELECT count(*) FROM tqvzv_loc WHERE projid = 'TGT'")).toInt();
        QCOMPARE(rows, sourceHasRows ? 1 : 0);

        // SRC2 has its own row, so a second copy that went ahead would change the target's row
        // count.
        QCOMPARE(copyEstimate(program.mainDb(), QStringLiteral("SRC2"), QStringLiteral("TGT"), QStringLiteral("LOC")),
                 CopyOutcome::TargetHasEstimate);
        QCOMPARE(effcmpRows(program, QStringLiteral("TGT")), 1);
        QCOMPARE(program.scalarMain(QStringLiteral("SELECT count(*) FROM tqvzv_loc WHERE projid = 'TGT'")).toInt(), rows);
    }

    // Delphi is outside the seven, so no tables are copied for it. "loc" in lower case is not LOC.
    // The copy still succeeds and carries the project-row figures with the Delphi technique.
    void techniqueOutsideTheSevenCopiesProjectColumnsOnly()
    {
        TestProgram program;
        program.addProject(QStringLiteral("SRC"), QStringLiteral("Source"), QStringLiteral("Delphi"));
        program.addProject(QStringLiteral("TGT"), QStringLiteral("Target"), QStringLiteral("Delphi"));
        giveEstimate(program, QStringLiteral("SRC"));
        QVERIFY(copiedTables(QStringLiteral("Delphi")).isEmpty());
        QVERIFY(copiedTables(QStringLiteral("loc")).isEmpty()); // technique values are compared exactly
        QCOMPARE(copyEstimate(program.mainDb(), QStringLiteral("SRC"), QStringLiteral("TGT"), QStringLiteral("Delphi")),
                 CopyOutcome::Copied);
        QCOMPARE(projectEstimateColumns(program, QStringLiteral("TGT")),
                 QStringLiteral("7.5|0.8|41.25|120|Person Hours|0|Delphi"));
    }
};

QTEST_GUILESS_MAIN(TestEstimateCopy)
#include "tst_estimatecopy.moc"
