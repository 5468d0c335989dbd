/*
 * Computes a project's test-point estimate from application, language, tools and test weights and
 * the project's consolidated size. Loading runs estimate consolidation and fills the project,
 * application and language lists; picking a project reads its technique and size, then either
 * loads the saved estimate or seeds the test list from the test weights table. Each change of an
 * input gathers all boxes through boxes() and writes back the computed figures. A test row is
 * taken for editing by double-click, remembered by its slot number, and written back by writeTest;
 * deleteTest shifts the rows up. Saving stores inputs, figures and every slot in one row per
 * project and enables the report.
 */
#include "planning/frm_tstpts.h"
#include "ui_frm_tstpts.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/framework/windows.h"
#include "app/shared/idlists.h"
#include "app/shared/windowhelpers.h"
#include "data/projectlookup.h"
#include "data/sql.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "planning/planningsupport.h"
#include "planning/testpoints.h"
#include "planning/typinglimit.h"
#include "estimation/services/runconsolidation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStyle>

namespace orvane {

namespace {
// The tools entry of the test weights table: left out of the seeded test list and read only as the
// tools weight.
const QString kTools = QStringLiteral("Tools");

QString valueText(const QVariant &value)
{
    // Null shows as an empty box rather than 0.
    return value.isNull() ? QString() : numberText(value.toDouble());
}

QList<TestRow> listRows(const QTreeWidget *list)
{
    // Only name and weight, in list order; the slot number in column 0 is not kept.
    QList<TestRow> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows.append({list->topLevelItem(i)->text(1), list->topLevelItem(i)->text(2)});
    return rows;
}

void addListRow(QTreeWidget *list, const QString &name, const QString &weight)
{
    auto *item = new QTreeWidgetItem(list);
    // Column 0 holds the row's 1-based position: the count already includes the new item, so the
    // first row gets 1.
    item->setText(0, QString::number(list->topLevelItemCount()));
    item->setText(1, name);
    item->setText(2, weight);
}
} // namespace

frm_tstpts::frm_tstpts(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_tstpts>())
{
    ui->setupUi(this);
    ui->cmd_tstsave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // One selected row at most, so currentItem is the row that editTest and deleteTest act on.
    ui->tstlist->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->cmb_prjname->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    for (QLineEdit *box : {ui->txt_apwt, ui->txt_langwt, ui->txt_toolswt, ui->txt_wt, ui->txt_productivity})
        installOnePointKeys(box);
    // A consolidated size longer than what can be typed is shown whole.
    new TypingLimit(ui->txt_size, 8, false);
    for (QLineEdit *box : {ui->txt_apwt, ui->txt_langwt, ui->txt_toolswt, ui->txt_test, ui->txt_wt,
                           ui->txt_productivity, ui->txt_size})
        selectTrimmedOnFocus(box);
    // These boxes go through eventFilter, which recomputes or asks about the size when they lose
    // focus.
    for (QLineEdit *box : {ui->txt_langwt, ui->txt_toolswt, ui->txt_techwt, ui->txt_productivity, ui->txt_size})
        box->installEventFilter(this);

    // textEdited fires only for typing, not for setText, so this marks a size the user changed.
    connect(ui->txt_size, &QLineEdit::textEdited, this, [this] { m_sizeTyped = true; });
    // activated fires only for the user's choice; fill_testpoint_lists picks its first project by
    // calling pickProject itself.
    connect(ui->cmb_prjname, &QComboBox::activated, this, &frm_tstpts::pickProject);
    // Also fires when load_testpoints selects the saved type; the saved weight is written after
    // it.
    connect(ui->cmb_app, &QComboBox::currentIndexChanged, this, &frm_tstpts::pickApplication);
    connect(ui->cmb_lang, &QComboBox::currentIndexChanged, this, &frm_tstpts::pickLanguage);
    connect(ui->chk_tools, &QCheckBox::clicked, this, &frm_tstpts::toolsClicked);
    connect(ui->tstlist, &QTreeWidget::itemClicked, this, &frm_tstpts::listClicked);
    connect(ui->tstlist, &QTreeWidget::itemDoubleClicked, this, &frm_tstpts::editTest);
    connect(ui->cmd_tstsave, &QPushButton::clicked, this, &frm_tstpts::writeTest);
    connect(ui->cmd_deltest, &QPushButton::clicked, this, &frm_tstpts::deleteTest);
    connect(ui->cmd_save, &QPushButton::clicked, this, &frm_tstpts::save);
    connect(ui->cmd_close, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cmd_rpttstpts, &QPushButton::clicked, this, &frm_tstpts::printReport);
}

frm_tstpts::~frm_tstpts() = default;

void frm_tstpts::load()
{
    openConnections(true);
    // Every project's size comes from the consolidated estimates.
    m_estimatesCurrent = runEstimateConsolidation(this);
    openConnections(true);
    fill_testpoint_lists();
    // The report waits for a save, and test editing and deleting wait for a row to be taken.
    ui->cmd_rpttstpts->setEnabled(false);
    ui->txt_size->setEnabled(true);
    ui->txt_test->setEnabled(false);
    ui->cmd_deltest->setEnabled(false);
    ui->cmd_tstsave->setEnabled(false);
}

void frm_tstpts::unload() { closeConnections(); }

void frm_tstpts::fill_testpoint_lists()
{
    DbResult<ListEntries> projects = projectNames(mainDb());
    const DbResult<QStringList> applications = sql::column(mainDb(), QStringLiteral("list the application types"),
                                                           QStringLiteral("select fqv_zv_aptype from tqvzv_aptypes"));
    const DbResult<QStringList> languages = sql::column(
        mainDb(), QStringLiteral("list the languages"), QStringLiteral("select fqv_zv_lang from tqvzv_langs"));
    // All three lists are read before any is checked; any failure leaves the lists as they were.
    if (!succeeded(projects) || !succeeded(applications) || !succeeded(languages))
        return;
    ListEntries sorted = *projects;
    sortByName(sorted);
    {
        const QSignalBlocker block(ui->cmb_prjname);
        ui->cmb_prjname->clear();
        addEntries(ui->cmb_prjname, sorted);
        ui->cmb_prjname->setCurrentIndex(-1);
    }
    {
        // Blocked so the weight lookups do not run while the lists are refilled; both start with
        // nothing chosen.
        const QSignalBlocker blockApp(ui->cmb_app);
        const QSignalBlocker blockLang(ui->cmb_lang);
        ui->cmb_app->clear();
        ui->cmb_app->addItems(*applications);
        ui->cmb_app->setCurrentIndex(-1);
        ui->cmb_lang->clear();
        ui->cmb_lang->addItems(*languages);
        ui->cmb_lang->setCurrentIndex(-1);
    }
    // Without a current consolidation no project is offered: its size would
    // be out of date.
    if (!m_estimatesCurrent)
        ui->cmb_prjname->clear();
    // The first project is picked only when the list has one.
    if (ui->cmb_prjname->count() > 0) {
        ui->cmb_prjname->setCurrentIndex(0);
        pickProject();
    }
}

void frm_tstpts::pickProject()
{
    openConnections(true);
    QSqlQuery q(mainDb());
    if (!succeeded(sql::exec(q, QStringLiteral("read the project"),
                             QStringLiteral("select fqv_zv_project_id, fqv_hv_est_tech from project "
                                            "where fqv_zv_project_id = ?"),
                             {chosenId(ui->cmb_prjname)})))
        return;
    // With no matching row the previous id and technique stay shown.
    if (q.next()) {
        m_projectId = q.value(0).toString();
        ui->txt_tech->setText(q.value(1).toString());
    }
    // A test row taken for editing belongs to the project it was taken from.
    m_heldSlot = 0;
    ui->txt_test->clear();
    ui->txt_wt->clear();
    ui->cmd_tstsave->setEnabled(false);

    // The size is read from the report database; with no row the box keeps its previous text.
    QSqlQuery size(reportDb());
    if (succeeded(
            sql::exec(size, QStringLiteral("read the project's size"),
                      QStringLiteral("select fqvzv_size from Report_EstimationData where fqvzv_prjid = ? limit 1"),
                      {m_projectId})) &&
        size.next())
        ui->txt_size->setText(valueText(size.value(0)));
    // The list is loaded before computing, since the figures are drawn from its weights.
    load_testpoints();
    compute_testpoints();
}

void frm_tstpts::load_testpoints()
{
    ui->tstlist->clear();
    // Sized to the rows shown when this returns.
    const auto sizeColumns = qScopeGuard([this] {
        for (int c = 0; c < ui->tstlist->columnCount(); ++c)
            ui->tstlist->resizeColumnToContents(c);
    });
    QStringList columns{QStringLiteral("fqv_zv_aptype"),      QStringLiteral("fqv_zv_apwt"),
                        QStringLiteral("fqv_zv_lang"),        QStringLiteral("fqv_zv_langwt"),
                        QStringLiteral("fqv_zv_convfactor"),  QStringLiteral("fqv_zv_tools"),
                        QStringLiteral("fqv_zv_toolswt"),     QStringLiteral("fqv_zv_productivity")};
    // Slot columns follow the eight fixed ones in pairs, so slot n has its name at index 8 + 2n
    // and its weight at 9 + 2n; slot 1 uses 10 and 11.
    for (const SlotColumns &slot : testSlotColumns())
        columns << slot.name << slot.weight;
    QSqlQuery q(mainDb());
    if (!succeeded(sql::exec(q, QStringLiteral("read the saved test-point estimate"),
                             QStringLiteral("select %1 from tqvzv_tstpts where fqv_zv_project_id = ?")
                                 .arg(columns.join(QStringLiteral(", "))),
                             {m_projectId})))
        return;
    // No saved estimate: the list is seeded from the test weights and the other boxes are left as
    // they were.
    if (!q.next()) {
        QSqlQuery seed(mainDb());
        if (!succeeded(sql::exec(seed, QStringLiteral("read the tests"),
                                 QStringLiteral("select fqv_zv_test, fqv_zv_tstwt from tqvzv_tstwts "
                                                "where fqv_zv_test <> ? order by rowid"),
                                 {kTools})))
            return;
        while (seed.next())
            addListRow(ui->tstlist, seed.value(0).toString(), valueText(seed.value(1)));
        return;
    }
    for (int slot = 0; slot < kTestSlots; ++slot) {
        const QString name = q.value(8 + 2 * slot).toString();
        // A blank slot still gets a row of spaces, so each row's position matches its slot.
        if (name.trimmed().isEmpty())
            addListRow(ui->tstlist, QStringLiteral(" "), QStringLiteral(" "));
        else
            addListRow(ui->tstlist, name, valueText(q.value(9 + 2 * slot)));
    }
    // Any nonzero stored flag counts as tools used; without tools the weight box is empty.
    const bool tools = q.value(5).toInt() != 0;
    ui->chk_tools->setChecked(tools);
    ui->txt_toolswt->setText(tools ? valueText(q.value(6)) : QString());
    ui->txt_techwt->setText(valueText(q.value(4)));
    ui->txt_productivity->setText(q.value(7).isNull() ? QStringLiteral("5") : valueText(q.value(7)));
    // Only an exact, case-sensitive match is selected; otherwise the list keeps its current
    // choice.
    const int app = ui->cmb_app->findText(q.value(0).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (app >= 0)
        ui->cmb_app->setCurrentIndex(app);
    // Set after the selection, so the saved weight replaces the one pickApplication read from the
    // types table.
    ui->txt_apwt->setText(valueText(q.value(1)));
    const int lang = ui->cmb_lang->findText(q.value(2).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (lang >= 0)
        ui->cmb_lang->setCurrentIndex(lang);
    ui->txt_langwt->setText(valueText(q.value(3)));
}

TestPointBoxes frm_tstpts::boxes() const
{
    TestPointBoxes b;
    // Weights are passed in list order, one per row, blank rows included.
    for (const TestRow &row : listRows(ui->tstlist))
        b.weights.append(row.weight);
    b.apwt = ui->txt_apwt->text();
    b.langwt = ui->txt_langwt->text();
    b.tools = ui->chk_tools->isChecked();
    b.toolswt = ui->txt_toolswt->text();
    b.size = ui->txt_size->text();
    b.convFactor = ui->txt_techwt->text();
    b.productivity = ui->txt_productivity->text();
    return b;
}

void frm_tstpts::compute_testpoints()
{
    // The conversion factor and productivity come back in the computed form and replace what was
    // typed.
    const TestPointFigures figures = orvane::compute_testpoints(boxes());
    ui->txt_vaf->setText(figures.vaf);
    ui->txt_techwt->setText(figures.convFactor);
    ui->txt_utp->setText(figures.utp);
    ui->txt_tpsize->setText(figures.tpsize);
    ui->txt_productivity->setText(figures.productivity);
    ui->txt_effort->setText(figures.effort);
}

void frm_tstpts::productivityLeft()
{
    // Only effort is recomputed here, from the test-point size and the productivity as normalised
    // by productivityText.
    ui->txt_productivity->setText(productivityText(ui->txt_productivity->text()));
    ui->txt_effort->setText(effortText(ui->txt_tpsize->text(), ui->txt_productivity->text()));
}

void frm_tstpts::sizeLeft()
{
    if (Messages::ask(QStringLiteral("Do you wish to change the size?"), kAppTitle, MsgButtons::YesNo)
        == MsgAnswer::Yes) {
        // On Yes the unadjusted points become size times conversion factor, such as 120 times 1.5
        // giving 180, before all figures are recomputed.
        ui->txt_utp->setText(numberText(leadingNumber(ui->txt_size->text()) * leadingNumber(ui->txt_techwt->text())));
        compute_testpoints();
        return;
    }
    // Declining leaves the size exactly as it stood.
    ui->txt_size->setText(m_heldSize);
}

void frm_tstpts::pickApplication()
{
    QSqlQuery q(mainDb());
    if (succeeded(sql::exec(q, QStringLiteral("read the application weight"),
                            QStringLiteral("select fqv_zv_apwt from tqvzv_aptypes where fqv_zv_aptype = ? limit 1"),
                            {ui->cmb_app->currentText()})) &&
        q.next())
        ui->txt_apwt->setText(q.value(0).isNull() ? QStringLiteral("0") : valueText(q.value(0)));
}

void frm_tstpts::pickLanguage()
{
    QSqlQuery q(mainDb());
    if (succeeded(sql::exec(q, QStringLiteral("read the language weight"),
                            QStringLiteral("select fqv_zv_langwt from tqvzv_langs where fqv_zv_lang = ? limit 1"),
                            {ui->cmb_lang->currentText()})) &&
        q.next())
        ui->txt_langwt->setText(q.value(0).isNull() ? QStringLiteral("0") : valueText(q.value(0)));
}

void frm_tstpts::toolsClicked()
{
    // Ticking reads the tools weight from the test weights table; unticking empties the box.
    if (ui->chk_tools->isChecked()) {
        QSqlQuery q(mainDb());
        if (succeeded(sql::exec(q, QStringLiteral("read the tools weight"),
                                QStringLiteral("select fqv_zv_tstwt from tqvzv_tstwts where fqv_zv_test = ? limit 1"),
                                {kTools})) &&
            q.next())
            ui->txt_toolswt->setText(valueText(q.value(0)));
    } else {
        ui->txt_toolswt->clear();
    }
    compute_testpoints();
}

void frm_tstpts::listClicked()
{
    // Deleting becomes possible once a row is clicked in a non-empty list.
    if (ui->tstlist->topLevelItemCount() > 0)
        ui->cmd_deltest->setEnabled(true);
}

void frm_tstpts::editTest()
{
    QTreeWidgetItem *item = ui->tstlist->currentItem();
    if (!item)
        return;
    // The slot number is held so writeTest writes to this row even if the selection moves.
    m_heldSlot = item->text(0).toInt();
    ui->txt_test->setText(item->text(1));
    ui->txt_wt->setText(item->text(2));
    ui->cmd_tstsave->setEnabled(true);
    // A locked test keeps its name: the name box is disabled, and only its weight can change.
    const bool locked = isLockedTest(item->text(1));
    ui->txt_test->setEnabled(!locked);
    if (!locked)
        ui->txt_test->setFocus();
}

void frm_tstpts::writeTest()
{
    if (ui->txt_test->text().trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Name of testing type is blank"), kAppTitle);
        if (ui->txt_test->isEnabled())
            ui->txt_test->setFocus();
        return;
    }
    if (!requireText(ui->txt_wt, QStringLiteral("Testing Weight is blank"), kAppTitle))
        return;
    // The weight must be a one-point number no larger than the largest of six characters.
    if (!checkFigures({{ui->txt_wt, QStringLiteral("Testing Weight"), NumberKind::OnePoint, largestOfLength(6)}}, kAppTitle))
        return;
    // The row taken by the double-click, whatever row is selected now.
    QTreeWidgetItem *held = ui->tstlist->topLevelItem(m_heldSlot - 1);
    if (!held)
        return;
    if (!lockedTests().contains(held->text(1)))
        held->setText(1, ui->txt_test->text());
    held->setText(2, ui->txt_wt->text());
    ui->txt_test->clear();
    ui->txt_wt->clear();
    ui->cmd_tstsave->setEnabled(false);
    compute_testpoints();
}

void frm_tstpts::deleteTest()
{
    QTreeWidgetItem *item = ui->tstlist->currentItem();
    // Disabled on every attempt; the next click on a row enables it again.
    ui->cmd_deltest->setEnabled(false);
    if (!item)
        return;
    const QString name = item->text(1).trimmed();
    if (isLockedTest(name)) {
        Messages::info(QStringLiteral("You can not delete this Test :") + name, kAppTitle);
        ui->txt_test->clear();
        ui->txt_wt->clear();
        return;
    }
    if (Messages::ask(QStringLiteral("Do you want to Delete :") + name, kAppTitle, MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return;
    // Rows are shifted on a copy, then their names and weights are written over the existing items
    // in order; column 0 numbers stay as they were.
    QList<TestRow> rows = listRows(ui->tstlist);
    deleteTestRow(rows, item->text(0).toInt());
    for (int i = 0; i < ui->tstlist->topLevelItemCount() && i < rows.size(); ++i) {
        ui->tstlist->topLevelItem(i)->setText(1, rows.at(i).name);
        ui->tstlist->topLevelItem(i)->setText(2, rows.at(i).weight);
    }
    // The rows moved: a row taken for editing no longer holds what was taken.
    m_heldSlot = 0;
    ui->cmd_tstsave->setEnabled(false);
    ui->txt_test->clear();
    ui->txt_wt->clear();
    compute_testpoints();
}

void frm_tstpts::save()
{
    // A blank productivity stops the save before any other check.
    if (ui->txt_productivity->text().trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Enter Productivity vlaue"), kAppTitle);
        return;
    }
    if (!checkFigures({{ui->txt_apwt, QStringLiteral("Application Weight"), NumberKind::OnePoint, largestOfLength(5)},
                       {ui->txt_langwt, QStringLiteral("Language Weight"), NumberKind::OnePoint, largestOfLength(5)},
                       {ui->txt_toolswt, QStringLiteral("Tools Weight"), NumberKind::OnePoint, largestOfLength(5)},
                       {ui->txt_productivity, QStringLiteral("Productivity TP/PD"), NumberKind::OnePoint, largestOfLength(5)}},
                      kAppTitle))
        return;
    // Without a project the inputs are checked but nothing is saved.
    if (m_projectId.isEmpty())
        return;
    // The figures are stored only as computed from the inputs beside them.
    compute_testpoints();

    QStringList columns{QStringLiteral("fqv_zv_size"),       QStringLiteral("fqv_zv_aptype"),
                        QStringLiteral("fqv_zv_apwt"),       QStringLiteral("fqv_zv_tech"),
                        QStringLiteral("fqv_zv_lang"),       QStringLiteral("fqv_zv_langwt"),
                        QStringLiteral("fqv_zv_convfactor"), QStringLiteral("fqv_zv_vaf"),
                        QStringLiteral("fqv_zv_tstpts")};
    QVariantList values{leadingNumber(ui->txt_size->text()),   ui->cmb_app->currentText(),
                        numberIn(ui->txt_apwt),                ui->txt_tech->text(),
                        ui->cmb_lang->currentText(),           numberIn(ui->txt_langwt),
                        numberIn(ui->txt_techwt),              numberIn(ui->txt_vaf),
                        ui->txt_tpsize->text()};
    const QList<TestRow> rows = listRows(ui->tstlist);
    // Always all kTestSlots pairs: slots past the list get an empty row, and a blank name is
    // stored as null.
    for (int slot = 0; slot < kTestSlots; ++slot) {
        const TestRow row = slot < rows.size() ? rows.at(slot) : TestRow{};
        columns << testSlotColumns().at(slot).name << testSlotColumns().at(slot).weight;
        values << (row.name.trimmed().isEmpty() ? QString() : row.name) << leadingNumber(row.weight);
    }
    columns << QStringLiteral("fqv_zv_tools") << QStringLiteral("fqv_zv_toolswt")
            << QStringLiteral("fqv_zv_productivity") << QStringLiteral("fqv_zv_effort");
    values << (ui->chk_tools->isChecked() ? 1 : 0) << numberIn(ui->txt_toolswt)
           << numberIn(ui->txt_productivity) << numberIn(ui->txt_effort);

    QStringList updates;
    // Each column takes the incoming value when the project already has a row, so a project keeps
    // one row.
    for (const QString &c : std::as_const(columns))
        updates << c + QStringLiteral(" = excluded.") + c;
    QSqlQuery q(mainDb());
    if (!succeeded(sql::exec(q, QStringLiteral("save the test-point estimate"),
                  QStringLiteral("insert into tqvzv_tstpts (fqv_zv_project_id, %1) values (?%2) "
                                 "on conflict (fqv_zv_project_id) do update set %3")
                      .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size()),
                           updates.join(QStringLiteral(", "))),
                  QVariantList{m_projectId} + values)))
        return;
    // The report is offered only after a successful save.
    ui->cmd_rpttstpts->setEnabled(true);
}

void frm_tstpts::printReport()
{
    openConnections(true);
    // Nothing is printed unless the report connection could be opened.
    if (!reportConnection().isOpen())
        return;
    const DbResult<std::optional<QString>> found = projectIdOf(mainDb(), chosenId(ui->cmb_prjname));
    if (!succeeded(found))
        return;
    if (!found->has_value()) {
        Messages::info(QStringLiteral("Select another Project"), kAppTitle);
        return;
    }
    const QString projectId = **found;
    currentProject().current_project_id = projectId;

    // A false result means no report data was written for this project.
    const DbResult<bool> filled = fillTestPointReport(mainDb(), reportDb(), projectId);
    if (!succeeded(filled))
        return;
    if (!*filled) {
        Messages::info(QStringLiteral("Select another Project"), kAppTitle);
        return;
    }
    reportConnection().close();
    // A viewer still open from an earlier print shows that print: open it afresh.
    if (ChildWindow *viewer = Windows::find(kEstimationReportViewer))
        viewer->close();
    // The report button is disabled again until the next save.
    frm_est_reps::showFor({kTestPointsReport, ui->cmb_prjname->currentText()});
    ui->cmd_rpttstpts->setEnabled(false);
}

bool frm_tstpts::eventFilter(QObject *watched, QEvent *event)
{
    // Focus loss counts only while the window is visible.
    const bool focusOut = event->type() == QEvent::FocusOut && isUserFocusChange(event) && isVisible();
    if (watched == ui->txt_size && event->type() == QEvent::FocusIn && isUserFocusChange(event)) {
        // A change still unconfirmed keeps the size it started from.
        if (!m_sizeTyped)
            m_heldSize = ui->txt_size->text();
    } else if (focusOut && watched == ui->txt_size) {
        // Asked only when the user changed the size and moves on within the
        // window: not for the focus the window gives the box itself, nor
        // for a switch to a menu or another window.
        const QWidget *next = QApplication::focusWidget();
        // A null next widget or one inside this window counts as moving on within the window.
        if (m_sizeTyped && (!next || isAncestorOf(next))) {
            m_sizeTyped = false;
            // Typing that leaves the text as it was held asks nothing.
            if (ui->txt_size->text() != m_heldSize)
                sizeLeft();
        }
    } else if (focusOut && watched == ui->txt_productivity) {
        productivityLeft();
    } else if (focusOut && (watched == ui->txt_langwt || watched == ui->txt_toolswt || watched == ui->txt_techwt)) {
        // These weights feed the figures, so leaving any of them recomputes all.
        compute_testpoints();
    }
    return ChildWindow::eventFilter(watched, event);
}

void frm_tstpts::keyPressEvent(QKeyEvent *event)
{
    // "Save" is the window's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return or Enter anywhere in the window clicks Save and goes no further.
        ui->cmd_save->click();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void registerTestPointsWindow()
{
    // The window is built on demand from its registered name.
    Windows::registerWindow(kTestPointsWindow, [] { return new frm_tstpts; });
}

} // namespace orvane
