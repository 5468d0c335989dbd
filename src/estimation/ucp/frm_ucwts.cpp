/*
 * Edits the titles and weights of the use case factors that every project shares. fill_factor_list
 * reads the stored technical rows, then the environmental ones, and shows one numbered line per
 * factor with ids T1… then E1…. A double-click (editFactor) copies a line into the two boxes and
 * keeps its id in edit_factor_id. save writes the boxes back to that factor and reloads the list.
 * factorIds and the stored rows share the same technical-then-environmental order, which is what
 * lets list position i line up with stored row i.
 */
#include "estimation/ucp/frm_ucwts.h"
#include "ui_frm_ucwts.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "estimation/ucp/ucp_counting.h"
#include "estimation/ucp/ucp_store.h"

#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include <QVariant>

namespace orvane {

namespace {
// The factors in list order: technical, then environmental.
struct FactorId {
    // Shown in column 1 of the list and compared with edit_factor_id to find the factor to save.
    QString id;
    // Together with index, picks the stored row that saveFactorWeight writes.
    bool technical;
    int index;
};

// The index restarts at 0 for the environmental group, so E1 is {technical false, index 0}, while
// the list line number keeps counting.
QList<FactorId> factorIds()
{
    QList<FactorId> list;
    for (int i = 0; i < ucp::kTechnicalFactors; ++i)
        list.append({QStringLiteral("T%1").arg(i + 1), true, i});
    for (int i = 0; i < ucp::kEnvironmentalFactors; ++i)
        list.append({QStringLiteral("E%1").arg(i + 1), false, i});
    return list;
}
} // namespace

frm_ucwts::frm_ucwts(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_ucwts>())
{
    ui->setupUi(this);
    ui->cmd_save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->factlist->setSelectionMode(QAbstractItemView::SingleSelection);
    // Column 3, which holds the weight, keeps its default width.
    for (const auto &[column, width] : {std::pair{0, 70}, {1, 70}, {2, 300}})
        ui->factlist->setColumnWidth(column, width);
    // The filter applies the key rules and selects the text on focus. acceptNumbers adds a
    // one-point number rule on top.
    ui->txt_wt->installEventFilter(this);
    acceptNumbers(ui->txt_wt, NumberKind::OnePoint);
    connect(ui->factlist, &QTreeWidget::itemDoubleClicked, this, &frm_ucwts::editFactor);
    connect(ui->cmd_save, &QPushButton::clicked, this, &frm_ucwts::save);
}

frm_ucwts::~frm_ucwts() = default;

void frm_ucwts::load()
{
    // Opens the shared connection only when it is closed; unload closes it again.
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    fill_factor_list();
}

void frm_ucwts::unload() { mainConnection().close(); }

// Returning true drops the key, and false lets the line edit handle it.
bool frm_ucwts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->txt_wt) {
        if (event->type() == QEvent::KeyPress) {
            // Digits, one point and Backspace; a negative weight cannot be typed.
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            // Keys with no text, such as the arrows, and control characters such as Tab or Enter
            // always pass, so moving around the window keeps working.
            if (key->key() == Qt::Key_Backspace || text.isEmpty()
                || text.at(0).category() == QChar::Other_Control)
                return false;
            // Only ASCII digits pass; digits of other scripts are dropped.
            if (text.at(0).isDigit() && text.at(0).unicode() < 128)
                return false;
            // A point passes only while the box has none yet. The test looks at the whole text,
            // whatever is selected.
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
    const QSqlDatabase db = mainConnection().cn();
    const auto technical = ucp::factorWeights(db, true);
    // succeeded() reports the failure, and the list is left empty.
    if (!succeeded(technical))
        return;
    const auto environmental = ucp::factorWeights(db, false);
    if (!succeeded(environmental))
        return;
    // Without a stored row the list shows only the numbers and ids.
    QList<ucp::StoredFactor> stored;
    // Titles and weights are shown only when both groups have stored rows; if either group has
    // none, neither group is filled.
    if (technical->has_value() && environmental->has_value())
        stored = **technical + **environmental;
    const QList<FactorId> factors = factorIds();
    for (int i = 0; i < factors.size(); ++i) {
        auto *item = new QTreeWidgetItem(ui->factlist);
        item->setText(0, QString::number(i + 1));
        item->setText(1, factors.at(i).id);
        // Lines past the end of the stored rows keep only their number and id.
        if (i < stored.size()) {
            item->setText(2, stored.at(i).title);
            const QVariant &weight = stored.at(i).weight;
            // A null weight shows as a blank, not as 0.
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
    // The id, not the current line, decides which factor save writes, even if the user later
    // selects another line.
    edit_factor_id = item->text(1);
}

void frm_ucwts::save()
{
    // Blank boxes are filled from the current line, so the user can change only the title or only
    // the weight.
    if (QTreeWidgetItem *selected = ui->factlist->currentItem()) {
        if (ui->txt_factor->text().trimmed().isEmpty())
            ui->txt_factor->setText(selected->text(2));
        if (ui->txt_wt->text().trimmed().isEmpty())
            ui->txt_wt->setText(selected->text(3));
    }
    const double weight = leadingNumber(ui->txt_wt->text());
    // A weight read as zero, for example from a blank box, "0" or ".", is refused.
    if (weight == 0.0) {
        Messages::info(QStringLiteral("Factor Weight contains invalid characters "), kAppTitle);
        ui->txt_wt->setFocus();
        return;
    }
    // Only the factor whose id equals edit_factor_id is written. If none matches, as before any
    // double-click, nothing is written, but the boxes are still cleared and the list reloaded.
    for (const FactorId &f : factorIds()) {
        if (f.id == edit_factor_id
            && !succeeded(ucp::saveFactorWeight(mainConnection().cn(), f.technical, f.index, ui->txt_factor->text(),
                                                weight)))
            return;
    }
    // A failed write returns above, so the typed values stay in the boxes for another try.
    ui->txt_factor->clear();
    ui->txt_wt->clear();
    fill_factor_list();
}

} // namespace orvane
