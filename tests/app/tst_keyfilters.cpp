/*
 * Checks the key filters and paste rules that keep number boxes to figures of one kind, the check
 * applied on save, and the flat button styling. numeric_keys and decimal_keys are tested on raw
 * character codes, then installed on a real QLineEdit and an editable QComboBox driven by
 * simulated keys and clipboard pastes. figureProblem is tested on text alone, since a save checks
 * the figure however it reached the box. The three NumberKind values used are Whole, Decimal and
 * OnePoint.
 */
#include "app/shared/keyfilters.h"
#include "app/shared/talviomod.h"
#include "app/shared/windowhelpers.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace orvane;

// QTest data columns and QFETCH need NumberKind registered as a metatype.
Q_DECLARE_METATYPE(orvane::NumberKind)

class TestKeyFilters : public QObject {
    Q_OBJECT
private slots:
    void codes_data()
    {
        // Each row gives a character code and what numeric_keys and decimal_keys return for it:
        // the code itself when allowed, 0 when refused.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("numeric");
        QTest::addColumn<int>("decimal");
        QTest::newRow("seven") << int('7') << int('7') << int('7');
        QTest::newRow("zero") << int('0') << int('0') << int('0');
        QTest::newRow("nine") << int('9') << int('9') << int('9');
        // Code 46, the point, passes only decimal_keys; backspace, 8, passes both, while enter,
        // 13, and Ctrl+V, 22, are refused by both.
        QTest::newRow("point") << 46 << 0 << 46;
        QTest::newRow("minus") << int('-') << 0 << 0;
        QTest::newRow("comma") << int(',') << 0 << 0;
        QTest::newRow("slash below zero") << int('/') << 0 << 0;
        QTest::newRow("colon above nine") << int(':') << 0 << 0;
        QTest::newRow("letter") << int('a') << 0 << 0;
        QTest::newRow("backspace") << 8 << 8 << 8;
        QTest::newRow("enter") << 13 << 0 << 0;
        QTest::newRow("paste (ctrl+v)") << 22 << 0 << 0;
    }
    void codes()
    {
        QFETCH(int, code);
        QFETCH(int, numeric);
        QFETCH(int, decimal);
        QCOMPARE(numeric_keys(code), numeric);
        QCOMPARE(decimal_keys(code), decimal);
    }

    void typingIntoBoxes_data()
    {
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("numeric drops point and minus") << false << "7.-4a" << "74";
        QTest::newRow("decimal keeps every point") << true << "1.2.3" << "1.2.3";
        QTest::newRow("decimal drops minus and comma") << true << "-5,5" << "55";
    }
    void typingIntoBoxes()
    {
        QFETCH(bool, decimal);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit box;
        // The chosen install helper filters each typed character, so refused characters vanish
        // from the text.
        decimal ? installDecimalKeys(&box) : installNumericKeys(&box);
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), shown);
        // Backspace and Delete must still edit: backspace removes the last character, and Delete
        // after Home removes the first.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), shown.chopped(1));
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.text(), shown.chopped(1).mid(1));
    }

    // What cannot be typed into a number box cannot be pasted into it either:
    // a paste that does not fit the box's kind is refused whole, one that
    // fits goes in where the cursor is.
    void pastingIntoBoxes_data()
    {
        // Each case is a box kind, the text before the paste, the clipboard text and the text
        // expected afterwards.
        QTest::addColumn<NumberKind>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const NumberKind whole = NumberKind::Whole, decimal = NumberKind::Decimal, one = NumberKind::OnePoint;
        // Each table row states, for an empty box, what the Whole, Decimal and OnePoint kinds hold
        // after the paste, an empty entry meaning refused: Whole takes digits only, Decimal takes
        // digits and any number of points, OnePoint at most one point, and signs, blanks, commas,
        // exponents, hex, inf, nan and non-ASCII digits are refused by all three.
        const struct {
            const char *pasted;
            const char *whole, *decimal, *onePoint; // what an empty box holds afterwards
        } table[] = {
            {"42", "42", "42", "42"},
            {"-5", "", "", ""},
            {"1e308", "", "", ""},
            {"-100", "", "", ""},
            {"-1000", "", "", ""},
            {"12.5", "", "12.5", "12.5"},
            {".5", "", ".5", ".5"},
            {"1.2.3", "", "1.2.3", ""},
            {"+7", "", "", ""},
            {" 7", "", "", ""},
            {"7 ", "", "", ""},
            {"1,000", "", "", ""},
            {"0x1F", "", "", ""},
            {"inf", "", "", ""},
            {"nan", "", "", ""},
            {"\u0667", "", "", ""}, // an Arabic-Indic seven
            {"", "", "", ""},
        };
        // Every table row becomes three test rows, one per kind, named by kind and pasted text.
        for (const auto &row : table) {
            const QString pasted = QString::fromUtf8(row.pasted);
            QTest::addRow("whole %s", row.pasted) << whole << QString() << pasted << QString::fromUtf8(row.whole);
            QTest::addRow("decimal %s", row.pasted) << decimal << QString() << pasted << QString::fromUtf8(row.decimal);
            QTest::addRow("one point %s", row.pasted) << one << QString() << pasted << QString::fromUtf8(row.onePoint);
        }
        // Into a box that holds a figure already: at the end of its text.
        QTest::newRow("whole after 12") << whole << "12" << "3" << "123";
        // The check applies to the text the paste would produce: -3 after 12 is refused, and so
        // are a second point for OnePoint and an exponent for Decimal, while 25 after 1. gives
        // 1.25.
        QTest::newRow("whole minus after 12") << whole << "12" << "-3" << "12";
        QTest::newRow("one point: a second point") << one << "1.5" << ".2" << "1.5";
        QTest::newRow("one point: digits after the point") << one << "1." << "25" << "1.25";
        QTest::newRow("decimal: another point") << decimal << "1.5" << ".2" << "1.5.2";
        QTest::newRow("decimal: an exponent") << decimal << "1.5" << "e9" << "1.5";
    }
    void pastingIntoBoxes()
    {
        QFETCH(NumberKind, kind);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QLineEdit box;
        QComboBox combo;
        combo.setEditable(true);
        // Whole and Decimal use the install helpers, while OnePoint goes through acceptNumbers
        // with the kind; each filter goes on both the line edit and the combo box.
        if (kind == NumberKind::Whole) {
            installNumericKeys(&box);
            installNumericKeys(&combo);
        } else if (kind == NumberKind::Decimal) {
            installDecimalKeys(&box);
            installDecimalKeys(&combo);
        } else {
            acceptNumbers(&box, kind);
            acceptNumbers(&combo, kind);
        }
        QGuiApplication::clipboard()->setText(pasted);
        // The same checks run on the plain line edit and on the line edit inside the editable
        // combo box.
        for (QLineEdit *edit : {&box, combo.lineEdit()}) {
            // The context menu's Paste (a drop goes the same way); the key
            // filters drop Ctrl+V as they drop every control character.
            edit->setText(before);
            // end(false) moves the cursor to the end without selecting, so the paste goes after
            // the existing text.
            edit->end(false);
            edit->paste();
            QCOMPARE(edit->text(), after);
            edit->setText(before);
            edit->end(false);
            QTest::keySequence(edit, QKeySequence::Paste);
            // The shortcut may leave the text as it was or paste as paste() does; either is
            // accepted, but no other result.
            QVERIFY(edit->text() == before || edit->text() == after);
        }
    }

    // A save checks its figures again, whatever way they got into the box:
    // a number of the box's kind, not negative, finite, within its column.
    void figuresCheckedOnSave_data()
    {
        // Each row gives the box kind, the largest allowed figure, the text in the box and the
        // message figureProblem must return, empty when the figure passes.
        QTest::addColumn<NumberKind>("kind");
        QTest::addColumn<double>("largest");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString decimal = QStringLiteral("Estimated Size must be a number from 0 to %1");
        const QString whole = QStringLiteral("Estimated Size must be a whole number from 0 to %1");
        // Text of blanks only gets no message from figureProblem, and blanks around a figure are
        // ignored.
        QTest::newRow("blank is the window's own") << NumberKind::OnePoint << 999999.0 << "  " << "";
        QTest::newRow("a figure") << NumberKind::OnePoint << 999999.0 << "12.5" << "";
        QTest::newRow("blanks around") << NumberKind::OnePoint << 999999.0 << " 12 " << "";
        QTest::newRow("leading point") << NumberKind::OnePoint << 999999.0 << ".5" << "";
        QTest::newRow("trailing point") << NumberKind::OnePoint << 999999.0 << "5." << "";
        QTest::newRow("the largest") << NumberKind::OnePoint << 999999.0 << "999999" << "";
        QTest::newRow("above the largest") << NumberKind::OnePoint << 999999.0 << "999999.5" << decimal.arg(999999);
        QTest::newRow("negative") << NumberKind::OnePoint << 999999.0 << "-5" << decimal.arg(999999);
        QTest::newRow("exponent") << NumberKind::OnePoint << 999999.0 << "1e308" << decimal.arg(999999);
        // 1e3 fits the range but is still refused, so exponent form never passes the save check.
        QTest::newRow("exponent within range") << NumberKind::OnePoint << 999999.0 << "1e3" << decimal.arg(999999);
        QTest::newRow("two points") << NumberKind::Decimal << 999999.0 << "1.2.3" << decimal.arg(999999);
        QTest::newRow("point alone") << NumberKind::OnePoint << 999999.0 << "." << decimal.arg(999999);
        QTest::newRow("letters") << NumberKind::OnePoint << 999999.0 << "12a" << decimal.arg(999999);
        // With kLargestFigure as the limit the message shows it as 999999999999999, and infinity
        // or 400 nines beyond the double range are refused.
        QTest::newRow("infinity") << NumberKind::OnePoint << kLargestFigure << "inf" << decimal.arg("999999999999999");
        QTest::newRow("digits past double range") << NumberKind::OnePoint << kLargestFigure << QString(400, u'9')
            << decimal.arg("999999999999999");
        QTest::newRow("whole") << NumberKind::Whole << kLargestWhole << "2147483647" << "";
        // kLargestWhole allows 2147483647, the largest 32-bit int; one more is refused, and the
        // Whole kind's message says whole number.
        QTest::newRow("whole above 32 bits") << NumberKind::Whole << kLargestWhole << "2147483648" << whole.arg("2147483647");
        QTest::newRow("whole with a point") << NumberKind::Whole << kLargestWhole << "12.5" << whole.arg("2147483647");
    }
    void figuresCheckedOnSave()
    {
        QFETCH(NumberKind, kind);
        QFETCH(double, largest);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QLineEdit box;
        // FigureBox ties the box to the name used in messages, its kind and its largest figure.
        const FigureBox figure{&box, QStringLiteral("Estimated Size"), kind, largest};
        QCOMPARE(figureProblem(text, figure), message);
    }

    void flatButtons()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *one = new QPushButton(QStringLiteral("&Save"));
        auto *two = new QPushButton(QStringLiteral("&Cancel"));
        auto *box = new QLineEdit;
        layout->addWidget(one);
        layout->addWidget(two);
        layout->addWidget(box);
        // flat_buttons marks each push button under the window with the flatLook property and a
        // bordered style sheet, and leaves the line edit's style sheet empty.
        flat_buttons(&window);
        QVERIFY(one->property("flatLook").toBool());
        QVERIFY(two->property("flatLook").toBool());
        QVERIFY(one->styleSheet().contains(QLatin1String("border: 1px solid")));
        QVERIFY(box->styleSheet().isEmpty());
        // Both helpers must accept a null widget without failing.
        flat_button(nullptr);
        flat_buttons(nullptr);
    }
};

// QTEST_MAIN supplies the QApplication that the widgets and the clipboard need.
QTEST_MAIN(TestKeyFilters)
#include "tst_keyfilters.moc"
