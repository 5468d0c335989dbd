#include "app/shared/keyfilters.h"
#include "app/shared/talviomod.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace orvane;

class TestKeyFilters : public QObject {
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("numeric");
        QTest::addColumn<int>("decimal");
        QTest::newRow("seven") << int('7') << int('7') << int('7');
        QTest::newRow("zero") << int('0') << int('0') << int('0');
        QTest::newRow("nine") << int('9') << int('9') << int('9');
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
        decimal ? installDecimalKeys(&box) : installNumericKeys(&box);
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), shown);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), shown.chopped(1));
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.text(), shown.chopped(1).mid(1));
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
        flat_buttons(&window);
        QVERIFY(one->property("flatLook").toBool());
        QVERIFY(two->property("flatLook").toBool());
        QVERIFY(one->styleSheet().contains(QLatin1String("border: 1px solid")));
        QVERIFY(box->styleSheet().isEmpty());
        flat_button(nullptr);
        flat_buttons(nullptr);
    }
};

QTEST_MAIN(TestKeyFilters)
#include "tst_keyfilters.moc"
