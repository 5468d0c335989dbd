/*
 * Runs the use case points estimate of the current project over four tabs: the use case entry, the
 * use case list, technical factor ratings and environmental factor ratings, with the summary
 * figures below. Each rating times its weight gives a calculated factor. TF_Recalc and EF_Recalc
 * fold these into the TCF and EF, kept in ucp_tcf and ucp_ef. fqvzv_Usumm_UAW combines them with
 * the actor and use case weights into adjusted points and effort. Opening and saving a use case
 * re-show the stored ratings before fqvzv_Summ_Disp, which also stores the figures its boxes show.
 * ucp_project_id, set by selectProject, scopes every read and write.
 */
#include "estimation/ucp/frm_use_case.h"
#include "ui_frm_use_case.h"

#include "app/shared/idlists.h"
#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "estimation/ucp/ucp_counting.h"
#include "estimation/ucp/ucp_store.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVariant>

namespace orvane {

namespace {

// Index 0 is Simple, which load and clearEntry select as the starting complexity.
const QStringList kComplexities = {QStringLiteral("Simple"), QStringLiteral("Average"),
                                   QStringLiteral("Complex")};

int factorCount(bool technical)
{
    return technical ? ucp::kTechnicalFactors : ucp::kEnvironmentalFactors;
}

// Example: factorId(true, 0) is "T1" and factorId(false, 2) is "E3". Used in the too-large rating
// message.
QString factorId(bool technical, int index)
{
    return (technical ? QStringLiteral("T") : QStringLiteral("E")) + QString::number(index + 1);
}

bool isControlText(const QString &text)
{
    // Keys such as the arrows or Shift have empty text, and Tab, Enter and Ctrl combinations have
    // control text. Neither must be dropped, or moving around the window would stop working.
    return text.isEmpty() || text.at(0).category() == QChar::Other_Control;
}

// The key filters of the window's boxes: true when a typed key is dropped.
bool dropsKey(const QKeyEvent *key, const QString &accepted)
{
    // Backspace and control keys always pass. Any other key is kept only when its text occurs in
    // accepted. For example "3" is kept for kRatingDigits but "6" is dropped.
    if (key->key() == Qt::Key_Backspace || isControlText(key->text()))
        return false;
    return !accepted.contains(key->text());
}

// Any number of points passes the key filter; saveUseCase refuses a point in the actor boxes
// later.
const QString kDigitsAndPoint = QStringLiteral("0123456789.");
const QString kRatingDigits = QStringLiteral("012345");

} // namespace

Frm_Use_Case::Frm_Use_Case(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::Frm_Use_Case>())
{
    ui->setupUi(this);
    // The project details frame stays hidden in this window.
    ui->Fr_project_Details->setVisible(false);
    // No unit is selected until openSummary finds a stored one, and unitChanged ignores index -1,
    // so this does not fill the productivity box.
    ui->cmb_productivity->setCurrentIndex(-1);
    ui->Lvw_UseCase->header()->setSectionsClickable(true);
    ui->Lvw_UseCase->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const auto &[column, width] : {std::pair{0, 50}, {1, 200}, {2, 220}, {3, 100}})
        ui->Lvw_UseCase->setColumnWidth(column, width);

    // Default titles and weights are shown until a factor tab loads the stored ones through
    // loadFactorTitles. This relies on a label and a weight box existing for every index.
    const auto technical = ucp::defaultTechnicalFactors();
    const auto environmental = ucp::defaultEnvironmentalFactors();
    for (int i = 0; i < ucp::kTechnicalFactors; ++i) {
        findChild<QLabel *>(QStringLiteral("lbl_tf%1").arg(i + 1))->setText(technical.at(i).title);
        weightBox(true, i)->setText(numberText(technical.at(i).weight));
    }
    for (int i = 0; i < ucp::kEnvironmentalFactors; ++i) {
        findChild<QLabel *>(QStringLiteral("lbl_ef%1").arg(i + 1))->setText(environmental.at(i).title);
        weightBox(false, i)->setText(numberText(environmental.at(i).weight));
    }

    // Every box the user types in selects its text on focus; some filter keys
    // and some check their value when they are left.
    QList<QLineEdit *> editable = {ui->Txt_Usename_Desc, ui->Txt_simp, ui->Txt_Aver,
                                   ui->Txt_Complex, ui->Txt_TCF, ui->Txt_EF, ui->Txt_UAW7,
                                   ui->TxtPdFp};
    // Rating boxes are added so that they also select on focus and get the leave check.
    for (bool tech : {true, false})
        for (int i = 0; i < factorCount(tech); ++i)
            editable.append(ratingBox(tech, i));
    for (QLineEdit *box : editable)
        box->installEventFilter(this);
    // The module combo's editor is filtered so its length can be checked on every key.
    ui->cmb_module->lineEdit()->installEventFilter(this);
    // A paste is held to the rule of the keys.
    for (bool tech : {true, false})
        for (int i = 0; i < factorCount(tech); ++i)
            acceptNumbers(ratingBox(tech, i), NumberKind::Whole);
    for (QLineEdit *box : {ui->Txt_simp, ui->Txt_Aver, ui->Txt_Complex, ui->Txt_UAW7})
        acceptNumbers(box, NumberKind::Decimal);

    // Enter clicks m_defaultButton (see keyPressEvent); it starts on the use case save because the
    // window opens on the first tab.
    m_defaultButton = ui->Cmd_Usave;

    connect(ui->UseTab, &QTabWidget::currentChanged, this, &Frm_Use_Case::tabChanged);
    connect(ui->Cmd_Usave, &QPushButton::clicked, this, &Frm_Use_Case::saveUseCase);
    connect(ui->Cmd_clear, &QPushButton::clicked, this, &Frm_Use_Case::clearEntry);
    connect(ui->cmd_delete, &QPushButton::clicked, this, &Frm_Use_Case::deleteUseCase);
    connect(ui->Lvw_UseCase, &QTreeWidget::itemDoubleClicked, this, &Frm_Use_Case::editUseCase);
    connect(ui->Lvw_UseCase->header(), &QHeaderView::sectionClicked, this,
            &Frm_Use_Case::sortUseCaseList);
    connect(ui->Cmd_TSvae, &QPushButton::clicked, this, &Frm_Use_Case::fqvzv_TF_Save);
    connect(ui->Cmd_Esave, &QPushButton::clicked, this, &Frm_Use_Case::fqvzv_EF_Save);
    connect(ui->Cmd_CancelEF, &QPushButton::clicked, this, &Frm_Use_Case::fqvzv_EF_Cf_Disp);
    connect(ui->cmb_productivity, &QComboBox::currentIndexChanged, this, &Frm_Use_Case::unitChanged);
    connect(ui->Command1, &QPushButton::clicked, this, &Frm_Use_Case::saveProject);
    // Prints the report for this technique and project.
    connect(ui->cmd_rep, &QPushButton::clicked, this, [this] { printEstimateReport(ui->cmd_rep, technique::UseCasePoints, ucp_project_id); });
    connect(ui->Cmd_Ucancel, &QPushButton::clicked, this, &Frm_Use_Case::closeProject);
}

Frm_Use_Case::~Frm_Use_Case() = default;

QLineEdit *Frm_Use_Case::ratingBox(bool technical, int index) const
{
    // The twelfth technical box (index 11) is named Txt_AV12, unlike Txt_Av1 to Txt_Av11, which is
    // why eventFilter tests both prefixes.
    if (technical)
        return findChild<QLineEdit *>(index == 11 ? QStringLiteral("Txt_AV12")
                                                  : QStringLiteral("Txt_Av%1").arg(index + 1));
    return findChild<QLineEdit *>(QStringLiteral("Txt_Eav%1").arg(index + 1));
}

QLineEdit *Frm_Use_Case::weightBox(bool technical, int index) const
{
    // Example: weightBox(false, 2) is Txt_Ewt3.
    return findChild<QLineEdit *>(
        (technical ? QStringLiteral("Txt_Wt%1") : QStringLiteral("Txt_Ewt%1")).arg(index + 1));
}

QLineEdit *Frm_Use_Case::calculatedBox(bool technical, int index) const
{
    // Example: calculatedBox(true, 0) is Txt_CF1.
    return findChild<QLineEdit *>(
        (technical ? QStringLiteral("Txt_CF%1") : QStringLiteral("Txt_Ecf%1")).arg(index + 1));
}

// ---- Opening, activation, tabs ------------------------------------------

void Frm_Use_Case::load()
{
    // Order matters. The complexity list is filled and the boxes zeroed before selectProject reads
    // ratings and stores a summary from the boxes. The modules and openSummary need the
    // ucp_project_id that selectProject sets.
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    ui->UseTab->setCurrentIndex(0);
    ui->Cbo_Complexity->clear();
    ui->Cbo_Complexity->addItems(kComplexities);
    fqvzv_Summ_Clear();
    fqvzv_TF_Clear();
    ui->Cbo_Complexity->setCurrentIndex(0);
    ui->Cbo_prj_Name->clear();
    // Only the current project is offered. Its id is kept as item data, which chosenId reads back.
    ui->Cbo_prj_Name->addItem(currentProject().current_project_name, currentProject().current_project_id);
    ui->Cbo_prj_Name->setCurrentIndex(0);
    selectProject();
    fillModules(true);
    openSummary();
}

void Frm_Use_Case::unload()
{
    // Set before closing so FocusOut checks do not show messages while the window goes away.
    m_unloading = true;
    mainConnection().close();
}

bool Frm_Use_Case::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // WindowActivate stands for this window only when it is top-level; inside the main window
        // the sub-window's signal below is used instead.
        if (isWindow())
            activated();
        break;
    case QEvent::ParentChange:
        // Inside the main window the frame's sub-window says when this
        // window becomes the active child.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &Frm_Use_Case::activated,
                    Qt::UniqueConnection);
        break;
    default:
        break;
    }
    return ChildWindow::event(event);
}

void Frm_Use_Case::activated()
{
    // Each activation returns to the first tab and resets the actor boxes to 0, dropping unsaved
    // actor counts.
    ui->UseTab->setCurrentIndex(0);
    ui->Txt_simp->setText(QStringLiteral("0"));
    ui->Txt_Aver->setText(QStringLiteral("0"));
    ui->Txt_Complex->setText(QStringLiteral("0"));
}

void Frm_Use_Case::selectProject()
{
    const auto id = projectIdOf(mainConnection().cn(), chosenId(ui->Cbo_prj_Name));
    if (!succeeded(id))
        return;
    // When no project is found, ucp_project_id keeps its earlier value, which is empty at first,
    // and the displays below still run. fqvzv_Summ_Disp does nothing on an empty id.
    if (id->has_value())
        ucp_project_id = **id;
    fqvzv_EF_Cf_Disp();
    fqvzv_TF_Cf_Disp();
    fqvzv_Summ_Disp();
}

void Frm_Use_Case::fillModules(bool selectFirst)
{
    ui->cmb_module->clear();
    const DbResult<QStringList> modules = ucp::modules(mainConnection().cn(), ucp_project_id);
    if (!succeeded(modules))
        return;
    ui->cmb_module->addItems(*modules);
    // With selectFirst false, as after a save, the module box is left blank for the next entry.
    if (selectFirst && ui->cmb_module->count() > 0) {
        ui->cmb_module->setCurrentIndex(0);
    } else {
        ui->cmb_module->setCurrentIndex(-1);
        ui->cmb_module->clearEditText();
    }
}

void Frm_Use_Case::openSummary()
{
    // 0.66 stays when the project has no stored figures.
    if (ui->TxtPdFp->text().isEmpty())
        ui->TxtPdFp->setText(QStringLiteral("0.66"));
    const auto figures = ucp::projectFigures(mainConnection().cn(), ucp_project_id);
    if (!succeeded(figures) || !figures->has_value())
        return;
    const QVariant perDays = (*figures)->perDaysFp;
    const QVariant equiFp = (*figures)->equivalentFp;
    const QVariant prodType = (*figures)->prodType;
    ui->TxtPdFp->setText(perDays.isNull() ? QStringLiteral("0.66") : numberText(perDays.toDouble()));
    // A stored equivalent FP is shown as stored. Otherwise it is computed from the effort, but
    // only when the per-days box is not zero.
    if (!equiFp.isNull())
        ui->TxtEqFps->setText(numberText(equiFp.toDouble()));
    else if (numberIn(ui->TxtPdFp) != 0.0)
        showEquivalentFp();
    // A stored "Person Hours" selects the hours unit; any other non-null value selects days. If
    // the combo lacks that text, findText gives -1 and no unit is selected.
    if (!prodType.isNull())
        ui->cmb_productivity->setCurrentIndex(ui->cmb_productivity->findText(
            prodType.toString() == QLatin1String("Person Hours") ? ucp::kUnitPersonHours
                                                                 : ucp::kUnitPersonDays));
}

void Frm_Use_Case::tabChanged(int index)
{
    // The summary's TCF and EF boxes are refreshed on every tab change, so they show the latest
    // recalculation.
    ui->Txt_UAW4->setText(numberText(ucp_tcf));
    ui->Txt_UAW5->setText(ucp::environmentalFactorText(ucp_ef));
    // The list tab and any tab past index 3 leave m_defaultButton as it was.
    if (index == 0)
        m_defaultButton = ui->Cmd_Usave;
    else if (index == 2)
        m_defaultButton = ui->Cmd_TSvae;
    else if (index == 3)
        m_defaultButton = ui->Cmd_Esave;
    // setDefault keeps the default-button look in step with the button that Enter will click.
    for (QPushButton *b : {ui->Cmd_Usave, ui->Cmd_TSvae, ui->Cmd_Esave})
        b->setDefault(b == m_defaultButton);
    if (index == 1)
        fillUseCaseList();
    else if (index == 2)
        loadFactorTitles(true);
    else if (index == 3)
        loadFactorTitles(false);
}

void Frm_Use_Case::keyPressEvent(QKeyEvent *event)
{
    // Enter clicks the default button only while it is enabled; otherwise the key gets the base
    // handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_defaultButton
        && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

bool Frm_Use_Case::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return ChildWindow::eventFilter(watched, event);
    // Rating boxes are recognised by name prefix; both spellings of the technical prefix are
    // needed.
    const bool isRating = box->objectName().startsWith(QLatin1String("Txt_Av"))
                          || box->objectName().startsWith(QLatin1String("Txt_AV"))
                          || box->objectName().startsWith(QLatin1String("Txt_Eav"));
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The check runs before the key is applied, so it sees the text as it was; the key itself
        // is never dropped.
        if (box == ui->cmb_module->lineEdit()) {
            checkModuleLength();
            return false;
        }
        if (isRating)
            return dropsKey(key, kRatingDigits);
        if (box == ui->Txt_simp || box == ui->Txt_Aver || box == ui->Txt_Complex
            || box == ui->Txt_UAW7)
            return dropsKey(key, kDigitsAndPoint);
        break;
    }
    case QEvent::FocusIn:
        // The selection is deferred so the line edit's own focus handling does not undo it. The
        // module editor is left out.
        if (box != ui->cmb_module->lineEdit())
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        break;
    case QEvent::FocusOut: {
        // Moving to another program or a menu does not leave the box, nor
        // does closing the window.
        if (m_inLeaveCheck || m_unloading || !isUserFocusChange(event))
            break;
        m_inLeaveCheck = true;
        if (isRating)
            leaveRating(box);
        else if (box == ui->Txt_UAW7)
            leaveProductivity();
        else if (box == ui->TxtPdFp)
            leavePerDaysPerFp();
        m_inLeaveCheck = false;
        break;
    }
    default:
        break;
    }
    return ChildWindow::eventFilter(watched, event);
}

// ---- Use cases ------------------------------------------------------------

void Frm_Use_Case::checkModuleLength()
{
    // The length is measured after trimming. Selecting the text lets the next key replace it.
    if (ui->cmb_module->currentText().trimmed().size() > 50) {
        Messages::info(QStringLiteral("max 50 characters only!"));
        ui->cmb_module->lineEdit()->selectAll();
    }
}

void Frm_Use_Case::saveUseCase()
{
    // The checks run in order (lengths, blanks, numeric text, not all zero, no point, range), and
    // the first failure focuses its box and returns. The productivity box is passed with the use
    // case.
    const QString module = ui->cmb_module->currentText();
    const QString name = ui->Txt_Usename_Desc->text();
    if (module.trimmed().size() > 50) {
        Messages::info(QStringLiteral("max 50 characters only!"));
        ui->cmb_module->setFocus();
        ui->cmb_module->lineEdit()->selectAll();
        return;
    }
    if (name.trimmed().size() > 50) {
        Messages::info(QStringLiteral("max 50 characters only!"));
        ui->Txt_Usename_Desc->setFocus();
        ui->Txt_Usename_Desc->selectAll();
        return;
    }
    if (!requireText(ui->cmb_module, QStringLiteral("Module Name Should not be blank")))
        return;
    if (!requireText(ui->Txt_Usename_Desc, QStringLiteral("Use Case Name Should not be blank")))
        return;
    const QList<QLineEdit *> actors = {ui->Txt_simp, ui->Txt_Aver, ui->Txt_Complex};
    for (QLineEdit *box : actors) {
        if (!ucp::isNumberText(box->text())) {
            Messages::info(QStringLiteral("Please Enter Integers"));
            box->setFocus();
            return;
        }
    }
    // Example: 0, 0, 0 is refused, while 0, 2, 0 is accepted.
    if (numberIn(ui->Txt_simp) <= 0 && numberIn(ui->Txt_Aver) <= 0 && numberIn(ui->Txt_Complex) <= 0) {
        Messages::info(QStringLiteral("All actors can not be zero"));
        ui->Txt_simp->setFocus();
        return;
    }
    for (QLineEdit *box : actors) {
        // The key filter lets a point through, so a value such as "2.5" is refused here.
        if (box->text().contains(u'.')) {
            Messages::info(QStringLiteral("Only Integers allowed for Actors"));
            box->setFocus();
            return;
        }
    }
    if (!checkFigures({{ui->Txt_simp, QStringLiteral("Simple Actors"), NumberKind::Whole, kLargestWhole},
                       {ui->Txt_Aver, QStringLiteral("Average Actors"), NumberKind::Whole, kLargestWhole},
                       {ui->Txt_Complex, QStringLiteral("Complex Actors"), NumberKind::Whole, kLargestWhole}}))
        return;

    // toWholeNumber runs only after the checks above have ruled out fractions.
    const ucp::UseCase useCase{module,
                               name,
                               ui->Cbo_Complexity->currentText(),
                               toWholeNumber(numberIn(ui->Txt_simp)),
                               toWholeNumber(numberIn(ui->Txt_Aver)),
                               toWholeNumber(numberIn(ui->Txt_Complex))};
    if (!succeeded(ucp::saveUseCase(mainConnection().cn(), ucp_project_id, useCase, numberIn(ui->Txt_UAW7))))
        return;

    ui->Txt_Usename_Desc->clear();
    for (QLineEdit *box : actors)
        box->setText(QStringLiteral("0"));
    // Ratings and the summary are shown again, so the new counts reach the summary and are stored.
    fqvzv_EF_Cf_Disp();
    fqvzv_TF_Cf_Disp();
    fqvzv_Summ_Disp();
    fillModules(false);
}

void Frm_Use_Case::clearEntry()
{
    ui->cmd_delete->setEnabled(false);
    // If a module list exists but none is selected, the first module is picked.
    if (ui->cmb_module->count() > 0 && ui->cmb_module->currentIndex() < 0)
        ui->cmb_module->setCurrentIndex(0);
    ui->Txt_Usename_Desc->clear();
    ui->Cbo_Complexity->setCurrentIndex(0);
    ui->Txt_simp->setText(QStringLiteral("0"));
    ui->Txt_Aver->setText(QStringLiteral("0"));
    ui->Txt_Complex->setText(QStringLiteral("0"));
}

void Frm_Use_Case::deleteUseCase()
{
    const QString name = ui->Txt_Usename_Desc->text();
    // Without a name nothing happens. The module and name come from the boxes, not from a list
    // line.
    if (name.trimmed().isEmpty())
        return;
    const QString module = ui->cmb_module->currentText();
    const MsgAnswer answer = Messages::ask(QStringLiteral("Delete :") + module + QStringLiteral(" - ")
                                               + QStringLiteral(" - ") + name + QStringLiteral("?"),
                                           kAppTitle, MsgButtons::YesNo, MsgIcon::None);
    if (answer == MsgAnswer::Yes) {
        // succeeded() reports a failure; the summary is refreshed either way.
        succeeded(ucp::deleteUseCase(mainConnection().cn(), ucp_project_id, module, name));
        fqvzv_Summ_Disp();
    }
    // The name is cleared and Delete is disabled whether or not the user confirmed.
    ui->Txt_Usename_Desc->clear();
    ui->cmd_delete->setEnabled(false);
}

void Frm_Use_Case::fillUseCaseList()
{
    ui->Lvw_UseCase->clear();
    const DbResult<QList<ucp::UseCase>> useCases = ucp::useCases(mainConnection().cn(), ucp_project_id);
    if (!succeeded(useCases))
        return;
    // A null actor count shows as a blank.
    auto shown = [](const QVariant &actors) { return actors.isNull() ? QString() : numberText(actors.toDouble()); };
    // Lines are numbered from 1 in the order fetched; sorting by a column moves these numbers with
    // their lines.
    int line = 0;
    for (const ucp::UseCase &u : *useCases)
        new QTreeWidgetItem(ui->Lvw_UseCase, {QString::number(++line), u.module, u.name, u.complexity,
                                              shown(u.actorsSimple), shown(u.actorsAverage),
                                              shown(u.actorsComplex)});
}

void Frm_Use_Case::editUseCase()
{
    QTreeWidgetItem *item = ui->Lvw_UseCase->currentItem();
    if (ui->Lvw_UseCase->topLevelItemCount() == 0 || !item)
        return;
    // Deleting is writing: it follows the save right applied at opening.
    ui->cmd_delete->setEnabled(canWrite());
    ui->UseTab->setCurrentIndex(0);
    ui->cmb_module->setEditText(item->text(1));
    ui->Txt_Usename_Desc->setText(item->text(2));
    // A complexity that is not in the list gives -1 and leaves no selection.
    ui->Cbo_Complexity->setCurrentIndex(ui->Cbo_Complexity->findText(item->text(3)));
    ui->Txt_simp->setText(item->text(4));
    ui->Txt_Aver->setText(item->text(5));
    ui->Txt_Complex->setText(item->text(6));
}

void Frm_Use_Case::sortUseCaseList(int column)
{
    // Always ascending; clicking the same header again does not reverse the order.
    ui->Lvw_UseCase->sortItems(column, Qt::AscendingOrder);
}

// ---- Technical and environmental factors ----------------------------------

void Frm_Use_Case::fqvzv_TF_Clear()
{
    // The technical and environmental rating boxes are all reset to 0.
    for (bool tech : {true, false})
        for (int i = 0; i < factorCount(tech); ++i)
            ratingBox(tech, i)->setText(QStringLiteral("0"));
}

void Frm_Use_Case::showStoredRatings(bool technical)
{
    // The boxes keep their text when the project has no ratings yet.
    const auto ratings = ucp::storedRatings(mainConnection().cn(), technical, ucp_project_id);
    if (!succeeded(ratings) || !ratings->has_value())
        return;
    for (int i = 0; i < factorCount(technical); ++i)
        ratingBox(technical, i)->setText(numberText((*ratings)->value(i)));
}

void Frm_Use_Case::fqvzv_TF_Cf_Disp()
{
    showStoredRatings(true);
    TF_Recalc();
}

void Frm_Use_Case::fqvzv_EF_Cf_Disp()
{
    showStoredRatings(false);
    EF_Recalc();
}

void Frm_Use_Case::TF_Recalc()
{
    QList<double> calculated;
    for (int i = 0; i < ucp::kTechnicalFactors; ++i) {
        // Each calculated box is written and then read back, so the TCF is built from the values
        // as displayed, not from the raw products; ucp_tcf likewise comes from the displayed text.
        QLineEdit *box = calculatedBox(true, i);
        box->setText(numberText(
            ucp::calculatedFactor(numberIn(weightBox(true, i)), numberIn(ratingBox(true, i)))));
        calculated.append(numberIn(box));
    }
    ui->Txt_TCF->setText(numberText(ucp::technicalComplexityFactor(calculated)));
    ucp_tcf = numberIn(ui->Txt_TCF);
}

void Frm_Use_Case::EF_Recalc()
{
    QList<double> calculated;
    for (int i = 0; i < ucp::kEnvironmentalFactors; ++i) {
        QLineEdit *box = calculatedBox(false, i);
        box->setText(numberText(
            ucp::calculatedFactor(numberIn(weightBox(false, i)), numberIn(ratingBox(false, i)))));
        calculated.append(numberIn(box));
    }
    ui->Txt_EF->setText(numberText(ucp::environmentalFactor(calculated)));
    // ucp_ef holds what environmentalFactorKept makes of the displayed EF; environmentalFactorText
    // turns it back into the summary's text.
    ucp_ef = ucp::environmentalFactorKept(numberIn(ui->Txt_EF));
}

void Frm_Use_Case::loadFactorTitles(bool technical)
{
    const auto factors = ucp::factorWeights(mainConnection().cn(), technical);
    if (!succeeded(factors))
        return;
    // Stored titles and weights replace the defaults only when stored rows exist, and every factor
    // index is read from them.
    if (factors->has_value()) {
        for (int i = 0; i < factorCount(technical); ++i) {
            const ucp::StoredFactor &factor = (*factors)->at(i);
            findChild<QLabel *>((technical ? QStringLiteral("lbl_tf%1") : QStringLiteral("lbl_ef%1"))
                                    .arg(i + 1))
                ->setText(factor.title.trimmed());
            weightBox(technical, i)->setText(factor.weight.isNull() ? QString()
                                                                    : numberText(factor.weight.toDouble()));
        }
    }
    ratingBox(technical, 0)->setFocus();
    // Recalculating afterwards makes the calculated boxes use the weights now shown.
    if (technical)
        TF_Recalc();
    else
        EF_Recalc();
}

// Finds which factor the box belongs to by scanning every rating box; a box not among them gives
// false.
bool Frm_Use_Case::leaveRating(QLineEdit *box)
{
    for (bool tech : {true, false}) {
        for (int i = 0; i < factorCount(tech); ++i) {
            if (ratingBox(tech, i) != box)
                continue;
            // On acceptance only that factor's calculated box is updated. The TCF and EF totals
            // change on save or when the tab is loaded.
            switch (ucp::checkRating(box->text())) {
            case ucp::RatingCheck::NotANumber:
                Messages::info(QStringLiteral("Please Enter Integers"));
                box->setFocus();
                return false;
            case ucp::RatingCheck::TooLarge:
                Messages::info(ucp::ratingTooLargeMessage(factorId(tech, i)));
                box->setFocus();
                return false;
            case ucp::RatingCheck::Accepted:
                calculatedBox(tech, i)->setText(numberText(
                    ucp::calculatedFactor(numberIn(weightBox(tech, i)), numberIn(box))));
                return true;
            }
        }
    }
    return false;
}

void Frm_Use_Case::fqvzv_TF_Save()
{
    // A rejected rating takes the focus to its own box, so the user sees
    // which one to correct.
    QList<double> ratings;
    // Nothing is saved unless every technical rating passes; the first one refused stops the loop.
    for (int i = 0; i < ucp::kTechnicalFactors; ++i) {
        if (ucp::ratingTooLarge(ratingBox(true, i)->text())) {
            Messages::info(QStringLiteral("Please enter less than 5 only"));
            ratingBox(true, i)->setFocus();
            return;
        }
        ratings.append(numberIn(ratingBox(true, i)));
    }
    if (succeeded(ucp::saveRatings(mainConnection().cn(), true, ucp_project_id, ratings)))
        TF_Recalc();
}

void Frm_Use_Case::fqvzv_EF_Save()
{
    QList<double> ratings;
    for (int i = 0; i < ucp::kEnvironmentalFactors; ++i) {
        if (ucp::ratingTooLarge(ratingBox(false, i)->text())) {
            Messages::info(QStringLiteral("Please enter less than 5 only"));
            ratingBox(false, i)->setFocus();
            return;
        }
        ratings.append(numberIn(ratingBox(false, i)));
    }
    // Recalculated only after a successful save, so the totals match what is stored.
    if (succeeded(ucp::saveRatings(mainConnection().cn(), false, ucp_project_id, ratings)))
        EF_Recalc();
}

// ---- Summary ----------------------------------------------------------------

void Frm_Use_Case::fqvzv_Summ_Clear()
{
    // Txt_UAW7 is reset to "0", which fqvzv_Usumm_UAW takes as having no productivity.
    for (QLineEdit *box :
         {ui->Txt_Simple, ui->Txt_Avg, ui->Txt_Compl, ui->Txt_UAW1, ui->Txt_Simple1, ui->Txt_Avg1,
          ui->Txt_Compl1, ui->Txt_UAW2, ui->Txt_UAW3, ui->Txt_UAW4, ui->Txt_UAW5, ui->Txt_UAW6,
          ui->Txt_UAW7, ui->Txt_UAW8, ui->Txt_simp, ui->Txt_Aver, ui->Txt_Complex})
        box->setText(QStringLiteral("0"));
}

void Frm_Use_Case::fqvzv_Summ_Disp()
{
    // Without a project nothing is shown or stored.
    if (ucp_project_id.isEmpty())
        return;
    const QSqlDatabase db = mainConnection().cn();
    const auto product = ucp::storedProductivity(db, ucp_project_id);
    if (!succeeded(product))
        return;
    // A stored productivity replaces the box and a null one blanks it; with no stored row the box
    // is left as it is.
    if (product->has_value())
        ui->Txt_UAW7->setText((*product)->isNull() ? QString() : numberText((*product)->toDouble()));

    const DbResult<ucp::UseCaseCounts> counts = ucp::useCaseCounts(db, ucp_project_id);
    if (!succeeded(counts))
        return;
    ui->Txt_Simple->setText(QString::number(counts->actorsSimple));
    ui->Txt_Avg->setText(QString::number(counts->actorsAverage));
    ui->Txt_Compl->setText(QString::number(counts->actorsComplex));
    ui->Txt_Simple1->setText(QString::number(counts->useCasesSimple));
    ui->Txt_Avg1->setText(QString::number(counts->useCasesAverage));
    ui->Txt_Compl1->setText(QString::number(counts->useCasesComplex));
    // The derived figures are computed from the counts just written into the boxes.
    fqvzv_Usumm_UAW();

    // The figures are stored as their boxes show them.
    ucp::Summary summary;
    summary.counts = *counts;
    summary.actorWeight = numberIn(ui->Txt_UAW1);
    summary.useCaseWeight = numberIn(ui->Txt_UAW2);
    summary.uucp = numberIn(ui->Txt_UAW3);
    summary.tcf = numberIn(ui->Txt_UAW4);
    summary.ef = numberIn(ui->Txt_UAW5);
    summary.aucp = numberIn(ui->Txt_UAW6);
    summary.productivity = numberIn(ui->Txt_UAW7);
    // When the productivity text is exactly "0", the stored effort is 0, in step with
    // fqvzv_Usumm_UAW, which leaves the effort box alone in that case.
    summary.effort = ui->Txt_UAW7->text() == QLatin1String("0") ? 0.0 : numberIn(ui->Txt_UAW8);
    // The summary is stored on every display, the one at opening included.
    succeeded(ucp::saveSummary(db, ucp_project_id, summary));
}

void Frm_Use_Case::fqvzv_Usumm_UAW()
{
    ucp::UseCaseCounts counts;
    // The counts are read back from the boxes, so calling this alone recomputes from whatever the
    // boxes show.
    counts.actorsSimple = toWholeNumber(numberIn(ui->Txt_Simple));
    counts.actorsAverage = toWholeNumber(numberIn(ui->Txt_Avg));
    counts.actorsComplex = toWholeNumber(numberIn(ui->Txt_Compl));
    counts.useCasesSimple = toWholeNumber(numberIn(ui->Txt_Simple1));
    counts.useCasesAverage = toWholeNumber(numberIn(ui->Txt_Avg1));
    counts.useCasesComplex = toWholeNumber(numberIn(ui->Txt_Compl1));
    ui->Txt_UAW1->setText(numberText(ucp::unadjustedActorWeight(counts)));
    ui->Txt_UAW2->setText(numberText(ucp::unadjustedUseCaseWeight(counts)));
    // UAW3 is the sum of the two weights as displayed; for example 6 and 45 give 51.
    ui->Txt_UAW3->setText(numberText(numberIn(ui->Txt_UAW1) + numberIn(ui->Txt_UAW2)));
    ui->Txt_UAW4->setText(numberText(ucp_tcf));
    ui->Txt_UAW5->setText(ucp::environmentalFactorText(ucp_ef));
    ui->Txt_UAW6->setText(numberText(ucp::adjustedUseCasePoints(
        numberIn(ui->Txt_UAW3), numberIn(ui->Txt_UAW4), numberIn(ui->Txt_UAW5))));
    // Only the exact text "0" skips the effort, which then keeps its earlier value.
    if (ui->Txt_UAW7->text() != QLatin1String("0"))
        ui->Txt_UAW8->setText(
            numberText(ucp::effortRequired(numberIn(ui->Txt_UAW6), numberIn(ui->Txt_UAW7))));
}

bool Frm_Use_Case::canWrite() const { return ui->Command1->isEnabled(); }

QString Frm_Use_Case::unitText() const { return ui->cmb_productivity->currentText(); }

void Frm_Use_Case::showEquivalentFp()
{
    // Computed from the displayed effort, the unit and the per-days value.
    ui->TxtEqFps->setText(numberText(ucp::equivalentFunctionPoints(
        numberIn(ui->Txt_UAW8), unitText(), numberIn(ui->TxtPdFp))));
}

void Frm_Use_Case::unitChanged()
{
    // Index -1, as while the combo is empty or being reset, is ignored.
    if (ui->cmb_productivity->currentIndex() < 0)
        return;
    // A blank productivity box gets the default for the chosen unit.
    if (ui->Txt_UAW7->text().trimmed().isEmpty())
        ui->Txt_UAW7->setText(numberText(ucp::defaultProductivity(unitText())));
    ui->lbl_effort->setText(QStringLiteral("Effort in ") + unitText().trimmed().left(2));
    if (numberIn(ui->Txt_UAW8) != 0.0 && numberIn(ui->TxtPdFp) != 0.0)
        showEquivalentFp();
}

bool Frm_Use_Case::leaveProductivity()
{
    const QString text = ui->Txt_UAW7->text();
    // Blank text skips the format check but reads as zero, so it is refused just below.
    if (!text.isEmpty() && !ucp::isNumberText(text)) {
        Messages::info(QStringLiteral("Please Enter Integers"));
        ui->Txt_UAW7->setFocus();
        return false;
    }
    const double productivity = numberIn(ui->Txt_UAW7);
    if (productivity <= 0.0) {
        Messages::info(QStringLiteral("Productivity can not be zero!!"));
        ui->Txt_UAW7->setFocus();
        return false;
    }
    // Stored only when the window may write; the effort and equivalent FP are refreshed either
    // way.
    if (canWrite()) {
        if (!succeeded(ucp::saveProductivity(mainConnection().cn(), ucp_project_id, productivity)))
            return false;
    }
    ui->Txt_UAW8->setText(numberText(ucp::effortRequired(numberIn(ui->Txt_UAW6), productivity)));
    if (numberIn(ui->Txt_UAW8) != 0.0 && numberIn(ui->TxtPdFp) != 0.0)
        showEquivalentFp();
    return true;
}

bool Frm_Use_Case::leavePerDaysPerFp()
{
    const QString text = ui->TxtPdFp->text();
    if (!text.isEmpty() && !ucp::isNumberText(text)) {
        Messages::info(QStringLiteral("Please Enter Integers"));
        ui->TxtPdFp->setFocus();
        return false;
    }
    // Blank text also reads as zero here and is refused.
    if (numberIn(ui->TxtPdFp) <= 0.0) {
        Messages::info(QStringLiteral("Person Days can not be zero!!"));
        ui->TxtPdFp->setFocus();
        return false;
    }
    showEquivalentFp();
    return true;
}

void Frm_Use_Case::saveProject()
{
    const double productivity = numberIn(ui->Txt_UAW7);
    if (productivity <= 0.0) {
        Messages::info(QStringLiteral("Productivity can not be zero!!"));
        ui->Txt_UAW7->setFocus();
        return;
    }
    const double perDays = perDaysPerFp(numberIn(ui->TxtPdFp));
    const double shownEquivalent = numberIn(ui->TxtEqFps);
    // A non-zero equivalent FP in the box is used as shown. Otherwise it is computed from the
    // effort, the unit and the per-days value used for saving.
    const double equivalent =
        shownEquivalent != 0.0
            ? shownEquivalent
            : ucp::equivalentFunctionPoints(numberIn(ui->Txt_UAW8), unitText(), perDays);

    ucp::Estimate estimate;
    estimate.productivity = productivity;
    // The effort is stored at two decimals.
    estimate.effort = roundHalfEven(numberIn(ui->Txt_UAW8), 2);
    estimate.tcf = ucp_tcf;
    // The EF as the summary shows it, without the noise of single precision.
    estimate.ef = leadingNumber(ucp::environmentalFactorText(ucp_ef));
    estimate.perDaysFp = perDays;
    estimate.equivalentFp = equivalent;
    estimate.prodType = ucp::storedProdType(unitText());
    if (!succeeded(ucp::saveEstimate(mainConnection().cn(), ucp_project_id, estimate)))
        return;
    // The report is enabled only after a successful save.
    ui->cmd_rep->setEnabled(true);
}

void Frm_Use_Case::closeProject()
{
    // Inside the main window the sub-window frame is closed so it is not left behind empty;
    // standing alone, the window closes itself.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace orvane
