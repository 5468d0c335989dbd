/*
 * Checks the migration that adds the project cost columns on a database that already holds
 * projects. It builds a SQLite file in a temporary folder and migrates it only up to the step
 * before 320. It then inserts two projects and runs the whole list. The existing rows must survive
 * with their cost columns null. Finally it fills P1's costing and checks that copyEstimate copies
 * every cost column to P2.
 */
#include "data/databasesetup.h"
#include "estimation/services/estimatecopy.h"
#include "planning/costing.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

// The schema step that gives project its cost columns, on a database that
// already holds projects, and the estimate copy taking the columns over.
class TestCostSchema : public QObject {
    Q_OBJECT
private slots:
    void costColumnsJoinExistingProjects()
    {
        QTemporaryDir dir;
        {
            // The connection and its query live inside this block, so both are destroyed before
            // removeDatabase is called at the end.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema"));
            db.setDatabaseName(dir.filePath(QStringLiteral("orvane.db")));
            QVERIFY(db.open());
            QList<Migration> before, after;
            for (const Migration &m : DatabaseSetup::migrations(QStringLiteral("main")))
                (m.number < 320 ? before : after).append(m);
            QVERIFY(!after.isEmpty() && after.first().number == 320);
            const int first = DatabaseSetup::firstVersion(QStringLiteral("main"));
            QString error;
            // Only the earlier steps run here, which leaves the database in the state of an
            // install made before the cost columns existed.
            QVERIFY2(DatabaseSetup::migrate(db, before, first, &error), qPrintable(error));

            QSqlQuery q(db);
            QVERIFY(q.exec("insert into project (fqv_zv_project_id, fqv_zv_project_name, fqv_hv_est_tech, "
                           "fqv_zv_estime) values ('P1', 'Ledger', 'LOC', 40), ('P2', 'Payroll', 'LOC', 0)"));
            QVERIFY2(DatabaseSetup::migrate(db, before + after, first, &error), qPrintable(error));
            QVERIFY(DatabaseSetup::version(db) >= 320);

            // count(column) counts only non-null values. So 0 in the third column means no project
            // got a cost value from the migration. The sum 40 + 0 = 40 shows both rows kept their
            // estimate.
            QVERIFY(q.exec("select count(*), sum(fqv_zv_estime), count(fqv_zv_pd_cost) from project"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 2);
            QCOMPARE(q.value(1).toDouble(), 40.0);
            QCOMPARE(q.value(2).toInt(), 0); // empty until a costing is saved
            q.finish();

            // The estimate copy takes the costing over with the estimate.
            QVERIFY(q.exec("update project set fqv_zv_pd_cost = 3000, fqv_zv_cost1 = 'Server', fqv_zv_qt1 = 2, "
                           "fqv_zv_utrt1 = 1200, fqv_zv_cost10 = 'Travel', fqv_zv_qt10 = 1.5, fqv_zv_utrt10 = 800 "
                           "where fqv_zv_project_id = 'P1'"));
            // A column added to costColumns but not to the copy's list, or the other way round,
            // makes the sizes differ and fails here.
            QCOMPARE(copiedCostColumns().size(), costColumns().size());
            QCOMPARE(copyEstimate(db, "P1", "P2", "LOC", &error), CopyOutcome::Copied);
            for (const QString &column : costColumns()) {
                // SQLite's "is" treats two nulls as equal. Columns left null on both projects
                // therefore pass, as well as columns that carry the same value.
                QVERIFY(q.exec(QString("select a.%1 is b.%1, b.%1 from project a, project b "
                                       "where a.fqv_zv_project_id = 'P1' and b.fqv_zv_project_id = 'P2'")
                                   .arg(column)));
                QVERIFY(q.next());
                QVERIFY2(q.value(0).toBool(), qPrintable(column));
            }
            // A direct read of the tenth rate shows that the last numbered slot carried its value,
            // 800, rather than only matching.
            QVERIFY(q.exec("select fqv_zv_utrt10 from project where fqv_zv_project_id = 'P2'"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toDouble(), 800.0);
            q.finish();
            db.close();
        }
        // Done after the block so no QSqlDatabase or QSqlQuery still refers to the connection.
        QSqlDatabase::removeDatabase(QStringLiteral("schema"));
    }
};

QTEST_GUILESS_MAIN(TestCostSchema)
#include "tst_cost_schema.moc"
