#include "estimation/fp/frm_estimators.h"
#include "ui_frm_estimators.h"

#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/windowquery.h"
#include "app/shared/timeconnectionclass.h"
#include "data/transaction.h"
#include "estimation/core/estimateframe.h"

#include <QEvent>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTimer>

namespace orvane {

using namespace fp;

namespace {
constexpr int kNotesLength = 255;

// The rowid of the project's first row in a table keyed by project id,
// adding a row with only the id when there is none; -1 on failure (reported).
qint64 projectRow(QSqlDatabase db, const QString &table, const QString &keyColumn,
                  const QString &projectId)
{
    QSqlQuery q(db);
    if (!runQuery(q, QStringLiteral("select rowid from %1 where %2 = ? order by rowid").arg(table, keyColumn),
                  {projectId}))
        return -1;
    if (q.next())
        return q.value(0).toLongLong();
    if (!runQuery(q, QStringLiteral("insert into %1 (%2) values (?)").arg(table, keyColumn), {projectId}))
        return -1;
    return q.lastInsertId().toLongLong();
}

void sortCombo(QComboBox *cbo)
{
    cbo->model()->sort(0);
}

QVariant nullAsEmpty(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }
} // namespace

Frm_Estimators::Frm_Estimators(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::Frm_Estimators>()),
      m_connection(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    ui->cmd_delete->hide();
    ui->lbl_notes->hide();
    ui->cmb_productivity->setCurrentIndex(-1);
    // A module typed for the first time is listed when the window next opens.
    ui->cmb_module_name->setInsertPolicy(QComboBox::NoInsert);

    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    ui->txt_ftrs->setValidator(digits);
    ui->txt_dets->setValidator(digits);
    for (QWidget *w : {static_cast<QWidget *>(ui->Txt_comp_Desc), static_cast<QWidget *>(ui->txt_ftrs),
                       static_cast<QWidget *>(ui->txt_dets), static_cast<QWidget *>(ui->txt_notes),
                       static_cast<QWidget *>(ui->txt_productivity)})
        w->installEventFilter(this);
    // Save is the default button of the entry frame; the notes box keeps
    // Enter for new lines.
    for (QLineEdit *edit : {ui->Txt_comp_Desc, ui->txt_ftrs, ui->txt_dets})
        connect(edit, &QLineEdit::returnPressed, ui->cmd_save, &QPushButton::click);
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
    ui->Lvw_vaf->setColumnWidth(0, 50);
    ui->Lvw_vaf->setColumnWidth(1, 100);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &Frm_Estimators::tabChanged);

    for (int t = 0; t < ComponentTypeCount; ++t) {
        QTreeWidget *list = listOf(t);
        list->installEventFilter(this);
        list->header()->setSectionsClickable(true);
        list->setColumnWidth(0, 50);
        list->setColumnWidth(1, 200);
        list->setColumnWidth(2, 260);
        list->setColumnWidth(3, 90);
        connect(list->header(), &QHeaderView::sectionClicked, list,
                [list](int column) { list->sortItems(column, Qt::AscendingOrder); });
        connect(list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
            ui->lbl_notes->setText(item->text(4));
            ui->lbl_notes->show();
        });
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list, t] { editComponent(list, t); });
    }
}

Frm_Estimators::~Frm_Estimators() = default;

QTreeWidget *Frm_Estimators::listOf(int typeIndex) const
{
    QTreeWidget *const lists[] = {ui->Lvw_EI, ui->Lvw_EO, ui->Lvw_EQ, ui->Lvw_ILF, ui->Lvw_EIF};
    return lists[typeIndex];
}

bool Frm_Estimators::personHours() const
{
    return isPersonHoursUnit(ui->cmb_productivity->currentText());
}

void Frm_Estimators::dbFailure(const QString &text) { Messages::failure(text); }

bool Frm_Estimators::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            QTimer::singleShot(0, edit, [edit] { edit->setSelection(0, edit->text().trimmed().size()); });
        } else if (watched == ui->txt_notes) {
            QTimer::singleShot(0, ui->txt_notes, [this] {
                QTextCursor cursor = ui->txt_notes->textCursor();
                cursor.setPosition(0);
                cursor.setPosition(ui->txt_notes->toPlainText().trimmed().size(), QTextCursor::KeepAnchor);
                ui->txt_notes->setTextCursor(cursor);
            });
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == ui->txt_productivity) {
            productivityLeft();
        } else if (qobject_cast<QTreeWidget *>(watched)) {
            ui->lbl_notes->clear();
            ui->lbl_notes->hide();
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- opening

void Frm_Estimators::load()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    ui->cbo_comp_Type->setCurrentIndex(0);
    cbo_comp_Type_Click();
    if (ui->cmb_productivity->currentIndex() < 0) {
        ui->cmb_productivity->setCurrentIndex(0);
        unitChanged();
    }
    fill_fp_projects();
    QSignalBlocker block(ui->SSTab1);
    ui->SSTab1->setCurrentIndex(0);
}

void Frm_Estimators::unload() { m_connection->close(); }

void Frm_Estimators::fill_fp_projects()
{
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q, QStringLiteral("select fqv_zv_project_name from project where fqv_hv_est_tech = ?"),
             {technique::FunctionPoints})) {
        return;
    }
    {
        QSignalBlocker block(ui->cmb_projname);
        ui->cmb_projname->clear();
        while (q.next())
            ui->cmb_projname->addItem(q.value(0).toString());
        sortCombo(ui->cmb_projname);
    }
    const QString id = currentProject().current_project_id;
    QString name = id;
    if (!runQuery(q, QStringLiteral("select fqv_zv_project_name from project where fqv_zv_project_id = ?"), {id})) {
        return;
    }
    if (q.next())
        name = q.value(0).toString();
    const int index = ui->cmb_projname->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        QSignalBlocker block(ui->cmb_projname);
        ui->cmb_projname->setCurrentIndex(index);
        load_fp_project(name);
    }
    ui->cmb_projname->setEnabled(false);
}

void Frm_Estimators::load_fp_project(const QString &name)
{
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q, QStringLiteral("select fqv_zv_project_id, fqv_zv_productivity, fqv_zv_prod_type "
                               "from project where fqv_zv_project_name = ? order by rowid"),
             {name})) {
        return;
    }
    if (q.next()) {
        m_projectId = q.value(0).toString();
        if (!q.value(1).isNull())
            ui->txt_productivity->setText(numberText(q.value(1).toDouble()));
        ui->cmb_productivity->setCurrentIndex(q.value(2).toString() == QLatin1String("Person Hours") ? 0 : 1);
        unitChanged();
    }
    if (!runQuery(q, QStringLiteral("select distinct fqv_zv_comp_module from tqvzv_component "
                               "where fqv_zv_projectid = ? and fqv_zv_comp_module is not null"),
             {m_projectId})) {
        return;
    }
    ui->cmb_module_name->clear();
    while (q.next())
        ui->cmb_module_name->addItem(q.value(0).toString());
    sortCombo(ui->cmb_module_name);
    if (ui->cmb_module_name->count() > 0)
        ui->cmb_module_name->setCurrentIndex(0);
    {
        QSignalBlocker block(ui->SSTab1);
        ui->SSTab1->setCurrentIndex(0);
    }
    Zv_VAF_Display();
    if (count_components())
        show_fp_summary();
}

// ---------------------------------------------------------------- summary

bool Frm_Estimators::count_components()
{
    m_counts = ComponentCounts{};
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q, QStringLiteral("select fqv_zv_comp_type, fqv_zv_comp_complexity from tqvzv_component "
                               "where fqv_zv_projectid = ?"),
             {m_projectId})) {
        return false;
    }
    while (q.next())
        m_counts.add(q.value(0).toString(), q.value(1).toString());
    return true;
}

void Frm_Estimators::show_fp_summary()
{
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
    ui->Txt_Adj_FP->setText(numberText(adjustedFp(unadjusted, leadingNumber(ui->txt_vaf->text()))));
    showEffort();
}

void Frm_Estimators::showEffort()
{
    ui->Txt_Per_Days->setText(numberText(effortPersonDays(leadingNumber(ui->Txt_Adj_FP->text()),
                                                          leadingNumber(ui->txt_productivity->text()),
                                                          personHours())));
}

void Frm_Estimators::unitChanged()
{
    if (ui->txt_productivity->text().trimmed().isEmpty())
        ui->txt_productivity->setText(numberText(defaultTimePerFp(personHours())));
    ui->Lbl_EFF_Per_Days->setText(QStringLiteral("Effort in ") + ui->cmb_productivity->currentText().left(2));
    showEffort();
}

void Frm_Estimators::productivityLeft()
{
    if (leadingNumber(ui->txt_productivity->text()) <= 0)
        ui->txt_productivity->setText(QStringLiteral("10"));
    showEffort();
}

void Frm_Estimators::refresh_fp_summary()
{
    Zv_VAF_Display();
    if (count_components())
        show_fp_summary();
    ui->Lbl_EFF_Per_Days->setText(QStringLiteral("Effort in ") + ui->cmb_productivity->currentText());
    ui->lbl_notes->clear();
    ui->lbl_notes->hide();
}

void Frm_Estimators::tabChanged(int index)
{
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
    QSqlQuery q(m_connection->cn());
    // In the order the characteristics were entered.
    if (!runQuery(q, QStringLiteral("select fqv_zv_gsc from tqvzv_vaf_aid group by fqv_zv_gsc "
                               "order by min(rowid)"))) {
        return;
    }
    {
        QSignalBlocker block(ui->cmb_gsc);
        ui->cmb_gsc->clear();
        while (q.next())
            ui->cmb_gsc->addItem(q.value(0).toString());
        ui->cmb_gsc->setCurrentIndex(ui->cmb_gsc->count() > 0 ? 0 : -1);
    }
    gscChanged();
    fill_vaf_list();
    ui->txt_vaf->setText(ui->Txt_Zv_Vaf->text());
    m_vaf = float(leadingNumber(ui->Txt_Zv_Vaf->text()));
}

void Frm_Estimators::gscChanged()
{
    ui->cmb_deg_inf->clear();
    if (ui->cmb_gsc->currentIndex() < 0)
        return;
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q, QStringLiteral("select fqv_zv_desc from tqvzv_vaf_aid where fqv_zv_gsc = ? "
                               "order by fqv_zv_degree, rowid"),
             {ui->cmb_gsc->currentText()})) {
        return;
    }
    while (q.next())
        ui->cmb_deg_inf->addItem(q.value(0).toString());
    if (ui->cmb_deg_inf->count() > 0)
        ui->cmb_deg_inf->setCurrentIndex(0);
}

void Frm_Estimators::fill_vaf_list()
{
    ui->Lvw_vaf->clear();
    ui->Txt_Zv_Vaf->clear();
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q, QStringLiteral("select %1 from tqvzv_VAF where fqv_zv_projectid = ? order by rowid")
                    .arg(gscColumns().join(QStringLiteral(", "))),
             {m_projectId})) {
        return;
    }
    if (!q.next())
        return;
    const QStringList names = gscNames();
    std::array<int, 14> degrees{};
    for (int i = 0; i < 14; ++i) {
        degrees[i] = q.value(i).toInt();
        ui->Lvw_vaf->addTopLevelItem(new QTreeWidgetItem(
            {QString::number(i + 1), QString::number(degrees[i]), names.at(i)}));
    }
    ui->Txt_Zv_Vaf->setText(numberText(valueAdjustmentFactor(degrees)));
}

void Frm_Estimators::ZV_VAF_Save()
{
    QSqlDatabase db = m_connection->cn();
    Transaction transaction(db);
    if (!transaction.status()) {
        dbFailure(transaction.status().error().text);
        return;
    }
    const qint64 vafRow = projectRow(db, QStringLiteral("tqvzv_VAF"), QStringLiteral("fqv_zv_projectid"), m_projectId);
    if (vafRow < 0) {
        return;
    }
    QSqlQuery q(db);
    const int gsc = gscNames().indexOf(ui->cmb_gsc->currentText());
    if (gsc >= 0) {
        if (!runQuery(q, QStringLiteral("update tqvzv_VAF set %1 = ? where rowid = ?").arg(gscColumns().at(gsc)),
                 {std::max(0, ui->cmb_deg_inf->currentIndex()), vafRow})) {
            return;
        }
    }
    if (!runQuery(q, QStringLiteral("select %1 from tqvzv_VAF where rowid = ?")
                    .arg(gscColumns().join(QStringLiteral(", "))),
             {vafRow})
        || !q.next()) {
        return;
    }
    std::array<int, 14> degrees{};
    for (int i = 0; i < 14; ++i)
        degrees[i] = q.value(i).toInt();
    const double vaf = valueAdjustmentFactor(degrees);
    const qint64 reportRow = projectRow(db, QStringLiteral("report_fp"), QStringLiteral("projectid"), m_projectId);
    if (reportRow < 0) {
        return;
    }
    if (!runQuery(q, QStringLiteral("update report_fp set VAF_Total = ? where rowid = ?"), {vaf, reportRow})) {
        return;
    }
    if (const DbStatus committed = transaction.commit(); !committed) {
        dbFailure(committed.error().text);
        return;
    }
    ui->Txt_Zv_Vaf->setText(numberText(vaf));
    m_vaf = float(vaf);
    fill_vaf_list();
}

// ---------------------------------------------------------------- saving

bool Frm_Estimators::save_report_fp()
{
    QSqlDatabase db = m_connection->cn();
    const qint64 row = projectRow(db, QStringLiteral("report_fp"), QStringLiteral("projectid"), m_projectId);
    if (row < 0) {
        return false;
    }
    auto n = [](QLineEdit *box) { return leadingNumber(box->text()); };
    QSqlQuery q(db);
    return runQuery(
        q,
        QStringLiteral("update report_fp set eilow = ?, eiavg = ?, eihigh = ?, eolow = ?, eoavg = ?, "
                       "eohigh = ?, eqlow = ?, eqavg = ?, eqhigh = ?, ilflow = ?, ilfavg = ?, "
                       "ilfhigh = ?, eiflow = ?, eifavg = ?, eifhigh = ?, eitotal = ?, eototal = ?, "
                       "eqtotal = ?, ilftotal = ?, eiftotal = ?, T_UnadjFP = ?, VAF_Total = ?, "
                       "T_AdjFP = ?, FP_PD = ?, PerDays = ? where rowid = ?"),
        {n(ui->Txt_Low), n(ui->Txt_Avg), n(ui->Txt_High), n(ui->Txt_Low1), n(ui->Txt_Avg1),
         n(ui->Txt_High1), n(ui->Txt_Low2), n(ui->Txt_Avg2), n(ui->Txt_High2), n(ui->Txt_Low3),
         n(ui->Txt_Avg3), n(ui->Txt_High3), n(ui->Txt_Low4), n(ui->Txt_Avg4), n(ui->Txt_High4),
         n(ui->Txt_Total), n(ui->Txt_Total1), n(ui->Txt_Total2), n(ui->Txt_Total3), n(ui->Txt_Total4),
         n(ui->Txt_total_UFP), n(ui->txt_vaf), n(ui->Txt_Adj_FP), n(ui->txt_productivity),
         n(ui->Txt_Per_Days), row});
}

void Frm_Estimators::Save_Project_Click()
{
    QSqlDatabase db = m_connection->cn();
    Transaction transaction(db);
    if (!transaction.status()) {
        dbFailure(transaction.status().error().text);
        return;
    }
    if (!save_report_fp())
        return;
    const double adjusted = leadingNumber(ui->Txt_Adj_FP->text());
    const double effort = leadingNumber(ui->Txt_Per_Days->text());
    const double timePerFp = leadingNumber(ui->txt_productivity->text());
    const QString prodType = prodTypeText(ui->cmb_productivity->currentText());
    QSqlQuery q(db);
    // Function Points states its equivalent function points as its adjusted
    // function points; person-days per FP stay as they are.
    if (!runQuery(q, QStringLiteral("update project set fqv_zv_est_size = ?, fqv_zv_estime = ?, "
                               "fqv_zv_productivity = ?, fqv_zv_prod_type = ?, fqv_zv_equi_fp = ? "
                               "where fqv_zv_project_id = ?"),
             {adjusted, effort, timePerFp, prodType, adjusted, m_projectId})
        || !runQuery(q, QStringLiteral("update report_fp set T_UnadjFP = ?, VAF_Total = ?, T_AdjFP = ?, "
                                  "FP_PD = ?, PerDays = ?, fqv_zv_prod_type = ? where rowid = "
                                  "(select min(rowid) from report_fp where projectid = ?)"),
                {leadingNumber(ui->Txt_total_UFP->text()), leadingNumber(ui->txt_vaf->text()), adjusted,
                 timePerFp, effort, prodType, m_projectId})) {
        return;
    }
    if (const DbStatus committed = transaction.commit(); !committed) {
        dbFailure(committed.error().text);
        return;
    }
    ui->cmd_rep->setEnabled(true);
}

void Frm_Estimators::cmd_rep_Click() { printEstimateReport(ui->cmd_rep); }

// ---------------------------------------------------------------- components

void Frm_Estimators::cbo_comp_Type_Click()
{
    const int type = ui->cbo_comp_Type->currentIndex();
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
    ui->cmd_delete->hide();
    const auto refuse = [](const QString &text, QWidget *focus) {
        Messages::info(text, kAppTitle);
        focus->setFocus();
    };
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

    const QString module = storedModuleName(ui->cmb_module_name->currentText());
    const QString name = ui->Txt_comp_Desc->text();
    const QString type = ui->cbo_comp_Type->currentText();
    QSqlDatabase db = m_connection->cn();
    Transaction transaction(db);
    if (!transaction.status()) {
        dbFailure(transaction.status().error().text);
        return;
    }
    QSqlQuery q(db);
    if (!runQuery(q, QStringLiteral("select rowid from tqvzv_component where fqv_zv_projectid = ? and "
                               "fqv_zv_comp_module = ? and fqv_zv_comp_desc = ? order by rowid"),
             {m_projectId, module, name})) {
        return;
    }
    qint64 row = -1;
    if (q.next()) {
        row = q.value(0).toLongLong();
    } else {
        if (!runQuery(q, QStringLiteral("insert into tqvzv_component (fqv_zv_projectid, fqv_zv_comp_module, "
                                   "fqv_zv_comp_desc) values (?, ?, ?)"),
                 {m_projectId, module, name})) {
            return;
        }
        row = q.lastInsertId().toLongLong();
    }
    if (!runQuery(q, QStringLiteral("update tqvzv_component set fqv_zv_comp_type = ?, "
                               "fqv_zv_comp_complexity = ?, fqv_zv_ftrs = ?, fqv_zv_dets = ?, "
                               "fqv_zv_notes = ? where rowid = ?"),
             {type, rateComplexityText(type, ftrs, dets), qint64(ftrs), qint64(dets),
              ui->txt_notes->toPlainText(), row})) {
        return;
    }
    if (!count_components())
        return;
    show_fp_summary();
    if (!runQuery(q, QStringLiteral("update project set fqv_zv_est_size = ?, fqv_zv_estime = ?, "
                               "fqv_zv_productivity = ? where fqv_zv_project_id = ?"),
             {leadingNumber(ui->Txt_Adj_FP->text()), leadingNumber(ui->Txt_Per_Days->text()),
              leadingNumber(ui->txt_productivity->text()), m_projectId})) {
        return;
    }
    if (!save_report_fp())
        return;
    if (const DbStatus committed = transaction.commit(); !committed) {
        dbFailure(committed.error().text);
        return;
    }
    clearEntry();
}

void Frm_Estimators::cmd_delete_Click()
{
    const QString name = ui->Txt_comp_Desc->text();
    if (name.trimmed().isEmpty()) {
        ui->cmd_delete->hide();
        return;
    }
    if (Messages::ask(QStringLiteral("You are Deleting :") + name, kAppTitle, MsgButtons::OkCancel,
                      MsgIcon::None)
        != MsgAnswer::Ok)
        return;
    QSqlDatabase db = m_connection->cn();
    Transaction transaction(db);
    if (!transaction.status()) {
        dbFailure(transaction.status().error().text);
        return;
    }
    QSqlQuery q(db);
    if (!runQuery(q, QStringLiteral("delete from tqvzv_component where rowid = (select min(rowid) from "
                               "tqvzv_component where fqv_zv_projectid = ? and fqv_zv_comp_module = ? "
                               "and fqv_zv_comp_desc = ?)"),
             {m_projectId, storedModuleName(ui->cmb_module_name->currentText()), name})) {
        return;
    }
    ui->cmd_delete->hide();
    if (!count_components())
        return;
    show_fp_summary();
    if (!save_report_fp())
        return;
    if (const DbStatus committed = transaction.commit(); !committed) {
        dbFailure(committed.error().text);
        return;
    }
    clearEntry();
}

void Frm_Estimators::fill_component_list(int typeIndex)
{
    QTreeWidget *list = listOf(typeIndex);
    list->clear();
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q, QStringLiteral("select fqv_zv_comp_module, fqv_zv_comp_desc, fqv_zv_comp_complexity, "
                               "fqv_zv_notes from tqvzv_component where fqv_zv_projectid = ? and "
                               "fqv_zv_comp_type = ? order by rowid"),
             {m_projectId, componentTypeNames().at(typeIndex)})) {
        return;
    }
    int number = 0;
    while (q.next()) {
        const auto blankWhenNull = [](const QVariant &v) { return v.isNull() ? QStringLiteral(" ") : v.toString(); };
        list->addTopLevelItem(new QTreeWidgetItem({QString::number(++number), blankWhenNull(q.value(0)),
                                                   q.value(1).toString(), q.value(2).toString(),
                                                   blankWhenNull(q.value(3))}));
    }
}

void Frm_Estimators::editComponent(QTreeWidget *list, int typeIndex)
{
    QTreeWidgetItem *item = list->currentItem();
    if (list->topLevelItemCount() == 0 || !item)
        return;
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q, QStringLiteral("select fqv_zv_ftrs, fqv_zv_dets, fqv_zv_notes from tqvzv_component "
                               "where fqv_zv_projectid = ? and fqv_zv_comp_module = ? and "
                               "fqv_zv_comp_desc = ? order by rowid"),
             {m_projectId, item->text(1), item->text(2)})) {
        return;
    }
    if (!q.next())
        return;
    ui->cmb_module_name->setCurrentText(item->text(1));
    ui->Txt_comp_Desc->setText(item->text(2));
    ui->txt_ftrs->setText(nullAsEmpty(q.value(0)).toString());
    ui->txt_dets->setText(nullAsEmpty(q.value(1)).toString());
    ui->txt_notes->setPlainText(nullAsEmpty(q.value(2)).toString());
    ui->cbo_comp_Type->setCurrentIndex(typeIndex);
    cbo_comp_Type_Click();
    ui->cmd_delete->show();
    ui->SSTab1->setCurrentIndex(0);
}

} // namespace orvane
