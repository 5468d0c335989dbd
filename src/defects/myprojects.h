#pragma once

#include "data/dberror.h"
#include "tracking/stagemodel.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace orvane {

// What is allocated to one employee: every stage of a work element, a
// defect or a change request whose member is that employee. Stage flags,
// cancellation and defect category play no part.

// The three sources, in the order of the window's lists and summary.
enum class AssignmentSource { Wbs, Defects, ChangeRequests };
inline constexpr int kAssignmentSources = 3;
// The stages of each source: the stage model of its items.
const StageItems &assignmentStages(AssignmentSource source);

struct Assignment {
    AssignmentSource source = AssignmentSource::Wbs;
    int stage = 0;      // index into the source's stages
    QString module;
    QString item;       // the component, or the description
    QString phase;      // work elements only
    QString task;       // work elements only
    QDate schStart;
    QDate actStart;
    QDate schEnd;
    QDate actEnd;
};

// One statement over the three tables, one branch per stage; the rows come
// by source and stage in display order. :emp is the employee, :p the
// project when oneProject.
QString assignmentsStatement(bool oneProject);
// The employee's assignments in one project, or in all when none is given.
DbResult<QList<Assignment>> assignments(const QSqlDatabase &db, int empid, const std::optional<QString> &projectId);

// How many of one stage's assignments are allocated (all of them),
// completed (actual end set), under progress (actual start, no actual end)
// and yet to be taken up (neither).
struct AssignmentCounts {
    int allocated = 0;
    int completed = 0;
    int underProgress = 0;
    int notStarted = 0;
};
// Per source, per stage of that source.
using AssignmentSummary = std::array<QList<AssignmentCounts>, kAssignmentSources>;
AssignmentSummary summarise(const QList<Assignment> &rows);

// One source's assignments as a list: the running number, then the source's
// columns (an empty value as a single blank, dates in the short date
// form). Sorting uses Qt::UserRole: numbers as numbers, dates as dates,
// texts without regard to case.
class AssignmentModel : public QAbstractTableModel {
    Q_OBJECT
public:
    AssignmentModel(AssignmentSource source, const QStringList &headers, QObject *parent = nullptr);

    // The rows of this model's source, numbered from 1 in the order given.
    void setRows(const QList<Assignment> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant cell(const Assignment &row, int column) const;

    AssignmentSource m_source;
    QStringList m_headers;
    QList<Assignment> m_rows;
};

} // namespace orvane
