#include "estimation/ucp/frm_use_case.h"
#include "ui_frm_use_case.h"

#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/timeconnectionclass.h"
#include "data/transaction.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "estimation/ucp/ucp_counting.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>
#include <functional>

namespace orvane {

namespace {

const QStringList kComplexities = {QStringLiteral("Simple"), QStringLiteral("Average"),
                                   QStringLiteral("Complex")};

const QStringList kTechnicalColumns = {
    QStringLiteral("fqv_zv_distri_sys"),    QStringLiteral("fqv_zv_resp_adj"),
    QStringLiteral("fqv_zv_eue"),           QStringLiteral("fqv_zv_compl_proc"),
    QStringLiteral("fqv_zv_reuse_code"),    QStringLiteral("fqv_zv_easy_install"),
    QStringLiteral("fqv_zv_easy_use"),      QStringLiteral("fqv_zv_portable"),
    QStringLiteral("fqv_zv_easy_change"),   QStringLiteral("fqv_zv_concurrent"),
    QStringLiteral("fqv_zv_secuirity"),     QStringLiteral("fqv_zv_third_parties"),
    QStringLiteral("fqv_zv_spl_training")};

const QStringList kEnvironmentalColumns = {
    QStringLiteral("fqv_zv_rup"),        QStringLiteral("fqv_zv_app_exp"),
    QStringLiteral("fqv_zv_ooe"),        QStringLiteral("fqv_zv_lac"),
    QStringLiteral("fqv_zv_motivation"), QStringLiteral("fqv_zv_stable_req"),
    QStringLiteral("fqv_zv_ptw"),        QStringLiteral("fqv_zv_dpl")};

QString ratingTable(bool technical)
{
    return technical ? QStringLiteral("tqvzv_tf") : QStringLiteral("tqvzv_ef");
}

const QStringList &ratingColumns(bool technical)
{
    return technical ? kTechnicalColumns : kEnvironmentalColumns;
}

int factorCount(bool technical)
{
    return technical ? ucp::kTechnicalFactors : ucp::kEnvironmentalFactors;
}

QString factorId(bool technical, int index)
{
    return (technical ? QStringLiteral("T") : QStringLiteral("E")) + QString::number(index + 1);
}

bool isControlText(const QString &text)
{
    return text.isEmpty() || text.at(0).category() == QChar::Other_Control;
}

// The key filters of the window's boxes: true when a typed key is dropped.
bool dropsKey(const QKeyEvent *key, const QString &accepted)
{
    if (key->key() == Qt::Key_Backspace || isControlText(key->text()))
        return false;
    return !accepted.contains(key->text());
}

const QString kDigitsAndPoint = QStringLiteral("0123456789.");
const QString kRatingDigits = QStringLiteral("012345");

} // namespace

Frm_Use_Case::Frm_Use_Case(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::Frm_Use_Case>()),
      m_connection(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    ui->Fr_project_Details->setVisible(false);
    ui->cmb_productivity->setCurrentIndex(-1);
    ui->Lvw_UseCase->header()->setSectionsClickable(true);
    ui->Lvw_UseCase->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const auto &[column, width] : {std::pair{0, 50}, {1, 200}, {2, 220}, {3, 100}})
        ui->Lvw_UseCase->setColumnWidth(column, width);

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
    for (bool tech : {true, false})
        for (int i = 0; i < factorCount(tech); ++i)
            editable.append(ratingBox(tech, i));
    for (QLineEdit *box : editable)
        box->installEventFilter(this);
    ui->cmb_module->lineEdit()->installEventFilter(this);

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
    connect(ui->cmd_rep, &QPushButton::clicked, this, [this] { printEstimateReport(ui->cmd_rep); });
    connect(ui->Cmd_Ucancel, &QPushButton::clicked, this, &Frm_Use_Case::closeProject);
}

Frm_Use_Case::~Frm_Use_Case() = default;

QLineEdit *Frm_Use_Case::ratingBox(bool technical, int index) const
{
    if (technical)
        return findChild<QLineEdit *>(index == 11 ? QStringLiteral("Txt_AV12")
                                                  : QStringLiteral("Txt_Av%1").arg(index + 1));
    return findChild<QLineEdit *>(QStringLiteral("Txt_Eav%1").arg(index + 1));
}

QLineEdit *Frm_Use_Case::weightBox(bool technical, int index) const
{
    return findChild<QLineEdit *>(
        (technical ? QStringLiteral("Txt_Wt%1") : QStringLiteral("Txt_Ewt%1")).arg(index + 1));
}

QLineEdit *Frm_Use_Case::calculatedBox(bool technical, int index) const
{
    return findChild<QLineEdit *>(
        (technical ? QStringLiteral("Txt_CF%1") : QStringLiteral("Txt_Ecf%1")).arg(index + 1));
}

bool Frm_Use_Case::fail(const QString &purpose, const QString &error)
{
    Messages::failure(purpose + QStringLiteral("\n") + error);
    return false;
}

// ---- Opening, activation, tabs ------------------------------------------

void Frm_Use_Case::load()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    ui->UseTab->setCurrentIndex(0);
    ui->Cbo_Complexity->clear();
    ui->Cbo_Complexity->addItems(kComplexities);
    fqvzv_Summ_Clear();
    fqvzv_TF_Clear();
    ui->Cbo_Complexity->setCurrentIndex(0);
    ui->Cbo_prj_Name->clear();
    ui->Cbo_prj_Name->addItem(currentProject().current_project_name);
    ui->Cbo_prj_Name->setCurrentIndex(0);
    selectProject();
    fillModules(true);
    openSummary();
}

void Frm_Use_Case::unload()
{
    m_unloading = true;
    m_connection->close();
}

bool Frm_Use_Case::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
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
    ui->UseTab->setCurrentIndex(0);
    ui->Txt_simp->setText(QStringLiteral("0"));
    ui->Txt_Aver->setText(QStringLiteral("0"));
    ui->Txt_Complex->setText(QStringLiteral("0"));
}

void Frm_Use_Case::selectProject()
{
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select fqv_zv_project_id from project where fqv_zv_project_name = ? "
                             "order by rowid limit 1"));
    q.addBindValue(ui->Cbo_prj_Name->currentText());
    if (!q.exec()) {
        fail(QStringLiteral("The project could not be read."), q.lastError().text());
        return;
    }
    if (q.next())
        ucp_project_id = q.value(0).toString();
    fqvzv_EF_Cf_Disp();
    fqvzv_TF_Cf_Disp();
    fqvzv_Summ_Disp();
}

void Frm_Use_Case::fillModules(bool selectFirst)
{
    ui->cmb_module->clear();
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select distinct fqv_zv_use_module from tqvzv_usecase_list "
                             "where fqv_zv_project_id = ? and fqv_zv_use_module is not null"));
    q.addBindValue(ucp_project_id);
    if (!q.exec()) {
        fail(QStringLiteral("The module names could not be read."), q.lastError().text());
        return;
    }
    while (q.next())
        ui->cmb_module->addItem(q.value(0).toString());
    if (selectFirst && ui->cmb_module->count() > 0) {
        ui->cmb_module->setCurrentIndex(0);
    } else {
        ui->cmb_module->setCurrentIndex(-1);
        ui->cmb_module->clearEditText();
    }
}

void Frm_Use_Case::openSummary()
{
    if (ui->TxtPdFp->text().isEmpty())
        ui->TxtPdFp->setText(QStringLiteral("0.66"));
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select fqv_zv_perdays_fp, fqv_zv_equi_fp, fqv_zv_prod_type "
                             "from project where fqv_zv_project_id = ?"));
    q.addBindValue(ucp_project_id);
    if (!q.exec()) {
        fail(QStringLiteral("The project's estimate could not be read."), q.lastError().text());
        return;
    }
    if (!q.next())
        return;
    const QVariant perDays = q.value(0);
    const QVariant equiFp = q.value(1);
    const QVariant prodType = q.value(2);
    ui->TxtPdFp->setText(perDays.isNull() ? QStringLiteral("0.66") : numberText(perDays.toDouble()));
    if (!equiFp.isNull())
        ui->TxtEqFps->setText(numberText(equiFp.toDouble()));
    else if (numberIn(ui->TxtPdFp) != 0.0)
        showEquivalentFp();
    if (!prodType.isNull())
        ui->cmb_productivity->setCurrentIndex(ui->cmb_productivity->findText(
            prodType.toString() == QLatin1String("Person Hours") ? ucp::kUnitPersonHours
                                                                 : ucp::kUnitPersonDays));
}

void Frm_Use_Case::tabChanged(int index)
{
    ui->Txt_UAW4->setText(numberText(ucp_tcf));
    ui->Txt_UAW5->setText(ucp::environmentalFactorText(ucp_ef));
    if (index == 0)
        m_defaultButton = ui->Cmd_Usave;
    else if (index == 2)
        m_defaultButton = ui->Cmd_TSvae;
    else if (index == 3)
        m_defaultButton = ui->Cmd_Esave;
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
    const bool isRating = box->objectName().startsWith(QLatin1String("Txt_Av"))
                          || box->objectName().startsWith(QLatin1String("Txt_AV"))
                          || box->objectName().startsWith(QLatin1String("Txt_Eav"));
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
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
    if (ui->cmb_module->currentText().trimmed().size() > 50) {
        Messages::info(QStringLiteral("max 50 characters only!"));
        ui->cmb_module->lineEdit()->selectAll();
    }
}

void Frm_Use_Case::saveUseCase()
{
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
    if (module.trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Module Name Should not be blank"));
        ui->cmb_module->setFocus();
        return;
    }
    if (name.trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Use Case Name Should not be blank"));
        ui->Txt_Usename_Desc->setFocus();
        return;
    }
    const QList<QLineEdit *> actors = {ui->Txt_simp, ui->Txt_Aver, ui->Txt_Complex};
    for (QLineEdit *box : actors) {
        if (!ucp::isNumberText(box->text())) {
            Messages::info(QStringLiteral("Please Enter Integers"));
            box->setFocus();
            return;
        }
    }
    if (numberIn(ui->Txt_simp) <= 0 && numberIn(ui->Txt_Aver) <= 0 && numberIn(ui->Txt_Complex) <= 0) {
        Messages::info(QStringLiteral("All actors can not be zero"));
        ui->Txt_simp->setFocus();
        return;
    }
    for (QLineEdit *box : actors) {
        if (box->text().contains(u'.')) {
            Messages::info(QStringLiteral("Only Integers allowed for Actors"));
            box->setFocus();
            return;
        }
    }

    QSqlDatabase db = m_connection->cn();
    Transaction transaction(db);
    if (!transaction.status()) {
        fail(QStringLiteral("The use case could not be saved."), transaction.status().error().text);
        return;
    }
    auto rollBack = [&](const QSqlQuery &q) {
        const QString error = q.lastError().text();
        transaction.rollback();
        fail(QStringLiteral("The use case could not be saved."), error);
    };
    QSqlQuery find(db);
    find.prepare(QStringLiteral("select rowid from tqvzv_usecase_list where fqv_zv_project_id = ? "
                                "and fqv_zv_Usecase_Desc = ? order by rowid limit 1"));
    find.addBindValue(ucp_project_id);
    find.addBindValue(name);
    if (!find.exec())
        return rollBack(find);
    QVariant rowid;
    if (find.next()) {
        rowid = find.value(0);
    } else {
        QSqlQuery add(db);
        add.prepare(QStringLiteral("insert into tqvzv_usecase_list (fqv_zv_project_id, "
                                   "fqv_zv_Usecase_Desc) values (?, ?)"));
        add.addBindValue(ucp_project_id);
        add.addBindValue(name);
        if (!add.exec())
            return rollBack(add);
        rowid = add.lastInsertId();
    }
    QSqlQuery set(db);
    set.prepare(QStringLiteral(
        "update tqvzv_usecase_list set fqv_zv_use_module = ?, fqv_zv_Usecase_Type = 'Usecase', "
        "fqv_zv_complexity = ?, fqv_zv_actors_simple = ?, fqv_zv_actors_average = ?, "
        "fqv_zv_actors_complex = ? where rowid = ?"));
    set.addBindValue(module.toUpper());
    set.addBindValue(ui->Cbo_Complexity->currentText());
    set.addBindValue(toWholeNumber(numberIn(ui->Txt_simp)));
    set.addBindValue(toWholeNumber(numberIn(ui->Txt_Aver)));
    set.addBindValue(toWholeNumber(numberIn(ui->Txt_Complex)));
    set.addBindValue(rowid);
    if (!set.exec())
        return rollBack(set);
    QSqlQuery productivity(db);
    productivity.prepare(QStringLiteral("update tqvzv_usecase_list set fqv_zv_productivity = ? "
                                        "where fqv_zv_project_id = ?"));
    productivity.addBindValue(numberIn(ui->Txt_UAW7));
    productivity.addBindValue(ucp_project_id);
    if (!productivity.exec())
        return rollBack(productivity);
    if (const DbStatus committed = transaction.commit(); !committed) {
        fail(QStringLiteral("The use case could not be saved."), committed.error().text);
        return;
    }

    ui->Txt_Usename_Desc->clear();
    for (QLineEdit *box : actors)
        box->setText(QStringLiteral("0"));
    fqvzv_EF_Cf_Disp();
    fqvzv_TF_Cf_Disp();
    fqvzv_Summ_Disp();
    fillModules(false);
}

void Frm_Use_Case::clearEntry()
{
    ui->cmd_delete->setEnabled(false);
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
    if (name.trimmed().isEmpty())
        return;
    const QString module = ui->cmb_module->currentText();
    const MsgAnswer answer = Messages::ask(QStringLiteral("Delete :") + module + QStringLiteral(" - ")
                                               + QStringLiteral(" - ") + name + QStringLiteral("?"),
                                           kAppTitle, MsgButtons::YesNo, MsgIcon::None);
    if (answer == MsgAnswer::Yes) {
        QSqlQuery q(m_connection->cn());
        q.prepare(QStringLiteral(
            "delete from tqvzv_usecase_list where rowid = (select rowid from tqvzv_usecase_list "
            "where fqv_zv_project_id = ? and fqv_zv_use_module = ? and fqv_zv_Usecase_Desc = ? "
            "order by rowid limit 1)"));
        q.addBindValue(ucp_project_id);
        q.addBindValue(module);
        q.addBindValue(name);
        if (!q.exec())
            fail(QStringLiteral("The use case could not be deleted."), q.lastError().text());
        fqvzv_Summ_Disp();
    }
    ui->Txt_Usename_Desc->clear();
    ui->cmd_delete->setEnabled(false);
}

void Frm_Use_Case::fillUseCaseList()
{
    ui->Lvw_UseCase->clear();
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral(
        "select fqv_zv_use_module, fqv_zv_Usecase_Desc, fqv_zv_complexity, fqv_zv_actors_simple, "
        "fqv_zv_actors_average, fqv_zv_actors_complex from tqvzv_usecase_list "
        "where fqv_zv_project_id = ? order by rowid"));
    q.addBindValue(ucp_project_id);
    if (!q.exec()) {
        fail(QStringLiteral("The use cases could not be read."), q.lastError().text());
        return;
    }
    int line = 0;
    while (q.next()) {
        auto *item = new QTreeWidgetItem(ui->Lvw_UseCase);
        item->setText(0, QString::number(++line));
        for (int c = 0; c < 3; ++c)
            item->setText(c + 1, q.value(c).toString());
        for (int c = 3; c < 6; ++c)
            item->setText(c + 1, q.value(c).isNull() ? QString() : numberText(q.value(c).toDouble()));
    }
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
    ui->Cbo_Complexity->setCurrentIndex(ui->Cbo_Complexity->findText(item->text(3)));
    ui->Txt_simp->setText(item->text(4));
    ui->Txt_Aver->setText(item->text(5));
    ui->Txt_Complex->setText(item->text(6));
}

void Frm_Use_Case::sortUseCaseList(int column)
{
    ui->Lvw_UseCase->sortItems(column, Qt::AscendingOrder);
}

// ---- Technical and environmental factors ----------------------------------

void Frm_Use_Case::fqvzv_TF_Clear()
{
    for (bool tech : {true, false})
        for (int i = 0; i < factorCount(tech); ++i)
            ratingBox(tech, i)->setText(QStringLiteral("0"));
}

namespace {
// Shows the project's stored ratings; the boxes keep their text when the
// project has none.
bool showStoredRatings(const QSqlDatabase &db, bool technical, const QString &projectId,
                       const std::function<QLineEdit *(int)> &box)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select %1 from %2 where fqv_zv_project_id = ? order by rowid limit 1")
                  .arg(ratingColumns(technical).join(QStringLiteral(", ")), ratingTable(technical)));
    q.addBindValue(projectId);
    if (!q.exec()) {
        Messages::failure(QStringLiteral("The factor ratings could not be read.\n")
                          + q.lastError().text());
        return false;
    }
    if (q.next())
        for (int i = 0; i < factorCount(technical); ++i)
            box(i)->setText(numberText(q.value(i).toDouble()));
    return true;
}
} // namespace

void Frm_Use_Case::fqvzv_TF_Cf_Disp()
{
    showStoredRatings(m_connection->cn(), true, ucp_project_id,
                      [this](int i) { return ratingBox(true, i); });
    TF_Recalc();
}

void Frm_Use_Case::fqvzv_EF_Cf_Disp()
{
    showStoredRatings(m_connection->cn(), false, ucp_project_id,
                      [this](int i) { return ratingBox(false, i); });
    EF_Recalc();
}

void Frm_Use_Case::TF_Recalc()
{
    QList<double> calculated;
    for (int i = 0; i < ucp::kTechnicalFactors; ++i) {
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
    ucp_ef = ucp::environmentalFactorKept(numberIn(ui->Txt_EF));
}

void Frm_Use_Case::loadFactorTitles(bool technical)
{
    QStringList columns;
    for (int i = 1; i <= factorCount(technical); ++i)
        columns << (technical ? QStringLiteral("ucwts_tf%1") : QStringLiteral("ucwts_ef%1")).arg(i)
                << (technical ? QStringLiteral("ucwts_tw%1") : QStringLiteral("ucwts_ew%1")).arg(i);
    QSqlQuery q(m_connection->cn());
    if (!q.exec(QStringLiteral("select %1 from tqvzv_ucwts limit 1").arg(columns.join(u',')))) {
        fail(QStringLiteral("The factor weights could not be read."), q.lastError().text());
        return;
    }
    if (q.next()) {
        for (int i = 0; i < factorCount(technical); ++i) {
            findChild<QLabel *>((technical ? QStringLiteral("lbl_tf%1") : QStringLiteral("lbl_ef%1"))
                                    .arg(i + 1))
                ->setText(q.value(2 * i).toString().trimmed());
            const QVariant weight = q.value(2 * i + 1);
            weightBox(technical, i)->setText(weight.isNull() ? QString()
                                                             : numberText(weight.toDouble()));
        }
    }
    ratingBox(technical, 0)->setFocus();
    if (technical)
        TF_Recalc();
    else
        EF_Recalc();
}

bool Frm_Use_Case::leaveRating(QLineEdit *box)
{
    for (bool tech : {true, false}) {
        for (int i = 0; i < factorCount(tech); ++i) {
            if (ratingBox(tech, i) != box)
                continue;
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

namespace {
// Stores a project's ratings in its one row, adding the row the first time.
bool storeRatings(QSqlDatabase db, bool technical, const QString &projectId,
                  const QList<double> &ratings)
{
    const QStringList &columns = ratingColumns(technical);
    QSqlQuery count(db);
    count.prepare(QStringLiteral("select count(*) from %1 where fqv_zv_project_id = ?")
                      .arg(ratingTable(technical)));
    count.addBindValue(projectId);
    if (!count.exec() || !count.next()) {
        Messages::failure(QStringLiteral("The factor ratings could not be saved.\n")
                          + count.lastError().text());
        return false;
    }
    QSqlQuery store(db);
    if (count.value(0).toInt() == 0) {
        QStringList marks(columns.size() + 1, QStringLiteral("?"));
        store.prepare(QStringLiteral("insert into %1 (%2, fqv_zv_project_id) values (%3)")
                          .arg(ratingTable(technical), columns.join(QStringLiteral(", ")),
                               marks.join(QStringLiteral(", "))));
    } else {
        store.prepare(
            QStringLiteral("update %1 set %2 = ? where rowid = (select rowid from %1 "
                           "where fqv_zv_project_id = ? order by rowid limit 1)")
                .arg(ratingTable(technical), columns.join(QStringLiteral(" = ?, "))));
    }
    for (double r : ratings)
        store.addBindValue(r);
    store.addBindValue(projectId);
    if (!store.exec()) {
        Messages::failure(QStringLiteral("The factor ratings could not be saved.\n")
                          + store.lastError().text());
        return false;
    }
    return true;
}
} // namespace

void Frm_Use_Case::fqvzv_TF_Save()
{
    // A rejected rating takes the focus to its own box, so the user sees
    // which one to correct.
    QList<double> ratings;
    for (int i = 0; i < ucp::kTechnicalFactors; ++i) {
        if (ucp::ratingTooLarge(ratingBox(true, i)->text())) {
            Messages::info(QStringLiteral("Please enter less than 5 only"));
            ratingBox(true, i)->setFocus();
            return;
        }
        ratings.append(numberIn(ratingBox(true, i)));
    }
    if (storeRatings(m_connection->cn(), true, ucp_project_id, ratings))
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
    if (storeRatings(m_connection->cn(), false, ucp_project_id, ratings))
        EF_Recalc();
}

// ---- Summary ----------------------------------------------------------------

void Frm_Use_Case::fqvzv_Summ_Clear()
{
    for (QLineEdit *box :
         {ui->Txt_Simple, ui->Txt_Avg, ui->Txt_Compl, ui->Txt_UAW1, ui->Txt_Simple1, ui->Txt_Avg1,
          ui->Txt_Compl1, ui->Txt_UAW2, ui->Txt_UAW3, ui->Txt_UAW4, ui->Txt_UAW5, ui->Txt_UAW6,
          ui->Txt_UAW7, ui->Txt_UAW8, ui->Txt_simp, ui->Txt_Aver, ui->Txt_Complex})
        box->setText(QStringLiteral("0"));
}

void Frm_Use_Case::fqvzv_Summ_Disp()
{
    if (ucp_project_id.isEmpty())
        return;
    QSqlDatabase db = m_connection->cn();
    QSqlQuery row(db);
    row.prepare(QStringLiteral("select Product from Report_UseCase where Project_Id = ? "
                               "order by rowid limit 1"));
    row.addBindValue(ucp_project_id);
    if (!row.exec()) {
        fail(QStringLiteral("The use case summary could not be read."), row.lastError().text());
        return;
    }
    const bool hasRow = row.next();
    if (hasRow)
        ui->Txt_UAW7->setText(row.value(0).isNull() ? QString() : numberText(row.value(0).toDouble()));

    QSqlQuery counts(db);
    counts.prepare(QStringLiteral(
        "select coalesce(sum(fqv_zv_actors_simple), 0), coalesce(sum(fqv_zv_actors_average), 0), "
        "coalesce(sum(fqv_zv_actors_complex), 0), "
        "coalesce(sum(fqv_zv_complexity = 'Simple'), 0), "
        "coalesce(sum(fqv_zv_complexity = 'Average'), 0), "
        "coalesce(sum(fqv_zv_complexity = 'Complex'), 0) "
        "from tqvzv_usecase_list where fqv_zv_project_id = ?"));
    counts.addBindValue(ucp_project_id);
    if (!counts.exec() || !counts.next()) {
        fail(QStringLiteral("The use cases could not be counted."), counts.lastError().text());
        return;
    }
    const QList<QLineEdit *> countBoxes = {ui->Txt_Simple,  ui->Txt_Avg,  ui->Txt_Compl,
                                           ui->Txt_Simple1, ui->Txt_Avg1, ui->Txt_Compl1};
    for (int i = 0; i < countBoxes.size(); ++i)
        countBoxes.at(i)->setText(QString::number(counts.value(i).toLongLong()));
    fqvzv_Usumm_UAW();
    const double effortReq = ui->Txt_UAW7->text() == QLatin1String("0") ? 0.0 : numberIn(ui->Txt_UAW8);

    Transaction transaction(db);
    if (!transaction.status()) {
        fail(QStringLiteral("The use case summary could not be saved."), transaction.status().error().text);
        return;
    }
    QSqlQuery add(db);
    if (!hasRow) {
        add.prepare(QStringLiteral("insert into Report_UseCase (Project_Id) values (?)"));
        add.addBindValue(ucp_project_id);
    }
    QSqlQuery set(db);
    set.prepare(QStringLiteral(
        "update Report_UseCase set Project_Id = ?, Actors_Simple = ?, Actors_Avg = ?, "
        "Actors_Complex = ?, UseCase_Simple = ?, UseCase_Avg = ?, UseCase_Complex = ?, "
        "Actors_UAW = ?, UseCase_UAW = ?, Total_UUCP = ?, Tech_Factors = ?, Envi_Factors = ?, "
        "AUCP = ?, Product = ?, Effort_Req = ? where rowid = (select rowid from Report_UseCase "
        "where Project_Id = ? order by rowid limit 1)"));
    set.addBindValue(ucp_project_id);
    for (QLineEdit *box : countBoxes)
        set.addBindValue(toWholeNumber(numberIn(box)));
    for (QLineEdit *box : {ui->Txt_UAW1, ui->Txt_UAW2, ui->Txt_UAW3, ui->Txt_UAW4, ui->Txt_UAW5,
                           ui->Txt_UAW6, ui->Txt_UAW7})
        set.addBindValue(numberIn(box));
    set.addBindValue(effortReq);
    set.addBindValue(ucp_project_id);
    QString error;
    bool stored = true;
    if (!hasRow && !add.exec()) {
        stored = false;
        error = add.lastError().text();
    } else if (!set.exec()) {
        stored = false;
        error = set.lastError().text();
    }
    if (!stored) {
        transaction.rollback();
        fail(QStringLiteral("The use case summary could not be saved."), error);
        return;
    }
    if (const DbStatus committed = transaction.commit(); !committed) {
        fail(QStringLiteral("The use case summary could not be saved."), committed.error().text);
    }
}

void Frm_Use_Case::fqvzv_Usumm_UAW()
{
    ucp::UseCaseCounts counts;
    counts.actorsSimple = toWholeNumber(numberIn(ui->Txt_Simple));
    counts.actorsAverage = toWholeNumber(numberIn(ui->Txt_Avg));
    counts.actorsComplex = toWholeNumber(numberIn(ui->Txt_Compl));
    counts.useCasesSimple = toWholeNumber(numberIn(ui->Txt_Simple1));
    counts.useCasesAverage = toWholeNumber(numberIn(ui->Txt_Avg1));
    counts.useCasesComplex = toWholeNumber(numberIn(ui->Txt_Compl1));
    ui->Txt_UAW1->setText(numberText(ucp::unadjustedActorWeight(counts)));
    ui->Txt_UAW2->setText(numberText(ucp::unadjustedUseCaseWeight(counts)));
    ui->Txt_UAW3->setText(numberText(numberIn(ui->Txt_UAW1) + numberIn(ui->Txt_UAW2)));
    ui->Txt_UAW4->setText(numberText(ucp_tcf));
    ui->Txt_UAW5->setText(ucp::environmentalFactorText(ucp_ef));
    ui->Txt_UAW6->setText(numberText(ucp::adjustedUseCasePoints(
        numberIn(ui->Txt_UAW3), numberIn(ui->Txt_UAW4), numberIn(ui->Txt_UAW5))));
    if (ui->Txt_UAW7->text() != QLatin1String("0"))
        ui->Txt_UAW8->setText(
            numberText(ucp::effortRequired(numberIn(ui->Txt_UAW6), numberIn(ui->Txt_UAW7))));
}

bool Frm_Use_Case::canWrite() const { return ui->Command1->isEnabled(); }

QString Frm_Use_Case::unitText() const { return ui->cmb_productivity->currentText(); }

void Frm_Use_Case::showEquivalentFp()
{
    ui->TxtEqFps->setText(numberText(ucp::equivalentFunctionPoints(
        numberIn(ui->Txt_UAW8), unitText(), numberIn(ui->TxtPdFp))));
}

void Frm_Use_Case::unitChanged()
{
    if (ui->cmb_productivity->currentIndex() < 0)
        return;
    if (ui->Txt_UAW7->text().trimmed().isEmpty())
        ui->Txt_UAW7->setText(numberText(ucp::defaultProductivity(unitText())));
    ui->lbl_effort->setText(QStringLiteral("Effort in ") + unitText().trimmed().left(2));
    if (numberIn(ui->Txt_UAW8) != 0.0 && numberIn(ui->TxtPdFp) != 0.0)
        showEquivalentFp();
}

bool Frm_Use_Case::leaveProductivity()
{
    const QString text = ui->Txt_UAW7->text();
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
    if (canWrite()) {
        QSqlQuery q(m_connection->cn());
        q.prepare(QStringLiteral("update Report_UseCase set Product = ? where Project_Id = ?"));
        q.addBindValue(productivity);
        q.addBindValue(ucp_project_id);
        if (!q.exec())
            return fail(QStringLiteral("The productivity could not be saved."),
                        q.lastError().text());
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
    const double equivalent =
        shownEquivalent != 0.0
            ? shownEquivalent
            : ucp::equivalentFunctionPoints(numberIn(ui->Txt_UAW8), unitText(), perDays);

    QSqlDatabase db = m_connection->cn();
    Transaction transaction(db);
    if (!transaction.status()) {
        fail(QStringLiteral("The project could not be saved."), transaction.status().error().text);
        return;
    }
    QSqlQuery result(db);
    result.prepare(QStringLiteral(
        "update Report_UseCase set Product = ?, Effort_Req = ?, Tech_Factors = ?, "
        "Envi_Factors = ? where rowid = (select rowid from Report_UseCase where Project_Id = ? "
        "order by rowid limit 1)"));
    result.addBindValue(productivity);
    result.addBindValue(roundHalfEven(numberIn(ui->Txt_UAW8), 2));
    result.addBindValue(ucp_tcf);
    // The EF as the summary shows it, without the noise of single precision.
    result.addBindValue(leadingNumber(ucp::environmentalFactorText(ucp_ef)));
    result.addBindValue(ucp_project_id);
    QSqlQuery project(db);
    project.prepare(QStringLiteral("update project set fqv_zv_perdays_fp = ?, fqv_zv_equi_fp = ?, "
                                   "fqv_zv_prod_type = ? where fqv_zv_project_id = ?"));
    project.addBindValue(perDays);
    project.addBindValue(equivalent);
    project.addBindValue(ucp::storedProdType(unitText()));
    project.addBindValue(ucp_project_id);
    if (!result.exec() || !project.exec()) {
        const QString error = result.lastError().isValid() ? result.lastError().text()
                                                           : project.lastError().text();
        transaction.rollback();
        fail(QStringLiteral("The project could not be saved."), error);
        return;
    }
    if (const DbStatus committed = transaction.commit(); !committed) {
        fail(QStringLiteral("The project could not be saved."), committed.error().text);
        return;
    }
    ui->cmd_rep->setEnabled(true);
}

void Frm_Use_Case::closeProject()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace orvane
