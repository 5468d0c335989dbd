#pragma once

#include <QObject>
#include <memory>

namespace orvane {

class frmSplash;
class Frm_FirstAdmin;
class LoginForm;
class MDI_TimeSheet;

// The start-up road: splash, sign-in, then the main window.
class StartUp : public QObject {
    Q_OBJECT
public:
    StartUp();
    ~StartUp() override;

    void start();

    frmSplash *splash() const { return m_splash.get(); }
    LoginForm *loginForm() const { return m_login.get(); }
    Frm_FirstAdmin *firstAdminForm() const { return m_firstAdmin.get(); }
    MDI_TimeSheet *mainWindow() const { return m_main.get(); }

private:
    // Refuses a file that is not the program's or is newer than it, and
    // upgrades the older ones; false when the program ends.
    bool prepareDatabases();
    void showSignIn();
    void showMainWindow();

    std::unique_ptr<frmSplash> m_splash;
    std::unique_ptr<Frm_FirstAdmin> m_firstAdmin;
    std::unique_ptr<LoginForm> m_login;
    std::unique_ptr<MDI_TimeSheet> m_main;
};

} // namespace orvane
