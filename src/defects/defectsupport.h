#pragma once

#include <QList>
#include <QStringList>

class QTreeWidget;

namespace orvane {

// Refills a list: a running number from 1, then the row's cells.
void fillNumberedList(QTreeWidget *list, const QList<QStringList> &rows);

} // namespace orvane
