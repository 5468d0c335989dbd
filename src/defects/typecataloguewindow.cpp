/*
 * Runs the shared flow of the type catalogues. setUpCatalogue connects the buttons and the list.
 * load opens the connections and fills the list from typeRows. A double-click copies the name and
 * hands the row to showPicked. save and removePicked both end in startAfresh, which refills the
 * list and empties the boxes.
 */
#include "defects/typecataloguewindow.h"

#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "defects/defectsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace orvane {

TypeCatalogueWindow::TypeCatalogueWindow(QWidget *parent) : DatabaseWindow(parent) {}

void TypeCatalogueWindow::setUpCatalogue(const Controls &controls, const QString &blankNameMessage)
{
    c = controls;
    m_blankNameMessage = blankNameMessage;
    c.save->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    selectAllOnFocus(c.name);
    connect(c.save, &QPushButton::clicked, this, &TypeCatalogueWindow::save);
    connect(c.remove, &QPushButton::clicked, this, &TypeCatalogueWindow::removePicked);
    connect(c.list, &QTreeWidget::itemDoubleClicked, this, &TypeCatalogueWindow::pick);
}

void TypeCatalogueWindow::load()
{
    openConnections();
    fillList();
}

void TypeCatalogueWindow::unload() { closeConnections(); }

void TypeCatalogueWindow::fillList()
{
    const DbResult<QList<QStringList>> rows = typeRows();
    if (succeeded(rows))
        fillNumberedList(c.list, *rows);
}

void TypeCatalogueWindow::pick()
{
    const QTreeWidgetItem *item = c.list->currentItem();
    if (!item)
        return;
    // Column 0 holds the running number, so the name is read from column 1.
    c.name->setText(item->text(1));
    showPicked(item);
    if (mayDelete())
        c.remove->setEnabled(true);
}

void TypeCatalogueWindow::save()
{
    // Only the empty text counts as blank: a name of spaces is saved.
    const QString name = c.name->text();
    if (name.isEmpty()) {
        Messages::info(m_blankNameMessage, kAppTitle);
        c.name->setFocus();
        return;
    }
    if (saveType(name))
        startAfresh();
}

void TypeCatalogueWindow::removePicked()
{
    const QTreeWidgetItem *item = c.list->currentItem();
    if (!item)
        return;
    const QString name = item->text(1);
    // A failed delete is reported and goes no further.
    if (Messages::ask(QStringLiteral("You are Deleting : ") + name, kAppTitle, MsgButtons::OkCancel, MsgIcon::None)
            == MsgAnswer::Ok
        && !succeeded(deleteType(name)))
        return;
    startAfresh();
    c.remove->setEnabled(false);
}

void TypeCatalogueWindow::startAfresh()
{
    // The list is refilled before the boxes are emptied, so the result of the save or delete shows
    // at once.
    fillList();
    c.name->clear();
    clearBoxes();
    c.name->setFocus();
}

} // namespace orvane
