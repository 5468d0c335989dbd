#pragma once

#include "app/framework/windows.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QDate>
#include <QTest>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace orvane::test {

// Adds a work element of the project with the given further columns.
void addElement(TestProgram &program, const QString &projectId, const QString &module, const QString &component,
                const QVariantMap &columns = {}, const QString &phase = QString(), const QString &task = QString());

// An element's columns from a short spec, parts separated by blanks: R, U, I
// set the Review, Unit Testing and Integration flags; a stage letter (c, r,
// u, i) followed by m and an employee id sets its member, by s its scheduled
// start, by e its actual end (all on 2 March 2026).
QVariantMap element(const QString &spec);

// Opens a registered window as its menu entry does and waits until it shows.
template <class W> W *openRegistered(const QString &name)
{
    auto *w = Windows::instance<W>(name);
    w->ensureLoaded();
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("%s not shown", qPrintable(name));
    return w;
}

// The resolution windows' team: Asha Rao (employee 1, Project Leader) and
// Ravi Das (2, Team Member), both allocated to project P1 "Payroll" (LOC),
// and the attributes LOC and Pages.
void addPayrollTeam(TestProgram &program);

// A click and a double-click on a row of a list view, as the user makes them.
void clickRow(QAbstractItemView *view, int row);
void doubleClickRow(QAbstractItemView *view, int row);
// The texts of a list view's rows, each row's columns joined by "|".
QStringList rowTexts(const QAbstractItemView *view);

// Picks the entry of a window's choice box as the user does, so that the
// box's activated handler runs.
void pickEntry(QWidget *w, const QString &combo, const QString &entry);
// Empties a box as the user clears it: a text box, a multi-line box, an
// editable combo box's text or a drop-down list's choice.
void emptyBox(QWidget *w, const QString &box);

// The stage-allocation windows, through their shared control names.
// Selects the entry of a window's choice box, as the user picks it.
void chooseEntry(QWidget *w, const QString &combo, const QString &entry);
// The stages, of those given, under which the action lists any item.
QString stagesListed(QWidget *w, const QString &action, const QStringList &stages);
// Chooses the action and stage and double-clicks the listed row.
void pickListed(QWidget *w, const QString &action, const QString &stage, int row = 0);
// Sets the scheduled dates (Make) or the actual dates (Update).
void setStageDates(QWidget *w, bool make, const QDate &start, const QDate &end);
// Clicks the save button. With a message: exactly that message, with the
// program's caption; the stored item as it was, the save button still
// enabled and, when a box is named, the focus in it. Without one: no
// message and the stored item changed.
void checkSave(QWidget *w, MessageRecorder &rec, const QString &message, const QString &focus,
               const std::function<QString()> &stored);

} // namespace orvane::test
