/*
 * Holds a register's rows for a list view. Column 0 shows the row's position counted from 1, and
 * the later columns show the item's cells. Each row's key stays hidden and is read through idAt.
 * setItems replaces every row inside one model reset, so attached views drop their selection and
 * current index.
 */
#include "defects/registerlistmodel.h"

namespace orvane {

RegisterListModel::RegisterListModel(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent), m_headers(headers)
{
}

void RegisterListModel::setItems(QList<RegisterItem> items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

qint64 RegisterListModel::idAt(int row) const
{
    // A row out of range, such as the -1 of no selection, gives 0 instead of failing.
    return row >= 0 && row < m_items.size() ? m_items.at(row).id : 0;
}

int RegisterListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int RegisterListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant RegisterListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    // View column 1 shows cells[0]. value() gives an empty string when a row has fewer cells than
    // there are headers.
    return m_items.at(index.row()).cells.value(index.column() - 1);
}

QVariant RegisterListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return {};
}

} // namespace orvane
