#pragma once

#include "defects/registerstore.h"

#include <QAbstractTableModel>

namespace orvane {

// A register's item list: "Ref. No." (the running number), then the item's
// cells; each row carries its item's key, which is not shown.
class RegisterListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RegisterListModel(const QStringList &headers, QObject *parent);

    void setItems(QList<RegisterItem> items);
    qint64 idAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    QList<RegisterItem> m_items;
};

} // namespace orvane
