/*
 * Checks the administration tabs' inputs without touching the database: required fields, project
 * dates, estimated hours, box length limits, the lock date and new passwords. Each check returns
 * the first problem found as an InputProblem holding the message, caption and object name of the
 * control to focus, or nothing when the input passes. The limit tables are built once on first use
 * and handed out by reference for exceededLimit to search.
 */
#include "admin/adminrules.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "core/passwords.h"

namespace orvane {

namespace {
// Problems default to the kInformation caption; only the project field checks pass kAppTitle.
InputProblem info(const QString &message, const QString &focus,
                  const QString &caption = kInformation)
{
    return InputProblem{message, caption, focus};
}

QString charactersOnly(int limit)
{
    return QStringLiteral("Maximum You can Enter %1 Characters only...!").arg(limit);
}
} // namespace

std::optional<InputProblem> missingEmployeeField(const EmployeeEntry &e, bool adding)
{
    // Fields are tested in this fixed order and only the first empty one is reported; whitespace
    // alone counts as empty.
    if (e.id.trimmed().isEmpty())
        return info(QStringLiteral("Enter Employee ID"), QStringLiteral("txtempid"));
    if (e.name.trimmed().isEmpty())
        return info(QStringLiteral("Enter Employee Name"), QStringLiteral("txtempname"));
    if (e.userid.trimmed().isEmpty())
        return info(QStringLiteral("Enter User ID"), QStringLiteral("txtempuid"));
    if (adding && e.password.trimmed().isEmpty())
        return info(QStringLiteral("Enter Password"), QStringLiteral("txtpass"));
    // Length rules are checked only when adding, on the trimmed password, after the empty test
    // above.
    if (adding) {
        if (const QString problem = passwordLengthProblem(e.password.trimmed()); !problem.isEmpty())
            return info(problem, QStringLiteral("txtpass"));
    }
    if (e.group.trimmed().isEmpty())
        return info(QStringLiteral("Enter/Select the Employee group"), QStringLiteral("cmbgroup"));
    if (e.designation.trimmed().isEmpty())
        return info(QStringLiteral("Enter/Select Employee Designation"), QStringLiteral("cmbdesg"));
    if (e.location.trimmed().isEmpty())
        return info(QStringLiteral("Enter/Select Employee Location"), QStringLiteral("cmbloc"));
    // The status problem carries no focus name, so the focus stays where it is.
    if (e.status.trimmed().isEmpty())
        return info(QStringLiteral("Select Employee status"), QString());
    return std::nullopt;
}

std::optional<InputProblem> missingProjectField(const ProjectEntry &e)
{
    if (e.id.trimmed().isEmpty())
        return info(QStringLiteral("Enter the Project ID"), QStringLiteral("txtprjid"));
    // References to the entry's fields plus C-string texts keep the message and focus of each
    // field together; the array order, not the struct order, decides which empty field is reported
    // first.
    const struct {
        const QString &text;
        const char *message;
        const char *focus;
    } fields[] = {{e.name, "Enter the Project Name", "txtprjname"},
                  {e.type, "Select the Project Type", "cmbprjtype"},
                  {e.leader, "Select the Project Leader", "cmbprjin"},
                  {e.technique, "Select the Estimation Technique", "cmb_tech"},
                  {e.manager, "Select the Project Manager", "cmb_PM"},
                  {e.groupLeader, "Select the Group Leader", "cmb_GL"}};
    for (const auto &f : fields) {
        if (f.text.trimmed().isEmpty())
            return info(QString::fromLatin1(f.message), QString::fromLatin1(f.focus), kAppTitle);
    }
    return std::nullopt;
}

std::optional<InputProblem> projectDateProblem(const QDate &start, const QDate &end,
                                               const QDate &today)
{
    // Equal start and end dates pass; a start after the end is reported before the end-date test.
    if (start > end)
        return info(QStringLiteral("Start date should be less than the end date"),
                    QStringLiteral("DTPicker6"));
    // An end date of today passes; only earlier days are refused.
    if (end < today)
        return info(QStringLiteral("End date should be greater than or equal to system date"),
                    QStringLiteral("DTPicker7"));
    return std::nullopt;
}

EstimatedHours estimatedHours(const QString &text)
{
    const QString t = text.trimmed();
    // A blank box gives the default {true, 0}.
    if (t.isEmpty())
        return {};
    const long long value = toWholeNumber(leadingNumber(t));
    // The accepted range is -32768 to 32767, so "32767" passes while "40000" gives {false, 0}.
    if (value > kMaxEstimatedHours || value < -kMaxEstimatedHours - 1)
        return {false, 0};
    return {true, static_cast<int>(value)};
}

const QList<BoxLimit> &employeeBoxLimits()
{
    // Built on first call and kept for the life of the program; the password limit follows
    // kMaxPasswordLength.
    static const QList<BoxLimit> limits = {
        {QStringLiteral("txtempid"), 6, QStringLiteral("Maximum You can Enter 6 Numbers only"),
         QStringLiteral("Employee ID")},
        {QStringLiteral("txtempname"), 30, charactersOnly(30), QStringLiteral("Employee Name")},
        {QStringLiteral("txtempuid"), 20, charactersOnly(20), QStringLiteral("User ID")},
        {QStringLiteral("txtpass"), kMaxPasswordLength, charactersOnly(kMaxPasswordLength),
         QStringLiteral("Password")},
        {QStringLiteral("cmbgroup"), 20, charactersOnly(20), QStringLiteral("Employee Group")},
        {QStringLiteral("cmbdesg"), 50, charactersOnly(50), QStringLiteral("Employee Designation")},
        {QStringLiteral("cmbloc"), 20, charactersOnly(20), QStringLiteral("Employee Location")},
        {QStringLiteral("txtcname"), 30, charactersOnly(30), QStringLiteral("Computer Name")},
    };
    return limits;
}

const QList<BoxLimit> &projectBoxLimits()
{
    // Every project box shares the limit of 50 with the same message.
    static const QList<BoxLimit> limits = [] {
        QList<BoxLimit> list;
        const std::pair<const char *, const char *> boxes[] = {
            {"txtprjid", "Project ID"},   {"txtprjname", "Project Name"},
            {"cmbprjtype", "Project Type"}, {"cmb_tech", "Technique"},
            {"cmbprjin", "Project Leader"}, {"cmb_PM", "Project Manager"},
            {"cmb_GL", "Group Leader"}};
        for (const auto &[box, caption] : boxes)
            list.append({QString::fromLatin1(box), 50, charactersOnly(50),
                         QString::fromLatin1(caption)});
        return list;
    }();
    return limits;
}

std::optional<BoxLimit> exceededLimit(const QList<BoxLimit> &limits, const QString &box,
                                      const QString &text)
{
    // The first entry whose box name matches and whose text is longer than the limit is returned;
    // text.size() counts UTF-16 code units, so "abcdefg" exceeds a limit of 6.
    for (const BoxLimit &l : limits) {
        if (l.box == box && text.size() > l.limit)
            return l;
    }
    return std::nullopt;
}

std::optional<InputProblem> lockDateProblem(LockOption option, const QDate &picked,
                                            const QDate &stored, const QDate &today)
{
    // The picked day must be before today for every option.
    if (picked >= today)
        return info(QStringLiteral("Selected date to should be less than today's date"), QString());
    // With no stored date, any past day is accepted whatever the option.
    if (!stored.isValid())
        return std::nullopt;
    // Locking to the stored date itself passes; e.g. with stored March 10 a lock to March 5 is
    // refused and March 12 passes.
    if (option == LockOption::Lock && picked < stored)
        return info(QStringLiteral("Next locked date should be greater than the Locked date"),
                    QStringLiteral("DTPicker3"));
    // None falls through both tests and is accepted once it is a past day.
    if (option == LockOption::Unlock && picked > stored)
        return info(QStringLiteral("Next locked date should be lesser than the Locked date"),
                    QStringLiteral("DTPicker3"));
    return std::nullopt;
}

std::optional<InputProblem> newPasswordProblem(const QString &newPassword, const QString &confirm,
                                               const QString &newBox, const QString &confirmBox)
{
    if (newPassword.trimmed().isEmpty())
        return info(QStringLiteral("Enter the new password"), newBox);
    if (confirm.trimmed().isEmpty())
        return info(QStringLiteral("Enter the confirm password"), confirmBox);
    // Length rules apply to the trimmed new password before the two are compared.
    if (const QString problem = passwordLengthProblem(newPassword.trimmed()); !problem.isEmpty())
        return info(problem, newBox);
    // Trimming and capitals make "abc " and "ABC" count as matching.
    if (newPassword.trimmed().toUpper() != confirm.trimmed().toUpper())
        return info(QStringLiteral("Error: The New password and the Confirm password are not "
                                   "matching"),
                    newBox);
    return std::nullopt;
}

} // namespace orvane
