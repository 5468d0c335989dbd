/*
 * Drives the program's start. start() checks both database files and only then lets the splash
 * load. The splash's finished signal leads to showSignIn, which shows the first-administrator form
 * while no administrator exists and otherwise a login form. The login form's signedIn signal opens
 * the main window, or reloads it on a later sign-in. showSignIn is also the session's sign-in
 * handler, so other code can return to sign-in. The forms are owned here through unique_ptr and
 * live between sign-ins.
 */
#include "app/startup.h"

#include "core/programfolder.h"
#include "core/session.h"
#include "app/frm_firstadmin.h"
#include "app/frmsplash.h"
#include "app/loginform.h"
#include "app/framework/messages.h"
#include "app/mdi_timesheet.h"
#include "data/connections.h"
#include "data/databasesetup.h"

#include <QDir>

namespace orvane {

StartUp::StartUp() = default;
// The handler captures this, so it is cleared here; otherwise a later session showSignIn() would
// call into a destroyed object.
StartUp::~StartUp() { setSignInHandler(nullptr); }

void StartUp::start()
{
    setSignInHandler([this] { showSignIn(); });
    m_splash = std::make_unique<frmSplash>();
    // Connected before load() so that a finished signal sent during loading is still caught.
    connect(m_splash.get(), &frmSplash::finished, this, &StartUp::showSignIn);
    // On a refusal the program has already been told to end, and the splash never loads.
    if (!prepareDatabases())
        return;
    m_splash->load();
}

bool StartUp::prepareDatabases()
{
    struct File {
        DatabaseFile file;
        QString which;
    };
    const File files[] = {{DatabaseFile::Main, QStringLiteral("main")},
                          {DatabaseFile::Report, QStringLiteral("report")}};
    // Shows the text, ends the program with code 1 and returns false, so each refusing case can
    // return its result directly.
    auto refuse = [](const QString &text) {
        Messages::info(text);
        Program::end(1);
        return false;
    };
    QList<File> behind;
    // This pass only sorts the files, so a refusal of either file stops the start before anything
    // is upgraded. For example, an older main file is left untouched when the report file turns
    // out to be foreign.
    for (const File &f : files) {
        const QString path = QDir::toNativeSeparators(databasePath(f.file));
        // The native-separator path above is only for messages; the check gets the path as
        // databasePath gives it.
        const DatabaseSetup::FileCheck found = DatabaseSetup::check(databasePath(f.file), f.which);
        switch (found.state) {
        case DatabaseSetup::FileCheck::Missing:
        case DatabaseSetup::FileCheck::Unreadable:
        case DatabaseSetup::FileCheck::Current:
            // A file that cannot be opened is reported by the splash as it opens it.
            break;
        case DatabaseSetup::FileCheck::Empty:
            return refuse(QStringLiteral("The %1 database %2 is empty.\n"
                                         "Run orvane-setup to create the program's databases, then start the program again.")
                              .arg(f.which, path));
        case DatabaseSetup::FileCheck::Foreign:
            return refuse(QStringLiteral("The %1 database %2 is not a database of this program.\n"
                                         "Move it out of the program folder and run orvane-setup to create the "
                                         "program's databases, then start the program again.")
                              .arg(f.which, path));
        case DatabaseSetup::FileCheck::Newer:
            return refuse(QStringLiteral("The %1 database %2 was made by a newer version of the program (%3).\n"
                                         "Use the newer program with it.")
                              .arg(f.which, path, found.detail));
        case DatabaseSetup::FileCheck::Behind:
            behind.append(f);
            break;
        }
    }
    QStringList copies;
    // Upgrades run main then report. copies gathers every backup made so far, so a failure on the
    // report file still names the main file's copy.
    for (const File &f : std::as_const(behind)) {
        QString copy;
        QString error;
        const bool upgraded = DatabaseSetup::upgrade(databasePath(f.file), f.which, &copy, &error);
        // A copy may exist even when the upgrade fails, and it is listed then too.
        if (!copy.isEmpty())
            copies << QDir::toNativeSeparators(copy);
        if (!upgraded) {
            QString text = QStringLiteral("The %1 database %2 could not be brought up to this version of the program:\n%3")
                               .arg(f.which, QDir::toNativeSeparators(databasePath(f.file)), error);
            if (!copies.isEmpty())
                text += QStringLiteral("\nCopies of the databases as they were before: ") + copies.join(QStringLiteral(", "));
            return refuse(text);
        }
    }
    // The user hears of the upgrade only when at least one backup copy was reported.
    if (!copies.isEmpty())
        Messages::info(QStringLiteral("The databases were brought up to this version of the program. "
                                      "A copy of each as it was before is kept:\n")
                       + copies.join(u'\n'));
    return true;
}

void StartUp::showSignIn()
{
    // The signed-in user is about to change: the previous user's windows go,
    // nobody is signed in, and the main window takes no input until someone is.
    if (m_main) {
        m_main->closeChildren();
        m_main->setEnabled(false);
        currentUser() = CurrentUser{};
    }
    // Nobody could sign in to a database without an administrator: the first
    // start asks for the administrator's password.
    if (!DatabaseSetup::hasAdministrator(ProgramFolder::path())) {
        // Created once. Its created signal calls showSignIn again, which then finds the
        // administrator and moves on to the login form.
        if (!m_firstAdmin) {
            m_firstAdmin = std::make_unique<Frm_FirstAdmin>();
            connect(m_firstAdmin.get(), &Frm_FirstAdmin::created, this, &StartUp::showSignIn);
        }
        m_firstAdmin->show();
        m_firstAdmin->raise();
        m_firstAdmin->activateWindow();
        return;
    }
    // A fresh login form each time; assigning it destroys the previous one.
    m_login = std::make_unique<LoginForm>();
    connect(m_login.get(), &LoginForm::signedIn, this, &StartUp::showMainWindow);
    m_login->load();
    m_login->show();
    m_login->raise();
    m_login->activateWindow();
}

void StartUp::showMainWindow()
{
    if (m_main) {
        // Signed in again: the main window follows the new user's group.
        m_main->closeChildren();
        m_main->setEnabled(true);
        m_main->load();
        m_main->activateWindow();
        return;
    }
    // First sign-in: the main window is created, shown maximised, then loaded.
    m_main = std::make_unique<MDI_TimeSheet>();
    m_main->showMaximized();
    m_main->load();
}

} // namespace orvane
