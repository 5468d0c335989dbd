/*
 * Pins the number and date conventions: half-to-even rounding at a given count of decimals,
 * whole-number conversion, reading a leading number from text, number display at fixed significant
 * digits, and short and ISO date text. Data-driven slots pair each input with its expected result.
 * The date tests switch the default locale and restore it afterwards, so every date helper is
 * checked under the locale in force at the call.
 */
#include "core/conventions.h"

#include <QTest>

using namespace orvane;

class TestConventions : public QObject {
    Q_OBJECT
private slots:
    void rounding_data()
    {
        // Each row is a value, a count of decimals and the expected result; a negative count
        // rounds left of the point, as 1235 at -1 gives 1240.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        // A value exactly halfway goes to the even last digit: 2.125 keeps the 2 and gives 2.12,
        // while 0.375 lifts the 7 to 8 and gives 0.38.
        QTest::newRow("half down to even") << 2.125 << 2 << 2.12;
        QTest::newRow("half up to even") << 0.375 << 2 << 0.38;
        // Though 2.675 and 1.005 are stored in binary slightly below the half, they are treated as
        // halves: 2.675 gives 2.68 and 1.005 gives 1.0, both even.
        QTest::newRow("decimal half stored below") << 2.675 << 2 << 2.68;
        QTest::newRow("decimal half 1.005") << 1.005 << 2 << 1.0;
        QTest::newRow("not a half") << 2.126 << 2 << 2.13;
        QTest::newRow("whole half to even 2") << 2.5 << 0 << 2.0;
        QTest::newRow("whole half to even 4") << 3.5 << 0 << 4.0;
        // Negatives round by magnitude the same way, so -2.5 goes to -2 and -1.236 to -1.24.
        QTest::newRow("negative half") << -2.5 << 0 << -2.0;
        QTest::newRow("negative") << -1.236 << 2 << -1.24;
        QTest::newRow("large") << 123456.785 << 2 << 123456.78;
        QTest::newRow("zero") << 0.0 << 2 << 0.0;
        // Halves are decided on the 15 significant digits the system shows.
        QTest::newRow("large, below half") << 293261.994949 << 2 << 293261.99;
        // At 15 significant digits 293261.9949999 is still below the half, so it rounds down.
        QTest::newRow("large, a hair below half") << 293261.9949999 << 2 << 293261.99;
        QTest::newRow("large half to even") << 293261.995 << 2 << 293262.0;
        QTest::newRow("large half stays even") << 293261.985 << 2 << 293261.98;
        // 12345678901.5 has only 12 digits before the half, so the half is seen and the odd 1 goes
        // up to 2.
        QTest::newRow("very large whole half") << 12345678901.5 << 0 << 12345678902.0;
        QTest::newRow("very large below half") << 12345678901.4999 << 0 << 12345678901.0;
        QTest::newRow("small half") << 0.000125 << 5 << 0.00012;
        QTest::newRow("small below half") << 0.0001249999 << 5 << 0.00012;
        QTest::newRow("small above half") << 0.0001250001 << 5 << 0.00013;
        QTest::newRow("below the last decimal") << 0.004 << 2 << 0.0;
        // 0.005 to two decimals is a half with an even 0 before it, so it gives 0, while 0.006
        // passes the half and gives 0.01.
        QTest::newRow("half of the last decimal") << 0.005 << 2 << 0.0;
        QTest::newRow("over half of the last decimal") << 0.006 << 2 << 0.01;
        // In 9.995 the last kept 9 is odd, so it rounds up and carries through to 10.
        QTest::newRow("carry into a new digit") << 9.995 << 2 << 10.0;
        // Asking for more decimals than the value holds returns it unchanged.
        QTest::newRow("more decimals than digits") << 123456789.123456 << 9 << 123456789.123456;
        QTest::newRow("negative large") << -293261.994949 << 2 << -293261.99;
        QTest::newRow("whole") << 1234.0 << 2 << 1234.0;
        QTest::newRow("negative whole") << -7.0 << 0 << -7.0;
        QTest::newRow("whole to tens") << 1235.0 << -1 << 1240.0;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(roundHalfEven(value, decimals), expected);
    }

    void wholeNumber()
    {
        // toWholeNumber rounds half to even too and returns a long long: 0.5 gives 0, 1.5 and 2.5
        // give 2, and only 2.51 passes the half to 3.
        QCOMPARE(toWholeNumber(0.5), 0LL);
        QCOMPARE(toWholeNumber(1.5), 2LL);
        QCOMPARE(toWholeNumber(2.5), 2LL);
        QCOMPARE(toWholeNumber(2.51), 3LL);
    }

    void leading_data()
    {
        // leadingNumber reads a number from the start of the text after leading blanks, accepting
        // a sign, one point and an exponent, and stops at the first character that cannot continue
        // it; an e with no digits after it is left out, and text with no number gives 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("plain") << "42" << 42.0;
        QTest::newRow("decimal") << "3.75" << 3.75;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        QTest::newRow("leading blanks") << "   7.5 hours" << 7.5;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("negative") << "-4" << -4.0;
        QTest::newRow("plus sign") << "+2.5" << 2.5;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("bare e") << "5e" << 5.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("leading point") << ".5" << 0.5;
    }
    void leading()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(leadingNumber(text), expected);
    }

    void display_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // Rows built from arithmetic carry binary noise, which numberText hides by showing at most
        // 15 significant digits; negative zero shows as 0, and a whole of 16 digits switches to
        // exponent form.
        QTest::newRow("binary noise") << 0.1 * 8.5 << "0.85";
        QTest::newRow("sum noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("whole") << 150.0 << "150";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("fraction") << 12.5 << "12.5";
        QTest::newRow("million") << 1234567.0 << "1234567";
        QTest::newRow("negative whole") << -42.0 << "-42";
        QTest::newRow("largest plain whole") << 999999999999999.0 << "999999999999999";
        QTest::newRow("whole of 16 digits") << 1e15 << "1e+15";
    }
    void display()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(numberText(value), expected);
    }

    void singleDisplay()
    {
        // singleText does the same for float at 7 significant digits, so 1234.5678f shows as
        // 1234.568.
        QCOMPARE(singleText(0.1f * 3.0f), QStringLiteral("0.3"));
        QCOMPARE(singleText(1234.5678f), QStringLiteral("1234.568"));
        QCOMPARE(singleText(0.0f), QStringLiteral("0"));
    }

    void dates()
    {
        // isoDate pads to yyyy-MM-dd; dateFromText reads both the short-date text and ISO text and
        // returns an invalid date for other text, and an invalid date gives an empty short text.
        const QDate d(2026, 3, 9);
        QCOMPARE(isoDate(d), QStringLiteral("2026-03-09"));
        QVERIFY(shortDateFormat().contains(QLatin1String("yyyy")));
        QCOMPARE(dateFromText(shortDateText(d)), d);
        QCOMPARE(dateFromText(QStringLiteral("2026-03-09")), d);
        QVERIFY(!dateFromText(QStringLiteral("not a date")).isValid());
        QCOMPARE(shortDateText(QDate()), QString());
    }

    // The short date follows the default locale as it changes.
    void shortDateFollowsTheLocale()
    {
        // The default locale is saved first and restored last so later tests see the locale they
        // started with.
        const QLocale saved;
        const QDate d(2026, 3, 9);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(shortDateText(d), QStringLiteral("09.03.2026"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(shortDateText(d), QStringLiteral("3/9/2026"));
        QLocale::setDefault(saved);
    }

    // A list's date column reads the same as shortDateText in every locale's
    // short format: ISO dates written directly, everything else (a short-date
    // text, blanks around, no date at all, an impossible day, a letter of more
    // than one UTF-8 byte) as before, from a QString or from UTF-8.
    void listDatesInEveryLocale()
    {
        const QLocale saved;
        const QStringList stored{"2026-03-09", "1999-12-31", "2024-02-29", "0999-01-05", "2023-02-29", "2026-11-15",
                                 "2026-3-9",   " 2026-03-09", "",          "not a date", "2026-03-09T10:00:00",
                                 QString::fromUtf8("2026-\u00e9-09")};
        // matchingLocales with every Any value lists all known locales; the C locale is added to
        // them.
        const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)
                             + QList<QLocale>{QLocale::c()};
        for (const QLocale &locale : locales) {
            QLocale::setDefault(locale);
            // ShortDates is built after each setDefault, so it is checked against the locale just
            // set.
            const ShortDates dates;
            // The current locale's own short text of the date is added to the stored texts, so
            // reading a short-date string is covered in every locale.
            for (const QString &text : stored + QStringList{shortDateText(QDate(2026, 3, 9))}) {
                // The expected text comes from shortDateText of dateFromText, which both
                // ShortDates entry points must match.
                const QString expected = shortDateText(dateFromText(text));
                QVERIFY2(dates.text(text) == expected,
                         qPrintable(QStringLiteral("%1, %2: %3, expected %4")
                                        .arg(locale.name(), text, dates.text(text), expected)));
                const QByteArray utf8 = text.toUtf8();
                QString appended = QStringLiteral("x");
                // append adds to existing text rather than replacing it, so the result must keep
                // the leading x.
                dates.append(QUtf8StringView(utf8), appended);
                QVERIFY2(appended == QLatin1Char('x') + expected,
                         qPrintable(QStringLiteral("%1, %2 as UTF-8: %3, expected x%4")
                                        .arg(locale.name(), text, appended, expected)));
            }
        }
        QLocale::setDefault(saved);
    }
};

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestConventions)
#include "tst_conventions.moc"
