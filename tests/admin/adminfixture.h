#pragma once

#include "admin/mainform.h"
#include "core/conventions.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/shared/timesheetmodule.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace orvane::test {

// Opens the administration window the way the main window does.
inline MainForm *openAdministration()
{
    Windows::registerWindow(QStringLiteral("MainForm"), [] { return new MainForm; });
    adminMode() = kAdminModeOpen;
    auto *w = qobject_cast<MainForm *>(Windows::show(QStringLiteral("MainForm")));
    if (w)
        w->resize(1200, 700);
    return w;
}

inline void closeAdministration()
{
    if (auto *w = Windows::find(QStringLiteral("MainForm")))
        w->close();
    Windows::reset();
    releaseModuleConnection();
    adminMode().clear();
}

// Base of the administration window tests: each test function starts on a
// fresh program folder with the administrator signed in, and ends with the
// administration window closed.
class AdminTest : public FreshProgramTest {
protected:
    void startAsAdministrator()
    {
        start(QStringLiteral("velmor"), QStringLiteral("Velmor"), 1, QStringLiteral("Administrator"));
    }
    void finish()
    {
        closeAdministration();
        FreshProgramTest::finish();
    }
};

inline void setTab(QWidget *w, int index)
{
    child<QTabWidget>(w, "SSTab1")->setCurrentIndex(index);
}

// Clicks a row of a list view as the user does.
inline void clickRow(QTreeWidget *list, int row)
{
    QTreeWidgetItem *item = list->topLevelItem(row);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

inline int rowOf(QTreeWidget *list, const QString &text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == text || list->topLevelItem(i)->text(1) == text)
            return i;
    }
    return -1;
}

// Chooses an entry of a combo's list as the user does.
inline void choose(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    emit box->activated(index);
    emit box->textActivated(text);
}

inline void type(QWidget *box, const QString &text)
{
    if (auto *combo = qobject_cast<QComboBox *>(box)) {
        combo->setEditText(text);
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline QStringList listTexts(QTreeWidget *list, int column = 0)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(column));
    return texts;
}

} // namespace orvane::test
