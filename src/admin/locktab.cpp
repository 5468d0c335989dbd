// The Lock tab of the administration window: the date up to which
// timesheets are locked.
#include "admin/mainform.h"
#include "ui_mainform.h"

#include "app/shared/windowquery.h"
#include "admin/adminrules.h"
#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/timeconnectionclass.h"

#include <QGuiApplication>
#include <QSqlQuery>

namespace orvane {

void MainForm::enterLockTab()
{
    ui->DTPicker3->setDate(QDate::currentDate());
    ui->Option5->setChecked(true);
    showdetails();
}

QVariant MainForm::storedLockDate()
{
    QSqlQuery q(m_connection->cn());
    if (runQuery(q, QStringLiteral("select ldate from lock order by rowid limit 1")) && q.next())
        return q.value(0);
    return {};
}

void MainForm::showdetails()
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
    if (!m_connection)
        return;
    const QVariant stored = storedLockDate();
    if (stored.isValid()) {
        const QDate date = dateFromText(stored.toString());
        ui->Label54->setText(date.isValid() ? shortDateText(date) : stored.toString());
    }
}

void MainForm::setLockDate()
{
    if (!administratorSaving())
        return;
    const LockOption option = ui->Option5->isChecked()   ? LockOption::Lock
                              : ui->Option6->isChecked() ? LockOption::Unlock
                                                         : LockOption::None;
    const QDate stored = ui->Label54->text().trimmed().isEmpty()
                             ? QDate()
                             : dateFromText(storedLockDate().toString());
    if (const auto problem = lockDateProblem(option, ui->DTPicker3->date(), stored,
                                             QDate::currentDate())) {
        Messages::info(problem->message, problem->caption);
        if (!problem->focus.isEmpty())
            ui->DTPicker3->setFocus();
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString date = isoDate(ui->DTPicker3->date());
    QSqlQuery q(m_connection->cn());
    const bool ok = storedLockDate().isValid()
        ? runQuery(q, QStringLiteral("update lock set ldate = ? where rowid = "
                                      "(select min(rowid) from lock)"),
                    {date})
        : runQuery(q, QStringLiteral("insert into lock (ldate) values (?)"), {date});
    QGuiApplication::restoreOverrideCursor();
    if (ok)
        showdetails();
}

} // namespace orvane
