/*
 * Child window for a Mark II function point estimate of the current project. Tab 0 holds the
 * transaction entry, tab 1 lists the stored transactions and tab 2 holds the twenty technical
 * ratings. load must run first, because it sets m_projectId and fills ratings, settings and totals
 * that later handlers read back from the boxes. A transaction is built in m_slots and the entry
 * boxes, checked by mark2::checkTransaction and written through mark2_store, after which the
 * totals are recomputed. Save project stores the estimate and enables the report button, which
 * refills the report database from stored data and opens the report window.
 */
#include "estimation/mark2/mkiifpa.h"
#include "ui_mkiifpa.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/framework/windows.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "estimation/mark2/mark2_store.h"
#include "reportview/frm_est_reps.h"

#include <QKeyEvent>
#include <QTimer>
#include <QVariant>

namespace orvane {

mkiifpa::mkiifpa(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::mkiifpa>())
{
    ui->setupUi(this);
    // Index -1 marks that no unit is chosen yet; load falls back to the first unit only when the
    // project row set none.
    ui->cmb_productivity->setCurrentIndex(-1);
    // m_ratings must follow kRatingColumns order, because ratings are read and saved by position.
    m_ratings = {ui->Txt_Data_Comm,   ui->Txt_Distri_Data_Proc, ui->Txt_Performance,       ui->Txt_Trans_Rate,
                 ui->Txt_Heavy_Used_Config, ui->Txt_Online_Data_Entry, ui->Txt_EUE,        ui->Txt_Online_Update,
                 ui->Txt_Comp_Proc,   ui->Txt_Reuse,            ui->Txt_Inst_Ease,         ui->Txt_Ops_Ease,
                 ui->Txt_Multi_Sites, ui->Txt_Facil_Chng,       ui->txt_security,          ui->txt_docs,
                 ui->txt_usr_defs,    ui->txt_third,            ui->txt_trgs,              ui->txt_other_apps};

    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &mkiifpa::tabChanged);
    connect(ui->cmd_etrs_add, &QPushButton::clicked, this, &mkiifpa::addEtr);
    connect(ui->cmd_etrs_del, &QPushButton::clicked, this, &mkiifpa::removeEtr);
    connect(ui->Cmd_Save, &QPushButton::clicked, this, &mkiifpa::saveTransaction);
    connect(ui->cmd_clear, &QPushButton::clicked, this, &mkiifpa::clearEntry);
    connect(ui->cmd_trans_del, &QPushButton::clicked, this, &mkiifpa::deleteTransaction);
    connect(ui->cmd_Cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Lvw_EI, &QTreeWidget::itemDoubleClicked, this, &mkiifpa::editTransaction);
    connect(ui->cmd_Vsave, &QPushButton::clicked, this, &mkiifpa::ZV_VAF_Save);
    connect(ui->cmb_productivity, &QComboBox::activated, this, &mkiifpa::unitChosen);
    connect(ui->TxtPdFp, &QLineEdit::textChanged, this, &mkiifpa::EqFp_Calc);
    connect(ui->Save_Project, &QPushButton::clicked, this, &mkiifpa::saveProject);
    connect(ui->cmd_rep, &QPushButton::clicked, this, &mkiifpa::printReport);

    // Every listed box goes through eventFilter for focus and key handling.
    QList<QLineEdit *> filtered = m_ratings;
    filtered << ui->Txt_comp_Desc << ui->txt_etrs << ui->txt_ipdets << ui->txt_opdets << ui->txt_productivity
             << ui->TxtPdFp;
    for (QLineEdit *box : std::as_const(filtered))
        box->installEventFilter(this);
    // A paste is held to the rule of the keys.
    for (QLineEdit *box : m_ratings + QList<QLineEdit *>{ui->txt_ipdets, ui->txt_opdets})
        acceptNumbers(box, NumberKind::Whole);
    for (QLineEdit *box : {ui->txt_productivity, ui->TxtPdFp})
        acceptNumbers(box, NumberKind::Decimal);
}

mkiifpa::~mkiifpa() = default;

bool mkiifpa::ensureMain()
{
    // Opens the connection on demand. The return value says whether it is open after the attempt,
    // so callers can stop quietly when opening failed.
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    return mainConnection().isOpen();
}

bool mkiifpa::ensureReport()
{
    if (!reportConnection().isOpen())
        reportConnection().Conopen();
    return reportConnection().isOpen();
}

QString mkiifpa::unitText() const { return ui->cmb_productivity->currentText(); }

void mkiifpa::load()
{
    if (!ensureMain())
        return;
    // The report connection's result is ignored here; saveProject and the report fill each check
    // it again before use.
    ensureReport();
    const CurrentProject &current = currentProject();
    m_projectId = current.current_project_id;
    m_projectName = current.current_project_name;
    ui->SSTab1->setCurrentIndex(0);
    // Ratings load first, so txt_tcaf holds the project's TCAF before Mk2_Totals computes the FPI
    // from it.
    Zv_VAF_Display();

    const DbResult<std::optional<mark2::ProjectSettings>> settings = mark2::projectSettings(mainConnection().cn(), m_projectId);
    if (!succeeded(settings))
        return;
    if (!settings->has_value()) {
        Messages::info(QStringLiteral("Wrong Project Name selected"));
        return;
    }
    const QVariant productivity = (*settings)->productivity;
    const QVariant perDays = (*settings)->perDaysFp;
    const QString prodType = (*settings)->prodType;
    if (!productivity.isNull() && !productivity.toString().isEmpty())
        ui->txt_productivity->setText(numberText(productivity.toDouble()));
    // A missing or empty per-days value is shown as 0.66.
    ui->TxtPdFp->setText(perDays.isNull() || perDays.toString().isEmpty() ? QStringLiteral("0.66")
                                                                            : numberText(perDays.toDouble()));
    if (!prodType.isEmpty()) {
        // Only the exact text Person Hours selects index 0; any other stored unit selects index 1.
        ui->cmb_productivity->setCurrentIndex(prodType == QLatin1String("Person Hours") ? 0 : 1);
        unitChosen();
    }
    // If a unit was set above, an empty productivity has already received that unit's default.
    // Otherwise Mk2_Totals puts 0.66 into a zero or empty box, and the fallback unit below keeps
    // it, because unitChosen fills only an empty box.
    Mk2_Totals();
    if (ui->cmb_productivity->currentIndex() < 0) {
        ui->cmb_productivity->setCurrentIndex(0);
        unitChosen();
    }
}

void mkiifpa::unload()
{
    mainConnection().close();
    reportConnection().close();
}

bool mkiifpa::eventFilter(QObject *watched, QEvent *e)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return ChildWindow::eventFilter(watched, e);
    const bool digitsOnly = m_ratings.contains(box) || box == ui->txt_ipdets || box == ui->txt_opdets;
    const bool decimal = box == ui->txt_productivity || box == ui->TxtPdFp;
    if (e->type() == QEvent::FocusIn) {
        if (digitsOnly || box == ui->TxtPdFp)
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        // A per-days value of zero or less is replaced by 0.66 each time the box gains focus.
        if (box == ui->TxtPdFp && numberIn(box) <= 0)
            box->setText(QStringLiteral("0.66"));
    } else if (e->type() == QEvent::FocusOut && !m_checking) {
        if (isUserFocusChange(e)) {
            if (box == ui->txt_productivity)
                productivityLeft();
            else if (box == ui->TxtPdFp)
                EqFp_Calc();
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        // Enter saves the transaction being entered.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (box == ui->Txt_comp_Desc || box == ui->txt_etrs || box == ui->txt_ipdets
                || box == ui->txt_opdets)) {
            ui->Cmd_Save->click();
            return true;
        }
        const QString typed = key->text();
        // Only printable characters are filtered. Text below a space, such as from Backspace or
        // Tab, passes, and so do keys with no text.
        if ((digitsOnly || decimal) && !typed.isEmpty() && typed.at(0) >= u' ') {
            const QChar c = typed.at(0);
            // Returning true drops the key: any character other than a digit, or a point in the
            // two decimal boxes.
            if (!c.isDigit() && !(decimal && c == u'.'))
                return true;
        }
    }
    return ChildWindow::eventFilter(watched, e);
}

void mkiifpa::tabChanged(int index)
{
    if (!ensureMain())
        return;
    // The list is rebuilt from the database on every visit, so saves and deletes appear in it.
    if (index == 1) {
        fillTransactionList();
    } else if (index == 2) {
        ui->Txt_Data_Comm->setFocus();
        // Stored ratings are read again, and when a rating row exists its values replace the
        // boxes' current text.
        Zv_VAF_Display();
    }
}

void mkiifpa::Mk2_Totals()
{
    if (!ensureMain())
        return;
    // Totals come from the stored transactions, not the entry boxes, so an unsaved transaction is
    // not counted.
    const DbResult<mark2::ProjectSums> totals = mark2::projectSums(mainConnection().cn(), m_projectId);
    if (!succeeded(totals))
        return;
    const mark2::ProjectSums &sums = *totals;
    ui->txt_etrstot->setText(QString::number(sums.etrs));
    ui->txt_idets->setText(QString::number(sums.inputDets));
    ui->txt_odets->setText(QString::number(sums.outputDets));
    // An empty TCAF box counts as the no-ratings factor 0.65, and a zero productivity becomes
    // 0.66, before either is used.
    if (ui->txt_tcaf->text().isEmpty())
        ui->txt_tcaf->setText(QStringLiteral("0.65"));
    if (numberIn(ui->txt_productivity) == 0)
        ui->txt_productivity->setText(QStringLiteral("0.66"));
    const double fpi =
        mark2::functionPointIndex(numberIn(ui->txt_tcaf), sums.etrs, sums.inputDets, sums.outputDets);
    ui->txt_fpi->setText(numberText(fpi));
    // Effort is shown here rounded to three decimals; productivityLeft shows it unrounded, and
    // saveProject rounds it to two.
    ui->txt_effort->setText(numberText(mark2::totalsEffort(fpi, numberIn(ui->txt_productivity))));
    EqFp_Calc();
}

void mkiifpa::Etr_Show()
{
    ui->lvw_etrs->clear();
    // All ten slots are listed, numbered 1 to 10, with empty names for the free slots.
    for (int k = 0; k < mark2::kEtrSlots; ++k)
        new QTreeWidgetItem(ui->lvw_etrs, {QString::number(k + 1), m_slots[k]});
}

void mkiifpa::Etr_Load()
{
    // Slots are reset first, so a failed read or a new name leaves all ten empty.
    m_slots = {};
    if (!ensureMain())
        return;
    // The lookup uses the name currently in the description box, so that box must be filled before
    // this call.
    const DbResult<mark2::EtrSlots> stored = mark2::transactionEtrs(mainConnection().cn(), m_projectId, ui->Txt_comp_Desc->text());
    if (succeeded(stored))
        m_slots = *stored;
    Etr_Show();
}

void mkiifpa::addEtr()
{
    if (!requireText(ui->txt_etrs, QStringLiteral("Enter name of ETR")))
        return;
    // When all slots are full they stay unchanged; the list is redrawn either way.
    if (!mark2::addEtr(m_slots, ui->txt_etrs->text()))
        Messages::info(QStringLiteral("Maximum ten ETRs only allowed"));
    Etr_Show();
}

void mkiifpa::removeEtr()
{
    QTreeWidgetItem *row = ui->lvw_etrs->currentItem();
    // Nothing happens unless a selected row holds a name, so the blank free slots cannot be
    // removed.
    if (ui->lvw_etrs->topLevelItemCount() == 0 || !row || !row->isSelected() || row->text(1).isEmpty())
        return;
    const QString name = row->text(1);
    if (Messages::ask(QStringLiteral("You are Deleting : ") + name, kInformation, MsgButtons::OkCancel,
                      MsgIcon::Question)
        != MsgAnswer::Ok)
        return;
    // Removes the first slot with that name and packs the rest, so the list is renumbered.
    mark2::removeEtr(m_slots, name);
    Etr_Show();
}

void mkiifpa::saveTransaction()
{
    const mark2::TransactionCheck check = mark2::checkTransaction(ui->Txt_comp_Desc->text(), m_slots,
                                                                  ui->txt_ipdets->text(), ui->txt_opdets->text());
    if (check != mark2::TransactionCheck::Accepted) {
        Messages::info(mark2::checkMessage(check));
        // Focus goes to the box the failed check names; the default branch covers both input DET
        // cases.
        switch (check) {
        case mark2::TransactionCheck::NoName:
            ui->Txt_comp_Desc->setFocus();
            break;
        case mark2::TransactionCheck::NoEtrs:
            ui->txt_etrs->setFocus();
            break;
        case mark2::TransactionCheck::NoOutputDets:
        case mark2::TransactionCheck::TooManyOutputDets:
            ui->txt_opdets->setFocus();
            break;
        default:
            ui->txt_ipdets->setFocus();
            break;
        }
        return;
    }
    // A second check through checkFigures bounds both DET figures by kLargestWhole.
    if (!checkFigures({{ui->txt_ipdets, QStringLiteral("Input DETs"), NumberKind::Whole, kLargestWhole},
                       {ui->txt_opdets, QStringLiteral("Output DETs"), NumberKind::Whole, kLargestWhole}}))
        return;
    if (!ensureMain())
        return;
    if (!succeeded(mark2::saveTransaction(mainConnection().cn(), m_projectId, ui->Txt_comp_Desc->text(),
                                          numberIn(ui->txt_ipdets), numberIn(ui->txt_opdets), m_slots)))
        return;

    // Totals refresh before the entry is cleared; on any failure above, the entry stays so it can
    // be corrected.
    Mk2_Totals();
    clearEntry();
}

void mkiifpa::clearEntry()
{
    ui->lvw_etrs->clear();
    ui->Txt_comp_Desc->clear();
    ui->txt_etrs->clear();
    ui->txt_ipdets->clear();
    ui->txt_opdets->clear();
    // The delete button is shown only while a listed transaction is being edited.
    ui->cmd_trans_del->hide();
    m_slots = {};
}

void mkiifpa::fillTransactionList()
{
    ui->Lvw_EI->clear();
    const DbResult<QList<mark2::TransactionRow>> rows = mark2::transactions(mainConnection().cn(), m_projectId);
    if (!succeeded(rows))
        return;
    int number = 0;
    // Rows are numbered from 1 in the store's order. Columns 1, 3 and 4 hold the name and the
    // input and output DETs, which editTransaction reads back.
    for (const mark2::TransactionRow &row : *rows)
        new QTreeWidgetItem(ui->Lvw_EI, {QString::number(++number), row.name, QString::number(row.etrs),
                                         numberText(row.inputDets.toDouble()), numberText(row.outputDets.toDouble())});
}

void mkiifpa::editTransaction()
{
    QTreeWidgetItem *row = ui->Lvw_EI->currentItem();
    if (!row)
        return;
    ui->cmd_trans_del->show();
    // The name is set before Etr_Load, which reads the slots for the name in this box.
    ui->Txt_comp_Desc->setText(row->text(1));
    ui->txt_ipdets->setText(row->text(3));
    ui->txt_opdets->setText(row->text(4));
    Etr_Load();
    ui->SSTab1->setCurrentIndex(0);
}

void mkiifpa::deleteTransaction()
{
    const QString name = ui->Txt_comp_Desc->text();
    // ensureMain runs only after Ok is chosen; if the connection fails to open, the delete is
    // skipped without a message here.
    if (Messages::ask(QStringLiteral("You are Deleting Transaction : ") + name, kInformation, MsgButtons::OkCancel,
                      MsgIcon::Question)
            == MsgAnswer::Ok
        && ensureMain()) {
        succeeded(mark2::deleteTransaction(mainConnection().cn(), m_projectId, name));
    }
    // The entry is cleared and the totals refreshed whether or not the delete was confirmed.
    clearEntry();
    Mk2_Totals();
}

void mkiifpa::setTcaf(double tcaf)
{
    ui->Txt_Zv_Vaf->setText(numberText(tcaf));
    ui->txt_tcaf->setText(numberText(tcaf));
}

void mkiifpa::Zv_VAF_Display()
{
    if (!ensureMain())
        return;
    const DbResult<QList<QVariantList>> rows = mark2::ratingRows(mainConnection().cn(), m_projectId);
    // With several rating rows, each row overwrites the boxes in turn, so the last one wins; a
    // null value shows as an empty box. With no rows, the boxes keep their text.
    if (succeeded(rows))
        for (const QVariantList &row : *rows)
            for (int i = 0; i < m_ratings.size(); ++i)
                m_ratings[i]->setText(row.value(i).isNull() ? QString() : numberText(row.value(i).toDouble()));
    // TCAF is computed from the boxes, so it reflects them even when the read failed. Example:
    // twenty ratings of 2 sum to 40 and give 0.85.
    double sum = 0;
    for (QLineEdit *box : std::as_const(m_ratings))
        sum += numberIn(box);
    setTcaf(mark2::technicalComplexityFactor(sum));
}

void mkiifpa::ZV_VAF_Save()
{
    for (QLineEdit *box : std::as_const(m_ratings)) {
        // Every box is checked before the database is touched, and the first box over 5 gets the
        // focus.
        if (numberIn(box) > 5) {
            Messages::info(QStringLiteral("Please enter less than 5 only"));
            box->setFocus();
            return;
        }
    }
    if (!ensureMain())
        return;
    QList<double> ratings;
    double sum = 0;
    for (QLineEdit *box : std::as_const(m_ratings)) {
        ratings.append(numberIn(box));
        sum += numberIn(box);
    }
    // Twenty ratings are sent in box order, which matches the store's column order.
    if (!succeeded(mark2::saveRatings(mainConnection().cn(), m_projectId, ratings)))
        return;
    // The shown TCAF changes only after the ratings have been saved.
    setTcaf(mark2::technicalComplexityFactor(sum));
}

void mkiifpa::unitChosen()
{
    const QString unit = unitText();
    // A blank productivity gets the unit's default: 0.7 for PD per FP, and 10 for any other unit.
    if (ui->txt_productivity->text().trimmed().isEmpty())
        ui->txt_productivity->setText(mark2::defaultProductivity(unit));
    // The label takes the unit's first two characters, so PD per FP gives Effort in PD.
    ui->Label37->setText(QStringLiteral("Effort in ") + unit.left(2));
    EqFp_Calc();
}

void mkiifpa::productivityLeft()
{
    // A value of zero or less is refused: the box is reset to 0.66 and focus returns on the next
    // event-loop turn. m_checking is set meanwhile, so the focus-out that follows does not run
    // this check again.
    if (numberIn(ui->txt_productivity) <= 0) {
        Messages::info(QStringLiteral("Productivity can't be zero!!"));
        ui->txt_productivity->setText(QStringLiteral("0.66"));
        m_checking = true;
        QTimer::singleShot(0, this, [this] {
            ui->txt_productivity->setFocus(Qt::OtherFocusReason);
            m_checking = false;
        });
    }
    // FPI is recomputed from the totals boxes, so it uses the TCAF currently shown.
    const double fpi = mark2::functionPointIndex(numberIn(ui->txt_tcaf), numberIn(ui->txt_etrstot),
                                                 numberIn(ui->txt_idets), numberIn(ui->txt_odets));
    ui->txt_fpi->setText(numberText(fpi));
    ui->txt_effort->setText(numberText(fpi * numberIn(ui->txt_productivity)));
    EqFp_Calc();
}

void mkiifpa::EqFp_Calc()
{
    const double perDays = numberIn(ui->TxtPdFp);
    // A per-days value of zero or less leaves the equivalent FP box unchanged.
    if (perDays <= 0)
        return;
    // The effort box and the unit text feed the conversion; every unit except PD per FP counts as
    // hours.
    ui->TxtEqFps->setText(numberText(mark2::mk2EquivalentFp(numberIn(ui->txt_effort), unitText(), perDays)));
}

void mkiifpa::saveProject()
{
    if (!ensureMain() || !ensureReport())
        return;
    if (ui->txt_productivity->text().isEmpty()) {
        Messages::info(QStringLiteral("Productivity can not be blank"));
        ui->txt_productivity->setFocus();
        return;
    }
    if (!checkFigures({{ui->txt_productivity, QStringLiteral("Productivity"), NumberKind::OnePoint, kLargestFigure},
                       {ui->TxtPdFp, QStringLiteral("Person Days per Function Point"), NumberKind::OnePoint, kLargestFigure}}))
        return;
    const double productivity = numberIn(ui->txt_productivity);
    // With a non-zero productivity, the effort is recomputed at two decimals and then saved. A
    // zero productivity keeps the shown effort and stores 0.66 as the productivity.
    if (productivity != 0)
        ui->txt_effort->setText(numberText(mark2::savedEffort(numberIn(ui->txt_fpi), productivity)));
    if (!succeeded(mark2::saveProjectEstimate(mainConnection().cn(), m_projectId, productivity != 0 ? productivity : 0.66,
                                              numberIn(ui->txt_effort), numberIn(ui->TxtEqFps),
                                              perDaysPerFp(numberIn(ui->TxtPdFp)), prodTypeText(unitText()))))
        return;
    ui->cmd_rep->setEnabled(true);
}

bool mkiifpa::Fpa2_Report_Fill()
{
    if (!ensureMain() || !ensureReport())
        return false;
    // The report is built from stored data, not from the window's boxes: the sums, the stored
    // productivity and the first rating row.
    const DbResult<mark2::ProjectSums> totals = mark2::projectSums(mainConnection().cn(), m_projectId);
    if (!succeeded(totals))
        return false;
    const mark2::ProjectSums &sums = *totals;
    const DbResult<QVariant> productivity = mark2::storedProductivity(mainConnection().cn(), m_projectId);
    if (!succeeded(productivity))
        return false;
    const QVariant storedProductivity = *productivity;
    const DbResult<QList<QVariantList>> rows = mark2::ratingRows(mainConnection().cn(), m_projectId);
    if (!succeeded(rows))
        return false;
    // With no rating row, reportFigures uses a TCAF of 0.65. Only the first row is summed, and
    // each rating is parsed from its text.
    const bool hasRatings = !rows->isEmpty();
    double ratingSum = 0;
    if (hasRatings)
        for (const QVariant &rating : rows->first())
            ratingSum += leadingNumber(rating.toString());

    const mark2::ReportFigures figures = mark2::reportFigures(sums.etrs, sums.inputDets, sums.outputDets,
                                                              storedProductivity.toDouble(), hasRatings, ratingSum);
    // tcaf and fpi pass through singleText, so the report stores the value their single-precision
    // text shows; pd is already rounded.
    return succeeded(mark2::fillReport(reportConnection().acn(), m_projectId, sums, storedProductivity,
                                       singleText(figures.tcaf).toDouble(), singleText(figures.fpi).toDouble(),
                                       figures.pd));
}

void mkiifpa::printReport()
{
    if (!Fpa2_Report_Fill())
        return;
    // Both connections close before the report window opens; later handlers reopen them through
    // ensureMain and ensureReport.
    mainConnection().close();
    reportConnection().close();
    frm_est_reps::showFor({technique::MarkII, m_projectId});
    // The button stays disabled until Save project succeeds again.
    ui->cmd_rep->setEnabled(false);
}

void registerMarkII()
{
    // Registers the window's factory for the Mark II technique, together with the object names of
    // its three save buttons.
    registerTechniqueWindow(technique::MarkII,
                            {[] { return new mkiifpa; },
                             {QStringLiteral("Cmd_Save"), QStringLiteral("cmd_Vsave"), QStringLiteral("Save_Project")}});
}

} // namespace orvane
