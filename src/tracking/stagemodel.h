#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace orvane {

// The stages of a tracked item (a work element, a defect, a change request).
// Every stage carries a member, scheduled dates and actual dates; its state
// follows from those columns alone.

struct StageColumns {
    QString caption;  // as the windows show it: "Construction", "Analysis", ...
    QString flag;     // column whose value 1 gives an item the stage; empty: every item has it
    QString waitsFor; // actual end of the stage this one waits for; empty: it waits for none
    QString member;
    QString schStart;
    QString schEnd;
    QString actStart;
    QString actEnd;
};

// Where one register's items live and which stages they pass through, in order.
struct StageItems {
    QString table;
    QString projectColumn;
    QList<StageColumns> stages;

    // The stage of that caption (compared after trimming blanks); nullptr when none.
    const StageColumns *stage(const QString &caption) const;
    QStringList captions() const;
};

enum class StageState { ToBeAllocated, Allocated, Completed };

// A member column is empty when it is null, 0 or blank text.
bool memberIsEmpty(const QVariant &member);
// A date column is set when it holds a non-blank value.
bool dateIsSet(const QVariant &date);
// A flag counts only when it is 1; empty counts as 0.
bool flagIsSet(const QVariant &flag);

// Completed when the actual end is set, else allocated when a member holds
// the stage, else to be allocated.
StageState stageState(const QVariant &member, const QVariant &actualEnd);

// The two actions of the allocation windows.
enum class AllocationAction { Make, Update };

// The columns of one item's stage as the allocation rule needs them.
struct StageValues {
    QVariant flag;          // ignored when the stage has no flag column
    QVariant waitedForEnd;  // actual end of the stage waited for; ignored when it waits for none
    QVariant member;
    QVariant schStart;
    QVariant actEnd;
};

// How an allocated stage is recognised: work elements and defects by their
// member, change requests by their scheduled start.
enum class AllocatedBy { Member, ScheduledStart };

// Whether an item's stage is listed under the action: the item has the
// stage, the stage it waits for is completed, and for Make nobody holds it,
// for Update it is allocated and not completed.
bool listedFor(const StageColumns &stage, const StageValues &values, AllocationAction action,
               AllocatedBy by = AllocatedBy::Member);
// The same rule as an SQL condition on the item's columns (column names
// only; no value is put into the text).
QString listedForCondition(const StageColumns &stage, AllocationAction action,
                           AllocatedBy by = AllocatedBy::Member);

// The work elements of a project: tqvzv_pro_component with Construction,
// Review, Unit Testing and Integration. Review, Unit Testing and Integration
// belong to an element only while its flag for them is 1, and wait for
// Construction alone.
const StageItems &workElements();

inline const QString kConstruction = QStringLiteral("Construction");
inline const QString kReview = QStringLiteral("Review");
inline const QString kUnitTesting = QStringLiteral("Unit Testing");
inline const QString kIntegration = QStringLiteral("Integration");

} // namespace orvane
