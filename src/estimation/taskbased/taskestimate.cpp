/*
 * Turns the Task Based window's entries into figures. threePointAverage weights the most likely
 * value four times against the two extremes. checkEntry validates one entry and names the control
 * to focus. summarise and reportSums fold saved task rows into per-phase totals, matching phase
 * names without regard to case and rounding each running sum to two decimals so that adding
 * two-decimal averages does not drift. reportSums takes both its column order and the phases that
 * count from reportColumns, so rows of any other phase are left out.
 */
#include "estimation/taskbased/taskestimate.h"

#include "core/conventions.h"

#include <QRegularExpression>

namespace orvane::taskbased {

// Example: o=2, m=3, p=10 gives (2+12+10)/6 = 4.0, and o=1, m=2, p=4 gives 13/6 = 2.1666…, which
// rounds to 2.17.
double threePointAverage(double optimistic, double mostLikely, double pessimistic)
{
    return roundHalfEven((optimistic + 4.0 * mostLikely + pessimistic) / 6.0, 2);
}

bool isNumericText(const QString &text)
{
    // Static, so the pattern is compiled once. It accepts " -3.", ".5" and "1e3" but rejects a
    // lone "." and a second point such as "1.2.3".
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    return number.match(text).hasMatch();
}

// The checks run in a fixed order and the first failure returns, so at most one message is shown.
// A default EntryProblem, whose empty message makes ok() true, means every check passed.
EntryProblem checkEntry(const QString &module, const QString &task, const QString &phase,
                        const QString &optimistic, const QString &mostLikely,
                        const QString &pessimistic)
{
    const QString info = QStringLiteral("Information");
    const QString upper = QStringLiteral("INFORMATION");
    // The length test comes before the blank test and is the only one that returns an empty
    // caption.
    if (module.size() > 50)
        return {QStringLiteral("Module name can not be more than 50 characters"), QString(),
                QStringLiteral("cmb_module")};
    if (module.trimmed().isEmpty())
        return {QStringLiteral("Please Enter the Module name"), upper, QStringLiteral("cmb_module")};
    if (task.trimmed().isEmpty())
        return {QStringLiteral("Please Enter the Task name"), upper, QStringLiteral("cmb_task_name")};
    if (phase.trimmed().isEmpty())
        return {QStringLiteral("Please Enter the Phase name"), upper, QStringLiteral("cmb_phase")};
    // These tests go by leadingNumber's reading of the text, so any value read as zero or less is
    // reported here, before the format check below runs.
    if (optimistic.isEmpty() || leadingNumber(optimistic) <= 0.0)
        return {QStringLiteral("Optimistic PD can not be Blank or Zero!!"), info,
                QStringLiteral("txt_optimistic")};
    if (mostLikely.isEmpty() || leadingNumber(mostLikely) <= 0.0)
        return {QStringLiteral(" Most Likely PD can not be Blank or Zero!!"), info,
                QStringLiteral("txt_mostlikely")};
    if (pessimistic.isEmpty() || leadingNumber(pessimistic) <= 0.0)
        return {QStringLiteral("Pessimistic can not be Blank or Zero!!"), info,
                QStringLiteral("txt_pessimistic")};
    const std::pair<QString, const char *> boxes[] = {{optimistic, "txt_optimistic"},
                                                      {mostLikely, "txt_mostlikely"},
                                                      {pessimistic, "txt_pessimistic"}};
    // Only texts that are not blank after trimming go through the format check. The first box that
    // fails gets the focus.
    for (const auto &[text, control] : boxes)
        if (!text.trimmed().isEmpty() && !isNumericText(text))
            return {QStringLiteral("Please Enter Integers"), info, QString::fromLatin1(control)};
    // The three points must be in order, or the average means nothing.
    if (leadingNumber(optimistic) > leadingNumber(mostLikely))
        return {QStringLiteral("Optimistic PD can not be more than Most Likely PD"), info,
                QStringLiteral("txt_optimistic")};
    if (leadingNumber(mostLikely) > leadingNumber(pessimistic))
        return {QStringLiteral("Most Likely PD can not be more than Pessimistic PD"), info,
                QStringLiteral("txt_mostlikely")};
    return {};
}

// Phases keep the spelling of their first row. Example: ("Design",1.5), ("design",2.25),
// ("Test",1) give Design with 2 tasks and 3.75, Test with 1 task and 1.0, and a total of 4.75f.
PhaseSummary summarise(const QList<TaskRow> &rows)
{
    PhaseSummary summary;
    for (const TaskRow &row : rows) {
        auto entry = std::find_if(summary.phases.begin(), summary.phases.end(), [&](const PhaseEntry &e) {
            return e.phase.compare(row.phase, Qt::CaseInsensitive) == 0;
        });
        if (entry == summary.phases.end()) {
            summary.phases.append({row.phase, 0, 0.0});
            // append may invalidate the iterator returned by find_if, so it is pointed again at
            // the new last entry rather than reused.
            entry = summary.phases.end() - 1;
        }
        ++entry->tasks;
        // Averages have two decimals; keep their sum free of binary noise.
        entry->sum = roundHalfEven(entry->sum + row.average, 2);
        // Each average is narrowed to float and added unrounded, so the total can differ in its
        // last digits from the sum of the phase sums.
        summary.total += static_cast<float>(row.average);
    }
    return summary;
}

const QList<ReportColumn> &reportColumns()
{
    // Built once on the first call; the returned reference stays valid for the rest of the
    // program. This order fixes the order of reportSums' result.
    static const QList<ReportColumn> columns = {
        {QStringLiteral("EPI"), QStringLiteral("Project Initiation")},
        {QStringLiteral("ERA"), QStringLiteral("Requirements Analysis")},
        {QStringLiteral("ESRS"), QStringLiteral("SRS Preparation")},
        {QStringLiteral("EDesg"), QStringLiteral("Design")},
        {QStringLiteral("EPP"), QStringLiteral("Project Planning")},
        {QStringLiteral("EConst"), QStringLiteral("Construction")},
        {QStringLiteral("ETP"), QStringLiteral("Test Planning")},
        {QStringLiteral("EUT"), QStringLiteral("Unit Testing")},
        {QStringLiteral("EInteg"), QStringLiteral("Integration")},
        {QStringLiteral("EIT"), QStringLiteral("Integration Testing")},
        {QStringLiteral("ETraining"), QStringLiteral("Training")},
        {QStringLiteral("EReview"), QStringLiteral("Review")},
        {QStringLiteral("est"), QStringLiteral("System Testing")},
        {QStringLiteral("EPC"), QStringLiteral("Project Closure")},
        {QStringLiteral("EDoc"), QStringLiteral("Documentation")},
        {QStringLiteral("EUAccep"), QStringLiteral("User Acceptance")},
        {QStringLiteral("EPD"), QStringLiteral("Post-Delivery")},
    };
    return columns;
}

QList<double> reportSums(const QList<TaskRow> &rows)
{
    const QList<ReportColumn> &columns = reportColumns();
    // One slot per column; a column that no row matches stays 0.
    QList<double> sums(columns.size(), 0.0);
    // Every row is compared with every column. Rows whose phase matches no column add nothing.
    for (const TaskRow &row : rows)
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (columns[i].phase.compare(row.phase, Qt::CaseInsensitive) == 0)
                sums[i] = roundHalfEven(sums[i] + row.average, 2);
    return sums;
}

// A zero or negative reading, including a blank box read as 0, falls back so the divisor is never
// zero. For example 0 gives 0.66 and 1.2 gives 1.2.
double perDaysForDivision(double boxValue) { return boxValue > 0.0 ? boxValue : 0.66; }

} // namespace orvane::taskbased
