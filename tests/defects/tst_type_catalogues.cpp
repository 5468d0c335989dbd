/*
 * Drives the defect-type and change-type catalogue windows through their widgets and checks both
 * what they show and what ends up in the main database. Each test starts from a fresh program
 * signed in as an administrator, opens one window into the single slot `w`, and reads the tree
 * list back column by column. Stored defect types are read straight from tqvbm_bug_type as
 * "name|severity|source" strings, so assertions compare exact stored values. Messages the window
 * shows are read from `rec`, and `rec->answers` preloads the replies to its confirmation boxes.
 */
#include "testsupport.h"

#include "defects/frm_chgtypes.h"
#include "defects/frm_deftypes.h"

#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// The defect-type and change-type catalogues.
class TestTypeCatalogues : public FreshProgramTest {
    Q_OBJECT

    std::unique_ptr<ChildWindow> w;

    // Replacing `w` destroys any window opened earlier in the same test. `ensureLoaded` runs
    // before `show`.
    template <class T> T *open()
    {
        auto *window = new T;
        w.reset(window);
        window->ensureLoaded();
        window->show();
        return window;
    }
    // Looked up by object name on every call, so it always refers to the window currently held in
    // `w`.
    QTreeWidget *list() { return child<QTreeWidget>(w.get(), "matlist1"); }
    // Returns the text of column `c` for every top-level row, in display order. Column 0 holds the
    // row number and column 1 the type name, as the listing test checks.
    QStringList column(int c)
    {
        QStringList texts;
        for (int r = 0; r < list()->topLevelItemCount(); ++r)
            texts.append(list()->topLevelItem(r)->text(c));
        return texts;
    }
    // Gives -1 when no row shows the name. The cast narrows the qsizetype that `indexOf` returns.
    int rowOf(const QString &name) { return int(column(1).indexOf(name)); }
    // Returns every stored row with that name as "name|severity|source", joined by ';'. It returns
    // an empty string when there is no such row, which is how deletes and refusals are checked.
    QString defectType(const QString &name)
    {
        QSqlQuery q(program->mainDb());
        q.prepare("SELECT fqvbm_real_bug || '|' || fqvbm_bug_severity || '|' || fqvbm_bug_source FROM tqvbm_bug_type "
                  "WHERE fqvbm_real_bug = ?");
        q.addBindValue(name);
        q.exec();
        QStringList rows;
        while (q.next())
            rows.append(q.value(0).toString());
        return rows.join(u';');
    }
    // Sources "Source 1" .. "Source n", one type each, beside the seed.
    void fillSources(int total)
    {
        // Counts the distinct sources already stored and adds one "Minor" type per missing source,
        // numbered from that count. For example, with 3 seeded sources and `total` 50 it inserts
        // "Kind 3"/"Source 3" through "Kind 49"/"Source 49". Nothing is inserted when `total` is
        // not above the seeded count.
        const int seeded =
            program->scalarMain("SELECT count(DISTINCT fqvbm_bug_source) FROM tqvbm_bug_type").toInt();
        for (int i = seeded; i < total; ++i)
            program->execMain("INSERT INTO tqvbm_bug_type VALUES (?, 'Minor', ?)",
                              {QStringLiteral("Kind %1").arg(i), QStringLiteral("Source %1").arg(i)});
    }
    // Enters the name, picks the severity by its text, enters the source and clicks save. If
    // `findText` finds no such severity it returns -1, which leaves the box with no selection.
    void saveType(const QString &name, const QString &severity, const QString &source)
    {
        typeInto(w.get(), "cmb_matdesc", name);
        auto *box = child<QComboBox>(w.get(), "cmb_unitlbl");
        box->setCurrentIndex(box->findText(severity));
        typeInto(w.get(), "matrate", source);
        click(w.get(), "savematl");
    }

private slots:
    void init() { start("Ana", "ana", 1, "Administrator"); }
    // The window is destroyed before `finish` tears the program down.
    void cleanup()
    {
        w.reset();
        finish();
    }

    // The severity box offers exactly three levels in this order and starts on "Critical". Delete
    // stays disabled until a row is picked.
    void defectTypesListedWithSeverities()
    {
        open<frm_deftypes>();
        QCOMPARE(column(0).first(), QStringLiteral("1"));
        QVERIFY(column(1).contains("Not a Defect"));
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_unitlbl")), (QStringList{"Critical", "Major", "Minor"}));
        QCOMPARE(child<QComboBox>(w.get(), "cmb_unitlbl")->currentText(), QStringLiteral("Critical"));
        QVERIFY(!child<QPushButton>(w.get(), "matlcancel")->isEnabled());
    }

    // With the table emptied, the test expects the severity box to be empty as well as the list.
    void emptyCatalogueShowsNothing()
    {
        program->execMain("DELETE FROM tqvbm_bug_type");
        open<frm_deftypes>();
        QCOMPARE(list()->topLevelItemCount(), 0);
        QCOMPARE(child<QComboBox>(w.get(), "cmb_unitlbl")->count(), 0);
    }

    // An empty `message` means the save is accepted. `focus` names the widget expected to hold
    // focus afterwards. `added` is how far the list grows: 0 when an existing type is updated.
    // Whitespace-only names are not treated as blank, while an empty name or source is refused.
    void saveDefectType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("added");
        QTest::newRow("new type") << "Race Condition" << "Coding" << "" << "cmb_matdesc"
                                  << "Race Condition|Major|Coding" << 1;
        QTest::newRow("existing name changes") << "Logic Error" << "Design" << "" << "cmb_matdesc"
                                               << "Logic Error|Major|Design" << 0;
        QTest::newRow("case ignored, old name kept") << "logic error" << "Review" << "" << "cmb_matdesc"
                                                     << "Logic Error|Major|Review" << 0;
        QTest::newRow("number-like source") << "Odd One" << "12" << "" << "cmb_matdesc" << "Odd One|Major|12" << 1;
        QTest::newRow("spaces are a name") << "  " << "Coding" << "" << "cmb_matdesc" << "  |Major|Coding" << 1;
        QTest::newRow("blank name") << "" << "Coding" << "Defect Description is blank" << "cmb_matdesc" << "" << 0;
        QTest::newRow("blank source") << "Race Condition" << "" << "Defect Source is blank" << "matrate" << "" << 0;
    }
    void saveDefectType()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, stored);
        QFETCH(int, added);
        open<frm_deftypes>();
        // Makes the window active so that `QApplication::focusWidget` reports focus inside it.
        activate(w.get());
        const int before = list()->topLevelItemCount();
        saveType(name, QStringLiteral("Major"), source);
        // Expects exactly one message on refusal and none on success.
        QCOMPARE(rec->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w.get(), focus));
        // After a successful save, both text fields are cleared but the severity box keeps the
        // chosen "Major" rather than going back to "Critical".
        if (message.isEmpty()) {
            QCOMPARE(defectType(name), stored);
            QCOMPARE(text(w.get(), "cmb_matdesc"), QString());
            QCOMPARE(text(w.get(), "matrate"), QString());
            QCOMPARE(child<QComboBox>(w.get(), "cmb_unitlbl")->currentText(), QStringLiteral("Major"));
            QCOMPARE(list()->topLevelItemCount(), before + added);
        } else {
            QCOMPARE(list()->topLevelItemCount(), before);
        }
    }

    // `stored` is the number of distinct sources before the save, and 50 is the cap. A save is
    // refused only when it would raise the count above 50. Replacing the source of the only type
    // using it keeps the count at 50. Replacing "Logic Error"'s "Coding", which other types share,
    // would add a 51st source.
    void sourceLimit_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("49 and a new source") << 49 << "New Kind" << "Brand New" << true;
        QTest::newRow("50 and a new source") << 50 << "New Kind" << "Brand New" << false;
        QTest::newRow("50 and a known source") << 50 << "New Kind" << "Coding" << true;
        QTest::newRow("50, severity change") << 50 << "Logic Error" << "Coding" << true;
        QTest::newRow("50, sole source replaced") << 50 << "Kind 49" << "Brand New" << true;
        QTest::newRow("50, shared source replaced") << 50 << "Logic Error" << "Brand New" << false;
    }
    void sourceLimit()
    {
        QFETCH(int, stored);
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(bool, accepted);
        fillSources(stored);
        open<frm_deftypes>();
        saveType(name, QStringLiteral("Minor"), source);
        if (accepted) {
            QVERIFY(rec->messages.isEmpty());
            QCOMPARE(defectType(name), name + "|Minor|" + source);
        } else {
            QCOMPARE(rec->texts(), QStringList{"There can be a maximum of 50 types of source of defect"});
            // On refusal, the row with the new values must not exist.
            QVERIFY(defectType(name) != name + "|Minor|" + source);
        }
        // Whatever the outcome, the stored distinct-source count never exceeds 50.
        QVERIFY(program->scalarMain("SELECT count(DISTINCT fqvbm_bug_source) FROM tqvbm_bug_type").toInt() <= 50);
    }

    void pickAndDeleteDefectType()
    {
        open<frm_deftypes>();
        auto *del = child<QPushButton>(w.get(), "matlcancel");
        // The row index is kept and reused after the cancelled delete, because cancelling leaves
        // the list unchanged.
        const int row = rowOf("Logic Error");
        doubleClick(list(), row);
        QCOMPARE(text(w.get(), "cmb_matdesc"), QStringLiteral("Logic Error"));
        QCOMPARE(child<QComboBox>(w.get(), "cmb_unitlbl")->currentText(), QStringLiteral("Critical"));
        QCOMPARE(text(w.get(), "matrate"), QStringLiteral("Coding"));
        QVERIFY(del->isEnabled());
        // The first confirmation is answered Cancel. The row must survive, but the fields are
        // cleared and delete is disabled again.
        rec->answers = {MsgAnswer::Cancel};
        click(w.get(), "matlcancel");
        QCOMPARE(rec->lastText(), QStringLiteral("You are Deleting : Logic Error"));
        QCOMPARE(rec->messages.last().buttons, MsgButtons::OkCancel);
        QCOMPARE(defectType("Logic Error"), QStringLiteral("Logic Error|Critical|Coding"));
        QCOMPARE(text(w.get(), "cmb_matdesc"), QString());
        QCOMPARE(text(w.get(), "matrate"), QString());
        QVERIFY(!del->isEnabled());
        // No answer is queued for this second confirmation, and the test expects the row to be
        // deleted from both the table and the list.
        doubleClick(list(), row);
        click(w.get(), "matlcancel");
        QCOMPARE(defectType("Logic Error"), QString());
        QCOMPARE(rowOf("Logic Error"), -1);
        QVERIFY(!del->isEnabled());
    }

    // Surrounding blanks in the group name still count as "Operator", whose save and delete
    // buttons stay disabled.
    void operatorOnlyLooks_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("canChange");
        QTest::newRow("operator") << "Operator" << false;
        QTest::newRow("operator with blanks") << "  Operator  " << false;
        QTest::newRow("team member") << "Team Member" << true;
    }
    void operatorOnlyLooks()
    {
        QFETCH(QString, group);
        QFETCH(bool, canChange);
        // Signs in again over the administrator session started by `init`.
        signIn("Ana", "ana", 1, group);
        open<frm_deftypes>();
        QCOMPARE(child<QPushButton>(w.get(), "savematl")->isEnabled(), canChange);
        // Picking a row is what would enable delete for a user allowed to change types.
        doubleClick(list(), 0);
        QCOMPARE(child<QPushButton>(w.get(), "matlcancel")->isEnabled(), canChange);
    }

    // Even with the change-type table emptied, the impact box still starts on "Minimal".
    void changeTypesListedMinimalFirst()
    {
        program->execMain("DELETE FROM tqvcm_chmcategory");
        open<frm_chgtypes>();
        QCOMPARE(list()->topLevelItemCount(), 0);
        QCOMPARE(child<QComboBox>(w.get(), "cmb_impact")->currentText(), QStringLiteral("Minimal"));
    }

    void saveChangeType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("impact");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("new") << "Data Migration" << "Severe" << "Data Migration|Severe";
        // Saving with different case updates the existing type and keeps its stored spelling
        // "Scope Addition".
        QTest::newRow("existing, case ignored") << "scope addition" << "Minimal" << "Scope Addition|Minimal";
        QTest::newRow("blank") << "" << "Severe" << "";
    }
    void saveChangeType()
    {
        QFETCH(QString, name);
        QFETCH(QString, impact);
        QFETCH(QString, stored);
        open<frm_chgtypes>();
        const int before = list()->topLevelItemCount();
        typeInto(w.get(), "cmb_matdesc", name);
        auto *box = child<QComboBox>(w.get(), "cmb_impact");
        box->setCurrentIndex(box->findText(impact));
        click(w.get(), "savematl");
        if (stored.isEmpty()) {
            QCOMPARE(rec->texts(), QStringList{"Change Type Description is blank"});
            QCOMPARE(list()->topLevelItemCount(), before);
            return;
        }
        QVERIFY(rec->messages.isEmpty());
        // Joins every stored row with that name as "name|impact", so a second row with the same
        // name would break the match.
        QCOMPARE(program
                     ->scalarMain("SELECT group_concat(fqvcm_chm_category || '|' || fqvm_chm_impact) FROM "
                                  "tqvcm_chmcategory WHERE fqvcm_chm_category = ?",
                                  {name})
                     .toString(),
                 stored);
        QCOMPARE(text(w.get(), "cmb_matdesc"), QString());
        // `section` takes the name part, e.g. "Scope Addition". The list must show it exactly
        // once, so no duplicate row appears.
        QCOMPARE(column(1).count(stored.section('|', 0, 0)), 1);
    }

    void deleteChangeType()
    {
        open<frm_chgtypes>();
        auto *del = child<QPushButton>(w.get(), "matlcancel");
        const int row = rowOf("Design Change");
        doubleClick(list(), row);
        QCOMPARE(text(w.get(), "cmb_matdesc"), QStringLiteral("Design Change"));
        QCOMPARE(child<QComboBox>(w.get(), "cmb_impact")->currentText(), QStringLiteral("Moderate"));
        rec->answers = {MsgAnswer::Cancel};
        click(w.get(), "matlcancel");
        QCOMPARE(rec->lastText(), QStringLiteral("You are Deleting : Design Change"));
        // A cancelled delete leaves the type at the same row.
        QCOMPARE(rowOf("Design Change"), row);
        QCOMPARE(text(w.get(), "cmb_matdesc"), QString());
        QVERIFY(!del->isEnabled());
        doubleClick(list(), row);
        click(w.get(), "matlcancel");
        QCOMPARE(rowOf("Design Change"), -1);
        QVERIFY(!del->isEnabled());
    }

    void failedChangeTypeDeleteStops()
    {
        // The trigger aborts every delete on tqvcm_chmcategory with the given text.
        program->execMain("CREATE TRIGGER keep_types BEFORE DELETE ON tqvcm_chmcategory "
                          "BEGIN SELECT RAISE(ABORT, 'the catalogue is read-only'); END");
        open<frm_chgtypes>();
        const int row = rowOf("Design Change");
        doubleClick(list(), row);
        click(w.get(), "matlcancel");
        // Two messages are expected: the delete confirmation, then the error carrying the
        // database's text. The row and the filled field both survive.
        QCOMPARE(rec->messages.size(), 2);
        QVERIFY2(rec->lastText().contains("the catalogue is read-only"), qPrintable(rec->lastText()));
        QCOMPARE(rowOf("Design Change"), row);
        QCOMPARE(text(w.get(), "cmb_matdesc"), QStringLiteral("Design Change"));
    }
};

QTEST_MAIN(TestTypeCatalogues)
#include "tst_type_catalogues.moc"
