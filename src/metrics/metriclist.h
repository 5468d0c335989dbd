#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class QTreeView;

namespace orvane {

// The rows of a metric window's list: every cell is text, and the first
// column "Ref. No." numbers the rows from 1. The list is a view over this
// model, so lists of thousands of projects fill at once.
//
//     m_list = MetricList::install(ui->prj_stats, {"Attribute", "Values"});
//     m_list->clear();
//     m_list->addRow({"Project Leader", leader});      // numbered 1, 2, ...
class MetricList : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MetricList(const QStringList &headers, QObject *parent = nullptr);

    // Sets up a list view over a new model with "Ref. No." and the given
    // column headers, and returns the model (owned by the view).
    static MetricList *install(QTreeView *view, const QStringList &headers);

    void clear();
    // Appends a row numbered one more than the last.
    void addRow(const QStringList &cells);
    // Replaces all rows at once, numbered from 1.
    void setRows(const QList<QStringList> &rows);
    // The same from the cells of every row in order, a row's cells (without
    // "Ref. No.") one after another: a long list is filled without a list
    // for each row.
    void setCells(QStringList cells);

    // Columns whose cells are figures stand right-aligned ("Ref. No." is column 0).
    void setFigureColumns(const QList<int> &columns) { m_figureColumns = columns; }

    // Every row as shown, "Ref. No." first.
    QList<QStringList> rows() const;
    QString cell(int row, int column) const;
    QStringList headers() const { return m_headers; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // After every fill, so that views can size their columns.
    void filled();

private:
    // Cells after "Ref. No." in a row.
    int width() const { return int(m_headers.size()) - 1; }
    void append(QStringList &cells, const QStringList &row) const;

    QStringList m_headers;
    // The cells after "Ref. No." of every row one after another; the number
    // is the row's position, written only when asked for.
    QStringList m_cells;
    int m_count = 0;
    QList<int> m_figureColumns;
};

} // namespace orvane
