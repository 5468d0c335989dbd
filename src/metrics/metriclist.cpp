/*
 * Stores a metric list's cells and serves them to a tree view. MetricCells packs every cell into
 * one text with one end offset per cell, and the offset's low bit marks a null cell. MetricList
 * keeps only the cells after the row number, and works the number out from the row's position
 * whenever it is read. Rows come through addRow as one insert each, or through setRows and
 * setCells as one reset. Each fill emits filled, which restarts a zero-delay timer, so the columns
 * are fitted once after a burst of fills.
 */
#include "metrics/metriclist.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace orvane {

void MetricCells::appendUtf8(QUtf8StringView cell)
{
    // A null view is closed as a null cell, unlike an empty one.
    if (cell.isNull()) {
        close(true);
        return;
    }
    // Names and dates are ASCII as a rule: widened in place.
    const qsizetype at = m_text.size();
    // The text grows by one UTF-16 unit per byte, so a pure ASCII cell needs no decoding.
    m_text.resize(at + cell.size());
    char16_t *out = reinterpret_cast<char16_t *>(m_text.data()) + at;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const auto byte = uchar(cell.data()[i]);
        // A byte of a multi-byte sequence undoes the widened part and decodes the whole cell as
        // UTF-8 instead, so the cell's length can differ from its byte count.
        if (byte >= 0x80) {
            m_text.resize(at);
            m_text.append(QString::fromUtf8(cell.data(), cell.size()));
            break;
        }
        out[i] = byte;
    }
    closeCell();
}

MetricList::MetricList(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent), m_headers(QStringList{QStringLiteral("Ref. No.")} + headers)
{
}

MetricList *MetricList::install(QTreeView *view, const QStringList &headers)
{
    auto *model = new MetricList(headers, view);
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsMovable(false);
    // Columns fit their contents once a fill is over, not after every row,
    // and the list asks for the room they take (up to its maximum width), so
    // no column hides beyond the list's edge.
    auto *fit = new QTimer(view);
    fit->setSingleShot(true);
    fit->setInterval(0);
    // The designed minimum width is captured at install, so the list never narrows below it; the
    // frame and the scroll bar's room are added to the columns' widths.
    connect(fit, &QTimer::timeout, view, [view, model, designed = view->minimumWidth()] {
        int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < model->columnCount(); ++c) {
            view->resizeColumnToContents(c);
            width += view->columnWidth(c);
        }
        view->setMinimumWidth(std::min(std::max(width, designed), view->maximumWidth()));
    });
    // Each fill restarts the timer, so several fills in one event-loop turn fit the columns once.
    connect(model, &MetricList::filled, fit, qOverload<>(&QTimer::start));
    fit->start();
    return model;
}

void MetricList::clear()
{
    // An already empty list is left alone and emits no filled signal.
    if (m_count == 0)
        return;
    beginResetModel();
    m_cells = MetricCells();
    m_count = 0;
    endResetModel();
    emit filled();
}

void MetricList::append(MetricCells &cells, const QStringList &row) const
{
    // Cells beyond width() are dropped and absent ones are written as null cells, so every row
    // takes exactly width() cells.
    for (int c = 0; c < width(); ++c)
        cells.append(row.value(c));
}

void MetricList::addRow(const QStringList &cells)
{
    beginInsertRows(QModelIndex(), m_count, m_count);
    append(m_cells, cells);
    ++m_count;
    endInsertRows();
    emit filled();
}

void MetricList::setRows(const QList<QStringList> &rows)
{
    MetricCells cells;
    for (const QStringList &row : rows)
        append(cells, row);
    setCells(std::move(cells));
}

void MetricList::setCells(MetricCells cells)
{
    // A reset lets the views lay the rows out once, when they next paint.
    beginResetModel();
    m_cells = std::move(cells);
    // Integer division drops a trailing partial row: 3 columns after Ref. No. and 7 cells give 2
    // rows.
    m_count = width() > 0 ? int(m_cells.size() / width()) : 0;
    endResetModel();
    emit filled();
}

QList<QStringList> MetricList::rows() const
{
    QList<QStringList> out;
    out.reserve(m_count);
    for (int r = 0; r < m_count; ++r) {
        QStringList row{QString::number(r + 1)};
        for (int c = 0; c < width(); ++c)
            row.append(m_cells.string(qsizetype(r) * width() + c));
        out.append(row);
    }
    return out;
}

QString MetricList::cell(int row, int column) const
{
    // Column runs up to width() inclusive, because column 0 is the row number.
    if (row < 0 || row >= m_count || column < 0 || column > width())
        return QString();
    if (column == 0)
        return QString::number(row + 1);
    return m_cells.string(qsizetype(row) * width() + column - 1);
}

int MetricList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_count; }

int MetricList::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_headers.size()); }

QVariant MetricList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Alignment is answered before the role check, so figure columns right-align and the other
    // columns keep the view's default.
    if (role == Qt::TextAlignmentRole && m_figureColumns.contains(index.column()))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    return cell(index.row(), index.column());
}

QVariant MetricList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_headers.value(section);
    if (role == Qt::TextAlignmentRole && m_figureColumns.contains(section))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

} // namespace orvane
