/*
 * Signs a user in against emptable over the main connection. On activation, a typed computer name
 * is swapped for that computer's user id. login() checks the fields, the stored user id, the
 * password and the status in that order, then fills currentUser() and emits signedIn(). Cancel,
 * Escape and closing the window all end the program, and every way out closes the main connection.
 */
#include "app/loginform.h"
#include "ui_loginform.h"

#include "app/framework/messages.h"
#include "core/passwords.h"
#include "core/session.h"
#include "app/shared/talviomod.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "data/sql.h"

#include <QCloseEvent>
#include <QSqlQuery>
#include <QTimer>

namespace orvane {

LoginForm::LoginForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::LoginForm>())
{
    ui->setupUi(this);
    setFixedSize(sizeHint());
    // While anyone is to sign in, the main window behind takes no input.
    setWindowModality(Qt::ApplicationModal);
    connect(ui->cmdlogin, &QPushButton::clicked, this, &LoginForm::login);
    connect(ui->cmdcancel, &QPushButton::clicked, this, &LoginForm::cancel);
    // Both boxes are filtered so that each gets its text selected when it takes the focus.
    ui->txtuserid->installEventFilter(this);
    ui->txtpass->installEventFilter(this);
}

LoginForm::~LoginForm() = default;

void LoginForm::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    ui->txtuserid->clear();
    ui->txtpass->clear();
    flat_buttons(this);
}

bool LoginForm::event(QEvent *event)
{
    // Runs on every activation, not only the first.
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(event);
}

bool LoginForm::eventFilter(QObject *watched, QEvent *event)
{
    // A box getting the focus has its whole text selected.
    if (event->type() == QEvent::FocusIn) {
        // Deferred to the next event loop turn so it runs after the edit's own focus handling.
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void LoginForm::activate()
{
    QSqlQuery q(mainConnection().cn());
    // Looks for employees not marked 'D' whose cname equals the typed text; a failed query leaves
    // the box as it is.
    if (!succeeded(sql::exec(q, QStringLiteral("find the computer's user"),
                             QStringLiteral("select userid from emptable where cname = ? and status <> 'D'"),
                             {ui->txtuserid->text().trimmed()})))
        return;
    // When a match is found, the box now holds the user id and focus moves to the password;
    // otherwise focus returns to the user id box.
    if (q.next()) {
        ui->txtuserid->setText(q.value(0).toString());
        ui->txtpass->setFocus();
    } else {
        ui->txtuserid->setFocus();
    }
}

void LoginForm::refuse(const QString &text, bool beep)
{
    if (beep)
        Messages::beep();
    Messages::info(text);
}

void LoginForm::login()
{
    const QString typedUser = ui->txtuserid->text().trimmed();
    if (typedUser.isEmpty()) {
        refuse(QStringLiteral("Enter User ID"), true);
        ui->txtuserid->setFocus();
        return;
    }
    // Only this emptiness check trims the password; verifyPassword gets it exactly as typed.
    if (ui->txtpass->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("Enter Password"), true);
        ui->txtpass->setFocus();
        return;
    }
    QSqlQuery q(mainConnection().cn());
    // Columns by index: 0 empid, 1 ename, 2 userid, 3 password, 4 empgroup, 5 status.
    if (!succeeded(sql::exec(q, QStringLiteral("find the user"),
                             QStringLiteral("select empid, ename, userid, password, empgroup, status from emptable "
                                            "where userid = ?"),
                             {typedUser})))
        return;
    if (!q.next()) {
        refuse(QStringLiteral("Error : Entered user does not exist ,Please enter another User Id"),
               true);
        ui->txtuserid->setFocus();
        ui->txtuserid->clear();
        ui->txtpass->clear();
        return;
    }
    // The stored user id must equal the typed one after trimming, ignoring case.
    if (q.value(2).toString().trimmed().toUpper() != typedUser.toUpper()) {
        refuse(QStringLiteral("Error : Invaid user id ,Please enter the password correctly"), false);
        ui->txtuserid->setFocus();
        ui->txtuserid->clear();
        return;
    }
    if (!verifyPassword(ui->txtpass->text(), q.value(3).toString())) {
        refuse(QStringLiteral("Error : Invaid Password,Please enter the password correctly"), false);
        ui->txtpass->setFocus();
        ui->txtpass->clear();
        return;
    }
    // A resigned employee keeps the row but no longer signs in.
    if (q.value(5).toString().compare(QLatin1String("D"), Qt::CaseInsensitive) == 0) {
        // Checked after the password, so a resigned user who types a wrong password sees the
        // password error.
        refuse(QStringLiteral("Error : This employee has resigned and can no longer sign in"), true);
        ui->txtuserid->setFocus();
        ui->txtuserid->clear();
        ui->txtpass->clear();
        return;
    }
    CurrentUser &user = currentUser();
    user.username = q.value(1).toString();
    user.status = q.value(5).toString();
    user.empid = q.value(0).toInt();
    // The user id is kept as typed, not with the stored casing.
    user.userid = typedUser;
    user.empgroup = q.value(4).toString();
    ui->txtpass->clear();
    // m_done goes true before hide so that closeEvent does not treat this as Cancel.
    m_done = true;
    hide();
    mainConnection().close();
    emit signedIn();
}

void LoginForm::cancel()
{
    m_done = true;
    hide();
    mainConnection().close();
    Program::end(0);
}

void LoginForm::reject() { cancel(); }

void LoginForm::closeEvent(QCloseEvent *event)
{
    // Closing the window before anyone signed in is the same as Cancel.
    if (!m_done) {
        event->ignore();
        cancel();
        return;
    }
    mainConnection().close();
    QDialog::closeEvent(event);
}

} // namespace orvane
