/*
 * Window that edits one project's intermediate COCOMO estimate. The constructor fills the mode
 * combo and one combo per driver from the model tables, finding each combo by objectName. load()
 * copies the current project, restores the stored row and recomputes, then shows the project's
 * stored figures. computeEffort() reads the boxes into CocomoInputs and writes the effort and
 * equivalent points back into text boxes, and both saves re-run it and then read the numbers back
 * from those boxes. saveAll() puts saveEstimate() and the project figures in one transaction,
 * while the COCOMO-only button calls saveEstimate() alone.
 */
#include "estimation/cocomo/frm_cocomo1.h"
#include "ui_frm_cocomo1.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "data/transaction.h"
#include "estimation/cocomo/cocomo_model.h"
#include "estimation/cocomo/cocomo_store.h"
#include "app/shared/windowhelpers.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"

#include <QKeyEvent>
#include <QTimer>

namespace orvane {

namespace {
// Exact, case-sensitive match. It returns -1 when the text is absent, and -1 as a current index
// leaves the combo blank.
int exactIndex(const QComboBox *box, const QString &text)
{
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}
} // namespace

frm_cocomo1::frm_cocomo1(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_cocomo1>())
{
    ui->setupUi(this);
    // The second save lies beneath the details frame: only the keyboard reaches it.
    ui->fra_details->raise();

    for (const CocomoMode &mode : cocomoModes())
        ui->cmb_prjtype->addItem(mode.name);
    // Index -1 leaves the mode unchosen, which saveEstimate then refuses.
    ui->cmb_prjtype->setCurrentIndex(-1);
    for (const CostDriver &driver : costDrivers()) {
        // Relies on each driver's control text being the objectName of a combo in the form.
        QComboBox *box = driverBox(driver.control);
        for (const auto &level : driver.levels)
            box->addItem(level.first);
        box->setCurrentIndex(-1);
    }

    // The filter selects all text on entering LOC and validates person-days on leaving that box;
    // see eventFilter.
    ui->txt_loc->installEventFilter(this);
    ui->TxtPdFp->installEventFilter(this);
    attachKeyFilters();

    connect(ui->Command1, &QPushButton::clicked, this, &frm_cocomo1::saveAll);
    connect(ui->cmd_coco_save, &QPushButton::clicked, this, &frm_cocomo1::saveEstimateOnly);
    // Passes m_projectId, so the report is for the project this window was loaded for.
    connect(ui->cmd_rep, &QPushButton::clicked, this, [this] { printEstimateReport(ui->cmd_rep, technique::Cocomo, m_projectId); });
}

frm_cocomo1::~frm_cocomo1() = default;

void frm_cocomo1::attachKeyFilters()
{
    installNumericKeys(ui->txt_loc);
}

QComboBox *frm_cocomo1::driverBox(const QString &control) const
{
    return findChild<QComboBox *>(control);
}

void frm_cocomo1::load()
{
    const CurrentProject &current = currentProject();
    // Copied now because the current project changes when another estimate is opened.
    m_projectId = current.current_project_id;
    m_projectName = current.current_project_name;

    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    // The default shown until the stored figures replace it.
    ui->TxtPdFp->setText(QStringLiteral("0.66"));
    // The flag tells loadProjectFigures whether computeEffort has already filled TxtEqFps.
    const bool computed = loadStoredEstimate();
    loadProjectFigures(computed);
}

void frm_cocomo1::unload()
{
    mainConnection().close();
}

bool frm_cocomo1::loadStoredEstimate()
{
    const DbResult<std::optional<cocomo::Stored>> stored = cocomo::storedEstimate(mainConnection().cn(), m_projectId);
    // On a read failure nothing is computed, and the combos keep the blank state the constructor
    // gave them.
    if (!succeeded(stored))
        return false;
    if (!stored->has_value()) {
        // A new estimate starts every driver at its first level.
        for (const CostDriver &driver : costDrivers())
            driverBox(driver.control)->setCurrentIndex(0);
        return false;
    }
    const cocomo::Stored &e = **stored;
    // A null LOC stays empty rather than showing 0.
    ui->txt_loc->setText(e.loc.isNull() ? QString() : numberText(e.loc.toDouble()));
    ui->cmb_prjtype->setCurrentIndex(exactIndex(ui->cmb_prjtype, e.mode));
    int level = 0;
    for (const CostDriver &driver : costDrivers()) {
        QComboBox *box = driverBox(driver.control);
        // value() gives an empty text past the end of the list. A short list or an unknown level
        // therefore leaves that driver blank instead of failing.
        box->setCurrentIndex(exactIndex(box, e.levels.value(level++)));
    }
    computeEffort();
    return true;
}

void frm_cocomo1::loadProjectFigures(bool computed)
{
    const DbResult<std::optional<cocomo::ProjectFigures>> figures =
        cocomo::projectFigures(mainConnection().cn(), m_projectId);
    if (!succeeded(figures) || !figures->has_value())
        return;
    const cocomo::ProjectFigures &f = **figures;
    // A null stored value keeps the 0.66 default.
    ui->TxtPdFp->setText(f.perDaysFp.isNull() ? QStringLiteral("0.66") : numberText(f.perDaysFp.toDouble()));
    // A stored equivalent replaces the computed one. Without it, a computed value stays, and a
    // window with nothing computed shows 0.
    if (!f.equivalentFp.isNull())
        ui->TxtEqFps->setText(numberText(f.equivalentFp.toDouble()));
    else if (!computed)
        ui->TxtEqFps->setText(QStringLiteral("0"));
}

void frm_cocomo1::computeEffort()
{
    CocomoInputs inputs;
    // Only the leading number of the text counts, as for every box read here.
    inputs.loc = leadingNumber(ui->txt_loc->text());
    inputs.mode = ui->cmb_prjtype->currentText();
    for (const CostDriver &driver : costDrivers())
        inputs.levels.append({driver.control, driverBox(driver.control)->currentText()});
    ui->txt_co_eff->setText(numberText(cocomoEffort(inputs)));

    // An empty or 0 box means the usual 0.66 person-days per function point.
    const double perDays = perDaysPerFp(leadingNumber(ui->TxtPdFp->text()));
    // Converts the effort as shown, already rounded to 2 decimals. When the effort is not
    // positive, the box repeats the effort text instead.
    const auto equivalent = cocomoEquivalentFp(leadingNumber(ui->txt_co_eff->text()), perDays);
    ui->TxtEqFps->setText(equivalent ? numberText(*equivalent) : ui->txt_co_eff->text());
}

void frm_cocomo1::perDaysLeft()
{
    const QString text = ui->TxtPdFp->text();
    // An empty box passes this test and goes on to the zero check below.
    if (!text.trimmed().isEmpty() && !readsAsNumber(text)) {
        Messages::info(QStringLiteral("Please Enter Integers"));
        ui->TxtPdFp->setFocus();
        return;
    }
    // Negatives are refused as well as 0, and focus is put back on the box.
    if (leadingNumber(text) <= 0) {
        Messages::info(QStringLiteral("Person Days can not be zero!!"));
        ui->TxtPdFp->setFocus();
        return;
    }
    computeEffort();
}

QString frm_cocomo1::saveEstimate()
{
    // Without a mode the model has no coefficients: the effort would be 0.
    if (ui->cmb_prjtype->currentIndex() < 0 || ui->cmb_prjtype->currentText().isEmpty()) {
        Messages::info(QStringLiteral("Select the Project Type"));
        ui->cmb_prjtype->setFocus();
        return QString();
    }
    // LOC must be a whole number within largestOfLength(6).
    if (!checkFigures({{ui->txt_loc, QStringLiteral("Project size in LOC"), NumberKind::Whole, largestOfLength(6)}}))
        return QString();
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    QSqlDatabase db = mainConnection().cn();

    // Checks the id against the project table, so a project deleted since load is reported as
    // non-existent.
    const DbResult<std::optional<QString>> found = projectIdOf(db, m_projectId);
    if (!succeeded(found))
        return QString();
    if (!found->has_value()) {
        Messages::info(QStringLiteral("Non-Existent Project"));
        return QString();
    }
    const QString projectId = **found;
    // Recomputed so that the saved effort matches the boxes as they are now, not as they were at
    // the last computation.
    computeEffort();

    QStringList levels;
    for (const CostDriver &driver : costDrivers())
        levels.append(driverBox(driver.control)->currentText());
    // Inside the project save this nests in its transaction.
    if (!succeeded(cocomo::saveEstimate(db, projectId, leadingNumber(ui->txt_loc->text()),
                                        ui->cmb_prjtype->currentText(), levels,
                                        leadingNumber(ui->txt_co_eff->text()))))
        return QString();
    return projectId;
}

void frm_cocomo1::saveAll()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    QSqlDatabase db = mainConnection().cn();
    // The estimate and the project's figures are saved as one.
    Transaction transaction(db, QStringLiteral("save the COCOMO estimate"));
    // Returning here, or after any failed step below, leaves this transaction uncommitted.
    if (!succeeded(transaction.status()))
        return;
    const QString foundId = saveEstimate();
    if (foundId.isEmpty())
        return;
    // The project this window was opened for, whatever was opened since.
    const QString projectId = m_projectId.isEmpty() ? foundId : m_projectId;
    // Uses the same fallback as computeEffort: an empty or 0 box saves 0.66.
    const double perDays = perDaysPerFp(leadingNumber(ui->TxtPdFp->text()));
    // A 0 equivalent writes only the person-days; the commit covers both saves.
    if (!succeeded(cocomo::saveProjectFigures(db, projectId, perDays, leadingNumber(ui->TxtEqFps->text())))
        || !succeeded(transaction.commit()))
        return;
    // Shows the value that was saved, for example 0.66 in place of an empty box.
    ui->TxtPdFp->setText(numberText(perDays));
    // The report becomes available only after a full save.
    ui->cmd_rep->setEnabled(true);
}

void frm_cocomo1::saveEstimateOnly()
{
    saveEstimate();
}

bool frm_cocomo1::eventFilter(QObject *watched, QEvent *event)
{
    // Deferred to the next event-loop turn, so the selection is made after the focus change has
    // been handled.
    if (event->type() == QEvent::FocusIn && watched == ui->txt_loc && isUserFocusChange(event))
        QTimer::singleShot(0, ui->txt_loc, &QLineEdit::selectAll);
    else if (event->type() == QEvent::FocusOut && watched == ui->TxtPdFp && isUserFocusChange(event)
             && isVisible()) // not while the window closes
        perDaysLeft();
    return ChildWindow::eventFilter(watched, event);
}

void frm_cocomo1::keyPressEvent(QKeyEvent *event)
{
    // "Save" is the window's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && ui->Command1->isEnabled()) {
        ui->Command1->click();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void registerCocomoWindow()
{
    // The two save buttons are the write controls that open_estimate disables for users without
    // edit rights.
    registerTechniqueWindow(technique::Cocomo,
                            {[] { return new frm_cocomo1; },
                             {QStringLiteral("cmd_coco_save"), QStringLiteral("Command1")}});
}

} // namespace orvane
