/*
 * Refills a QTreeWidget from plain rows of text, putting a running number from 1 before each row's
 * cells and then widening every column to fit its contents.
 */
#include "defects/defectsupport.h"

#include <QTreeWidget>

namespace orvane {

void fillNumberedList(QTreeWidget *list, const QList<QStringList> &rows)
{
    list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        items.append(new QTreeWidgetItem(QStringList{QString::number(i + 1)} + rows.at(i)));
    list->addTopLevelItems(items);
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
}

} // namespace orvane
