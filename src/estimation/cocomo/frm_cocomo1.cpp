#include "estimation/cocomo/frm_cocomo1.h"
#include "ui_frm_cocomo1.h"

#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "data/transaction.h"
#include "estimation/cocomo/cocomo_model.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"

#include <QKeyEvent>
#include <QSqlQuery>
#include <QTimer>

namespace orvane {

namespace {
int exactIndex(const QComboBox *box, const QString &text)
{
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}
} // namespace

frm_cocomo1::frm_cocomo1(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::frm_cocomo1>()),
      m_connection(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    // The second save lies beneath the details frame: only the keyboard reaches it.
    ui->fra_details->raise();

    for (const CocomoMode &mode : cocomoModes())
        ui->cmb_prjtype->addItem(mode.name);
    ui->cmb_prjtype->setCurrentIndex(-1);
    for (const CostDriver &driver : costDrivers()) {
        QComboBox *box = driverBox(driver.control);
        for (const auto &level : driver.levels)
            box->addItem(level.first);
        box->setCurrentIndex(-1);
    }

    ui->txt_loc->installEventFilter(this);
    ui->TxtPdFp->installEventFilter(this);
    attachKeyFilters();

    connect(ui->Command1, &QPushButton::clicked, this, &frm_cocomo1::saveAll);
    connect(ui->cmd_coco_save, &QPushButton::clicked, this, &frm_cocomo1::saveEstimateOnly);
    connect(ui->cmd_rep, &QPushButton::clicked, this, [this] { printEstimateReport(ui->cmd_rep); });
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
    m_projectId = current.current_project_id;
    m_projectName = current.current_project_name;

    if (!m_connection->isOpen())
        m_connection->Conopen();
    ui->TxtPdFp->setText(QStringLiteral("0.66"));
    const bool computed = loadStoredEstimate();
    loadProjectFigures(computed);
}

void frm_cocomo1::unload()
{
    m_connection->close();
}

bool frm_cocomo1::loadStoredEstimate()
{
    QStringList columns{QStringLiteral("fqv_zv_loc"), QStringLiteral("fqv_zv_prj_type")};
    for (const CostDriver &driver : costDrivers())
        columns.append(driver.column);
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select %1 from tqvzv_cocomo1 where fqv_zv_prjno = ?")
                  .arg(columns.join(QStringLiteral(", "))));
    q.addBindValue(m_projectId);
    if (!runQuery(q))
        return false;
    if (!q.next()) {
        // A new estimate starts every driver at its first level.
        for (const CostDriver &driver : costDrivers())
            driverBox(driver.control)->setCurrentIndex(0);
        return false;
    }
    ui->txt_loc->setText(q.value(0).isNull() ? QString() : numberText(q.value(0).toDouble()));
    ui->cmb_prjtype->setCurrentIndex(exactIndex(ui->cmb_prjtype, q.value(1).toString()));
    int column = 2;
    for (const CostDriver &driver : costDrivers()) {
        QComboBox *box = driverBox(driver.control);
        box->setCurrentIndex(exactIndex(box, q.value(column++).toString()));
    }
    computeEffort();
    return true;
}

void frm_cocomo1::loadProjectFigures(bool computed)
{
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select fqv_zv_perdays_fp, fqv_zv_equi_fp from project "
                             "where fqv_zv_project_id = ?"));
    q.addBindValue(m_projectId);
    if (!runQuery(q) || !q.next())
        return;
    ui->TxtPdFp->setText(q.value(0).isNull() ? QStringLiteral("0.66")
                                             : numberText(q.value(0).toDouble()));
    if (!q.value(1).isNull())
        ui->TxtEqFps->setText(numberText(q.value(1).toDouble()));
    else if (!computed)
        ui->TxtEqFps->setText(QStringLiteral("0"));
}

void frm_cocomo1::computeEffort()
{
    CocomoInputs inputs;
    inputs.loc = leadingNumber(ui->txt_loc->text());
    inputs.mode = ui->cmb_prjtype->currentText();
    for (const CostDriver &driver : costDrivers())
        inputs.levels.append({driver.control, driverBox(driver.control)->currentText()});
    ui->txt_co_eff->setText(numberText(cocomoEffort(inputs)));

    // An empty or 0 box means the usual 0.66 person-days per function point.
    const double perDays = perDaysPerFp(leadingNumber(ui->TxtPdFp->text()));
    const auto equivalent = cocomoEquivalentFp(leadingNumber(ui->txt_co_eff->text()), perDays);
    ui->TxtEqFps->setText(equivalent ? numberText(*equivalent) : ui->txt_co_eff->text());
}

void frm_cocomo1::perDaysLeft()
{
    const QString text = ui->TxtPdFp->text();
    if (!text.trimmed().isEmpty() && !readsAsNumber(text)) {
        Messages::info(QStringLiteral("Please Enter Integers"));
        ui->TxtPdFp->setFocus();
        return;
    }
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
    if (!m_connection->isOpen())
        m_connection->Conopen();
    QSqlDatabase db = m_connection->cn();

    QSqlQuery find(db);
    find.prepare(QStringLiteral("select fqv_zv_project_id from project where fqv_zv_project_name = ?"));
    find.addBindValue(m_projectName);
    if (!runQuery(find))
        return QString();
    if (!find.next()) {
        Messages::info(QStringLiteral("Non-Existent Project"));
        return QString();
    }
    const QString projectId = find.value(0).toString();
    computeEffort();

    QStringList columns{QStringLiteral("fqv_zv_loc"), QStringLiteral("fqv_zv_prj_type")};
    QVariantList values{leadingNumber(ui->txt_loc->text()), ui->cmb_prjtype->currentText()};
    for (const CostDriver &driver : costDrivers()) {
        columns.append(driver.column);
        values.append(driverBox(driver.control)->currentText());
    }
    columns.append(QStringLiteral("fqv_zv_effort"));
    values.append(leadingNumber(ui->txt_co_eff->text()));

    // Inside the project save this nests in its transaction.
    Transaction transaction(db);
    if (!transaction.status()) {
        Messages::failure(transaction.status().error().text);
        return QString();
    }
    QSqlQuery update(db);
    update.prepare(QStringLiteral("update tqvzv_cocomo1 set %1 = ? where fqv_zv_prjno = ?")
                       .arg(columns.join(QStringLiteral(" = ?, "))));
    for (const QVariant &v : values)
        update.addBindValue(v);
    update.addBindValue(projectId);
    if (!runQuery(update))
        return QString();
    if (update.numRowsAffected() == 0) {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("insert into tqvzv_cocomo1 (fqv_zv_prjno, %1) values (?%2)")
                           .arg(columns.join(QStringLiteral(", ")),
                                QStringLiteral(", ?").repeated(columns.size())));
        insert.addBindValue(projectId);
        for (const QVariant &v : values)
            insert.addBindValue(v);
        if (!runQuery(insert))
            return QString();
    }
    if (const DbStatus committed = transaction.commit(); !committed) {
        Messages::failure(committed.error().text);
        return QString();
    }
    return projectId;
}

void frm_cocomo1::saveAll()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    QSqlDatabase db = m_connection->cn();
    Transaction transaction(db);
    if (!transaction.status()) {
        Messages::failure(transaction.status().error().text);
        return;
    }
    const QString foundId = saveEstimate();
    if (foundId.isEmpty())
        return;
    // The project this window was opened for, whatever was opened since.
    const QString projectId = m_projectId.isEmpty() ? foundId : m_projectId;
    const double perDays = perDaysPerFp(leadingNumber(ui->TxtPdFp->text()));
    const double equivalent = leadingNumber(ui->TxtEqFps->text());
    QSqlQuery q(db);
    if (equivalent != 0) {
        q.prepare(QStringLiteral("update project set fqv_zv_perdays_fp = ?, fqv_zv_equi_fp = ? "
                                 "where fqv_zv_project_id = ?"));
        q.addBindValue(perDays);
        q.addBindValue(equivalent);
    } else {
        q.prepare(QStringLiteral("update project set fqv_zv_perdays_fp = ? where fqv_zv_project_id = ?"));
        q.addBindValue(perDays);
    }
    q.addBindValue(projectId);
    if (!runQuery(q))
        return;
    if (const DbStatus committed = transaction.commit(); !committed) {
        Messages::failure(committed.error().text);
        return;
    }
    ui->TxtPdFp->setText(numberText(perDays));
    ui->cmd_rep->setEnabled(true);
}

void frm_cocomo1::saveEstimateOnly()
{
    saveEstimate();
}

bool frm_cocomo1::eventFilter(QObject *watched, QEvent *event)
{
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
    registerTechniqueWindow(technique::Cocomo,
                            {[] { return new frm_cocomo1; },
                             {QStringLiteral("cmd_coco_save"), QStringLiteral("Command1")}});
}

} // namespace orvane
