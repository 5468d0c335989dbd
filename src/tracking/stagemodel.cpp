/*
 * Describes the stages of an item table and decides which items each stage lists. listedFor
 * applies the rules to row values in code, and listedForCondition writes the same rules as an SQL
 * condition, so both must change together. stageState classifies one stage by its member and
 * actual end. workElements defines the work-element table with four stages, the last three waiting
 * on construction's actual end.
 */
#include "tracking/stagemodel.h"

namespace orvane {

const StageColumns *StageItems::stage(const QString &caption) const
{
    // The caption is trimmed and then compared exactly; an unknown caption gives null.
    const QString wanted = caption.trimmed();
    for (const StageColumns &s : stages) {
        if (s.caption == wanted)
            return &s;
    }
    return nullptr;
}

QStringList StageItems::captions() const
{
    QStringList result;
    for (const StageColumns &s : stages)
        result.append(s.caption);
    return result;
}

namespace {
long long memberValue(const QVariant &member)
{
    // A null member counts as 0, and so does a value that does not convert to a number.
    return member.isNull() ? 0 : member.toLongLong();
}
} // namespace

bool memberIsEmpty(const QVariant &member) { return memberValue(member) == 0; }

// A date of blanks counts as unset, matching isSet in SQL.
bool dateIsSet(const QVariant &date) { return !date.isNull() && !date.toString().trimmed().isEmpty(); }

// Only the value 1 counts as set; null and any other number do not.
bool flagIsSet(const QVariant &flag) { return !flag.isNull() && flag.toInt() == 1; }

StageState stageState(const QVariant &member, const QVariant &actualEnd)
{
    // An actual end date marks the stage completed, whatever its member.
    if (dateIsSet(actualEnd))
        return StageState::Completed;
    return memberValue(member) > 0 ? StageState::Allocated : StageState::ToBeAllocated;
}

// For Review and Update with AllocatedBy::Member, an item is listed when fqv_wbs_review is 1,
// construction's actual end is set, the review member is above 0 and the review's actual end is
// unset.
bool listedFor(const StageColumns &stage, const StageValues &values, AllocationAction action,
               AllocatedBy by)
{
    if (!stage.flag.isEmpty() && !flagIsSet(values.flag))
        return false;
    if (!stage.waitsFor.isEmpty() && !dateIsSet(values.waitedForEnd))
        return false;
    // Make lists only items with member 0 or null. A negative member is listed neither here nor by
    // Update with AllocatedBy::Member.
    if (action == AllocationAction::Make)
        return memberIsEmpty(values.member);
    const bool allocated = by == AllocatedBy::Member ? memberValue(values.member) > 0
                                                     : dateIsSet(values.schStart);
    return allocated && !dateIsSet(values.actEnd);
}

namespace {
// coalesce and trim make null and blank text both compare equal to ''.
QString isSet(const QString &column) { return QStringLiteral("coalesce(trim(%1), '') <> ''").arg(column); }
} // namespace

QString listedForCondition(const StageColumns &stage, AllocationAction action, AllocatedBy by)
{
    QStringList terms;
    if (!stage.flag.isEmpty())
        terms.append(QStringLiteral("coalesce(%1, 0) = 1").arg(stage.flag));
    if (!stage.waitsFor.isEmpty())
        terms.append(isSet(stage.waitsFor));
    if (action == AllocationAction::Make) {
        terms.append(QStringLiteral("coalesce(%1, 0) = 0").arg(stage.member));
    } else {
        terms.append(by == AllocatedBy::Member ? QStringLiteral("coalesce(%1, 0) > 0").arg(stage.member)
                                               : isSet(stage.schStart));
        terms.append(QStringLiteral("not ") + isSet(stage.actEnd));
    }
    // The parentheses keep the terms together when listStatement joins them to other conditions
    // with "and". For Construction and Update with AllocatedBy::Member this gives
    // "(coalesce(fqv_construction_empid, 0) > 0 and not
    // coalesce(trim(fqv_construction_act_enddate), '') <> '')".
    return QStringLiteral("(") + terms.join(QStringLiteral(" and ")) + u')';
}

namespace {
// A stage without a flag waits for nothing; every flagged stage waits until construction has an
// actual end date.
StageColumns workStage(const QString &caption, const QString &prefix, const QString &flag)
{
    StageColumns s;
    s.caption = caption;
    s.flag = flag;
    if (!flag.isEmpty())
        s.waitsFor = QStringLiteral("fqv_construction_act_enddate");
    s.member = prefix + QStringLiteral("_empid");
    s.schStart = prefix + QStringLiteral("_sch_startdate");
    s.schEnd = prefix + QStringLiteral("_sch_enddate");
    s.actStart = prefix + QStringLiteral("_act_startdate");
    s.actEnd = prefix + QStringLiteral("_act_enddate");
    return s;
}
} // namespace

const StageItems &workElements()
{
    // Built once; windows hold a reference to it, so it must stay alive for the whole program.
    static const StageItems items{
        QStringLiteral("tqvzv_pro_component"),
        QStringLiteral("fqv_wbs_id"),
        {workStage(kConstruction, QStringLiteral("fqv_construction"), QString()),
         workStage(kReview, QStringLiteral("fqv_review"), QStringLiteral("fqv_wbs_review")),
         workStage(kUnitTesting, QStringLiteral("fqv_unittesting"), QStringLiteral("fqv_wbs_unittesting")),
         workStage(kIntegration, QStringLiteral("fqv_integration"), QStringLiteral("fqv_wbs_integration"))}};
    return items;
}

} // namespace orvane
