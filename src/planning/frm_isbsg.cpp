/*
 * Lists the Function Points projects, and for the chosen one fills the size and team boxes and
 * shows one estimated effort per benchmark kind. Picking a project loads its stored benchmark
 * inputs or, failing that, its adjusted function-point count with a team of 1, then recomputes the
 * list. The value a size edit starts from is held at focus-in and checked at focus-out, where the
 * user must confirm a change. Printing recomputes, validates and stores the inputs with the listed
 * efforts, then swaps the input frame for the embedded report viewer until closeReport swaps them
 * back.
 */
#include "planning/frm_isbsg.h"
#include "ui_frm_isbsg.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "core/techniques.h"
#include "app/framework/windows.h"
#include "app/shared/idlists.h"
#include "app/shared/keyfilters.h"
#include "data/companyname.h"
#include "data/projectlookup.h"
#include "app/shared/windowhelpers.h"
#include "app/shared/timeconnectionclass.h"
#include "estimation/core/windowsupport.h"
#include "planning/isbsg_benchmark.h"
#include "planning/isbsg_store.h"
#include "planning/typinglimit.h"
#include "reportview/reportservice.h"
#include "reportview/reportviewer.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTimer>

namespace orvane {

namespace {
// Longest size the box accepts; storeBenchmark uses the same length for the largest size it
// allows.
constexpr int kSizeChars = 5;
}

frm_isbsg::frm_isbsg(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_isbsg>())
{
    ui->setupUi(this);
    ui->matlist1->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    installDecimalKeys(ui->txt_wt);
    acceptNumbers(ui->txt_wt, NumberKind::OnePoint);
    new TypingLimit(ui->txt_wt, kSizeChars, true);
    installNumericKeys(ui->txt_team);
    // Focus changes on the size box go through eventFilter, which holds the starting size and asks
    // about a change.
    ui->txt_wt->installEventFilter(this);

    // Changing the project, whether by the user or by fillProjects, reloads the boxes and
    // recomputes.
    connect(ui->cmb_project, &QComboBox::currentIndexChanged, this, &frm_isbsg::pickProject);
    connect(ui->savematl, &QPushButton::clicked, this, &frm_isbsg::compute);
    connect(ui->cmd_rep, &QPushButton::clicked, this, &frm_isbsg::printReport);
    connect(ui->Cmdrepexit, &QPushButton::clicked, this, &frm_isbsg::closeReport);
}

frm_isbsg::~frm_isbsg() = default;

void frm_isbsg::load()
{
    // The connection is opened only when it is not already open.
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    fillProjects();
}

void frm_isbsg::unload()
{
    // The viewer is cleared and hidden before the connection closes.
    closeReport();
    mainConnection().close();
}

bool frm_isbsg::eventFilter(QObject *watched, QEvent *event)
{
    const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (watched == ui->txt_wt && focus && isUserFocusChange(event)) {
        if (event->type() == QEvent::FocusIn) {
            // Held as a float; sizeChanged also casts to float, so values equal at float precision
            // count as unchanged.
            m_sizeBeforeEdit = static_cast<float>(leadingNumber(ui->txt_wt->text()));
            // After the box has placed its cursor from the click.
            QTimer::singleShot(0, ui->txt_wt, [box = ui->txt_wt] { box->setSelection(0, box->text().trimmed().size()); });
        } else if (event->type() == QEvent::FocusOut) {
            sizeChanged();
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

void frm_isbsg::fillProjects()
{
    const DbResult<ListEntries> projects = projectsOfTechnique(mainConnection().cn(), technique::FunctionPoints);
    succeeded(projects);
    const ListEntries &names = *projects;
    {
        // Blocked so clearing and refilling do not call pickProject once per change; it is called
        // once below.
        const QSignalBlocker quiet(ui->cmb_project);
        ui->cmb_project->clear();
        addEntries(ui->cmb_project, names);
        // With no projects nothing is selected or picked, and m_projectId keeps its value.
        ui->cmb_project->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    if (!names.isEmpty())
        pickProject();
}

void frm_isbsg::pickProject()
{
    QSqlDatabase db = mainConnection().cn();
    const DbResult<std::optional<QString>> id = projectIdOf(db, chosenId(ui->cmb_project));
    if (!succeeded(id))
        return;
    // When no id is found, the id of the previously picked project stays in use.
    if (id->has_value())
        m_projectId = **id;

    const DbResult<std::optional<BenchmarkInputs>> stored = storedBenchmark(db, m_projectId);
    if (!succeeded(stored))
        return;
    if (stored->has_value()) {
        ui->txt_wt->setText((*stored)->size.toString());
        const double team = (*stored)->team.toDouble();
        // A team that is zero, negative or not a number is shown as 1.
        ui->txt_team->setText(team > 0 ? numberText(team) : QStringLiteral("1"));
    } else {
        // No benchmark yet: the project's adjusted function-point count.
        const DbResult<QVariant> counted = adjustedFunctionPoints(db, m_projectId);
        if (!succeeded(counted))
            return;
        // A project without a count starts with a size of 1.
        ui->txt_wt->setText(counted->isNull() ? QStringLiteral("1") : numberText(counted->toDouble()));
        ui->txt_team->setText(QStringLiteral("1"));
    }
    compute();
}

void frm_isbsg::compute()
{
    const double size = leadingNumber(ui->txt_wt->text());
    const double team = leadingNumber(ui->txt_team->text());
    ui->matlist1->clear();
    // One row per kind: reference number, name, and effort right-aligned to match the header.
    for (const IsbsgKind &kind : isbsgKinds()) {
        auto *item = new QTreeWidgetItem(ui->matlist1, {QString::number(kind.refNo), kind.name,
                                                        numberText(isbsgEffort(kind, size, team))});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < ui->matlist1->columnCount(); ++c)
        ui->matlist1->resizeColumnToContents(c);
}

void frm_isbsg::sizeChanged()
{
    // An unchanged size asks nothing.
    if (static_cast<float>(leadingNumber(ui->txt_wt->text())) == m_sizeBeforeEdit)
        return;
    // On No the box gets back the size held at focus-in, written from the float.
    if (Messages::ask(QStringLiteral("Do you wish to change the size?"), kAppTitle, MsgButtons::YesNo)
        == MsgAnswer::Yes)
        compute();
    else
        ui->txt_wt->setText(singleText(m_sizeBeforeEdit));
}

bool frm_isbsg::storeBenchmark()
{
    if (!checkFigures({{ui->txt_wt, QStringLiteral("Size in FP"), NumberKind::OnePoint, largestOfLength(kSizeChars)},
                       {ui->txt_team, QStringLiteral("Maximum Team Size"), NumberKind::Whole, kLargestWhole}},
                      kAppTitle))
        return false;
    // Efforts are taken as the list shows them, so the list must match the boxes; printReport
    // recomputes first.
    QStringList efforts;
    for (int i = 0; i < ui->matlist1->topLevelItemCount(); ++i)
        efforts.append(ui->matlist1->topLevelItem(i)->text(2));
    return succeeded(orvane::storeBenchmark(mainConnection().cn(), m_projectId, ui->cmb_project->currentText(),
                                            ui->txt_wt->text(), leadingNumber(ui->txt_team->text()), efforts));
}

void frm_isbsg::printReport()
{
    // The list always shows the figures of the boxes being stored.
    compute();
    // Without a project nothing is stored or printed.
    if (m_projectId.isEmpty())
        return;
    if (!storeBenchmark())
        return;
    const QString company = companyName(mainConnection().cn());

    ui->fra_isbsg->hide();
    ui->RptView->show();
    ReportRequest request;
    request.templateName = QStringLiteral("\\rpt_isbsg.rpt");
    // Table 1 of the report reads from the main database; the parameters are the company name and
    // the project id.
    request.tables = {{1, ReportDatabase::Main}};
    request.parameters = {company, m_projectId};
    ReportService::show(ui->RptView, request);
    ui->Cmdrepexit->show();
}

void frm_isbsg::closeReport()
{
    ui->RptView->clear();
    ui->RptView->hide();
    ui->Cmdrepexit->hide();
    // The input frame is shown again only if printing hid it.
    if (ui->fra_isbsg->isHidden())
        ui->fra_isbsg->show();
}

void registerIsbsgWindow()
{
    // The window is built on demand from its registered name.
    Windows::registerWindow(QStringLiteral("frm_isbsg"), [] { return new frm_isbsg; });
}

} // namespace orvane
