/*
 * Runs the administration window's Lock tab: it shows the date stored as the timesheet lock date
 * and lets an administrator store a new one. Option5 means locking and Option6 means unlocking;
 * showdetails sets the captions to match and reads the stored date into Label54. setLockDate
 * checks the administrator, reads the stored date again, and passes the option, the picked date,
 * the stored date and today to lockDateProblem. It stores the date only when no problem is
 * returned, then refreshes the display.
 */
#include "admin/locktab.h"
#include "ui_locktab.h"

#include "admin/admin_store.h"
#include "core/conventions.h"
#include "app/framework/messages.h"

#include <QGuiApplication>

namespace orvane {

LockTab::LockTab(QWidget *parent) : AdminTab(parent), ui(std::make_unique<Ui::LockTab>())
{
    ui->setupUi(this);
    ui->DTPicker3->setDisplayFormat(shortDateFormat());
    // Both radio buttons refresh the captions when clicked.
    connect(ui->Option5, &QRadioButton::clicked, this, &LockTab::showdetails);
    connect(ui->Option6, &QRadioButton::clicked, this, &LockTab::showdetails);
    connect(ui->cmdok1, &QPushButton::clicked, this, &LockTab::setLockDate);
}

LockTab::~LockTab() = default;

void LockTab::enter()
{
    // On each entry the picker is reset to today and the lock option chosen.
    ui->DTPicker3->setDate(QDate::currentDate());
    ui->Option5->setChecked(true);
    showdetails();
}

void LockTab::showdetails()
{
    if (ui->Option5->isChecked()) {
        ui->Label53->setText(QStringLiteral("Database is locked up to "));
        ui->Label55->setText(QStringLiteral("Next Locked Date"));
    } else if (ui->Option6->isChecked()) {
        ui->Label53->setText(QStringLiteral("Database is Unlocked up to "));
        ui->Label55->setText(QStringLiteral("Next Unlock Date"));
    } else {
        return;
    }
    // Without a database only the captions change.
    if (!hasDatabase())
        return;
    const DbResult<QVariant> stored = admin::lockDate(db());
    if (!succeeded(stored))
        return;
    // A null stored date leaves Label54 showing whatever it held before.
    if (!stored->isNull()) {
        const QDate date = dateFromText(stored->toString());
        // A stored text that dateFromText cannot parse is shown as it is.
        ui->Label54->setText(date.isValid() ? shortDateText(date) : stored->toString());
    }
}

void LockTab::setLockDate()
{
    // Nothing is stored unless administratorSaving allows it.
    if (!administratorSaving())
        return;
    const LockOption option = ui->Option5->isChecked()   ? LockOption::Lock
                              : ui->Option6->isChecked() ? LockOption::Unlock
                                                         : LockOption::None;
    QDate stored;
    // The stored date is read only when the label shows one. Otherwise stored stays an invalid
    // QDate for lockDateProblem.
    if (!ui->Label54->text().trimmed().isEmpty()) {
        const DbResult<QVariant> date = admin::lockDate(db());
        if (!succeeded(date))
            return;
        stored = dateFromText(date->toString());
    }
    if (const auto problem = lockDateProblem(option, ui->DTPicker3->date(), stored,
                                             QDate::currentDate())) {
        Messages::info(problem->message, problem->caption);
        // The picker takes the focus only when the problem names a widget to focus.
        if (!problem->focus.isEmpty())
            ui->DTPicker3->setFocus();
        return;
    }
    // The wait cursor covers the write alone and is restored before the result is checked, so a
    // failure cannot leave it set.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const DbStatus written = admin::storeLockDate(db(), isoDate(ui->DTPicker3->date()));
    QGuiApplication::restoreOverrideCursor();
    // Refreshing on success shows the newly stored date.
    if (succeeded(written))
        showdetails();
}

} // namespace orvane
