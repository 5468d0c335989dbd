#pragma once

#include "testsupport.h"

#include <QAbstractItemView>
#include <QStringList>
#include <QVariantMap>

namespace orvane::test {

// Adds a work element of the project with the given further columns.
void addElement(TestProgram &program, const QString &projectId, const QString &module, const QString &component,
                const QVariantMap &columns = {}, const QString &phase = QString(), const QString &task = QString());

// An element's columns from a short spec, parts separated by blanks: R, U, I
// set the Review, Unit Testing and Integration flags; a stage letter (c, r,
// u, i) followed by m and an employee id sets its member, by s its scheduled
// start, by e its actual end (all on 2 March 2026).
QVariantMap element(const QString &spec);

// A click and a double-click on a row of a list view, as the user makes them.
void clickRow(QAbstractItemView *view, int row);
void doubleClickRow(QAbstractItemView *view, int row);
// The texts of a list view's rows, each row's columns joined by "|".
QStringList rowTexts(const QAbstractItemView *view);

} // namespace orvane::test
