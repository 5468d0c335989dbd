/*
 * A window that gives one of the user's projects the estimate of another project of the same
 * technique. Activation fills the target list. Picking a target loads its id, technique, leaders
 * and dates, and then refills the source list for that technique. Picking a source loads its id,
 * type and dates. These steps run through the combo boxes' index-change signals, so each clear
 * happens under a QSignalBlocker, and only the final move to index 0 fires a handler. OK passes
 * the source id, the target id and the technique to copyEstimate and shows one message for each
 * outcome.
 */
#include "estimation/services/frm_addnew_project.h"
#include "ui_frm_addnew_project.h"

#include "app/shared/idlists.h"
#include "core/conventions.h"
#include "app/framework/messages.h"
#include "core/session.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "estimation/services/addnew_project_store.h"
#include "estimation/services/estimatecopy.h"

#include <QKeyEvent>
#include <QMdiSubWindow>

namespace orvane {

namespace {

// A project without the date shows an empty picker, not a date of its own.
void setDate(QDateEdit *picker, const QVariant &stored)
{
    // An unreadable or missing date falls back to the minimum date, which the picker shows as the
    // blank special-value text set in the constructor.
    const QDate date = dateFromText(stored.toString());
    picker->setDate(date.isValid() ? date : picker->minimumDate());
}

// Letters, digits, "-", ".", "/", "_" and the blank reach the target list.
bool isTargetKey(const QString &text)
{
    // A single character outside the set rejects the whole text. The "\b" entry lets Backspace
    // through when it produces text.
    for (const QChar c : text) {
        const bool allowed = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
                             || c == u'-' || c == u'.' || c == u'/' || c == u'_' || c == u' ' || c == u'\b';
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace

Frm_AddNew_Project::Frm_AddNew_Project(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::Frm_AddNew_Project>())
{
    ui->setupUi(this);
    // All four pickers start at their minimum date, so they look empty until a project supplies
    // dates.
    for (QDateEdit *picker : {ui->DTPicker3, ui->DTPicker4, ui->DTPicker5, ui->DTPicker6}) {
        picker->setDisplayFormat(shortDateFormat());
        picker->setSpecialValueText(QStringLiteral(" "));
        picker->setDate(picker->minimumDate());
    }
    // The filter limits what can be typed into the target list; see eventFilter.
    ui->txt_new_prjname->installEventFilter(this);
    // The index change of the target drives the whole chain: target_Click loads details and then
    // calls fillSources, which in turn selects a source.
    connect(ui->txt_new_prjname, &QComboBox::currentIndexChanged, this, &Frm_AddNew_Project::target_Click);
    connect(ui->cmb_ext_prjname, &QComboBox::currentIndexChanged, this, &Frm_AddNew_Project::source_Click);
    // A click on any tab header refills the target list, not only a click on the first tab.
    connect(ui->SSTab_New, &QTabWidget::tabBarClicked, this, &Frm_AddNew_Project::fillTargets);
    connect(ui->cmd_ext_ok, &QPushButton::clicked, this, &Frm_AddNew_Project::cmd_ext_ok_Click);
    connect(ui->cmd_ext_cancel, &QPushButton::clicked, this, &Frm_AddNew_Project::close);
}

Frm_AddNew_Project::~Frm_AddNew_Project() = default;

void Frm_AddNew_Project::load()
{
    const QString group = currentUser().empgroup;
    // Only these three groups are shut out. Any other group, including an empty one, may copy.
    ui->cmd_ext_ok->setEnabled(group != QLatin1String("Team Member") && group != QLatin1String("Senior Management")
                               && group != QLatin1String("Group Leader"));
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    // These defaults stay in place only until target_Click loads the target's own dates.
    ui->DTPicker5->setDate(QDate::currentDate());
    ui->DTPicker6->setDate(QDate::currentDate().addDays(30));
    ui->SSTab_New->setCurrentIndex(0);

    const std::pair<QComboBox *, const char *> leaders[] = {
        {ui->cmb_cprjin, "Project Leader"}, {ui->cmb_cPM, "Project Manager"}, {ui->cmb_cGL, "Group Leader"}};
    // A failed lookup stops the loop, so the remaining leader lists stay empty.
    for (const auto &[combo, leaderGroup] : leaders) {
        const DbResult<QStringList> names = estimatecopy::employeesOfGroup(mainConnection().cn(), QString::fromLatin1(leaderGroup));
        if (!succeeded(names))
            break;
        combo->addItems(*names);
    }
    // The lists are filled on activation too; filled here as well so they
    // are there however the window is first shown.
    activated();
}

// Closes the shared main connection when the window unloads.
void Frm_AddNew_Project::unload() { mainConnection().close(); }

bool Frm_AddNew_Project::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        // Inside an MDI area the window receives no WindowActivate of its own, so the subwindow's
        // state changes are watched instead. Only a change from inactive to active, after load,
        // refills the lists.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates before, Qt::WindowStates now) {
                        if (isLoaded() && (now & Qt::WindowActive) && !(before & Qt::WindowActive))
                            activated();
                    });
    } else if (event->type() == QEvent::WindowActivate && isWindow() && isLoaded()) {
        activated();
    }
    return ChildWindow::event(event);
}

bool Frm_AddNew_Project::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->txt_new_prjname && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys with empty text, such as arrows, always pass. A key whose text holds a disallowed
        // character is swallowed.
        if (!key->text().isEmpty() && !isTargetKey(key->text()))
            return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

void Frm_AddNew_Project::activated()
{
    // Each activation returns to the first tab, reloads the targets and disables the four pickers,
    // so the dates are for display only.
    ui->SSTab_New->setCurrentIndex(0);
    fillTargets();
    for (QDateEdit *picker : {ui->DTPicker3, ui->DTPicker4, ui->DTPicker5, ui->DTPicker6})
        picker->setEnabled(false);
}

// The user's allocated projects without an estimate (0 or empty).
void Frm_AddNew_Project::fillTargets()
{
    {
        // Clearing under the blocker keeps target_Click from running against an empty list.
        const QSignalBlocker blocker(ui->txt_new_prjname);
        ui->txt_new_prjname->clear();
    }
    const DbResult<ListEntries> targets = estimatecopy::projectsToEstimate(mainConnection().cn(), currentUser().empid);
    // If the query fails, the list stays empty and the source list is left as it was.
    if (!succeeded(targets))
        return;
    const ListEntries &names = *targets;
    {
        const QSignalBlocker blocker(ui->txt_new_prjname);
        addEntries(ui->txt_new_prjname, names);
        // Entries are added with no selection, so the move to index 0 below is a real index change
        // and does emit the signal.
        ui->txt_new_prjname->setCurrentIndex(-1);
    }
    if (names.isEmpty()) {
        // With no target, the id and technique are cleared, so neither Save nor fillSources uses
        // the previous target.
        ui->txt_new_prjid->clear();
        ui->cmb_ext_tech->clear();
    } else {
        ui->txt_new_prjname->setCurrentIndex(0); // runs the target click
    }
    // This runs even when the list is empty, so the source list follows the cleared technique.
    fillSources();
}

void Frm_AddNew_Project::target_Click()
{
    const auto target = estimatecopy::projectDetails(mainConnection().cn(), chosenId(ui->txt_new_prjname));
    if (!succeeded(target))
        return;
    // If no details row is found, the fields keep their earlier values, but the sources are still
    // refreshed.
    if (target->has_value()) {
        const estimatecopy::ProjectDetails &p = **target;
        ui->txt_new_prjid->setText(p.id);
        ui->cmb_ext_tech->setText(p.technique);
        ui->cmb_cprjin->setEditText(p.leader);
        ui->cmb_cPM->setEditText(p.manager);
        ui->cmb_cGL->setEditText(p.groupLeader);
        // The leader boxes show the target's own leaders and cannot be changed here.
        for (QComboBox *combo : {ui->cmb_cprjin, ui->cmb_cPM, ui->cmb_cGL})
            combo->setEnabled(false);
        setDate(ui->DTPicker5, p.start);
        setDate(ui->DTPicker6, p.end);
    }
    // The source query depends on the technique set just above and on the chosen target.
    fillSources();
}

// Every other project of the target's technique, sorted by name.
void Frm_AddNew_Project::fillSources()
{
    {
        const QSignalBlocker blocker(ui->cmb_ext_prjname);
        // Same blocker pattern as fillTargets, so source_Click runs only once the list is
        // complete.
        ui->cmb_ext_prjname->clear();
    }
    const DbResult<ListEntries> sources =
        estimatecopy::projectsOfTechnique(mainConnection().cn(), ui->cmb_ext_tech->text(), chosenId(ui->txt_new_prjname));
    if (!succeeded(sources))
        return;
    const ListEntries &names = *sources;
    {
        const QSignalBlocker blocker(ui->cmb_ext_prjname);
        addEntries(ui->cmb_ext_prjname, names);
        ui->cmb_ext_prjname->setCurrentIndex(-1);
    }
    if (names.isEmpty()) {
        // No source: Save must not copy from a project shown earlier.
        ui->Txt_ext_prjid->clear();
        ui->cmb_ext_prjtype->clear();
    } else {
        ui->cmb_ext_prjname->setCurrentIndex(0); // runs the source click
    }
}

void Frm_AddNew_Project::source_Click()
{
    const auto source = estimatecopy::projectDetails(mainConnection().cn(), chosenId(ui->cmb_ext_prjname));
    // A failed or empty lookup leaves the previous source id and dates in place.
    if (!succeeded(source) || !source->has_value())
        return;
    const estimatecopy::ProjectDetails &p = **source;
    ui->Txt_ext_prjid->setText(p.id);
    setDate(ui->DTPicker3, p.start);
    setDate(ui->DTPicker4, p.end);
    ui->cmb_ext_tech->setText(p.technique);
    ui->cmb_ext_prjtype->setText(p.type);
}

void Frm_AddNew_Project::cmd_ext_ok_Click()
{
    // This is the id that source_Click filled in. fillSources clears it when no source exists.
    const QString sourceId = ui->Txt_ext_prjid->text();
    if (!requireText(ui->txt_new_prjname, kEnterNewProjectName))
        return;
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    QString error;
    // The error text is filled for the Failed outcome and shown as it is.
    switch (copyEstimate(mainConnection().cn(), sourceId, ui->txt_new_prjid->text(), ui->cmb_ext_tech->text(), &error)) {
    // Each outcome other than Copied shows its message and keeps the window open, so the user can
    // pick again.
    case CopyOutcome::ProjectMissing:
        Messages::info(kProjectNotCopied, kAppTitle);
        return;
    case CopyOutcome::TargetHasEstimate:
        Messages::info(kTargetHasEstimate, kAppTitle);
        return;
    case CopyOutcome::Failed:
        Messages::failure(error);
        return;
    case CopyOutcome::Copied:
        break;
    }
    // The window closes only after a successful copy.
    Messages::info(kProjectSaved);
    close();
}

} // namespace orvane
