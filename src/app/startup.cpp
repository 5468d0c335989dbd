#include "app/startup.h"

#include "app/core/programfolder.h"
#include "app/core/session.h"
#include "app/frm_firstadmin.h"
#include "app/frmsplash.h"
#include "app/loginform.h"
#include "app/mdi_timesheet.h"
#include "data/databasesetup.h"

namespace orvane {

StartUp::StartUp() = default;
StartUp::~StartUp() { setSignInHandler(nullptr); }

void StartUp::start()
{
    setSignInHandler([this] { showSignIn(); });
    m_splash = std::make_unique<frmSplash>();
    connect(m_splash.get(), &frmSplash::finished, this, &StartUp::showSignIn);
    m_splash->load();
}

void StartUp::showSignIn()
{
    // The signed-in user is about to change: the previous user's windows go.
    if (m_main)
        m_main->closeChildren();
    // Nobody could sign in to a database without an administrator: the first
    // start asks for the administrator's password.
    if (!DatabaseSetup::hasAdministrator(ProgramFolder::path())) {
        if (!m_firstAdmin) {
            m_firstAdmin = std::make_unique<Frm_FirstAdmin>();
            connect(m_firstAdmin.get(), &Frm_FirstAdmin::created, this, &StartUp::showSignIn);
        }
        m_firstAdmin->show();
        m_firstAdmin->raise();
        m_firstAdmin->activateWindow();
        return;
    }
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
        m_main->load();
        m_main->activateWindow();
        return;
    }
    m_main = std::make_unique<MDI_TimeSheet>();
    m_main->showMaximized();
    m_main->load();
}

} // namespace orvane
