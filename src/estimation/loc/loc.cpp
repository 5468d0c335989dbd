#include "estimation/loc/loc.h"
#include "ui_loc.h"

#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "estimation/loc/loc_counting.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTimer>

namespace orvane {

namespace {
const int kNameLimit = 50;

QString storedNumber(const QVariant &value)
{
    return value.isNull() ? QString() : numberText(value.toDouble());
}

void selectAllLater(QLineEdit *edit)
{
    QTimer::singleShot(0, edit, &QLineEdit::selectAll);
}
} // namespace

Loc::Loc(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::Loc>()),
      m_connection(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    ui->CmpType->addItems(locComponentTypes());
    ui->Loc_list->setSortingEnabled(false);
    ui->Loc_list->header()->setSectionsClickable(true);
    ui->Loc_list->header()->setSortIndicatorShown(false);

    for (QObject *box : {static_cast<QObject *>(ui->Modname), static_cast<QObject *>(ui->CmpName),
                         static_cast<QObject *>(ui->MinLines), static_cast<QObject *>(ui->LkLines),
                         static_cast<QObject *>(ui->MaxLines), static_cast<QObject *>(ui->txt_locpd)})
        box->installEventFilter(this);
    attachKeyFilters();

    connect(ui->CmdSave, &QPushButton::clicked, this, &Loc::storeComponent);
    connect(ui->CMDCancel, &QPushButton::clicked, this, &Loc::deleteComponent);
    connect(ui->Command1, &QPushButton::clicked, this, &Loc::saveProject);
    connect(ui->cmd_rep, &QPushButton::clicked, this, [this] { printEstimateReport(ui->cmd_rep); });
    connect(ui->Loc_list, &QTreeWidget::itemClicked, this, &Loc::rowClicked);
    connect(ui->Loc_list, &QTreeWidget::itemDoubleClicked, this, &Loc::rowDoubleClicked);
    connect(ui->Loc_list->header(), &QHeaderView::sectionClicked, this, &Loc::columnClicked);
    connect(ui->Modname, &QComboBox::editTextChanged, this,
            [this](const QString &text) { nameEdited(ui->Modname, text); });
    connect(ui->CmpName, &QComboBox::editTextChanged, this,
            [this](const QString &text) { nameEdited(ui->CmpName, text); });
}

Loc::~Loc() = default;

void Loc::attachKeyFilters()
{
    for (QLineEdit *box : {ui->txt_locpd, ui->MinLines, ui->MaxLines})
        installNumericKeys(box);
    installDecimalKeys(ui->LkLines);
}

void Loc::load()
{
    const CurrentProject &current = currentProject();
    m_projectId = current.current_project_id;
    m_projectName = current.current_project_name;

    if (!m_connection->isOpen())
        m_connection->Conopen();
    fillModuleNames();
    ui->CmpType->setCurrentIndex(ui->CmpType->findText(QStringLiteral("Program")));
    Loc_List_Show();
    loadProjectFigures();
}

void Loc::unload()
{
    m_connection->close();
}

void Loc::fillModuleNames()
{
    ui->Modname->clear();
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select distinct fqv_zv_mod_name from tqvzv_loc where projid = ? "
                             "order by fqv_zv_mod_name"));
    q.addBindValue(m_projectId);
    if (!runQuery(q))
        return;
    while (q.next())
        ui->Modname->addItem(q.value(0).toString());
    if (ui->Modname->count() > 0)
        ui->Modname->setCurrentIndex(0);
}

void Loc::loadProjectFigures()
{
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select fqv_zv_productivity, fqv_zv_perdays_fp, fqv_zv_equi_fp "
                             "from project where fqv_zv_project_id = ?"));
    q.addBindValue(m_projectId);
    if (!runQuery(q))
        return;
    const bool found = q.next();
    if (found && !q.value(0).isNull()) {
        ui->txt_locpd->setText(numberText(q.value(0).toDouble()));
        Loc_Effort_Calc();
    }
    ui->TxtPdFp->setText(QStringLiteral("0.66"));
    if (!found)
        return;
    if (!q.value(1).isNull())
        ui->TxtPdFp->setText(numberText(q.value(1).toDouble()));
    if (!q.value(2).isNull())
        ui->TxtEqFps->setText(numberText(q.value(2).toDouble()));
    else
        ui->TxtEqFps->setText(numberText(equivalentFp(leadingNumber(ui->txt_pd->text()), false,
                                                      leadingNumber(ui->TxtPdFp->text()))));
}

void Loc::Loc_List_Show()
{
    ui->Loc_list->clear();
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select fqv_zv_mod_name, fqv_zv_cmp_name, fqv_zv_cmp_type, fqv_min_loc, "
                             "fqv_zv_lk_loc, fqv_zv_max_loc from tqvzv_loc where projid = ? "
                             "order by fqv_zv_mod_name, fqv_zv_cmp_type"));
    q.addBindValue(m_projectId);
    QList<long long> sizes;
    if (runQuery(q)) {
        int ref = 0;
        while (q.next()) {
            const long long expected = expectedLoc(q.value(3).toDouble(), q.value(4).toDouble(),
                                                   q.value(5).toDouble());
            sizes.append(expected);
            auto *item = new QTreeWidgetItem(ui->Loc_list);
            item->setText(0, QString::number(++ref));
            item->setText(1, q.value(0).toString());
            item->setText(2, q.value(1).toString());
            item->setText(3, q.value(2).toString());
            item->setText(4, storedNumber(q.value(3)));
            item->setText(5, storedNumber(q.value(4)));
            item->setText(6, storedNumber(q.value(5)));
            item->setText(7, QString::number(expected));
        }
    }
    for (int c = 0; c < ui->Loc_list->columnCount(); ++c)
        ui->Loc_list->resizeColumnToContents(c);
    ui->txt_totloc->setText(QString::number(totalLoc(sizes)));
}

void Loc::Loc_Effort_Calc()
{
    const double perDay = leadingNumber(ui->txt_locpd->text());
    if (perDay > 0)
        ui->txt_pd->setText(numberText(
            locEffort(static_cast<long long>(leadingNumber(ui->txt_totloc->text())), perDay)));
}

void Loc::locPerDayLeft()
{
    const double perDay = leadingNumber(ui->txt_locpd->text());
    if (perDay > 0)
        ui->txt_pd->setText(numberText(leadingNumber(ui->txt_totloc->text()) / perDay));
}

QString Loc::projectIdByName()
{
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select fqv_zv_project_id from project where fqv_zv_project_name = ?"));
    q.addBindValue(m_projectName);
    if (!runQuery(q))
        return QString();
    if (!q.next()) {
        Messages::info(QStringLiteral("Non-Existent Project"));
        return QString();
    }
    return q.value(0).toString();
}

void Loc::storeComponent()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    const QString projectId = projectIdByName();
    if (projectId.isEmpty())
        return;
    for (QLineEdit *box : {ui->MinLines, ui->LkLines, ui->MaxLines}) {
        if (!readsAsNumber(box->text())) {
            Messages::info(QStringLiteral("Only numerics permitted"));
            box->setFocus();
            return;
        }
    }
    if (ui->CmpName->currentText().trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Component name can not be blank"));
        ui->CmpName->setFocus();
        return;
    }
    if (ui->Modname->currentText().trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Module name can not be blank"));
        ui->Modname->setFocus();
        return;
    }

    const QString module = ui->Modname->currentText();
    const QString component = ui->CmpName->currentText();
    const double minimum = ui->MinLines->text().trimmed().toDouble();
    const double likely = ui->LkLines->text().trimmed().toDouble();
    const double maximum = ui->MaxLines->text().trimmed().toDouble();
    if (const LocOrderProblem order = locOrderProblem(minimum, likely, maximum); !order.message.isEmpty()) {
        Messages::info(order.message);
        findChild<QWidget *>(order.box)->setFocus();
        return;
    }
    const double expected = static_cast<double>(expectedLoc(minimum, likely, maximum));

    QSqlQuery update(m_connection->cn());
    update.prepare(QStringLiteral("update tqvzv_loc set fqv_zv_cmp_type = ?, fqv_min_loc = ?, "
                                  "fqv_zv_lk_loc = ?, fqv_zv_max_loc = ?, fqv_zv_exp_loc = ? "
                                  "where projid = ? and fqv_zv_mod_name = ? and fqv_zv_cmp_name = ?"));
    for (const QVariant &v : {QVariant(ui->CmpType->currentText()), QVariant(minimum),
                              QVariant(likely), QVariant(maximum), QVariant(expected),
                              QVariant(projectId), QVariant(module), QVariant(component)})
        update.addBindValue(v);
    if (!runQuery(update))
        return;
    if (update.numRowsAffected() == 0) {
        QSqlQuery insert(m_connection->cn());
        insert.prepare(QStringLiteral(
            "insert into tqvzv_loc (projid, fqv_zv_mod_name, fqv_zv_cmp_name, fqv_zv_cmp_type, "
            "fqv_min_loc, fqv_zv_lk_loc, fqv_zv_max_loc, fqv_zv_exp_loc) "
            "values (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant &v : {QVariant(projectId), QVariant(module), QVariant(component),
                                  QVariant(ui->CmpType->currentText()), QVariant(minimum),
                                  QVariant(likely), QVariant(maximum), QVariant(expected)})
            insert.addBindValue(v);
        if (!runQuery(insert))
            return;
    }
    Loc_List_Show();
    Loc_Effort_Calc();
}

void Loc::deleteComponent()
{
    QTreeWidget *list = ui->Loc_list;
    if (m_clickedRow <= 0 || m_clickedRow > list->topLevelItemCount()) {
        Messages::info(QStringLiteral("Please Select an Item to be removed from the List..."),
                       QStringLiteral("Delete Items"));
        list->setFocus();
        return;
    }
    QTreeWidgetItem *item = list->topLevelItem(m_clickedRow - 1);
    const QString module = item->text(1);
    const QString component = item->text(2);
    if (Messages::ask(QStringLiteral("Delete this component ") + component + QStringLiteral("?"),
                      kAppTitle, MsgButtons::OkCancel)
        != MsgAnswer::Ok) {
        list->setCurrentItem(item);
        list->setFocus();
        return;
    }
    if (!m_connection->isOpen())
        m_connection->Conopen();
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("delete from tqvzv_loc where projid = ? and fqv_zv_mod_name = ? "
                             "and fqv_zv_cmp_name = ?"));
    q.addBindValue(m_projectId);
    q.addBindValue(module);
    q.addBindValue(component);
    if (!runQuery(q))
        return;
    Loc_List_Show();
    Loc_Effort_Calc();
    if (list->topLevelItemCount() == 0)
        ui->CMDCancel->setEnabled(false);
}

void Loc::saveProject()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    const double productivity = leadingNumber(ui->txt_locpd->text());
    // An empty or 0 box means the usual 0.66, both stored and divided by.
    const double perDays = perDaysPerFp(leadingNumber(ui->TxtPdFp->text()));
    const double equiFp = equivalentFp(leadingNumber(ui->txt_pd->text()), false, perDays);

    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("update project set fqv_zv_productivity = ?, fqv_zv_perdays_fp = ?, "
                             "fqv_zv_equi_fp = ?, fqv_zv_prod_type = ? where fqv_zv_project_id = ?"));
    q.addBindValue(productivity);
    q.addBindValue(perDays);
    q.addBindValue(equiFp);
    q.addBindValue(QStringLiteral("Person Days"));
    q.addBindValue(m_projectId);
    if (!runQuery(q))
        return;
    if (q.numRowsAffected() == 0) {
        Messages::info(QStringLiteral("Non-Existent Project"));
        return;
    }
    ui->TxtPdFp->setText(numberText(perDays));
    ui->TxtEqFps->setText(numberText(equiFp));
    ui->cmd_rep->setEnabled(true);
}

void Loc::rowClicked(QTreeWidgetItem *item)
{
    m_clickedRow = ui->Loc_list->indexOfTopLevelItem(item) + 1;
}

void Loc::rowDoubleClicked()
{
    QTreeWidget *list = ui->Loc_list;
    if (list->topLevelItemCount() == 0 || m_clickedRow <= 0
        || m_clickedRow > list->topLevelItemCount())
        return;
    const QTreeWidgetItem *item = list->topLevelItem(m_clickedRow - 1);
    ui->Modname->setEditText(item->text(1));
    ui->CmpName->setEditText(item->text(2));
    ui->CmpType->setCurrentIndex(ui->CmpType->findText(item->text(3), Qt::MatchExactly | Qt::MatchCaseSensitive));
    ui->MinLines->setText(item->text(4));
    ui->LkLines->setText(item->text(5));
    ui->MaxLines->setText(item->text(6));
}

void Loc::columnClicked(int column)
{
    // Sorted by the column's text, so "100" comes before "20".
    ui->Loc_list->sortItems(column, Qt::AscendingOrder);
}

void Loc::fillComponentNames()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select distinct fqv_zv_cmp_name from tqvzv_loc where projid = ? "
                             "and fqv_zv_mod_name = ? order by fqv_zv_cmp_name"));
    q.addBindValue(m_projectId);
    q.addBindValue(ui->Modname->currentText());
    if (!runQuery(q))
        return;
    QStringList names;
    while (q.next())
        names.append(q.value(0).toString());
    ui->CmpName->clear();
    ui->CmpName->addItems(names);
    if (!names.isEmpty())
        ui->CmpName->setCurrentIndex(0);
    if (QLineEdit *edit = ui->CmpName->lineEdit())
        selectAllLater(edit);
}

void Loc::nameEdited(QComboBox *box, const QString &text)
{
    if (m_cuttingName || text.size() <= kNameLimit)
        return;
    Messages::info(QStringLiteral("Module name can not be more than 50 characters in length"));
    // The table holds at most 50 characters: keep the name within them.
    m_cuttingName = true;
    box->setEditText(text.left(kNameLimit));
    m_cuttingName = false;
    box->setFocus();
}

bool Loc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && isUserFocusChange(event)) {
        if (watched == ui->CmpName)
            fillComponentNames();
        else if (watched == ui->Modname)
            selectAllLater(ui->Modname->lineEdit());
        else if (auto *edit = qobject_cast<QLineEdit *>(watched))
            selectAllLater(edit);
    } else if (event->type() == QEvent::FocusOut && watched == ui->txt_locpd
               && isUserFocusChange(event) && isVisible()) {
        locPerDayLeft();
    }
    return ChildWindow::eventFilter(watched, event);
}

void registerLocWindow()
{
    registerTechniqueWindow(technique::Loc,
                            {[] { return new Loc; },
                             {QStringLiteral("CmdSave"), QStringLiteral("CMDCancel"),
                              QStringLiteral("Command1")}});
}

} // namespace orvane
