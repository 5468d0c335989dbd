#include "estimation/ucp/frm_ucwts.h"
#include "ui_frm_ucwts.h"

#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/timeconnectionclass.h"
#include "estimation/ucp/ucp_counting.h"

#include <QKeyEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QTimer>
#include <QVariant>

namespace orvane {

namespace {
// The factor ids in list order with their title and weight columns.
struct FactorColumns {
    QString id;
    QString title;
    QString weight;
};

QList<FactorColumns> factorColumns()
{
    QList<FactorColumns> list;
    for (int i = 1; i <= ucp::kTechnicalFactors; ++i)
        list.append({QStringLiteral("T%1").arg(i), QStringLiteral("ucwts_tf%1").arg(i),
                     QStringLiteral("ucwts_tw%1").arg(i)});
    for (int i = 1; i <= ucp::kEnvironmentalFactors; ++i)
        list.append({QStringLiteral("E%1").arg(i), QStringLiteral("ucwts_ef%1").arg(i),
                     QStringLiteral("ucwts_ew%1").arg(i)});
    return list;
}
} // namespace

frm_ucwts::frm_ucwts(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::frm_ucwts>()),
      m_connection(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    ui->cmd_save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->factlist->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const auto &[column, width] : {std::pair{0, 70}, {1, 70}, {2, 300}})
        ui->factlist->setColumnWidth(column, width);
    ui->txt_wt->installEventFilter(this);
    connect(ui->factlist, &QTreeWidget::itemDoubleClicked, this, &frm_ucwts::editFactor);
    connect(ui->cmd_save, &QPushButton::clicked, this, &frm_ucwts::save);
}

frm_ucwts::~frm_ucwts() = default;

void frm_ucwts::load()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    fill_factor_list();
}

void frm_ucwts::unload() { m_connection->close(); }

bool frm_ucwts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->txt_wt) {
        if (event->type() == QEvent::KeyPress) {
            // Digits, one point and Backspace; a negative weight cannot be typed.
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            if (key->key() == Qt::Key_Backspace || text.isEmpty()
                || text.at(0).category() == QChar::Other_Control)
                return false;
            if (text.at(0).isDigit() && text.at(0).unicode() < 128)
                return false;
            if (text == QLatin1String(".") && !ui->txt_wt->text().contains(u'.'))
                return false;
            return true;
        }
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, ui->txt_wt, &QLineEdit::selectAll);
    }
    return ChildWindow::eventFilter(watched, event);
}

void frm_ucwts::fill_factor_list()
{
    ui->factlist->clear();
    const QList<FactorColumns> factors = factorColumns();
    QStringList columns;
    for (const FactorColumns &f : factors)
        columns << f.title << f.weight;
    QSqlQuery q(m_connection->cn());
    if (!q.exec(QStringLiteral("select %1 from tqvzv_ucwts limit 1").arg(columns.join(u',')))) {
        Messages::failure(QStringLiteral("The factor weights could not be read.\n")
                          + q.lastError().text());
        return;
    }
    const bool hasRow = q.next();
    for (int i = 0; i < factors.size(); ++i) {
        auto *item = new QTreeWidgetItem(ui->factlist);
        item->setText(0, QString::number(i + 1));
        item->setText(1, factors.at(i).id);
        if (hasRow) {
            item->setText(2, q.value(2 * i).toString());
            const QVariant weight = q.value(2 * i + 1);
            item->setText(3, weight.isNull() ? QString() : numberText(weight.toDouble()));
        }
    }
}

void frm_ucwts::editFactor()
{
    QTreeWidgetItem *item = ui->factlist->currentItem();
    if (!item)
        return;
    ui->txt_factor->setText(item->text(2).trimmed());
    ui->txt_wt->setText(item->text(3));
    edit_factor_id = item->text(1);
}

void frm_ucwts::save()
{
    if (QTreeWidgetItem *selected = ui->factlist->currentItem()) {
        if (ui->txt_factor->text().trimmed().isEmpty())
            ui->txt_factor->setText(selected->text(2));
        if (ui->txt_wt->text().trimmed().isEmpty())
            ui->txt_wt->setText(selected->text(3));
    }
    const double weight = leadingNumber(ui->txt_wt->text());
    if (weight == 0.0) {
        Messages::info(QStringLiteral("Factor Weight contains invalid characters "), kAppTitle);
        ui->txt_wt->setFocus();
        return;
    }
    for (const FactorColumns &f : factorColumns()) {
        if (f.id != edit_factor_id)
            continue;
        // Column names come from the fixed factor table, never from the user.
        QSqlQuery q(m_connection->cn());
        q.prepare(QStringLiteral("update tqvzv_ucwts set %1 = ?, %2 = ? where rowid = "
                                 "(select rowid from tqvzv_ucwts limit 1)")
                      .arg(f.title, f.weight));
        q.addBindValue(ui->txt_factor->text());
        q.addBindValue(weight);
        if (!q.exec()) {
            Messages::failure(QStringLiteral("The factor could not be saved.\n")
                              + q.lastError().text());
            return;
        }
    }
    ui->txt_factor->clear();
    ui->txt_wt->clear();
    fill_factor_list();
}

} // namespace orvane
