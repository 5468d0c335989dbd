#include "metrics/metriclist.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace orvane {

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
    connect(fit, &QTimer::timeout, view, [view, model, designed = view->minimumWidth()] {
        int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < model->columnCount(); ++c) {
            view->resizeColumnToContents(c);
            width += view->columnWidth(c);
        }
        view->setMinimumWidth(std::min(std::max(width, designed), view->maximumWidth()));
    });
    connect(model, &MetricList::filled, fit, qOverload<>(&QTimer::start));
    fit->start();
    return model;
}

void MetricList::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    emit filled();
}

void MetricList::addRow(const QStringList &cells)
{
    addNumberedRow(QString::number(m_rows.size() + 1), cells);
}

void MetricList::addNumberedRow(const QString &refNo, const QStringList &cells)
{
    const int at = int(m_rows.size());
    beginInsertRows(QModelIndex(), at, at);
    m_rows.append(QStringList{refNo} + cells);
    endInsertRows();
    emit filled();
}

void MetricList::setRows(const QList<QStringList> &rows)
{
    QList<QStringList> numbered;
    numbered.reserve(rows.size());
    for (const QStringList &r : rows)
        numbered.append(QStringList{QString::number(numbered.size() + 1)} + r);
    // A reset lets the views lay the rows out once, when they next paint.
    beginResetModel();
    m_rows = std::move(numbered);
    endResetModel();
    emit filled();
}

QString MetricList::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    return m_rows.at(row).value(column);
}

int MetricList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int MetricList::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_headers.size()); }

QVariant MetricList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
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
