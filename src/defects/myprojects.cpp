/*
 * Collects the stages allocated to one employee across work elements, defects and change requests.
 * assignmentsStatement builds one SQL union with a branch per stage of each source; each branch
 * picks rows whose member column for that stage equals the employee. assignments runs the
 * statement and turns each row into an Assignment, carrying its source and stage index. Those
 * indexes refer back into the stage models that assignmentStages returns. summarise counts the
 * rows per source and stage, and AssignmentModel shows one source's rows with display and sort
 * values.
 */
#include "defects/myprojects.h"

#include "core/conventions.h"
#include "defects/registerstore.h"

#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

namespace {
// Where each source keeps its items and the columns the lists show.
struct SourceColumns {
    QString module;
    QString item;
    QString phase;
    QString task;
};

SourceColumns sourceColumns(AssignmentSource source)
{
    switch (source) {
    case AssignmentSource::Wbs:
        return {QStringLiteral("fqv_wbs_module"), QStringLiteral("fqv_wbs_com_name"),
                QStringLiteral("fqv_wbs_com_phase"), QStringLiteral("fqv_wbs_com_task")};
    case AssignmentSource::Defects:
        // The "null" literals give the defect and change branches the same column count as the WBS
        // branch, which a union requires.
        return {QStringLiteral("fqvbm_module"), QStringLiteral("fqv_bm_bug_desc"), QStringLiteral("null"),
                QStringLiteral("null")};
    case AssignmentSource::ChangeRequests:
        break;
    }
    // ChangeRequests breaks out of the switch to this return, so every enum value, and any value
    // outside it, gets the change columns.
    return {QStringLiteral("fqvcm_module"), QStringLiteral("fqvm_chm_desc"), QStringLiteral("null"),
            QStringLiteral("null")};
}

// Stored dates are ISO text; most stages have some dates still empty.
QDate storedDate(const QVariant &value)
{
    if (value.isNull())
        return {};
    const QString text = value.toString();
    if (text.isEmpty())
        return {};
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    // ISO text is tried first, then dateFromText; text that neither reads gives an invalid date.
    return iso.isValid() ? iso : dateFromText(text);
}

// An empty value is shown as a single space.
QString textOrBlank(const QString &text) { return text.isEmpty() ? QStringLiteral(" ") : text; }
QString dateOrBlank(const QDate &date) { return date.isValid() ? shortDateText(date) : QStringLiteral(" "); }
} // namespace

const StageItems &assignmentStages(AssignmentSource source)
{
    switch (source) {
    case AssignmentSource::Wbs:
        return workElements();
    case AssignmentSource::Defects:
        return defectStages();
    case AssignmentSource::ChangeRequests:
        break;
    }
    return changeRequestStages();
}

QString assignmentsStatement(bool oneProject)
{
    QStringList branches;
    for (int s = 0; s < kAssignmentSources; ++s) {
        const auto source = AssignmentSource(s);
        const StageItems &items = assignmentStages(source);
        const SourceColumns shown = sourceColumns(source);
        for (int i = 0; i < items.stages.size(); ++i) {
            const StageColumns &stage = items.stages.at(i);
            // Each branch finds its rows through the index on its member column.
            branches.append(QStringLiteral("select %1 as src, %2 as stage, rowid as k, %3, %4, %5, %6, %7, %8, %9, %10 "
                                           "from %11 where %12 = :emp%13")
                                .arg(s)
                                .arg(i)
                                .arg(shown.module, shown.item, shown.phase, shown.task, stage.schStart,
                                     stage.actStart, stage.schEnd, stage.actEnd, items.table, stage.member,
                                     oneProject ? QStringLiteral(" and %1 = :p").arg(items.projectColumn)
                                                : QString()));
        }
    }
    // The rows come sorted by source, then stage, then rowid, which is the display order the
    // models keep.
    return branches.join(QStringLiteral(" union all ")) + QStringLiteral(" order by src, stage, k");
}

DbResult<QList<Assignment>> assignments(const QSqlDatabase &db, int empid, const std::optional<QString> &projectId)
{
    const QString purpose = QStringLiteral("read the stages allocated to the user");
    QSqlQuery q(db);
    // The rows are read once in order, so a forward-only query is enough.
    q.setForwardOnly(true);
    if (!q.prepare(assignmentsStatement(projectId.has_value())))
        return dbError(purpose, q.lastError());
    q.bindValue(QStringLiteral(":emp"), empid);
    if (projectId)
        q.bindValue(QStringLiteral(":p"), *projectId);
    if (!q.exec())
        return dbError(purpose, q.lastError());
    QList<Assignment> rows;
    while (q.next()) {
        Assignment a;
        // Column 2, the rowid, is only used for ordering and is not read.
        a.source = AssignmentSource(q.value(0).toInt());
        a.stage = q.value(1).toInt();
        a.module = q.value(3).toString();
        a.item = q.value(4).toString();
        a.phase = q.value(5).toString();
        a.task = q.value(6).toString();
        a.schStart = storedDate(q.value(7));
        a.actStart = storedDate(q.value(8));
        a.schEnd = storedDate(q.value(9));
        a.actEnd = storedDate(q.value(10));
        rows.append(a);
    }
    return rows;
}

AssignmentSummary summarise(const QList<Assignment> &rows)
{
    AssignmentSummary summary;
    for (int s = 0; s < kAssignmentSources; ++s)
        summary[s].resize(assignmentStages(AssignmentSource(s)).stages.size());
    for (const Assignment &row : rows) {
        // The source and stage come from the statement's own branch numbers, so both indexes fall
        // within the sized lists.
        AssignmentCounts &counts = summary[int(row.source)][row.stage];
        ++counts.allocated;
        // An actual end counts as completed even without an actual start.
        if (row.actEnd.isValid())
            ++counts.completed;
        else if (row.actStart.isValid())
            ++counts.underProgress;
        else
            ++counts.notStarted;
    }
    return summary;
}

AssignmentModel::AssignmentModel(AssignmentSource source, const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent), m_source(source), m_headers(headers)
{
}

void AssignmentModel::setRows(const QList<Assignment> &rows)
{
    // The whole list is replaced, so a model reset stands in for per-row signals.
    beginResetModel();
    m_rows.clear();
    for (const Assignment &row : rows) {
        if (row.source == m_source)
            m_rows.append(row);
    }
    endResetModel();
}

int AssignmentModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int AssignmentModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

// The columns after the running number: module, component or description,
// stage, (phase, task,) then the four dates.
QVariant AssignmentModel::cell(const Assignment &row, int column) const
{
    const bool wbs = m_source == AssignmentSource::Wbs;
    // The WBS list has phase and task in columns 4 and 5, so its dates start at 6; for the others
    // they start at 4. Example: in the defect list, column 5 gives dates[1], the actual start.
    const int firstDate = wbs ? 6 : 4;
    if (column >= firstDate) {
        const QDate dates[] = {row.schStart, row.actStart, row.schEnd, row.actEnd};
        return dates[column - firstDate];
    }
    switch (column) {
    case 1:
        return row.module;
    case 2:
        return row.item;
    case 3:
        // The stage column shows the caption of the row's stage index.
        return assignmentStages(m_source).stages.at(row.stage).caption;
    case 4:
        return row.phase;
    // Only column 5 of the WBS list reaches this case.
    default:
        return row.task;
    }
}

QVariant AssignmentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole))
        return {};
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(QString::number(index.row() + 1)) : QVariant(index.row() + 1);
    const QVariant value = cell(m_rows.at(index.row()), index.column());
    if (value.typeId() == QMetaType::QDate) {
        const QDate date = value.toDate();
        if (role == Qt::UserRole)
            return date.isValid() ? QVariant(date.toJulianDay()) : QVariant(qint64(0));
        return dateOrBlank(date);
    }
    return role == Qt::UserRole ? QVariant(value.toString().toCaseFolded()) : QVariant(textOrBlank(value.toString()));
}

QVariant AssignmentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections past the known headers fall back to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace orvane
