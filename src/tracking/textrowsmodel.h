#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace orvane {

// Rows of text for the long lists of the tracking windows (work elements),
// read in one statement and shown through a view. The first column is a
// running number from 1 that is not part of the rows.
class TextRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TextRowsModel(const QStringList &headers, QObject *parent = nullptr);

    void setRows(QList<QStringList> rows);
    void clear() { setRows({}); }
    // The row's texts without the running number.
    const QStringList &rowTexts(int row) const { return m_rows.at(row); }
    const QList<QStringList> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
};

} // namespace orvane
