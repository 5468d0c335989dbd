#include "estimation/objpoints/frm_obj_points.h"
#include "ui_frm_obj_points.h"

#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "estimation/objpoints/objpoints_counting.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

namespace orvane {

namespace {
using objpoints::k3GL;
using objpoints::kReports;
using objpoints::kScreens;
const QString kInfoCaps = QStringLiteral("INFORMATION");
} // namespace

Frm_Obj_Points::Frm_Obj_Points(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::Frm_Obj_Points>()),
      m_conn(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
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
    connect(ui->cmd_rep, &QPushButton::clicked, this, [this] { printEstimateReport(ui->cmd_rep); });
    connect(ui->Cmd_OCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Txt_Obj_Name, &QLineEdit::returnPressed, ui->Cmd_OSave, &QPushButton::click);

    for (QWidget *box : {static_cast<QWidget *>(ui->Txt_Obj_Name),
                         static_cast<QWidget *>(ui->Txt_Perc_SwReuse),
                         static_cast<QWidget *>(ui->txt_productivity),
                         static_cast<QWidget *>(ui->TxtPdFp)})
        box->installEventFilter(this);
    ui->cmb_module->lineEdit()->installEventFilter(this);
    installDecimalKeys(ui->Txt_Perc_SwReuse);
}

Frm_Obj_Points::~Frm_Obj_Points() = default;

bool Frm_Obj_Points::ensureConnection()
{
    if (!m_conn->isOpen())
        m_conn->Conopen();
    return m_conn->isOpen();
}

void Frm_Obj_Points::load()
{
    if (!ensureConnection())
        return;
    ui->ObjTab->setCurrentIndex(0);

    ui->Cbo_Obj_Type->clear();
    ui->Cbo_Obj_Type->addItems({kScreens, kReports, k3GL});
    ui->Cbo_Obj_Type->setCurrentIndex(0);
    objectTypeChosen();

    const CurrentProject &current = currentProject();
    m_projectName = current.current_project_name;
    m_technique = current.current_est_tech;
    ui->Cbo_prj_Name->clear();
    ui->Cbo_prj_Name->addItem(m_projectName);
    ui->Cbo_prj_Name->setCurrentIndex(0);
    projectSelected();

    QSqlQuery q(m_conn->cn());
    if (runQuery(q, QStringLiteral("select distinct fqv_zv_obj_module, fqv_zv_reuse from tqvzv_obj "
                                   "where fqv_zv_Prj_id = ?"),
                 {m_projectId}))
        while (q.next())
            if (!q.value(1).isNull())
                ui->Txt_Perc_SwReuse->setText(numberText(q.value(1).toDouble()));

    if (runQuery(q, QStringLiteral("select Product from Report_ObjectPoints where projectid = ?"), {m_projectId})
        && q.next() && !q.value(0).isNull())
        ui->txt_productivity->setText(numberText(q.value(0).toDouble()));

    fillModules();

    if (runQuery(q, QStringLiteral("select fqv_zv_perdays_fp, fqv_zv_prod_type from project "
                                   "where fqv_zv_project_id = ?"),
                 {m_projectId})
        && q.next()) {
        ui->TxtPdFp->setText(q.value(0).isNull() || q.value(0).toString().isEmpty()
                                 ? QStringLiteral("0.66")
                                 : numberText(q.value(0).toDouble()));
        const QString prodType = q.value(1).toString();
        const bool days = !prodType.isEmpty() && prodType != QLatin1String("Person Hours");
        ui->cmb_productivity->setCurrentIndex(days ? 1 : 0);
        unitChosen();
    }
}

void Frm_Obj_Points::unload() { m_conn->close(); }

bool Frm_Obj_Points::event(QEvent *e)
{
    // Coming to the front shows the summary again.
    if (e->type() == QEvent::WindowActivate && isWindow())
        ui->ObjTab->setCurrentIndex(0);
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

void Frm_Obj_Points::showEquivalentFp()
{
    ui->TxtEqFps->setText(numberText(
        objpoints::objEquivalentFp(numberIn(ui->Txt_Est_Eff_Pm), unitText(), numberIn(ui->TxtPdFp))));
}

void Frm_Obj_Points::projectSelected()
{
    if (!ensureConnection())
        return;
    QSqlQuery q(m_conn->cn());
    if (runQuery(q, QStringLiteral("select fqv_zv_project_id from project where fqv_zv_project_name = ?"),
                 {ui->Cbo_prj_Name->currentText()})
        && q.next())
        m_projectId = q.value(0).toString();
    Obj_Summary();
}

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
    ui->Cmd_OSave->setText(QStringLiteral("Save"));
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
    if (tab < 1 || tab > 3 || !ensureConnection())
        return;
    QTreeWidget *list = lists[tab - 1];
    list->clear();
    QSqlQuery q(m_conn->cn());
    if (!runQuery(q, QStringLiteral("select fqv_zv_obj_module, fqv_zv_obj_Name, fqv_zv_complexity from tqvzv_obj "
                                    "where fqv_zv_Prj_id = ? and fqv_zv_obj_type = ? order by rowid"),
                  {m_projectId, types[tab - 1]}))
        return;
    int number = 0;
    while (q.next())
        new QTreeWidgetItem(list, {QString::number(++number), q.value(0).toString(),
                                   q.value(1).toString(), q.value(2).toString()});
}

void Frm_Obj_Points::fillModules()
{
    ui->cmb_module->clear();
    QSqlQuery q(m_conn->cn());
    if (runQuery(q, QStringLiteral("select distinct fqv_zv_obj_module from tqvzv_obj where fqv_zv_Prj_id = ? "
                                   "and fqv_zv_obj_module <> '' order by 1"),
                 {m_projectId}))
        while (q.next())
            ui->cmb_module->addItem(q.value(0).toString());
    if (ui->cmb_module->count() > 0)
        ui->cmb_module->setCurrentIndex(0);
    else
        ui->cmb_module->clearEditText();
}

void Frm_Obj_Points::saveObject()
{
    ui->cmd_delete->setEnabled(false);
    const QString module = ui->cmb_module->currentText();
    const QString name = ui->Txt_Obj_Name->text();
    const QString type = ui->Cbo_Obj_Type->currentText();
    const QString complexity = ui->Cbo_Complexity->currentText();

    if (module.trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Please Enter the module name"), kInfoCaps);
        ui->cmb_module->setFocus();
        return;
    }
    if (name.trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Please Enter the object name"), kInfoCaps);
        ui->Txt_Obj_Name->setFocus();
        return;
    }
    if (type.trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Please Enter the object type "), kInfoCaps);
        ui->Cbo_Obj_Type->setFocus();
        return;
    }
    if (complexity.trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Please Enter the Complexity "), QStringLiteral("INFORMATION'"));
        ui->Cbo_Complexity->setFocus();
        return;
    }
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

    QSqlQuery q(m_conn->cn());
    if (!runQuery(q, QStringLiteral("select fqv_zv_obj_Name from tqvzv_obj where fqv_zv_Prj_id = ? "
                                    "and fqv_zv_obj_type = ? and fqv_zv_obj_module = ?"),
                  {m_projectId, type, module}))
        return;
    const QString wanted = name.trimmed().toUpper();
    while (q.next()) {
        if (q.value(0).toString().toUpper() == wanted) {
            Messages::info(QStringLiteral("Object Name Already exists"));
            ui->Txt_Obj_Name->clear();
            ui->Txt_Obj_Name->setFocus();
            return;
        }
    }
    q.finish();

    const double reuse = numberIn(ui->Txt_Perc_SwReuse);
    QSqlDatabase db = m_conn->cn();
    const QString purpose = QStringLiteral("save the object");
    Transaction tx(db, purpose);
    DbStatus s = tx.status();
    if (s)
        s = sql::exec(db, purpose,
                      QStringLiteral("insert into tqvzv_obj (fqv_zv_Prj_id, fqv_zv_obj_module, fqv_zv_obj_Name, "
                                     "fqv_zv_obj_type, fqv_zv_complexity) values (?, ?, ?, ?, ?)"),
                      {m_projectId, module.toUpper(), name, type, complexity});
    if (s)
        s = sql::exec(db, purpose, QStringLiteral("update tqvzv_obj set fqv_zv_reuse = ? where fqv_zv_Prj_id = ?"),
                      {reuse, m_projectId});
    if (s)
        s = tx.commit();
    if (!succeeded(s))
        return;

    fillModules();
    ui->Txt_Obj_Name->clear();
    selectFirstTypeAndComplexity();
    Obj_Summary();
}

void Frm_Obj_Points::loadObject(QTreeWidget *list, QTreeWidgetItem *row)
{
    if (list->topLevelItemCount() == 0)
        return;
    if (!row)
        row = list->currentItem();
    if (!row)
        return;
    const QString module = row->text(1);
    const QString name = row->text(2);
    const QString complexity = row->text(3);
    const QString type = list == ui->Lvw_Screens ? kScreens : list == ui->Lvw_Reports ? kReports : k3GL;
    // Delete goes with Save: both belong to those who may edit the estimate.
    ui->cmd_delete->setEnabled(ui->Cmd_OSave->isEnabled());
    ui->ObjTab->setCurrentIndex(0);
    ui->cmb_module->setEditText(module);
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
    const MsgAnswer answer =
        Messages::ask(QStringLiteral("Delete :") + module + QStringLiteral(" - ") + type
                          + QStringLiteral(" - ") + name + QStringLiteral("?"),
                      kAppTitle, MsgButtons::YesNo, MsgIcon::Question);
    if (answer == MsgAnswer::Yes && ensureConnection()) {
        QSqlQuery q(m_conn->cn());
        if (runQuery(q, QStringLiteral("delete from tqvzv_obj where fqv_zv_Prj_id = ? and fqv_zv_obj_type = ? "
                                       "and fqv_zv_obj_module = ? and fqv_zv_obj_Name = ?"),
                     {m_projectId, type, module, name}))
            Obj_Summary();
    }
    ui->Txt_Obj_Name->clear();
    ui->cmd_delete->setEnabled(false);
}

void Frm_Obj_Points::clearEntry()
{
    ui->cmd_delete->setEnabled(false);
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
    QSqlDatabase db = m_conn->cn();
    QSqlQuery q(db);
    if (!runQuery(q, QStringLiteral("select count(*) from Report_ObjectPoints where projectid = ?"), {m_projectId}))
        return;
    const bool hasRow = q.next() && q.value(0).toInt() > 0;
    if (!hasRow && !runQuery(q, QStringLiteral("insert into Report_ObjectPoints (projectid) values (?)"), {m_projectId}))
        return;

    QLineEdit *cells[] = {ui->Txt_Low, ui->Txt_Med, ui->Txt_High, ui->Txt_Low1, ui->Txt_Med1, ui->Txt_High1,
                          ui->Txt_High2};
    int counts[7] = {};
    if (!runQuery(q, QStringLiteral("select fqv_zv_obj_type, fqv_zv_complexity, count(*) from tqvzv_obj "
                                    "where fqv_zv_Prj_id = ? group by 1, 2"),
                  {m_projectId}))
        return;
    while (q.next()) {
        const QString type = q.value(0).toString();
        const QString complexity = q.value(1).toString();
        int row = -1;
        if (type.compare(kScreens, Qt::CaseInsensitive) == 0)
            row = 0;
        else if (type.compare(kReports, Qt::CaseInsensitive) == 0)
            row = 1;
        else if (type.compare(k3GL, Qt::CaseInsensitive) == 0)
            row = 2;
        int column = -1;
        if (complexity.compare(QLatin1String("Low"), Qt::CaseInsensitive) == 0)
            column = 0;
        else if (complexity.compare(QLatin1String("Medium"), Qt::CaseInsensitive) == 0)
            column = 1;
        else if (complexity.compare(QLatin1String("High"), Qt::CaseInsensitive) == 0)
            column = 2;
        if (row < 0 || column < 0 || (row == 2 && column != 2))
            continue;
        counts[row == 2 ? 6 : row * 3 + column] += q.value(2).toInt();
    }
    for (int i = 0; i < 7; ++i)
        cells[i]->setText(QString::number(counts[i]));

    if (!runQuery(q, QStringLiteral("select fqv_zv_reuse from tqvzv_obj where fqv_zv_Prj_id = ? "
                                    "and fqv_zv_reuse is not null order by rowid"),
                  {m_projectId}))
        return;
    QVariant reuse;
    while (q.next())
        reuse = q.value(0);
    if (reuse.isValid()) {
        ui->Txt_Perc_SwReuse->setText(numberText(reuse.toDouble()));
        if (!runQuery(q, QStringLiteral("update Report_ObjectPoints set reuse = ? where projectid = ?"),
                      {reuse.toDouble(), m_projectId}))
            return;
    }

    fqvzv_Summ_Total();

    const double productivity = numberIn(ui->txt_productivity);
    if (productivity > 0)
        ui->Txt_Est_Eff_Pm->setText(numberText(roundHalfEven(
            objpoints::objectEffort(numberIn(ui->Txt_NOP_Developed), productivity), 2)));

    if (runQuery(q, QStringLiteral("select fqv_zv_perdays_fp, fqv_zv_equi_fp from project where fqv_zv_project_id = ?"),
                 {m_projectId})
        && q.next()) {
        ui->TxtPdFp->setText(q.value(0).isNull() ? QStringLiteral("0.66") : numberText(q.value(0).toDouble()));
        if (!q.value(1).isNull())
            ui->TxtEqFps->setText(numberText(q.value(1).toDouble()));
        else
            showEquivalentFp();
    }
}

void Frm_Obj_Points::fqvzv_Summ_Total()
{
    if (!ensureConnection())
        return;
    QSqlQuery q(m_conn->cn());
    if (!runQuery(q, QStringLiteral("select reuse, Product from Report_ObjectPoints where projectid = ?"), {m_projectId})
        || !q.next())
        return;
    const double reuse = q.value(0).toDouble();
    const double product = q.value(1).toDouble();
    q.finish();

    objpoints::ObjectCounts c;
    c.screenLow = int(numberIn(ui->Txt_Low));
    c.screenMedium = int(numberIn(ui->Txt_Med));
    c.screenHigh = int(numberIn(ui->Txt_High));
    c.reportLow = int(numberIn(ui->Txt_Low1));
    c.reportMedium = int(numberIn(ui->Txt_Med1));
    c.reportHigh = int(numberIn(ui->Txt_High1));
    c.compHigh = int(numberIn(ui->Txt_High2));
    const objpoints::ObjectPoints points = objpoints::objectPoints(c);
    ui->Txt_Obj1->setText(numberText(points.screens));
    ui->Txt_Obj2->setText(numberText(points.reports));
    ui->Txt_Obj3->setText(numberText(points.components));
    ui->Txt_Tot_Obj_Pts->setText(numberText(points.total));

    const double nop = objpoints::newObjectPoints(points.total, reuse);
    ui->Txt_NOP_Developed->setText(numberText(nop));
    if (product > 0)
        ui->txt_productivity->setText(numberText(product));
    const double productivity = numberIn(ui->txt_productivity);
    // Without a productivity there is no effort: it stays at 0, which is still
    // new object points times productivity.
    const double effort = objpoints::objectEffort(nop, productivity);
    ui->Txt_Est_Eff_Pm->setText(numberText(effort));

    runQuery(q,
             QStringLiteral("update Report_ObjectPoints set ScreenLow = ?, ScreenMedium = ?, ScreenHigh = ?, "
                            "ReportLow = ?, ReportMedium = ?, ReportHigh = ?, CompHigh = ?, ScreenObjectPoints = ?, "
                            "ReportObjectPoints = ?, CompObjectPoints = ?, TotalObjectPoints = ?, "
                            "NewObjectPoints = ?, Product = ?, EffortPerMonth = ? where projectid = ?"),
             {c.screenLow, c.screenMedium, c.screenHigh, c.reportLow, c.reportMedium, c.reportHigh, c.compHigh,
              points.screens, points.reports, points.components, points.total, nop, productivity, effort,
              m_projectId});
}

void Frm_Obj_Points::reuseLeft()
{
    QLineEdit *box = ui->Txt_Perc_SwReuse;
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
    if (!stampReuse(reuse))
        return;
    ui->Txt_NOP_Developed->setText(
        numberText(roundHalfEven(objpoints::newObjectPoints(numberIn(ui->Txt_Tot_Obj_Pts), reuse), 2)));
}

bool Frm_Obj_Points::stampReuse(double reuse)
{
    if (!ensureConnection())
        return false;
    QSqlQuery q(m_conn->cn());
    return runQuery(q, QStringLiteral("update tqvzv_obj set fqv_zv_reuse = ? where fqv_zv_Prj_id = ?"),
                    {reuse, m_projectId});
}

void Frm_Obj_Points::productivityLeft()
{
    QLineEdit *box = ui->txt_productivity;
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
    QSqlQuery q(m_conn->cn());
    if (!runQuery(q, QStringLiteral("update Report_ObjectPoints set Product = ? where projectid = ?"),
                  {productivity, m_projectId}))
        return;
    if (productivity > 0)
        ui->Txt_Est_Eff_Pm->setText(numberText(
            roundHalfEven(objpoints::objectEffort(numberIn(ui->Txt_NOP_Developed), productivity), 2)));
    if (numberIn(ui->TxtPdFp) > 0)
        showEquivalentFp();
}

void Frm_Obj_Points::unitChosen()
{
    const QString unit = unitText();
    if (ui->txt_productivity->text().trimmed().isEmpty())
        ui->txt_productivity->setText(objpoints::defaultProductivity(unit));
    ui->lbl_eff_2->setText(QStringLiteral("Effort in ") + unit.left(2));
    if (numberIn(ui->TxtPdFp) > 0)
        showEquivalentFp();
}

void Frm_Obj_Points::perDaysLeft()
{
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
    if (!ensureConnection())
        return;
    const double equivalent = numberIn(ui->TxtEqFps);
    QSqlDatabase db = m_conn->cn();
    const QString purpose = QStringLiteral("save the project's estimate");
    Transaction tx(db, purpose);
    DbStatus s = tx.status();
    if (s)
        s = sql::exec(db, purpose,
                      QStringLiteral("update Report_ObjectPoints set reuse = ?, Product = ?, EffortPerMonth = ?, "
                                     "NewObjectPoints = ? where projectid = ?"),
                      {numberIn(ui->Txt_Perc_SwReuse), numberIn(ui->txt_productivity), numberIn(ui->Txt_Est_Eff_Pm),
                       numberIn(ui->Txt_NOP_Developed), m_projectId});
    if (s)
        s = sql::exec(db, purpose,
                      QStringLiteral("update project set fqv_zv_perdays_fp = ?, fqv_zv_equi_fp = ?, "
                                     "fqv_zv_prod_type = ? where fqv_zv_project_id = ?"),
                      {perDaysPerFp(numberIn(ui->TxtPdFp)), equivalent == 0 ? 1.0 : equivalent,
                       prodTypeText(unitText()), m_projectId});
    if (s)
        s = tx.commit();
    if (!succeeded(s))
        return;
    ui->cmd_rep->setEnabled(true);
}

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
