/*
 * Keeps the organisation's list of non-working dates and shows it as a numbered list of short
 * dates. load opens the main connection if it is closed and fills the list, and unload closes the
 * connection. Adding reads the stored dates again to turn away a duplicate before it writes.
 * Deleting reads the date back from the selected row's text, asks for confirmation, then refills
 * the list. Each method stops at the first database step that does not succeed.
 */
#include "planning/holidays.h"
#include "ui_holidays.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "app/shared/timeconnectionclass.h"
#include "planning/schedulestore.h"

#include <QStyle>

namespace orvane {

holidays::holidays(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::holidays>())
{
    ui->setupUi(this);
    ui->dt_hols->setDisplayFormat(shortDateFormat());
    ui->dt_hols->setDate(QDate::currentDate());
    ui->savematl->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(ui->savematl, &QPushButton::clicked, this, &holidays::addHoliday);
    connect(ui->matlcancel, &QPushButton::clicked, this, &holidays::deleteHoliday);
}

holidays::~holidays() = default;

void holidays::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    fillList();
}

void holidays::unload() { mainConnection().close(); }

void holidays::fillList()
{
    ui->matlist1->clear();
    const DbResult<QList<QDate>> days = readHolidays(mainConnection().cn());
    if (!succeeded(days))
        return;
    QList<QTreeWidgetItem *> items;
    for (const QDate &day : *days)
        items.append(new QTreeWidgetItem({QString::number(items.size() + 1), shortDateText(day)}));
    ui->matlist1->addTopLevelItems(items);
    for (int c = 0; c < ui->matlist1->columnCount(); ++c)
        ui->matlist1->resizeColumnToContents(c);
}

void holidays::addHoliday()
{
    const QDate day = ui->dt_hols->date();
    const DbResult<QList<QDate>> days = readHolidays(mainConnection().cn());
    if (!succeeded(days))
        return;
    // The duplicate check uses a fresh read of the stored dates, not the rows on screen, so a date
    // stored since the last refill is still caught.
    if (days->contains(day)) {
        Messages::info(QStringLiteral("Already a holiday"), kAppTitle);
        return;
    }
    // The qualified name calls the free function that writes the date, not this member of the same
    // name.
    if (DbStatus added = orvane::addHoliday(mainConnection().cn(), day); !succeeded(added))
        return;
    fillList();
}

void holidays::deleteHoliday()
{
    QTreeWidgetItem *item = ui->matlist1->currentItem();
    if (!item)
        return;
    // Column 1 holds the text that fillList wrote with shortDateText; dateFromText turns it back
    // into a date, so the two must agree on the format.
    const QString text = item->text(1);
    if (text.isEmpty()) {
        Messages::info(QStringLiteral("Not a valid selection !!"), kAppTitle);
        return;
    }
    if (Messages::ask(QStringLiteral("You are Deleting : ") + text, kAppTitle, MsgButtons::OkCancel,
                      MsgIcon::Question)
        != MsgAnswer::Ok)
        return;
    const DbResult<int> deleted = orvane::deleteHoliday(mainConnection().cn(), dateFromText(text));
    if (!succeeded(deleted))
        return;
    // A count of 0 means no stored date matched. The list is refilled in either case, so it shows
    // what is stored.
    if (*deleted == 0)
        Messages::info(QStringLiteral("Non-existent Holiday!!"), kAppTitle);
    fillList();
}

} // namespace orvane
