/*
 * Runs the lines-of-code estimate window for the current project. Loading takes the project id and
 * name, opens the main connection, fills the module names, selects the "Program" type, lists the
 * components and then reads the stored project figures. Saving a component validates the entry,
 * writes it through loc::saveComponent, then refills the list and recomputes the effort. A row
 * click records m_clickedRow, which delete and double-click editing both read. The event filter
 * selects a box's text when the user focuses it, refills the component names, and recomputes the
 * effort when the user leaves the LOC-per-day box.
 */
#include "estimation/loc/loc.h"
#include "ui_loc.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "estimation/loc/loc_counting.h"
#include "estimation/loc/loc_store.h"
#include "app/shared/windowhelpers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>

namespace orvane {

namespace {
// Longest module or component name that nameEdited lets stand.
const int kNameLimit = 50;

// A null column is shown as an empty cell rather than as 0.
QString storedNumber(const QVariant &value)
{
    return value.isNull() ? QString() : numberText(value.toDouble());
}

// Queued at zero delay, so the text is selected after the focus change in progress has been
// handled.
void selectAllLater(QLineEdit *edit)
{
    QTimer::singleShot(0, edit, &QLineEdit::selectAll);
}
} // namespace

Loc::Loc(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::Loc>())
{
    ui->setupUi(this);
    ui->CmpType->addItems(locComponentTypes());
    // Sorting stays off, so the list keeps table order until a header click calls columnClicked.
    ui->Loc_list->setSortingEnabled(false);
    ui->Loc_list->header()->setSectionsClickable(true);
    ui->Loc_list->header()->setSortIndicatorShown(false);

    // Lets eventFilter see focus changes on these boxes, for select-all and the LOC-per-day
    // recompute.
    for (QObject *box : {static_cast<QObject *>(ui->Modname), static_cast<QObject *>(ui->CmpName),
                         static_cast<QObject *>(ui->MinLines), static_cast<QObject *>(ui->LkLines),
                         static_cast<QObject *>(ui->MaxLines), static_cast<QObject *>(ui->txt_locpd)})
        box->installEventFilter(this);
    attachKeyFilters();

    connect(ui->CmdSave, &QPushButton::clicked, this, &Loc::storeComponent);
    connect(ui->CMDCancel, &QPushButton::clicked, this, &Loc::deleteComponent);
    connect(ui->Command1, &QPushButton::clicked, this, &Loc::saveProject);
    connect(ui->cmd_rep, &QPushButton::clicked, this, [this] { printEstimateReport(ui->cmd_rep, technique::Loc, m_projectId); });
    connect(ui->Loc_list, &QTreeWidget::itemClicked, this, &Loc::rowClicked);
    connect(ui->Loc_list, &QTreeWidget::itemDoubleClicked, this, &Loc::rowDoubleClicked);
    connect(ui->Loc_list->header(), &QHeaderView::sectionClicked, this, &Loc::columnClicked);
    connect(ui->Modname, &QComboBox::editTextChanged, this,
            [this](const QString &text) { nameEdited(ui->Modname, text); });
    connect(ui->CmpName, &QComboBox::editTextChanged, this,
            [this](const QString &text) { nameEdited(ui->CmpName, text); });
}

Loc::~Loc() = default;

void Loc::attachKeyFilters()
{
    for (QLineEdit *box : {ui->txt_locpd, ui->MinLines, ui->MaxLines})
        installNumericKeys(box);
    installDecimalKeys(ui->LkLines);
}

// m_projectId must be set before any query, and the list must be filled before loadProjectFigures,
// whose effort step reads the total LOC that Loc_List_Show writes.
void Loc::load()
{
    const CurrentProject &current = currentProject();
    m_projectId = current.current_project_id;
    m_projectName = current.current_project_name;

    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    fillModuleNames();
    // If no item reads "Program", findText gives -1 and the box is left with no selection.
    ui->CmpType->setCurrentIndex(ui->CmpType->findText(QStringLiteral("Program")));
    Loc_List_Show();
    loadProjectFigures();
}

void Loc::unload()
{
    mainConnection().close();
}

// On a failed query the box stays cleared and nothing is selected.
void Loc::fillModuleNames()
{
    ui->Modname->clear();
    const DbResult<QStringList> names = loc::modules(mainConnection().cn(), m_projectId);
    if (!succeeded(names))
        return;
    ui->Modname->addItems(*names);
    if (ui->Modname->count() > 0)
        ui->Modname->setCurrentIndex(0);
}

// Stored productivity yields the person-days through Loc_Effort_Calc. Person-days per FP falls
// back to 0.66 when nothing is stored. The equivalent FP is shown as stored, or else worked out
// from the person-days and that per-FP figure.
void Loc::loadProjectFigures()
{
    const DbResult<std::optional<loc::ProjectFigures>> figures = loc::projectFigures(mainConnection().cn(), m_projectId);
    if (!succeeded(figures))
        return;
    const std::optional<loc::ProjectFigures> &f = *figures;
    if (f && !f->productivity.isNull()) {
        ui->txt_locpd->setText(numberText(f->productivity.toDouble()));
        Loc_Effort_Calc();
    }
    // Set before the early return, so a project with no stored row still shows 0.66.
    ui->TxtPdFp->setText(QStringLiteral("0.66"));
    if (!f)
        return;
    if (!f->perDaysFp.isNull())
        ui->TxtPdFp->setText(numberText(f->perDaysFp.toDouble()));
    if (!f->equivalentFp.isNull())
        ui->TxtEqFps->setText(numberText(f->equivalentFp.toDouble()));
    else
        ui->TxtEqFps->setText(numberText(equivalentFp(leadingNumber(ui->txt_pd->text()), false,
                                                      leadingNumber(ui->TxtPdFp->text()))));
}

// Rows are numbered 1, 2, 3… in table order, and each gets an expected size from its three points.
// The total box is the sum of those expected sizes, not of the stored figures.
void Loc::Loc_List_Show()
{
    ui->Loc_list->clear();
    const DbResult<QList<loc::Component>> rows = loc::components(mainConnection().cn(), m_projectId);
    succeeded(rows);
    QList<long long> sizes;
    int ref = 0;
    for (const loc::Component &c : *rows) {
        const long long expected = expectedLoc(c.minimum.toDouble(), c.likely.toDouble(), c.maximum.toDouble());
        sizes.append(expected);
        auto *item = new QTreeWidgetItem(ui->Loc_list);
        item->setText(0, QString::number(++ref));
        item->setText(1, c.module);
        item->setText(2, c.name);
        item->setText(3, c.type);
        item->setText(4, storedNumber(c.minimum));
        item->setText(5, storedNumber(c.likely));
        item->setText(6, storedNumber(c.maximum));
        item->setText(7, QString::number(expected));
    }
    for (int c = 0; c < ui->Loc_list->columnCount(); ++c)
        ui->Loc_list->resizeColumnToContents(c);
    ui->txt_totloc->setText(QString::number(totalLoc(sizes)));
}

// With a LOC-per-day of 0 or an empty box, the person-days box is left as it was, so no division
// by zero happens. The total LOC is passed as a whole number.
void Loc::Loc_Effort_Calc()
{
    const double perDay = leadingNumber(ui->txt_locpd->text());
    if (perDay > 0)
        ui->txt_pd->setText(numberText(
            locEffort(static_cast<long long>(leadingNumber(ui->txt_totloc->text())), perDay)));
}

// Same as Loc_Effort_Calc, but it divides directly, so 1000 LOC at 50 per day shows 20.
void Loc::locPerDayLeft()
{
    const double perDay = leadingNumber(ui->txt_locpd->text());
    if (perDay > 0)
        ui->txt_pd->setText(numberText(leadingNumber(ui->txt_totloc->text()) / perDay));
}

// An empty result means stop: either the query failed or no project matched, and in the second
// case the user has been told.
QString Loc::storedProjectId()
{
    const DbResult<std::optional<QString>> id = projectIdOf(mainConnection().cn(), m_projectId);
    if (!succeeded(id))
        return QString();
    if (!id->has_value()) {
        Messages::info(QStringLiteral("Non-Existent Project"));
        return QString();
    }
    return **id;
}

// Checks run in order: project exists, the three sizes read as numbers, both names present, each
// figure's kind and range, then min ≤ likely ≤ max. The first failure focuses the box at fault and
// ends the call.
void Loc::storeComponent()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    const QString projectId = storedProjectId();
    if (projectId.isEmpty())
        return;
    for (QLineEdit *box : {ui->MinLines, ui->LkLines, ui->MaxLines}) {
        if (!readsAsNumber(box->text())) {
            Messages::info(QStringLiteral("Only numerics permitted"));
            box->setFocus();
            return;
        }
    }
    if (!requireText(ui->CmpName, QStringLiteral("Component name can not be blank")))
        return;
    if (!requireText(ui->Modname, QStringLiteral("Module name can not be blank")))
        return;
    // The number test above takes a sign and an exponent: a count of lines is neither.
    if (!checkFigures({{ui->MinLines, QStringLiteral("Minimum LOC"), NumberKind::Whole, kLargestWhole},
                       {ui->LkLines, QStringLiteral("Most Likely LOC"), NumberKind::OnePoint, kLargestWhole},
                       {ui->MaxLines, QStringLiteral("Maximum LOC"), NumberKind::Whole, kLargestWhole}}))
        return;

    const QString module = ui->Modname->currentText();
    const QString component = ui->CmpName->currentText();
    const double minimum = ui->MinLines->text().trimmed().toDouble();
    const double likely = ui->LkLines->text().trimmed().toDouble();
    const double maximum = ui->MaxLines->text().trimmed().toDouble();
    if (const LocOrderProblem order = locOrderProblem(minimum, likely, maximum); !order.message.isEmpty()) {
        Messages::info(order.message);
        // The widget to focus is looked up among this window's children from what locOrderProblem
        // returns.
        findChild<QWidget *>(order.box)->setFocus();
        return;
    }
    // Saved next to the three points, so the table holds the same expected size the list shows.
    const double expected = static_cast<double>(expectedLoc(minimum, likely, maximum));

    const loc::Component c{module, component, ui->CmpType->currentText(), minimum, likely, maximum};
    if (!succeeded(loc::saveComponent(mainConnection().cn(), projectId, c, expected)))
        return;
    Loc_List_Show();
    Loc_Effort_Calc();
}

void Loc::deleteComponent()
{
    QTreeWidget *list = ui->Loc_list;
    // Checked against the current count because the list may have been refilled, and may have
    // shrunk, since the click.
    if (m_clickedRow <= 0 || m_clickedRow > list->topLevelItemCount()) {
        Messages::info(QStringLiteral("Please Select an Item to be removed from the List..."),
                       QStringLiteral("Delete Items"));
        list->setFocus();
        return;
    }
    QTreeWidgetItem *item = list->topLevelItem(m_clickedRow - 1);
    // Module and component name, columns 1 and 2, identify the row to delete.
    const QString module = item->text(1);
    const QString component = item->text(2);
    if (Messages::ask(QStringLiteral("Delete this component ") + component + QStringLiteral("?"),
                      kAppTitle, MsgButtons::OkCancel)
        != MsgAnswer::Ok) {
        // On cancel the row is reselected so the user stays on it.
        list->setCurrentItem(item);
        list->setFocus();
        return;
    }
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    if (!succeeded(loc::deleteComponent(mainConnection().cn(), m_projectId, module, component)))
        return;
    Loc_List_Show();
    Loc_Effort_Calc();
    // Once the list is empty, the delete button is disabled.
    if (list->topLevelItemCount() == 0)
        ui->CMDCancel->setEnabled(false);
}

void Loc::saveProject()
{
    if (!checkFigures({{ui->txt_locpd, QStringLiteral("LOC/Person Day"), NumberKind::Whole, largestOfLength(4)}}))
        return;
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    // A non-numeric start reads as 0, which Loc_Effort_Calc and locPerDayLeft treat as "no
    // productivity".
    const double productivity = leadingNumber(ui->txt_locpd->text());
    // An empty or 0 box means the usual 0.66, both stored and divided by.
    const double perDays = perDaysPerFp(leadingNumber(ui->TxtPdFp->text()));
    const double equiFp = equivalentFp(leadingNumber(ui->txt_pd->text()), false, perDays);

    const DbResult<int> changed = loc::saveProjectFigures(mainConnection().cn(), m_projectId, productivity, perDays, equiFp);
    if (!succeeded(changed))
        return;
    // No row changed means no project row matched m_projectId.
    if (*changed == 0) {
        Messages::info(QStringLiteral("Non-Existent Project"));
        return;
    }
    // Shows the figures as saved, including the 0.66 substituted for an empty box.
    ui->TxtPdFp->setText(numberText(perDays));
    ui->TxtEqFps->setText(numberText(equiFp));
    ui->cmd_rep->setEnabled(true);
}

void Loc::rowClicked(QTreeWidgetItem *item)
{
    // The +1 makes 0 mean "none". An item that is not top-level gives -1 + 1 = 0.
    m_clickedRow = ui->Loc_list->indexOfTopLevelItem(item) + 1;
}

// Copies the clicked row back into the entry boxes so it can be edited and saved again.
void Loc::rowDoubleClicked()
{
    QTreeWidget *list = ui->Loc_list;
    if (list->topLevelItemCount() == 0 || m_clickedRow <= 0
        || m_clickedRow > list->topLevelItemCount())
        return;
    const QTreeWidgetItem *item = list->topLevelItem(m_clickedRow - 1);
    ui->Modname->setEditText(item->text(1));
    ui->CmpName->setEditText(item->text(2));
    // Needs an exact, case-sensitive match. If none is found, the index is -1 and the type box is
    // cleared.
    ui->CmpType->setCurrentIndex(ui->CmpType->findText(item->text(3), Qt::MatchExactly | Qt::MatchCaseSensitive));
    ui->MinLines->setText(item->text(4));
    ui->LkLines->setText(item->text(5));
    ui->MaxLines->setText(item->text(6));
}

void Loc::columnClicked(int column)
{
    // Sorted by the column's text, so "100" comes before "20".
    ui->Loc_list->sortItems(column, Qt::AscendingOrder);
}

// Replaces the component choices with the names already stored under the module now typed in
// Modname.
void Loc::fillComponentNames()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    const DbResult<QStringList> found = loc::componentNames(mainConnection().cn(), m_projectId, ui->Modname->currentText());
    if (!succeeded(found))
        return;
    const QStringList &names = *found;
    ui->CmpName->clear();
    ui->CmpName->addItems(names);
    if (!names.isEmpty())
        ui->CmpName->setCurrentIndex(0);
    if (QLineEdit *edit = ui->CmpName->lineEdit())
        selectAllLater(edit);
}

void Loc::nameEdited(QComboBox *box, const QString &text)
{
    // setEditText below re-emits editTextChanged, and the flag makes that nested call return at
    // once.
    if (m_cuttingName || text.size() <= kNameLimit)
        return;
    Messages::info(QStringLiteral("Module name can not be more than 50 characters in length"));
    // The table holds at most 50 characters: keep the name within them.
    m_cuttingName = true;
    // For example, a 53-character entry is cut to its first 50 characters.
    box->setEditText(text.left(kNameLimit));
    m_cuttingName = false;
    box->setFocus();
}

bool Loc::eventFilter(QObject *watched, QEvent *event)
{
    // Only user-driven focus changes act, so focus set by the code itself does not refill or
    // select anything.
    if (event->type() == QEvent::FocusIn && isUserFocusChange(event)) {
        if (watched == ui->CmpName)
            fillComponentNames();
        else if (watched == ui->Modname)
            selectAllLater(ui->Modname->lineEdit());
        else if (auto *edit = qobject_cast<QLineEdit *>(watched))
            selectAllLater(edit);
    } else if (event->type() == QEvent::FocusOut && watched == ui->txt_locpd
               && isUserFocusChange(event) && isVisible()) {
        locPerDayLeft();
    }
    // Never consumes the event. It always passes on to the base filter.
    return ChildWindow::eventFilter(watched, event);
}

void registerLocWindow()
{
    // Registers a factory for new Loc windows, together with the object names of its three
    // buttons.
    registerTechniqueWindow(technique::Loc,
                            {[] { return new Loc; },
                             {QStringLiteral("CmdSave"), QStringLiteral("CMDCancel"),
                              QStringLiteral("Command1")}});
}

} // namespace orvane
