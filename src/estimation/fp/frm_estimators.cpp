/*
 * The Function Points estimation window for the current project. A summary tab shows the component
 * counts by type and rating, their weighted totals, unadjusted and adjusted FP and the effort. One
 * tab per component type lists the stored components, and a further tab holds the general system
 * characteristics and their degrees. Entering, editing or deleting a component writes through
 * fp_store and then recounts and rewrites the summary inside one transaction. Many figures move
 * between steps as box texts: the summary reads the factor from txt_vaf, and the effort reads the
 * adjusted FP box. Each refresh step therefore depends on the ones before it.
 */
#include "estimation/fp/frm_estimators.h"
#include "ui_frm_estimators.h"

#include "data/projectlookup.h"
#include "core/techniques.h"
#include "app/shared/idlists.h"
#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/windowhelpers.h"
#include "app/shared/timeconnectionclass.h"
#include "data/transaction.h"
#include "estimation/core/estimateframe.h"
#include "estimation/fp/fp_store.h"

#include <QEvent>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTimer>

namespace orvane {

using namespace fp;

namespace {
// Notes are cut to this many characters as they are typed.
constexpr int kNotesLength = 255;

void sortCombo(QComboBox *cbo)
{
    // Sorts on column 0, ascending by Qt's default order.
    cbo->model()->sort(0);
}

// Turns a null stored value into an empty string so the box is blank; any other value is shown as
// text, a 0 included.
QVariant nullAsEmpty(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }
} // namespace

Frm_Estimators::Frm_Estimators(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::Frm_Estimators>())
{
    ui->setupUi(this);
    // Delete appears only once a listed component has been loaded for editing.
    ui->cmd_delete->hide();
    ui->lbl_notes->hide();
    // No unit is chosen until load() picks the first one.
    ui->cmb_productivity->setCurrentIndex(-1);
    // A module typed for the first time is listed when the window next opens.
    ui->cmb_module_name->setInsertPolicy(QComboBox::NoInsert);

    // FTRs and DETs boxes take whole numbers only.
    acceptNumbers(ui->txt_ftrs, NumberKind::Whole);
    acceptNumbers(ui->txt_dets, NumberKind::Whole);
    // These boxes get the focus handling in eventFilter: text selected on entry, and the time per
    // FP checked when it is left.
    for (QWidget *w : {static_cast<QWidget *>(ui->Txt_comp_Desc), static_cast<QWidget *>(ui->txt_ftrs),
                       static_cast<QWidget *>(ui->txt_dets), static_cast<QWidget *>(ui->txt_notes),
                       static_cast<QWidget *>(ui->txt_productivity)})
        w->installEventFilter(this);
    // Save is the default button of the entry frame; the notes box keeps
    // Enter for new lines.
    for (QLineEdit *edit : {ui->Txt_comp_Desc, ui->txt_ftrs, ui->txt_dets})
        connect(edit, &QLineEdit::returnPressed, ui->cmd_save, &QPushButton::click);
    // Rewriting the text would fire textChanged again; the blocker stops that, and the cursor is
    // put back at the end after the cut.
    connect(ui->txt_notes, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = ui->txt_notes->toPlainText();
        if (text.size() > kNotesLength) {
            QSignalBlocker block(ui->txt_notes);
            ui->txt_notes->setPlainText(text.left(kNotesLength));
            ui->txt_notes->moveCursor(QTextCursor::End);
        }
    });

    connect(ui->cbo_comp_Type, &QComboBox::currentIndexChanged, this, &Frm_Estimators::cbo_comp_Type_Click);
    connect(ui->cmd_save, &QPushButton::clicked, this, &Frm_Estimators::cmd_save_Click);
    connect(ui->cmd_clear, &QPushButton::clicked, this, &Frm_Estimators::cmd_clear_Click);
    connect(ui->cmd_delete, &QPushButton::clicked, this, &Frm_Estimators::cmd_delete_Click);
    connect(ui->cmb_productivity, &QComboBox::activated, this, &Frm_Estimators::unitChanged);
    connect(ui->cmb_gsc, &QComboBox::currentIndexChanged, this, &Frm_Estimators::gscChanged);
    connect(ui->cmd_Vsave, &QPushButton::clicked, this, &Frm_Estimators::ZV_VAF_Save);
    connect(ui->Save_Project, &QPushButton::clicked, this, &Frm_Estimators::Save_Project_Click);
    connect(ui->cmd_Cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cmd_rep, &QPushButton::clicked, this, &Frm_Estimators::cmd_rep_Click);
    // Column widths of the characteristics list: number, degree, then name.
    ui->Lvw_vaf->setColumnWidth(0, 50);
    ui->Lvw_vaf->setColumnWidth(1, 100);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &Frm_Estimators::tabChanged);

    // The five lists follow ComponentType order, so t is both the list's type and its tab's index
    // minus one.
    for (int t = 0; t < ComponentTypeCount; ++t) {
        QTreeWidget *list = listOf(t);
        list->installEventFilter(this);
        // Clicking a header sorts that list ascending by the clicked column.
        list->header()->setSectionsClickable(true);
        list->setColumnWidth(0, 50);
        list->setColumnWidth(1, 200);
        list->setColumnWidth(2, 260);
        list->setColumnWidth(3, 90);
        connect(list->header(), &QHeaderView::sectionClicked, list,
                [list](int column) { list->sortItems(column, Qt::AscendingOrder); });
        // Column 4 holds the notes; a single click shows them under the list until the list loses
        // focus.
        connect(list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
            ui->lbl_notes->setText(item->text(4));
            ui->lbl_notes->show();
        });
        // Capturing t ties each list's double-click to its own type, which editComponent selects
        // in the type box.
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list, t] { editComponent(list, t); });
    }
}

Frm_Estimators::~Frm_Estimators() = default;

QTreeWidget *Frm_Estimators::listOf(int typeIndex) const
{
    // Order must match ComponentType; typeIndex has to be 0 to 4.
    QTreeWidget *const lists[] = {ui->Lvw_EI, ui->Lvw_EO, ui->Lvw_EQ, ui->Lvw_ILF, ui->Lvw_EIF};
    return lists[typeIndex];
}

bool Frm_Estimators::personHours() const
{
    // The unit choice decides whether the time per FP is in person-hours, which effortPersonDays
    // then divides by 8.
    return isPersonHoursUnit(ui->cmb_productivity->currentText());
}

bool Frm_Estimators::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            // Deferred to the event loop so the selection is made after the focus change has been
            // handled. Only the trimmed length is selected, so trailing blanks stay out of it.
            QTimer::singleShot(0, edit, [edit] { edit->setSelection(0, edit->text().trimmed().size()); });
        } else if (watched == ui->txt_notes) {
            // The notes box is a QPlainTextEdit with no setSelection, so the same selection is
            // built with a cursor anchored at 0.
            QTimer::singleShot(0, ui->txt_notes, [this] {
                QTextCursor cursor = ui->txt_notes->textCursor();
                cursor.setPosition(0);
                cursor.setPosition(ui->txt_notes->toPlainText().trimmed().size(), QTextCursor::KeepAnchor);
                ui->txt_notes->setTextCursor(cursor);
            });
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving the time per FP box corrects a non-positive value and recomputes the effort.
        if (watched == ui->txt_productivity) {
            productivityLeft();
        } else if (qobject_cast<QTreeWidget *>(watched)) {
            // Leaving any component list hides the notes that a click showed.
            ui->lbl_notes->clear();
            ui->lbl_notes->hide();
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- opening

void Frm_Estimators::load()
{
    // Opens the main connection only when it is closed; unload() closes it again.
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    // Type 0 is External Input; calling the handler directly makes sure its label and tip are set
    // even when the index was already 0.
    ui->cbo_comp_Type->setCurrentIndex(0);
    cbo_comp_Type_Click();
    // Only when no unit is chosen: the first entry is picked and unitChanged fills an empty time
    // box with its default.
    if (ui->cmb_productivity->currentIndex() < 0) {
        ui->cmb_productivity->setCurrentIndex(0);
        unitChanged();
    }
    fill_fp_projects();
    // Blocked so the tab change does not run tabChanged and its refresh before a project is
    // loaded.
    QSignalBlocker block(ui->SSTab1);
    ui->SSTab1->setCurrentIndex(0);
}

void Frm_Estimators::unload() { mainConnection().close(); }

void Frm_Estimators::fill_fp_projects()
{
    const QSqlDatabase db = mainConnection().cn();
    // Lists only the projects estimated by Function Points.
    const DbResult<ListEntries> projects = projectsOfTechnique(db, technique::FunctionPoints);
    if (!succeeded(projects))
        return;
    {
        // Refilled with signals blocked so clearing and adding entries triggers no selection
        // handler.
        QSignalBlocker block(ui->cmb_projname);
        ui->cmb_projname->clear();
        addEntries(ui->cmb_projname, *projects);
        sortCombo(ui->cmb_projname);
    }
    const QString id = currentProject().current_project_id;
    const int index = indexOfId(ui->cmb_projname, id);
    // Loads only when the current project is among those listed; otherwise nothing is loaded and
    // m_projectId keeps its value.
    if (index >= 0) {
        QSignalBlocker block(ui->cmb_projname);
        ui->cmb_projname->setCurrentIndex(index);
        load_fp_project(id);
    }
    // Disabled in every case, so the window works only on the current project.
    ui->cmb_projname->setEnabled(false);
}

void Frm_Estimators::load_fp_project(const QString &projectId)
{
    const QSqlDatabase db = mainConnection().cn();
    const DbResult<std::optional<ProjectSettings>> settings = projectSettings(db, projectId);
    if (!succeeded(settings))
        return;
    // m_projectId and the unit change only when the project row exists; a stored null time per FP
    // leaves the box as it is.
    if (const std::optional<ProjectSettings> &p = *settings) {
        m_projectId = p->id;
        if (!p->timePerFp.isNull())
            ui->txt_productivity->setText(numberText(p->timePerFp.toDouble()));
        // A unit text other than "Person Hours" selects entry 1; unitChanged then updates the
        // label and the effort.
        ui->cmb_productivity->setCurrentIndex(p->prodType == QLatin1String("Person Hours") ? 0 : 1);
        unitChanged();
    }
    // Uses m_projectId, which stays as before when the project row was missing.
    const DbResult<QStringList> names = modules(db, m_projectId);
    if (!succeeded(names))
        return;
    ui->cmb_module_name->clear();
    ui->cmb_module_name->addItems(*names);
    sortCombo(ui->cmb_module_name);
    // Selects the first sorted module, or leaves the combo empty when there is none.
    if (ui->cmb_module_name->count() > 0)
        ui->cmb_module_name->setCurrentIndex(0);
    {
        QSignalBlocker block(ui->SSTab1);
        ui->SSTab1->setCurrentIndex(0);
    }
    // Must come before the summary: show_fp_summary takes the factor from the txt_vaf box, which
    // this call fills.
    Zv_VAF_Display();
    if (count_components())
        show_fp_summary();
}

// ---------------------------------------------------------------- summary

bool Frm_Estimators::count_components()
{
    // Cleared first, so a failed count leaves zeros rather than the previous project's counts.
    m_counts = ComponentCounts{};
    const DbResult<ComponentCounts> counts = countComponents(mainConnection().cn(), m_projectId);
    if (!succeeded(counts))
        return false;
    m_counts = *counts;
    return true;
}

void Frm_Estimators::show_fp_summary()
{
    // One row of boxes per type in ComponentType order; the columns are Low, Average, High and the
    // type's weighted total.
    QLineEdit *const boxes[ComponentTypeCount][4] = {
        {ui->Txt_Low, ui->Txt_Avg, ui->Txt_High, ui->Txt_Total},
        {ui->Txt_Low1, ui->Txt_Avg1, ui->Txt_High1, ui->Txt_Total1},
        {ui->Txt_Low2, ui->Txt_Avg2, ui->Txt_High2, ui->Txt_Total2},
        {ui->Txt_Low3, ui->Txt_Avg3, ui->Txt_High3, ui->Txt_Total3},
        {ui->Txt_Low4, ui->Txt_Avg4, ui->Txt_High4, ui->Txt_Total4}};
    for (int t = 0; t < ComponentTypeCount; ++t) {
        for (int c = 0; c < ComplexityCount; ++c)
            boxes[t][c]->setText(QString::number(m_counts.n[t][c]));
        boxes[t][3]->setText(numberText(m_counts.weightedTotal(ComponentType(t))));
    }
    const double unadjusted = m_counts.unadjustedFp();
    ui->Txt_total_UFP->setText(numberText(unadjusted));
    // The factor comes from the box, so an empty box gives 0 adjusted FP; for example 120
    // unadjusted at 1.07 gives 128.4.
    ui->Txt_Adj_FP->setText(numberText(adjustedFp(unadjusted, leadingNumber(ui->txt_vaf->text()))));
    // Runs last because it reads the adjusted FP box that was just filled.
    showEffort();
}

void Frm_Estimators::showEffort()
{
    // All three inputs are box texts, so the figure always matches what is on screen.
    ui->Txt_Per_Days->setText(numberText(effortPersonDays(leadingNumber(ui->Txt_Adj_FP->text()),
                                                          leadingNumber(ui->txt_productivity->text()),
                                                          personHours())));
}

void Frm_Estimators::unitChanged()
{
    // The default goes only into an empty box; a time the user typed is kept when the unit
    // changes.
    if (ui->txt_productivity->text().trimmed().isEmpty())
        ui->txt_productivity->setText(numberText(defaultTimePerFp(personHours())));
    // Shows only the first two characters of the unit text after "Effort in ".
    ui->Lbl_EFF_Per_Days->setText(QStringLiteral("Effort in ") + ui->cmb_productivity->currentText().left(2));
    showEffort();
}

void Frm_Estimators::productivityLeft()
{
    // A zero, negative or unreadable time becomes 10 before the effort is recomputed.
    if (leadingNumber(ui->txt_productivity->text()) <= 0)
        ui->txt_productivity->setText(QStringLiteral("10"));
    showEffort();
}

void Frm_Estimators::refresh_fp_summary()
{
    // Same order as load_fp_project: factor first, then the counts and the figures that depend on
    // it.
    Zv_VAF_Display();
    if (count_components())
        show_fp_summary();
    ui->Lbl_EFF_Per_Days->setText(QStringLiteral("Effort in ") + ui->cmb_productivity->currentText());
    ui->lbl_notes->clear();
    ui->lbl_notes->hide();
}

void Frm_Estimators::tabChanged(int index)
{
    // Tab 0 is the summary, tabs 1 to 5 the component types in ComponentType order, and any later
    // tab the value adjustment.
    if (index == 0) {
        refresh_fp_summary();
    } else if (index <= ComponentTypeCount) {
        m_listType = componentTypeNames().at(index - 1);
        fill_component_list(index - 1);
    } else {
        Zv_VAF_Display();
    }
}

// ---------------------------------------------------------------- value adjustment

void Frm_Estimators::Zv_VAF_Display()
{
    const DbResult<QStringList> names = characteristics(mainConnection().cn());
    if (!succeeded(names))
        return;
    {
        // Refilled with signals blocked; gscChanged is then called once so the degree list always
        // follows the first characteristic.
        QSignalBlocker block(ui->cmb_gsc);
        ui->cmb_gsc->clear();
        ui->cmb_gsc->addItems(*names);
        ui->cmb_gsc->setCurrentIndex(ui->cmb_gsc->count() > 0 ? 0 : -1);
    }
    gscChanged();
    fill_vaf_list();
    // Copies the stored factor into the box the summary uses; with no stored degrees both boxes
    // end empty.
    ui->txt_vaf->setText(ui->Txt_Zv_Vaf->text());
    m_vaf = float(leadingNumber(ui->Txt_Zv_Vaf->text()));
}

void Frm_Estimators::gscChanged()
{
    ui->cmb_deg_inf->clear();
    // With no characteristic selected the degree list stays empty.
    if (ui->cmb_gsc->currentIndex() < 0)
        return;
    const DbResult<QStringList> texts = degreeTexts(mainConnection().cn(), ui->cmb_gsc->currentText());
    if (!succeeded(texts))
        return;
    ui->cmb_deg_inf->addItems(*texts);
    if (ui->cmb_deg_inf->count() > 0)
        ui->cmb_deg_inf->setCurrentIndex(0);
}

void Frm_Estimators::fill_vaf_list()
{
    ui->Lvw_vaf->clear();
    ui->Txt_Zv_Vaf->clear();
    const DbResult<std::optional<std::array<int, 14>>> stored = storedDegrees(mainConnection().cn(), m_projectId);
    // A project without a tqvzv_VAF row shows an empty list and an empty factor box.
    if (!succeeded(stored) || !stored->has_value())
        return;
    const QStringList names = gscNames();
    const std::array<int, 14> &degrees = **stored;
    // Each row gives the position, the stored degree and the characteristic's name, in gscNames()
    // order.
    for (int i = 0; i < 14; ++i)
        ui->Lvw_vaf->addTopLevelItem(new QTreeWidgetItem(
            {QString::number(i + 1), QString::number(degrees[i]), names.at(i)}));
    ui->Txt_Zv_Vaf->setText(numberText(valueAdjustmentFactor(degrees)));
}

void Frm_Estimators::ZV_VAF_Save()
{
    // The characteristic is found by name in gscNames(); a name not there gives -1, so only the
    // factor is recomputed. The degree stored is the selected text's position, and 0 when none is
    // selected.
    const DbResult<double> saved = saveDegree(mainConnection().cn(), m_projectId,
                                              gscNames().indexOf(ui->cmb_gsc->currentText()),
                                              std::max(0, ui->cmb_deg_inf->currentIndex()));
    if (!succeeded(saved))
        return;
    const double vaf = *saved;
    ui->Txt_Zv_Vaf->setText(numberText(vaf));
    m_vaf = float(vaf);
    // Rebuilt from the database so the list shows what was actually stored.
    fill_vaf_list();
}

// ---------------------------------------------------------------- saving

QList<double> Frm_Estimators::reportFigures() const
{
    QList<double> figures;
    // Must stay in the order of reportFigureColumns(): fifteen counts, five totals, the unadjusted
    // total, the factor, adjusted FP, time per FP and effort.
    for (QLineEdit *box : {ui->Txt_Low, ui->Txt_Avg, ui->Txt_High, ui->Txt_Low1, ui->Txt_Avg1, ui->Txt_High1,
                           ui->Txt_Low2, ui->Txt_Avg2, ui->Txt_High2, ui->Txt_Low3, ui->Txt_Avg3, ui->Txt_High3,
                           ui->Txt_Low4, ui->Txt_Avg4, ui->Txt_High4, ui->Txt_Total, ui->Txt_Total1, ui->Txt_Total2,
                           ui->Txt_Total3, ui->Txt_Total4, ui->Txt_total_UFP, ui->txt_vaf, ui->Txt_Adj_FP,
                           ui->txt_productivity, ui->Txt_Per_Days})
        figures << leadingNumber(box->text());
    return figures;
}

void Frm_Estimators::Save_Project_Click()
{
    // Every figure is read back from its box, so the estimate saved is exactly what the summary
    // shows.
    Estimate e;
    e.figures = reportFigures();
    e.unadjusted = leadingNumber(ui->Txt_total_UFP->text());
    e.vaf = leadingNumber(ui->txt_vaf->text());
    e.adjusted = leadingNumber(ui->Txt_Adj_FP->text());
    e.effort = leadingNumber(ui->Txt_Per_Days->text());
    e.timePerFp = leadingNumber(ui->txt_productivity->text());
    e.prodType = prodTypeText(ui->cmb_productivity->currentText());
    if (!succeeded(saveEstimate(mainConnection().cn(), m_projectId, e)))
        return;
    // Enabled only after a successful save, so the report can be printed only once a saved
    // estimate exists.
    ui->cmd_rep->setEnabled(true);
}

void Frm_Estimators::cmd_rep_Click() { printEstimateReport(ui->cmd_rep, technique::FunctionPoints, m_projectId); }

// ---------------------------------------------------------------- components

void Frm_Estimators::cbo_comp_Type_Click()
{
    const int type = ui->cbo_comp_Type->currentIndex();
    // File types are rated by record element types, so the label and tips change for them.
    const bool file = type == InternalLogicalFile || type == ExternalInterfaceFile;
    const QString tip = file ? QStringLiteral("Record Element Types") : QStringLiteral("No. of File Types Referenced");
    ui->Label31->setText(file ? QStringLiteral("RETs") : QStringLiteral("FTRs"));
    ui->Label31->setToolTip(tip);
    ui->txt_ftrs->setToolTip(tip);
}

void Frm_Estimators::clearEntry()
{
    ui->Txt_comp_Desc->clear();
    ui->txt_ftrs->clear();
    ui->txt_dets->clear();
    ui->txt_notes->clear();
}

void Frm_Estimators::cmd_clear_Click() { clearEntry(); }

void Frm_Estimators::cmd_save_Click()
{
    // Hidden on every save attempt, so Delete shows again only when a component is next opened for
    // editing.
    ui->cmd_delete->hide();
    const auto refuse = [](const QString &text, QWidget *focus) {
        Messages::info(text, kAppTitle);
        focus->setFocus();
    };
    // Checks run in box order, and the first failure names that box and moves focus to it; "return
    // refuse(...)" works because both return void.
    if (ui->cmb_module_name->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Module Name is blank"), ui->cmb_module_name);
    if (ui->Txt_comp_Desc->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Function Point Name is blank"), ui->Txt_comp_Desc);
    const double ftrs = leadingNumber(ui->txt_ftrs->text().trimmed());
    if (ftrs <= 0)
        return refuse(QStringLiteral("FTRs box is blank or zero"), ui->txt_ftrs);
    const double dets = leadingNumber(ui->txt_dets->text().trimmed());
    if (dets <= 0)
        return refuse(QStringLiteral("DETs box is blank or zero"), ui->txt_dets);
    // Both boxes are then passed to checkFigures as whole numbers limited by kLargestWhole.
    if (!checkFigures({{ui->txt_ftrs, QStringLiteral("FTRs"), NumberKind::Whole, kLargestWhole},
                       {ui->txt_dets, QStringLiteral("DETs"), NumberKind::Whole, kLargestWhole}},
                      kAppTitle))
        return;

    Component c;
    // Cut the same way as on delete, so the same component is found again by module and name.
    c.module = storedModuleName(ui->cmb_module_name->currentText());
    c.name = ui->Txt_comp_Desc->text();
    c.type = ui->cbo_comp_Type->currentText();
    // Rated from the typed counts; for example an External Output with 1 FTR and 3 DETs rates Low.
    c.complexity = rateComplexityText(c.type, ftrs, dets);
    c.ftrs = qint64(ftrs);
    c.dets = qint64(dets);
    c.notes = ui->txt_notes->toPlainText();
    const QSqlDatabase db = mainConnection().cn();
    // The component, the project's size and the summary are saved as one:
    // the summary is counted after the component is written.
    Transaction transaction(db, QStringLiteral("save the component"));
    // The recount runs inside the open transaction, so it includes the row just written; any
    // failure returns before commit and keeps the entry so it can be retried.
    if (!succeeded(transaction.status()) || !succeeded(saveComponent(db, m_projectId, c)) || !count_components())
        return;
    // Must come before the size save, which reads the adjusted FP and effort boxes this call
    // refreshes.
    show_fp_summary();
    if (!succeeded(saveProjectSize(db, m_projectId, leadingNumber(ui->Txt_Adj_FP->text()),
                                   leadingNumber(ui->Txt_Per_Days->text()),
                                   leadingNumber(ui->txt_productivity->text())))
        || !succeeded(saveReportFigures(db, m_projectId, reportFigures()))
        || !succeeded(transaction.commit()))
        return;
    // The entry boxes are cleared only after the commit succeeds.
    clearEntry();
}

void Frm_Estimators::cmd_delete_Click()
{
    const QString name = ui->Txt_comp_Desc->text();
    // With no name there is nothing to delete, so the button is just hidden.
    if (name.trimmed().isEmpty()) {
        ui->cmd_delete->hide();
        return;
    }
    if (Messages::ask(QStringLiteral("You are Deleting :") + name, kAppTitle, MsgButtons::OkCancel,
                      MsgIcon::None)
        != MsgAnswer::Ok)
        return;
    const QSqlDatabase db = mainConnection().cn();
    Transaction transaction(db, QStringLiteral("delete the component"));
    if (!succeeded(transaction.status())
        || !succeeded(deleteComponent(db, m_projectId, storedModuleName(ui->cmb_module_name->currentText()), name)))
        return;
    ui->cmd_delete->hide();
    // A failed recount returns before commit, so the delete is not committed.
    if (!count_components())
        return;
    show_fp_summary();
    // Rewrites the summary figures after the recount, inside the same transaction as the delete.
    if (!succeeded(saveReportFigures(db, m_projectId, reportFigures())) || !succeeded(transaction.commit()))
        return;
    clearEntry();
}

void Frm_Estimators::fill_component_list(int typeIndex)
{
    QTreeWidget *list = listOf(typeIndex);
    list->clear();
    const DbResult<QList<Component>> rows =
        components(mainConnection().cn(), m_projectId, componentTypeNames().at(typeIndex));
    if (!succeeded(rows))
        return;
    int number = 0;
    // A null module or notes text shows as a single blank.
    const auto blankWhenNull = [](const QString &text) { return text.isNull() ? QStringLiteral(" ") : text; };
    // Rows are numbered from 1 in the order returned, which is the order they were entered.
    for (const Component &c : *rows)
        list->addTopLevelItem(new QTreeWidgetItem({QString::number(++number), blankWhenNull(c.module), c.name,
                                                   c.complexity, blankWhenNull(c.notes)}));
}

void Frm_Estimators::editComponent(QTreeWidget *list, int typeIndex)
{
    QTreeWidgetItem *item = list->currentItem();
    // Needs a current item; a double-click on an empty list does nothing.
    if (list->topLevelItemCount() == 0 || !item)
        return;
    // Looks the component up by the module and name columns of the row and fills the entry only
    // when that row is still stored.
    const DbResult<std::optional<ComponentDetail>> detail =
        componentDetail(mainConnection().cn(), m_projectId, item->text(1), item->text(2));
    if (!succeeded(detail) || !detail->has_value())
        return;
    ui->cmb_module_name->setCurrentText(item->text(1));
    ui->Txt_comp_Desc->setText(item->text(2));
    ui->txt_ftrs->setText(nullAsEmpty((*detail)->ftrs).toString());
    ui->txt_dets->setText(nullAsEmpty((*detail)->dets).toString());
    ui->txt_notes->setPlainText(nullAsEmpty((*detail)->notes).toString());
    // The type follows the list that was double-clicked; the handler is called directly so the
    // label matches.
    ui->cbo_comp_Type->setCurrentIndex(typeIndex);
    cbo_comp_Type_Click();
    ui->cmd_delete->show();
    // Switching to tab 0 with signals open runs tabChanged, which refreshes the summary.
    ui->SSTab1->setCurrentIndex(0);
}

} // namespace orvane
