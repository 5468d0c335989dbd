/*
 * Object points estimate window for one project: it keeps the project's screens, reports and 3GL
 * components with their complexities, and turns their counts, the reuse percentage and a
 * productivity figure into new object points, effort and equivalent function points. load opens
 * the main connection, takes the current project and runs projectSelected, which sets m_projectId
 * and then Obj_Summary. Every object save or delete ends in Obj_Summary, which recounts the
 * objects into the count boxes and then hands over to fqvzv_Summ_Total, which reads those boxes
 * back, computes the points and stores the summary. Focus leaving the reuse, productivity and
 * per-days boxes triggers a check, and refocus uses m_checking to hold further checks until the
 * focus is back. saveProject checks the figures, writes the whole estimate and only then enables
 * the report button.
 */
#include "estimation/objpoints/frm_obj_points.h"
#include "ui_frm_obj_points.h"

#include "app/shared/idlists.h"
#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "estimation/objpoints/objpoints_counting.h"
#include "estimation/objpoints/objpoints_store.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVariant>

namespace orvane {

namespace {
using objpoints::k3GL;
using objpoints::kReports;
using objpoints::kScreens;
// Caption for the missing-text prompts in saveObject; the complexity prompt passes its own caption
// instead.
const QString kInfoCaps = QStringLiteral("INFORMATION");
} // namespace

Frm_Obj_Points::Frm_Obj_Points(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::Frm_Obj_Points>())
{
    ui->setupUi(this);
    // Each list tab sorts ascending on the clicked column, and a double-clicked row is loaded back
    // into the entry tab for editing or deleting.
    for (QTreeWidget *list : {ui->Lvw_Screens, ui->Lvw_Reports, ui->Lvw_3GL}) {
        list->header()->setSectionsClickable(true);
        connect(list->header(), &QHeaderView::sectionClicked, list,
                [list](int column) { list->sortItems(column, Qt::AscendingOrder); });
        connect(list, &QTreeWidget::itemDoubleClicked, this,
                [this, list](QTreeWidgetItem *row) { loadObject(list, row); });
    }
    connect(ui->ObjTab, &QTabWidget::currentChanged, this, &Frm_Obj_Points::tabChanged);
    connect(ui->Cbo_Obj_Type, &QComboBox::activated, this, &Frm_Obj_Points::objectTypeChosen);
    connect(ui->cmb_productivity, &QComboBox::activated, this, &Frm_Obj_Points::unitChosen);
    connect(ui->Cmd_OSave, &QPushButton::clicked, this, &Frm_Obj_Points::saveObject);
    connect(ui->cmd_clear, &QPushButton::clicked, this, &Frm_Obj_Points::clearEntry);
    connect(ui->cmd_delete, &QPushButton::clicked, this, &Frm_Obj_Points::deleteObject);
    connect(ui->Save_Project, &QPushButton::clicked, this, &Frm_Obj_Points::saveProject);
    // The report uses m_projectId, which projectSelected sets during load.
    connect(ui->cmd_rep, &QPushButton::clicked, this, [this] { printEstimateReport(ui->cmd_rep, technique::ObjectPoints, m_projectId); });
    connect(ui->Cmd_OCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Txt_Obj_Name, &QLineEdit::returnPressed, ui->Cmd_OSave, &QPushButton::click);

    // These boxes get focus-in select-all and focus-out checks from eventFilter; all key presses
    // on them also pass through it.
    for (QWidget *box : {static_cast<QWidget *>(ui->Txt_Obj_Name),
                         static_cast<QWidget *>(ui->Txt_Perc_SwReuse),
                         static_cast<QWidget *>(ui->txt_productivity),
                         static_cast<QWidget *>(ui->TxtPdFp)})
        box->installEventFilter(this);
    // The module combo's line edit is filtered so each key press can run the 50-character check in
    // moduleKeyPressed.
    ui->cmb_module->lineEdit()->installEventFilter(this);
    installDecimalKeys(ui->Txt_Perc_SwReuse);
    acceptNumbers(ui->txt_productivity, NumberKind::OnePoint);
}

Frm_Obj_Points::~Frm_Obj_Points() = default;

// Opens the main connection when it is closed and reports whether it is open afterwards; every
// caller returns quietly on false.
bool Frm_Obj_Points::ensureConnection()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    return mainConnection().isOpen();
}

void Frm_Obj_Points::load()
{
    if (!ensureConnection())
        return;
    ui->ObjTab->setCurrentIndex(0);

    ui->Cbo_Obj_Type->clear();
    // The order Screens, Reports, 3GL matters: fillList maps tabs 1 to 3 onto the same order, and
    // index 0 (Screens) is what selectFirstTypeAndComplexity picks.
    ui->Cbo_Obj_Type->addItems({kScreens, kReports, k3GL});
    ui->Cbo_Obj_Type->setCurrentIndex(0);
    // The combo only signals on activated, that is on user choice, so setCurrentIndex does not
    // fill the complexities and the call is made here.
    objectTypeChosen();

    const CurrentProject &current = currentProject();
    m_projectName = current.current_project_name;
    m_technique = current.current_est_tech;
    ui->Cbo_prj_Name->clear();
    // The combo holds only the current project, with its id as item data for projectSelected to
    // read.
    ui->Cbo_prj_Name->addItem(m_projectName, current.current_project_id);
    ui->Cbo_prj_Name->setCurrentIndex(0);
    // Sets m_projectId before the queries below, which all key on it.
    projectSelected();

    const QSqlDatabase db = mainConnection().cn();
    // The stored reuse replaces the box text only when the query succeeds and the value is not
    // null.
    if (const DbResult<QVariant> reuse = objpoints::objectReuse(db, m_projectId);
        succeeded(reuse) && !reuse->isNull())
        ui->Txt_Perc_SwReuse->setText(numberText(reuse->toDouble()));

    if (const auto stored = objpoints::storedResult(db, m_projectId);
        succeeded(stored) && stored->has_value() && !(*stored)->product.isNull())
        ui->txt_productivity->setText(numberText((*stored)->product.toDouble()));

    fillModules();

    if (const auto figures = objpoints::projectFigures(db, m_projectId); succeeded(figures) && figures->has_value()) {
        const objpoints::ProjectFigures &f = **figures;
        // A null or empty stored value shows 0.66 persondays per function point.
        ui->TxtPdFp->setText(f.perDaysFp.isNull() || f.perDaysFp.toString().isEmpty()
                                 ? QStringLiteral("0.66")
                                 : numberText(f.perDaysFp.toDouble()));
        const QString prodType = f.prodType.toString();
        // Any stored type other than empty or "Person Hours" selects index 1; an empty type keeps
        // index 0.
        const bool days = !prodType.isEmpty() && prodType != QLatin1String("Person Hours");
        ui->cmb_productivity->setCurrentIndex(days ? 1 : 0);
        // Called directly because setCurrentIndex does not emit activated; it fills a default
        // productivity if the box is empty, relabels the effort and refreshes the equivalent FP.
        unitChosen();
    }
}

void Frm_Obj_Points::unload() { mainConnection().close(); }

bool Frm_Obj_Points::event(QEvent *e)
{
    // Coming to the front shows the summary again.
    if (e->type() == QEvent::WindowActivate && isWindow())
        ui->ObjTab->setCurrentIndex(0);
    // Inside an MDI sub-window activation reaches the sub-window rather than this widget, so its
    // state change is watched to show the summary tab when it becomes active.
    if (e->type() == QEvent::ParentChange) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates before, Qt::WindowStates now) {
                        if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
                            ui->ObjTab->setCurrentIndex(0);
                    });
    }
    return ChildWindow::event(e);
}

bool Frm_Obj_Points::eventFilter(QObject *watched, QEvent *e)
{
    // Select-all is deferred to the next event-loop pass so the mouse press that gave focus does
    // not place a cursor over the selection; the per-days box and the module edit keep their
    // cursor.
    if (e->type() == QEvent::FocusIn) {
        if (auto *box = qobject_cast<QLineEdit *>(watched);
            box && box != ui->TxtPdFp && box != ui->cmb_module->lineEdit())
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (e->type() == QEvent::FocusOut && !m_checking) {
        if (isUserFocusChange(e)) {
            if (watched == ui->Txt_Perc_SwReuse)
                reuseLeft();
            else if (watched == ui->txt_productivity)
                productivityLeft();
            else if (watched == ui->TxtPdFp)
                perDaysLeft();
        }
    } else if (e->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(e)->text();
        if (watched == ui->cmb_module->lineEdit()) {
            // The filter sees the key before the edit applies it, so the length check reads the
            // text without the new character: a 51st character is only reported on the next key
            // press.
            moduleKeyPressed();
        } else if (watched == ui->txt_productivity && !typed.isEmpty() && typed.at(0) >= u' ') {
            // Digits, and one point.
            const QChar c = typed.at(0);
            const bool point = c == u'.' && !ui->txt_productivity->text().contains(u'.');
            if (!c.isDigit() && !point)
                return true;
        }
    }
    return ChildWindow::eventFilter(watched, e);
}

// Marks a check as pending and returns the focus to box once the current focus change and message
// have finished, then clears the mark.
void Frm_Obj_Points::refocus(QWidget *box)
{
    // The focus moves back once the focus change under way has finished.
    m_checking = true;
    QTimer::singleShot(0, this, [this, box] {
        box->setFocus(Qt::OtherFocusReason);
        m_checking = false;
    });
}

QString Frm_Obj_Points::unitText() const { return ui->cmb_productivity->currentText(); }

// Equivalent FP is worked out from the shown effort, the chosen unit and the persondays per FP.
void Frm_Obj_Points::showEquivalentFp()
{
    ui->TxtEqFps->setText(numberText(
        objpoints::objEquivalentFp(numberIn(ui->Txt_Est_Eff_Pm), unitText(), numberIn(ui->TxtPdFp))));
}

void Frm_Obj_Points::projectSelected()
{
    if (!ensureConnection())
        return;
    // If the lookup fails or finds nothing, m_projectId keeps its previous value, yet the summary
    // below still runs.
    if (const auto id = projectIdOf(mainConnection().cn(), chosenId(ui->Cbo_prj_Name));
        succeeded(id) && id->has_value())
        m_projectId = **id;
    Obj_Summary();
}

// 3GL components come only in High complexity, matching the single compHigh count; screens and
// reports get the full complexity list.
void Frm_Obj_Points::objectTypeChosen()
{
    ui->Cbo_Complexity->clear();
    if (ui->Cbo_Obj_Type->currentText() == k3GL)
        ui->Cbo_Complexity->addItem(QStringLiteral("High"));
    else
        for (const QString &complexity : objpoints::kComplexities)
            ui->Cbo_Complexity->addItem(complexity);
    ui->Cbo_Complexity->setCurrentIndex(0);
}

void Frm_Obj_Points::selectFirstTypeAndComplexity()
{
    ui->Cbo_Obj_Type->setCurrentIndex(0);
    objectTypeChosen();
}

void Frm_Obj_Points::tabChanged(int index)
{
    // Resets the button text to "Save" on every tab change.
    ui->Cmd_OSave->setText(QStringLiteral("Save"));
    // Tab 0 is the entry form and is reset to an empty name with the first type and complexity;
    // tabs 1 to 3 reload their list from the database.
    if (index == 0) {
        ui->Cmd_OSave->setDefault(true);
        ui->Txt_Obj_Name->clear();
        selectFirstTypeAndComplexity();
    } else {
        fillList(index);
    }
}

void Frm_Obj_Points::fillList(int tab)
{
    QTreeWidget *lists[] = {ui->Lvw_Screens, ui->Lvw_Reports, ui->Lvw_3GL};
    const QString types[] = {kScreens, kReports, k3GL};
    // Tabs outside 1 to 3 are ignored; tab - 1 indexes both arrays.
    if (tab < 1 || tab > 3 || !ensureConnection())
        return;
    QTreeWidget *list = lists[tab - 1];
    list->clear();
    const DbResult<QList<objpoints::Object>> objects = objpoints::objects(mainConnection().cn(), m_projectId, types[tab - 1]);
    if (!succeeded(objects))
        return;
    // Rows are numbered from 1; columns are number, module, name and complexity, and loadObject
    // reads columns 1 to 3.
    int number = 0;
    for (const objpoints::Object &o : *objects)
        new QTreeWidgetItem(list, {QString::number(++number), o.module, o.name, o.complexity});
}

void Frm_Obj_Points::fillModules()
{
    ui->cmb_module->clear();
    if (const DbResult<QStringList> modules = objpoints::modules(mainConnection().cn(), m_projectId); succeeded(modules))
        ui->cmb_module->addItems(*modules);
    // With no modules the edit text is cleared so no stale module name remains.
    if (ui->cmb_module->count() > 0)
        ui->cmb_module->setCurrentIndex(0);
    else
        ui->cmb_module->clearEditText();
}

void Frm_Obj_Points::saveObject()
{
    // A save leaves no loaded row to delete, so Delete is disabled even when the save is refused.
    ui->cmd_delete->setEnabled(false);
    const QString module = ui->cmb_module->currentText();
    const QString name = ui->Txt_Obj_Name->text();
    const QString type = ui->Cbo_Obj_Type->currentText();
    const QString complexity = ui->Cbo_Complexity->currentText();

    if (!requireText(ui->cmb_module, QStringLiteral("Please Enter the module name"), kInfoCaps))
        return;
    if (!requireText(ui->Txt_Obj_Name, QStringLiteral("Please Enter the object name"), kInfoCaps))
        return;
    if (!requireText(ui->Cbo_Obj_Type, QStringLiteral("Please Enter the object type "), kInfoCaps))
        return;
    if (!requireText(ui->Cbo_Complexity, QStringLiteral("Please Enter the Complexity "), QStringLiteral("INFORMATION'")))
        return;
    // Both names are limited to 50 characters after trimming; the offending text is selected for
    // retyping.
    if (module.trimmed().size() > 50) {
        Messages::info(QStringLiteral("max 50 characters only!"));
        ui->cmb_module->lineEdit()->selectAll();
        return;
    }
    if (name.trimmed().size() > 50) {
        Messages::info(QStringLiteral("max 50 characters only!"));
        ui->Txt_Obj_Name->selectAll();
        return;
    }
    if (!ensureConnection())
        return;

    const QSqlDatabase db = mainConnection().cn();
    const objpoints::Object object{module, name, type, complexity};
    // The duplicate test receives the whole object: module, name, type and complexity.
    const DbResult<bool> exists = objpoints::objectExists(db, m_projectId, object);
    if (!succeeded(exists))
        return;
    if (*exists) {
        Messages::info(QStringLiteral("Object Name Already exists"));
        ui->Txt_Obj_Name->clear();
        ui->Txt_Obj_Name->setFocus();
        return;
    }
    // The object is saved with the reuse value currently in the box.
    if (!succeeded(objpoints::saveObject(db, m_projectId, object, numberIn(ui->Txt_Perc_SwReuse))))
        return;

    // Reloads modules so a newly typed module name joins the list, then recounts the summary.
    fillModules();
    ui->Txt_Obj_Name->clear();
    selectFirstTypeAndComplexity();
    Obj_Summary();
}

void Frm_Obj_Points::loadObject(QTreeWidget *list, QTreeWidgetItem *row)
{
    if (list->topLevelItemCount() == 0)
        return;
    // A null row falls back to the list's current item; with neither, nothing is loaded.
    if (!row)
        row = list->currentItem();
    if (!row)
        return;
    const QString module = row->text(1);
    const QString name = row->text(2);
    const QString complexity = row->text(3);
    // The type comes from which list the row is in, not from a column.
    const QString type = list == ui->Lvw_Screens ? kScreens : list == ui->Lvw_Reports ? kReports : k3GL;
    // Delete goes with Save: both belong to those who may edit the estimate.
    ui->cmd_delete->setEnabled(ui->Cmd_OSave->isEnabled());
    ui->ObjTab->setCurrentIndex(0);
    ui->cmb_module->setEditText(module);
    // The type is set first because objectTypeChosen rebuilds the complexity list; a complexity
    // not found there (-1) falls back to the first entry.
    ui->Cbo_Obj_Type->setCurrentIndex(ui->Cbo_Obj_Type->findText(type));
    objectTypeChosen();
    ui->Txt_Obj_Name->setText(name);
    ui->Cbo_Complexity->setCurrentIndex(qMax(0, ui->Cbo_Complexity->findText(complexity)));
}

void Frm_Obj_Points::deleteObject()
{
    const QString module = ui->cmb_module->currentText();
    const QString type = ui->Cbo_Obj_Type->currentText();
    const QString name = ui->Txt_Obj_Name->text();
    // The delete is keyed on the form's current module, type and name, which may have been edited
    // since the row was loaded; complexity is left empty.
    const MsgAnswer answer =
        Messages::ask(QStringLiteral("Delete :") + module + QStringLiteral(" - ") + type
                          + QStringLiteral(" - ") + name + QStringLiteral("?"),
                      kAppTitle, MsgButtons::YesNo, MsgIcon::Question);
    // The summary is redone only after a confirmed, successful delete, but the name is cleared and
    // Delete disabled whatever the answer.
    if (answer == MsgAnswer::Yes && ensureConnection()) {
        if (succeeded(objpoints::deleteObject(mainConnection().cn(), m_projectId, {module, name, type, {}})))
            Obj_Summary();
    }
    ui->Txt_Obj_Name->clear();
    ui->cmd_delete->setEnabled(false);
}

void Frm_Obj_Points::clearEntry()
{
    ui->cmd_delete->setEnabled(false);
    // With no modules the module text is left as typed.
    if (ui->cmb_module->count() > 0)
        ui->cmb_module->setCurrentIndex(0);
    ui->Txt_Obj_Name->clear();
    selectFirstTypeAndComplexity();
}

void Frm_Obj_Points::moduleKeyPressed()
{
    if (ui->cmb_module->currentText().trimmed().size() > 50) {
        Messages::info(QStringLiteral("max 50 characters only!"), kAppTitle, MsgIcon::None);
        ui->cmb_module->lineEdit()->selectAll();
    }
}

void Frm_Obj_Points::Obj_Summary()
{
    if (!ensureConnection())
        return;
    const QSqlDatabase db = mainConnection().cn();
    // The result row must exist before the counts and reuse are written, because fqvzv_Summ_Total
    // returns early when no stored result is found.
    if (!succeeded(objpoints::ensureResultRow(db, m_projectId)))
        return;

    const DbResult<objpoints::ObjectCounts> counts = objpoints::objectCounts(db, m_projectId);
    if (!succeeded(counts))
        return;
    // These seven boxes are the input of fqvzv_Summ_Total, so they must be filled before it runs.
    ui->Txt_Low->setText(QString::number(counts->screenLow));
    ui->Txt_Med->setText(QString::number(counts->screenMedium));
    ui->Txt_High->setText(QString::number(counts->screenHigh));
    ui->Txt_Low1->setText(QString::number(counts->reportLow));
    ui->Txt_Med1->setText(QString::number(counts->reportMedium));
    ui->Txt_High1->setText(QString::number(counts->reportHigh));
    ui->Txt_High2->setText(QString::number(counts->compHigh));

    const DbResult<QVariant> reuse = objpoints::objectReuse(db, m_projectId);
    if (!succeeded(reuse))
        return;
    if (!reuse->isNull()) {
        ui->Txt_Perc_SwReuse->setText(numberText(reuse->toDouble()));
        // The object reuse is copied into the result row, where fqvzv_Summ_Total reads it back.
        if (!succeeded(objpoints::saveResultReuse(db, m_projectId, reuse->toDouble())))
            return;
    }

    fqvzv_Summ_Total();

    const double productivity = numberIn(ui->txt_productivity);
    // Effort is recomputed here rounded to 2 places, replacing the unrounded value
    // fqvzv_Summ_Total showed.
    if (productivity > 0)
        ui->Txt_Est_Eff_Pm->setText(numberText(roundHalfEven(
            objpoints::objectEffort(numberIn(ui->Txt_NOP_Developed), productivity), 2)));

    if (const auto figures = objpoints::projectFigures(db, m_projectId); succeeded(figures) && figures->has_value()) {
        const objpoints::ProjectFigures &f = **figures;
        // Only a null value gives 0.66 here; load also treats an empty one that way.
        ui->TxtPdFp->setText(f.perDaysFp.isNull() ? QStringLiteral("0.66") : numberText(f.perDaysFp.toDouble()));
        // A stored equivalent FP is shown as it is; otherwise it is computed from the boxes.
        if (!f.equivalentFp.isNull())
            ui->TxtEqFps->setText(numberText(f.equivalentFp.toDouble()));
        else
            showEquivalentFp();
    }
}

void Frm_Obj_Points::fqvzv_Summ_Total()
{
    if (!ensureConnection())
        return;
    const QSqlDatabase db = mainConnection().cn();
    const auto stored = objpoints::storedResult(db, m_projectId);
    if (!succeeded(stored) || !stored->has_value())
        return;
    // Reuse and productivity come from the stored result row; a null value converts to 0.
    const double reuse = (*stored)->reuse.toDouble();
    const double product = (*stored)->product.toDouble();

    objpoints::Summary summary;
    objpoints::ObjectCounts &c = summary.counts;
    // The count boxes are read back and truncated to whole numbers.
    c.screenLow = int(numberIn(ui->Txt_Low));
    c.screenMedium = int(numberIn(ui->Txt_Med));
    c.screenHigh = int(numberIn(ui->Txt_High));
    c.reportLow = int(numberIn(ui->Txt_Low1));
    c.reportMedium = int(numberIn(ui->Txt_Med1));
    c.reportHigh = int(numberIn(ui->Txt_High1));
    c.compHigh = int(numberIn(ui->Txt_High2));
    summary.points = objpoints::objectPoints(c);
    const objpoints::ObjectPoints &points = summary.points;
    ui->Txt_Obj1->setText(numberText(points.screens));
    ui->Txt_Obj2->setText(numberText(points.reports));
    ui->Txt_Obj3->setText(numberText(points.components));
    ui->Txt_Tot_Obj_Pts->setText(numberText(points.total));

    const double nop = objpoints::newObjectPoints(points.total, reuse);
    ui->Txt_NOP_Developed->setText(numberText(nop));
    // A stored productivity above 0 replaces the box; otherwise the typed value is used.
    if (product > 0)
        ui->txt_productivity->setText(numberText(product));
    const double productivity = numberIn(ui->txt_productivity);
    // Without a productivity there is no effort: it stays at 0, which is still
    // new object points times productivity.
    const double effort = objpoints::objectEffort(nop, productivity);
    ui->Txt_Est_Eff_Pm->setText(numberText(effort));

    summary.newObjectPoints = nop;
    summary.productivity = productivity;
    summary.effort = effort;
    // Any failure is left to succeeded; the boxes already show the new figures either way.
    succeeded(objpoints::saveSummary(db, m_projectId, summary));
}

void Frm_Obj_Points::reuseLeft()
{
    QLineEdit *box = ui->Txt_Perc_SwReuse;
    // An empty reuse box counts as 0%.
    if (box->text().trimmed().isEmpty())
        box->setText(QStringLiteral("0"));
    switch (objpoints::checkReuse(box->text())) {
    case objpoints::ReuseCheck::TooLarge:
        Messages::info(QStringLiteral("Reuse value should be less than 100%"));
        refocus(box);
        return;
    case objpoints::ReuseCheck::NotANumber:
        Messages::info(QStringLiteral("Please Enter Integers"));
        refocus(box);
        return;
    case objpoints::ReuseCheck::Accepted:
        break;
    }
    const double reuse = numberIn(box);
    // New object points are refreshed only once the reuse has been stored, rounded to 2 places
    // from the total shown.
    if (!stampReuse(reuse))
        return;
    ui->Txt_NOP_Developed->setText(
        numberText(roundHalfEven(objpoints::newObjectPoints(numberIn(ui->Txt_Tot_Obj_Pts), reuse), 2)));
}

bool Frm_Obj_Points::stampReuse(double reuse)
{
    if (!ensureConnection())
        return false;
    return succeeded(objpoints::stampReuse(mainConnection().cn(), m_projectId, reuse));
}

void Frm_Obj_Points::productivityLeft()
{
    QLineEdit *box = ui->txt_productivity;
    // A zero or non-numeric productivity is reported and the focus returned; an accepted value is
    // stored before effort is recomputed.
    switch (objpoints::checkProductivity(box->text())) {
    case objpoints::ProductivityCheck::Zero:
        Messages::info(QStringLiteral("Productivity can not be zero!!"));
        refocus(box);
        return;
    case objpoints::ProductivityCheck::NotANumber:
        Messages::info(QStringLiteral("Please Enter Integers"));
        refocus(box);
        return;
    case objpoints::ProductivityCheck::Accepted:
        break;
    }
    const double productivity = numberIn(box);
    if (!ensureConnection())
        return;
    if (!succeeded(objpoints::saveProductivity(mainConnection().cn(), m_projectId, productivity)))
        return;
    if (productivity > 0)
        ui->Txt_Est_Eff_Pm->setText(numberText(
            roundHalfEven(objpoints::objectEffort(numberIn(ui->Txt_NOP_Developed), productivity), 2)));
    // Equivalent FP is refreshed only when persondays per FP is above 0.
    if (numberIn(ui->TxtPdFp) > 0)
        showEquivalentFp();
}

void Frm_Obj_Points::unitChosen()
{
    const QString unit = unitText();
    // A default productivity for the unit is filled in only when the box is empty, so a typed
    // value survives a unit change.
    if (ui->txt_productivity->text().trimmed().isEmpty())
        ui->txt_productivity->setText(objpoints::defaultProductivity(unit));
    // The label takes only the first two characters of the unit text.
    ui->lbl_eff_2->setText(QStringLiteral("Effort in ") + unit.left(2));
    if (numberIn(ui->TxtPdFp) > 0)
        showEquivalentFp();
}

void Frm_Obj_Points::perDaysLeft()
{
    // Values of 0 or less are refused and the focus returned, leaving the equivalent FP as it was.
    if (numberIn(ui->TxtPdFp) <= 0) {
        Messages::info(QStringLiteral("Persondays per Function Point cannot be Blank or Zero..."),
                       QStringLiteral("Persondays per FP"));
        refocus(ui->TxtPdFp);
        return;
    }
    showEquivalentFp();
}

void Frm_Obj_Points::saveProject()
{
    if (ui->Txt_Perc_SwReuse->text().trimmed().isEmpty())
        ui->Txt_Perc_SwReuse->setText(QStringLiteral("0"));
    // Reuse must be below 100 and productivity above 0 before the general checks, which cap reuse
    // at 100 and productivity at kLargestFigure.
    if (numberIn(ui->Txt_Perc_SwReuse) >= 100) {
        Messages::info(QStringLiteral("Reuse value should be less than 100%"));
        ui->Txt_Perc_SwReuse->setFocus();
        return;
    }
    if (numberIn(ui->txt_productivity) <= 0) {
        Messages::info(QStringLiteral("Productivity can not be zero!!"));
        ui->txt_productivity->setFocus();
        return;
    }
    if (!checkFigures({{ui->Txt_Perc_SwReuse, QStringLiteral("% of Reuse"), NumberKind::OnePoint, 100},
                       {ui->txt_productivity, QStringLiteral("Productivity"), NumberKind::OnePoint, kLargestFigure}}))
        return;
    if (!ensureConnection())
        return;
    const double equivalent = numberIn(ui->TxtEqFps);
    objpoints::Estimate estimate;
    estimate.reuse = numberIn(ui->Txt_Perc_SwReuse);
    estimate.productivity = numberIn(ui->txt_productivity);
    estimate.effort = numberIn(ui->Txt_Est_Eff_Pm);
    estimate.newObjectPoints = numberIn(ui->Txt_NOP_Developed);
    estimate.perDaysFp = perDaysPerFp(numberIn(ui->TxtPdFp));
    // An equivalent FP of 0 is stored as 1.
    estimate.equivalentFp = equivalent == 0 ? 1.0 : equivalent;
    estimate.prodType = prodTypeText(unitText());
    if (!succeeded(objpoints::saveEstimate(mainConnection().cn(), m_projectId, estimate)))
        return;
    // The report becomes available only after a successful save.
    ui->cmd_rep->setEnabled(true);
}

// The factory makes a new window on each call; the names are widget object names from the form.
void registerObjectPoints()
{
    // Besides the two saves, the boxes and button that write at once belong
    // to those who may edit the estimate.
    registerTechniqueWindow(technique::ObjectPoints,
                            {[] { return new Frm_Obj_Points; },
                             {QStringLiteral("Cmd_OSave"), QStringLiteral("Save_Project"),
                              QStringLiteral("cmd_delete"), QStringLiteral("Txt_Perc_SwReuse"),
                              QStringLiteral("txt_productivity")}});
}

} // namespace orvane
