/*
 * Table model over rows of text whose first column is a running number. setRows swaps in a whole
 * list under a model reset, and data shifts every other column by one into the row's texts.
 */
#include "tracking/textrowsmodel.h"

namespace orvane {

TextRowsModel::TextRowsModel(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent), m_headers(headers)
{
}

void TextRowsModel::setRows(QList<QStringList> rows)
{
    // The reset tells attached views to drop their rows and read them again.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int TextRowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows.size(); }

int TextRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant TextRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    // Column c shows text c-1; value() gives an empty text where a row is shorter.
    return m_rows.at(index.row()).value(index.column() - 1);
}

QVariant TextRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return {};
}

} // namespace orvane
