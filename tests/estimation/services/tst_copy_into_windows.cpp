/*
 * Checks, for each of the seven techniques, that copying an estimate makes the target project's
 * window show exactly what the source project's window shows. Each data row seeds the source
 * project through SQL statements whose ? marks are bound to SRC. The test snapshots the source
 * window, checks the empty target differs, calls copyEstimate, and snapshots the target. shown()
 * turns every named line edit, combo box and tree in a window into a name-to-text map, and
 * openAndRead wraps it with opening and closing the window. init registers every technique window
 * before each row, and cleanup resets the window registry after it.
 */
#include "core/session.h"
#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "estimation/services/estimatecopy.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include "estimation/cocomo/cocomo_model.h"
#include "estimation/cocomo/frm_cocomo1.h"
#include "estimation/fp/fpwindows.h"
#include "estimation/loc/loc.h"
#include "estimation/taskbased/frm_task_based_estimation.h"
#include "estimation/mark2/mkiifpa.h"
#include "estimation/objpoints/frm_obj_points.h"
#include "estimation/ucp/ucpwindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {

// Controls that show the project's name rather than its estimate.
const QStringList kNameControls{"txt_prjname", "cmb_projname", "Cbo_prj_Name"};

// Everything a technique window shows in its boxes, lists and tables.
QMap<QString, QString> shown(QWidget *window)
{
    // The map key is the control's objectName, so both windows must be the same class for keys to
    // line up.
    QMap<QString, QString> values;
    // Line edits without a name, or named with the qt_ prefix, are skipped.
    for (auto *box : window->findChildren<QLineEdit *>())
        if (!box->objectName().isEmpty() && !box->objectName().startsWith(QLatin1String("qt_")))
            values.insert(box->objectName(), box->text());
    // A combo box becomes its current text, a slash, then all items joined by commas. With items
    // Low, Medium and High and Medium chosen, the value is "Medium/Low,Medium,High". A changed
    // list shows up even when the selection is the same.
    for (auto *combo : window->findChildren<QComboBox *>()) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        values.insert(combo->objectName(), combo->currentText() + u'/' + items.join(u','));
    }
    // A tree becomes one line per top-level row, with cells joined by '|'. Child items are not
    // read.
    for (auto *tree : window->findChildren<QTreeWidget *>()) {
        QStringList rows;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < tree->columnCount(); ++c)
                cells << tree->topLevelItem(i)->text(c);
            rows << cells.join(u'|');
        }
        values.insert(tree->objectName(), rows.join(u'\n'));
    }
    // The source and target have different names, so controls showing the name would always differ
    // and are dropped before comparing.
    for (const QString &name : kNameControls)
        values.remove(name);
    return values;
}

QMap<QString, QString> openAndRead(const QString &id, const QString &name)
{
    // QPointer becomes null if the window object is destroyed. A window that fails to open yields
    // a one-entry map under the key "error", which the test rejects.
    QPointer<ChildWindow> w = openEstimate(name, id);
    if (!w)
        return {{QStringLiteral("error"), QStringLiteral("no window for ") + name}};
    // The values are read before close, because the controls belong to the window.
    const QMap<QString, QString> values = shown(w);
    w->close();
    return values;
}

// Builds one INSERT for tqvzv_cocomo1 from the model's own tables rather than fixed column names.
// It uses the project id placeholder, 12000 for the LOC column, the second mode's name as the
// project type, and, for every cost driver, the first member of that driver's last level. With two
// drivers the value list is "?,12000,'<mode>','<level>','<level>'", which has a single ? for the
// source id.
QString cocomoSeed()
{
    QStringList columns{"fqv_zv_prjno", "fqv_zv_loc", "fqv_zv_prj_type"};
    QStringList values{"?", "12000", "'" + cocomoModes().at(1).name + "'"};
    for (const CostDriver &driver : costDrivers()) {
        columns << driver.column;
        values << "'" + driver.levels.last().first + "'";
    }
    return QStringLiteral("INSERT INTO tqvzv_cocomo1 (%1) VALUES (%2)").arg(columns.join(u','), values.join(u','));
}

} // namespace

class TestCopyIntoWindows : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row, so whichever technique the row names can be opened through
    // openEstimate.
    void init()
    {
        registerFunctionPointsWindow();
        registerUseCasePointsWindows();
        registerTaskBasedWindow();
        registerLocWindow();
        registerCocomoWindow();
        registerObjectPoints();
        registerMarkII();
    }
    // Clears the registered and open windows so the next row starts with none.
    void cleanup() { Windows::reset(); }

    // Each statement's ? marks are the source project's id.
    void targetWindowShowsTheSourceEstimate_data()
    {
        // tech is both the project technique and the argument to copyEstimate. seeds are executed
        // in order against the main database.
        QTest::addColumn<QString>("tech");
        QTest::addColumn<QStringList>("seeds");
        // Three components over two modules, plus VAF factors and a productivity on the project
        // row, so the component tree, the factor boxes and the productivity box all have something
        // to show.
        QTest::newRow("Function Points")
            << "Function Points"
            << QStringList{
                   "INSERT INTO tqvzv_component (fqv_zv_projectid, fqv_zv_comp_module, fqv_zv_comp_desc, "
                   "fqv_zv_comp_type, fqv_zv_comp_complexity, fqv_zv_ftrs, fqv_zv_dets, fqv_zv_notes) VALUES "
                   "(?, 'BILLING', 'Enter invoice', 'External Input', 'Average', 2, 6, 'from the paper form'), "
                   "(?, 'BILLING', 'Invoices', 'Internal Logical File', 'High', 6, 60, ''), "
                   "(?, 'REPORTS', 'Aged debts', 'External Output', 'Low', 1, 3, '')",
                   "INSERT INTO tqvzv_VAF (fqv_zv_projectid, fqv_zv_data_comm, fqv_zv_performance, fqv_zv_reuse) "
                   "VALUES (?, 3, 4, 5)",
                   "UPDATE project SET fqv_zv_productivity = 6, fqv_zv_prod_type = 'Person Hours' "
                   "WHERE fqv_zv_project_id = ?"};
        // Two use cases with different actor counts, technical and environmental factors, and a
        // per-day figure on the project row.
        QTest::newRow("Use Case Points")
            << "Use Case Points"
            << QStringList{
                   "INSERT INTO tqvzv_usecase_list (fqv_zv_project_id, fqv_zv_use_module, fqv_zv_Usecase_Desc, "
                   "fqv_zv_Usecase_Type, fqv_zv_complexity, fqv_zv_actors_simple, fqv_zv_actors_average, "
                   "fqv_zv_actors_complex, fqv_zv_productivity) VALUES "
                   "(?, 'SALES', 'Place order', 'Usecase', 'Average', 1, 1, 0, 20), "
                   "(?, 'SALES', 'Cancel order', 'Usecase', 'Complex', 0, 2, 1, 20)",
                   "INSERT INTO tqvzv_tf (fqv_zv_project_id, fqv_zv_distri_sys, fqv_zv_resp_adj, fqv_zv_portable) "
                   "VALUES (?, 3, 2, 5)",
                   "INSERT INTO tqvzv_ef (fqv_zv_project_id, fqv_zv_rup, fqv_zv_motivation, fqv_zv_dpl) "
                   "VALUES (?, 4, 3, 1)",
                   "UPDATE project SET fqv_zv_perdays_fp = 0.5 WHERE fqv_zv_project_id = ?"};
        // The stored averages follow (optimistic + 4 × most likely + pessimistic) / 6 at two
        // decimals: (2 + 12 + 5) / 6 = 3.1667 gives 3.17, and (1 + 12 + 2) / 6 gives 2.5.
        QTest::newRow("Task Based Estimation")
            << "Task Based Estimation"
            << QStringList{
                   "INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_task_module, fqv_zv_phase_name, "
                   "fqv_zv_task_name, fqv_zv_optimistic, fqv_zv_mostlikely, fqv_zv_pessimistic, fqv_zv_average) VALUES "
                   "(?, 'CORE', 'Design', 'Prepare High Level Design', 2, 3, 5, 3.17), "
                   "(?, 'CORE', 'Review', 'Review Code', 1, 2, 4, 2.17), "
                   "(?, 'UI', 'Design', 'Prepare Detailed Design', 1, 3, 2, 2.5)",
                   "UPDATE project SET fqv_zv_perdays_fp = 0.8, fqv_zv_equi_fp = 9.8 WHERE fqv_zv_project_id = ?"};
        // Expected LOC uses the same weighting: (100 + 800 + 400) / 6 = 216.67, and (50 + 320 +
        // 140) / 6 = 85.
        QTest::newRow("LOC")
            << "LOC"
            << QStringList{
                   "INSERT INTO tqvzv_loc (projid, fqv_zv_mod_name, fqv_zv_cmp_name, fqv_zv_cmp_type, fqv_min_loc, "
                   "fqv_zv_lk_loc, fqv_zv_max_loc, fqv_zv_exp_loc) VALUES "
                   "(?, 'BILLING', 'Invoice', 'Screen', 100, 200, 400, 216.67), "
                   "(?, 'BILLING', 'Ledger', 'Report', 50, 80, 140, 85)",
                   "UPDATE project SET fqv_zv_productivity = 40, fqv_zv_perdays_fp = 0.7, fqv_zv_equi_fp = 10.81 "
                   "WHERE fqv_zv_project_id = ?"};
        // The COCOMO-I row uses cocomoSeed, so the set of driver columns follows whatever
        // costDrivers() returns.
        QTest::newRow("COCOMO-I") << "COCOMO-I"
                                  << QStringList{cocomoSeed(),
                                                 "UPDATE project SET fqv_zv_perdays_fp = 0.9, fqv_zv_equi_fp = 77 "
                                                 "WHERE fqv_zv_project_id = ?"};
        QTest::newRow("Object Points")
            << "Object Points"
            << QStringList{"INSERT INTO tqvzv_obj (fqv_zv_Prj_id, fqv_zv_obj_module, fqv_zv_obj_Name, "
                           "fqv_zv_obj_type, fqv_zv_complexity, fqv_zv_reuse) VALUES "
                           "(?, 'ORDERS', 'Order entry', 'Screens', 'Medium', 20), "
                           "(?, 'ORDERS', 'Order list', 'Reports', 'High', 20), "
                           "(?, 'ORDERS', 'Pricing', '3GL Components', 'High', 20)",
                           "UPDATE project SET fqv_zv_perdays_fp = 0.6 WHERE fqv_zv_project_id = ?"};
        // FPAII rows reach two tables: transactions with their entity references in tqvzv_fpamk2,
        // and adjustment factors in tqvzv_tcaf.
        QTest::newRow("FPAII")
            << "FPAII"
            << QStringList{"INSERT INTO tqvzv_fpamk2 (fqv_zv_proj_id, fqv_zv_trans_desc, fqv_zv_idets, fqv_zv_odets, "
                           "fqv_zv_etr1, fqv_zv_etr2) VALUES "
                           "(?, 'Add customer', 8, 2, 'Customer', 'Account'), (?, 'List orders', 2, 12, 'Order', '')",
                           "INSERT INTO tqvzv_tcaf (fqv_zv_projectid, fqv_zv_data_comm, fqv_zv_security) VALUES (?, 3, 5)",
                           "UPDATE project SET fqv_zv_productivity = 0.4, fqv_zv_perdays_fp = 0.7 "
                           "WHERE fqv_zv_project_id = ?"};
    }
    void targetWindowShowsTheSourceEstimate()
    {
        QFETCH(QString, tech);
        QFETCH(QStringList, seeds);
        // A fresh program and message recorder per data row, so seeds and messages from one
        // technique cannot leak into the next.
        TestProgram program;
        MessageRecorder messages;
        signIn(QStringLiteral("Ada Quill"), QStringLiteral("ada"), 1, QStringLiteral("Administrator"));
        // Both projects use the row's technique, because copyEstimate is given one technique for
        // both.
        program.addProject(QStringLiteral("SRC"), QStringLiteral("Source"), tech);
        program.addProject(QStringLiteral("TGT"), QStringLiteral("Target"), tech);
        // Each ? in a statement is bound to SRC. The first Function Points insert has three ?
        // marks, so it receives three copies of the id.
        for (const QString &sql : seeds)
            program.execMain(sql, QVariantList(sql.count(u'?'), QStringLiteral("SRC")));

        const QMap<QString, QString> source = openAndRead(QStringLiteral("SRC"), QStringLiteral("Source"));
        QVERIFY(!source.contains(QStringLiteral("error")));
        // Before the copy, the empty target must look different from the source. Otherwise the
        // comparisons after the copy would pass without proving anything.
        QVERIFY(openAndRead(QStringLiteral("TGT"), QStringLiteral("Target")) != source);

        QString error;
        QCOMPARE(copyEstimate(program.mainDb(), QStringLiteral("SRC"), QStringLiteral("TGT"), tech, &error),
                 CopyOutcome::Copied);
        const QMap<QString, QString> target = openAndRead(QStringLiteral("TGT"), QStringLiteral("Target"));
        // Every source value must appear unchanged under the same control name. The failure
        // message shows key, target value and source value.
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            QVERIFY2(target.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: %2 / %3").arg(it.key(), target.value(it.key()), it.value())));
        // The key lists must also match, so the target window cannot show controls the source
        // lacks.
        QCOMPARE(target.keys(), source.keys());
        // Neither opening the windows nor copying may raise a message box.
        QCOMPARE(messages.texts(), QStringList());
    }
};

QTEST_MAIN(TestCopyIntoWindows)
#include "tst_copy_into_windows.moc"
