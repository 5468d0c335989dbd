/*
 * Runs the effort distribution window, where the signed-in employee splits a project's estimated
 * person-days over its phases. Loading finds the employee, fills the combo with their allocated
 * projects and shows the chosen project's stored distribution, or an equal split over its type's
 * phases when none is stored. Double-clicking a phase copies it into the edit boxes and records
 * its row in m_chosenRow; changePhase writes the edit back into that row, and saveDistribution
 * replaces the stored distribution with every row shown. m_haveProject, m_projectId and
 * m_projectType carry the chosen project between these steps.
 */
#include "planning/frm_eff_dist.h"
#include "ui_frm_eff_dist.h"

#include "app/shared/idlists.h"
#include "core/conventions.h"
#include "app/framework/messages.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/shared/keyfilters.h"
#include "app/shared/windowhelpers.h"
#include "app/shared/timeconnectionclass.h"
#include "estimation/core/windowsupport.h"
#include "planning/effort_split.h"
#include "planning/typinglimit.h"

#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

namespace {
// Person-days are typed into at most this many characters, and the size check uses the largest
// figure of this length.
constexpr int kPersonDaysChars = 5;

void info(const QString &text) { Messages::info(text, kAppTitle); }

// Column 2 of the list holds each phase's person-days as shown.
QStringList personDaysTexts(const QTreeWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(2));
    return texts;
}
} // namespace

frm_eff_dist::frm_eff_dist(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_eff_dist>())
{
    ui->setupUi(this);
    ui->matlist1->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    installDecimalKeys(ui->matrate);
    acceptNumbers(ui->matrate, NumberKind::OnePoint);
    new TypingLimit(ui->matrate, kPersonDaysChars, true);

    // currentIndexChanged also fires on changes made by code, so fillProjects blocks it while
    // refilling.
    connect(ui->cmb_prjname, &QComboBox::currentIndexChanged, this, &frm_eff_dist::pickProject);
    connect(ui->matlist1, &QTreeWidget::itemDoubleClicked, this, &frm_eff_dist::choosePhase);
    connect(ui->savematl, &QPushButton::clicked, this, &frm_eff_dist::changePhase);
    connect(ui->cmd_savedist, &QPushButton::clicked, this, &frm_eff_dist::saveDistribution);
}

frm_eff_dist::~frm_eff_dist() = default;

void frm_eff_dist::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    if (!reportConnection().isOpen())
        reportConnection().Conopen();

    const DbResult<std::optional<int>> user = employeeIdOfUser(mainConnection().cn(), currentUser().userid);
    if (!succeeded(user))
        return;
    if (!user->has_value()) {
        // Not employee 0's projects: this user has none to plan.
        info(QStringLiteral("User Id not found - contact Administrator"));
        return;
    }
    fillProjects(**user);
}

void frm_eff_dist::unload()
{
    reportConnection().close();
    mainConnection().close();
}

void frm_eff_dist::fillProjects(int empid)
{
    // The user's current allocations in the order they were made, each with
    // its project's name when the project exists.
    const DbResult<QList<AllocatedProject>> projects = allocatedProjects(mainConnection().cn(), empid);
    if (!succeeded(projects))
        return;
    ListEntries names;
    for (const AllocatedProject &p : *projects) {
        // A missing project is reported once for each such allocation and left out of the list.
        if (!p.name)
            info(QStringLiteral("Allocation table contains wrong Project ids. Please contact Administrator"));
        else
            names.append({p.id, *p.name});
    }
    {
        const QSignalBlocker quiet(ui->cmb_prjname);
        ui->cmb_prjname->clear();
        addEntries(ui->cmb_prjname, names);
        // The first project is current when there is one; pickProject is then called directly,
        // since the signal was blocked.
        ui->cmb_prjname->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    if (!names.isEmpty())
        pickProject();
}

void frm_eff_dist::pickProject()
{
    reportConnection().Conopen();

    const DbResult<std::optional<PlannedProject>> project = plannedProject(mainConnection().cn(),
                                                                          chosenId(ui->cmb_prjname));
    if (!succeeded(project))
        return;
    if (!project->has_value()) {
        info(QStringLiteral("Allocation Data integrity affected. contact Administrator"));
    } else {
        // Every figure is this project's own: an empty estimate or type is
        // shown empty, never the previous project's.
        const PlannedProject &p = **project;
        m_haveProject = true;
        m_projectId = p.id;
        m_projectType = p.type;
        ui->txt_effort->setText(p.estimate.isNull() ? QString() : numberText(p.estimate.toDouble()));
    }
    // The edit boxes are cleared and the list reloaded whether or not the project was found.
    ui->cmb_matdesc->clear();
    ui->matrate->clear();
    loadDistribution();
}

void frm_eff_dist::loadDistribution()
{
    ui->matlist1->clear();
    // No phase is chosen after a reload, so changePhase does nothing until a new double-click.
    m_chosenRow = -1;
    if (!m_haveProject)
        return;
    QSqlDatabase db = mainConnection().cn();
    // Rows are numbered from 1 in the order added, with person-days right-aligned.
    auto addItem = [this](const QString &phase, const QString &personDays) {
        auto *item = new QTreeWidgetItem(
            ui->matlist1, {QString::number(ui->matlist1->topLevelItemCount() + 1), phase, personDays});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    };

    const DbResult<QList<std::pair<QString, QVariant>>> stored = storedDistribution(db, m_projectId);
    if (!succeeded(stored))
        return;
    for (const auto &[phase, personDays] : *stored)
        addItem(phase, personDays.isNull() ? QString() : numberText(personDays.toDouble()));

    if (ui->matlist1->topLevelItemCount() == 0) {
        // No plan yet: the estimate split equally over the type's phases,
        // shown only until the user saves it.
        const DbResult<QStringList> phases = typePhases(db, m_projectType);
        succeeded(phases);
        // Example: an estimate of 10 over 4 phases gives 2.5 each; with no phases the split is
        // empty and no row is added.
        const QList<double> split = equalSplit(leadingNumber(ui->txt_effort->text()), phases->size());
        for (int i = 0; i < phases->size(); ++i)
            addItem(phases->at(i), numberText(split.at(i)));
    }
    for (int c = 0; c < ui->matlist1->columnCount(); ++c)
        ui->matlist1->resizeColumnToContents(c);
    showTotals();
}

void frm_eff_dist::showTotals()
{
    // The total is summed from the texts shown, so edits not yet saved count.
    const float total = assignedTotal(personDaysTexts(ui->matlist1));
    ui->txt_totpd->setText(singleText(total));
    const auto percentage = assignedPercentage(total, leadingNumber(ui->txt_effort->text()));
    // The percentage box is empty when the estimate is not above 0.
    ui->txt_tot_perc->setText(percentage ? numberText(*percentage) : QString());
}

void frm_eff_dist::choosePhase(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // changePhase writes back to this position.
    m_chosenRow = ui->matlist1->indexOfTopLevelItem(item);
    ui->cmb_matdesc->setText(item->text(1));
    // The figure is reformatted for editing: "2.5" shows as "2.50" and "0.5" as ".50".
    ui->matrate->setText(phaseDaysText(leadingNumber(item->text(2))));
}

void frm_eff_dist::changePhase()
{
    // Nothing happens until a phase has been chosen into the name box.
    if (ui->cmb_matdesc->text().isEmpty())
        return;
    const QString personDays = ui->matrate->text();
    if (personDays.trimmed().isEmpty()) {
        info(QStringLiteral("Assigned PD is blank"));
        ui->matrate->setFocus();
        return;
    }
    if (!readsAsNumber(personDays)) {
        info(QStringLiteral("Assigned PD should be numeric only"));
        ui->matrate->setFocus();
        return;
    }
    // The number test above takes a sign and an exponent: person-days are neither.
    if (!checkFigures({{ui->matrate, QStringLiteral("Assigned PD"), NumberKind::OnePoint, largestOfLength(kPersonDaysChars)}},
                      kAppTitle))
        return;
    // Into the phase that was double-clicked, whatever is selected now.
    QTreeWidgetItem *item = ui->matlist1->topLevelItem(m_chosenRow);
    // topLevelItem gives null for -1 or for any row no longer in the list.
    if (!item)
        return;
    item->setText(1, ui->cmb_matdesc->text());
    // The person-days are stored as typed, not reformatted.
    item->setText(2, personDays);
    ui->matlist1->resizeColumnToContents(2);
    showTotals();
    ui->cmb_matdesc->clear();
    ui->matrate->clear();
    m_chosenRow = -1;
}

void frm_eff_dist::saveDistribution()
{
    if (!m_haveProject)
        return;
    QList<std::pair<QString, double>> phases;
    for (int i = 0; i < ui->matlist1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = ui->matlist1->topLevelItem(i);
        // Each row's person-days are saved as the number at the start of its text, so an equal
        // split that was never edited is stored as shown.
        phases.append({item->text(1), leadingNumber(item->text(2))});
    }
    succeeded(saveEffortDistribution(mainConnection().cn(), m_projectId, phases));
}

void registerEffortDistributionWindow()
{
    Windows::registerWindow(QStringLiteral("frm_eff_dist"), [] { return new frm_eff_dist; });
}

} // namespace orvane
