#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class QTreeView;

namespace orvane {

// The cells of a list's rows one after another, kept in one text: a list of
// thousands of rows is written without a text of its own for each cell. A
// null cell stays null.
class MetricCells {
public:
    void append(QStringView cell)
    {
        m_text.append(cell);
        close(cell.isNull());
    }
    // Text as the database gives it.
    void appendUtf8(QUtf8StringView cell);
    // A cell written in place: append its text to text(), then close it.
    QString &text() { return m_text; }
    void closeCell() { close(false); }

    qsizetype size() const { return m_ends.size(); }
    QStringView at(qsizetype i) const
    {
        if (m_ends.at(i) & 1)
            return QStringView();
        const qsizetype start = i == 0 ? 0 : m_ends.at(i - 1) >> 1;
        const qsizetype end = m_ends.at(i) >> 1;
        // An empty cell is an empty text, not a null one.
        return end == start ? QStringView(u"") : QStringView(m_text).mid(start, end - start);
    }
    QString string(qsizetype i) const { return at(i).toString(); }

private:
    // Each cell's end, doubled, plus 1 for a null cell.
    void close(bool null) { m_ends.append(m_text.size() * 2 + (null ? 1 : 0)); }

    QString m_text;
    QList<qsizetype> m_ends;
};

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
    // "Ref. No.") one after another.
    void setCells(MetricCells cells);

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
    void append(MetricCells &cells, const QStringList &row) const;

    QStringList m_headers;
    // The cells after "Ref. No." of every row one after another; the number
    // is the row's position, written only when asked for.
    MetricCells m_cells;
    int m_count = 0;
    QList<int> m_figureColumns;
};

} // namespace orvane
