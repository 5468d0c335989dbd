/*
 * The main frame window. It hosts the QMdiArea that Windows places children in, keeps a status bar
 * with the user status, date and time, and wires menu and toolbar actions to named windows, help
 * and About. The caption follows the active child while that child is maximised. load() reads
 * currentUser(), so it runs after sign-in. Closing the frame closes every child first and ends the
 * program only once all of them are gone.
 */
#include "app/mdi_timesheet.h"
#include "ui_mdi_timesheet.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/framework/programicon.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/frm_about.h"
#include "app/helpwindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace orvane {

MDI_TimeSheet::MDI_TimeSheet(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MDI_TimeSheet>())
{
    ui->setupUi(this);
    setWindowIcon(programIcon());
    setCentralWidget(ui->mdiArea);
    ui->mdiArea->setBackground(palette().brush(QPalette::Dark));
    // From here on Windows::show puts children into this area; the destructor clears it again.
    Windows::setMdiArea(ui->mdiArea);

    // The three panels: text, the current date and the current time.
    m_panelStatus = new QLabel(QStringLiteral("Status"), this);
    m_panelStatus->setObjectName(QStringLiteral("panel1"));
    m_panelDate = new QLabel(this);
    m_panelDate->setObjectName(QStringLiteral("panel2"));
    m_panelTime = new QLabel(this);
    m_panelTime->setObjectName(QStringLiteral("panel3"));
    // Stretch 1 lets the text panel take the spare width, while date and time stay at the right.
    ui->sbStatusBar->addWidget(m_panelStatus, 1);
    ui->sbStatusBar->addPermanentWidget(m_panelDate);
    ui->sbStatusBar->addPermanentWidget(m_panelTime);
    auto *clock = new QTimer(this);
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        m_panelDate->setText(shortDateText(now.date()));
        m_panelTime->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    };
    connect(clock, &QTimer::timeout, this, tick);
    clock->start(1000);
    // Called once now so the date and time show before the first one-second tick.
    tick();

    const struct {
        const char *key;
        QStyle::StandardPixmap icon;
    } icons[] = {{"estimation", QStyle::SP_FileDialogNewFolder},
                 {"open", QStyle::SP_DialogOpenButton},
                 {"timesheet", QStyle::SP_FileDialogDetailedView},
                 {"bugmgr", QStyle::SP_MessageBoxWarning},
                 {"wrkbkstrct", QStyle::SP_FileDialogListView},
                 {"chmgr", QStyle::SP_BrowserReload},
                 {"reports", QStyle::SP_FileDialogInfoView},
                 {"admin", QStyle::SP_ComputerIcon},
                 {"stop", QStyle::SP_BrowserStop},
                 {"help", QStyle::SP_DialogHelpButton}};
    for (const auto &i : icons)
        action(QString::fromLatin1(i.key))->setIcon(style()->standardIcon(i.icon));

    connectActions();
    ui->mdiArea->installEventFilter(this);
    // Each sub-window gets the event filter when it becomes active, so its state and title changes
    // reach updateCaption.
    connect(ui->mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        if (sub)
            sub->installEventFilter(this);
        updateCaption();
        // A child is maximised after it becomes active; look again then.
        QTimer::singleShot(0, this, &MDI_TimeSheet::updateCaption);
    });
    // Rebuilt each time the menu opens, so it lists the sub-windows as they are at that moment.
    connect(ui->mnuWindow, &QMenu::aboutToShow, this, &MDI_TimeSheet::fillWindowMenu);
    fillWindowMenu();
}

MDI_TimeSheet::~MDI_TimeSheet()
{
    // Set first so that updateCaption does nothing and closeEvent accepts at once while the frame
    // is torn down.
    m_destroying = true;
    disconnect(ui->mdiArea, nullptr, this, nullptr);
    ui->mdiArea->removeEventFilter(this);
    for (QMdiSubWindow *sub : ui->mdiArea->subWindowList())
        sub->removeEventFilter(this);
    // Cleared only if the registry still points at this frame's area.
    if (Windows::mdiArea() == ui->mdiArea)
        Windows::setMdiArea(nullptr);
}

QAction *MDI_TimeSheet::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

void MDI_TimeSheet::connectActions()
{
    // Entries that show a window carry its name; those whose window is not
    // part of the program yet stay disabled.
    for (QAction *a : findChildren<QAction *>()) {
        // window is a dynamic property naming the window an entry opens.
        const QString window = a->property("window").toString();
        if (window.isEmpty())
            continue;
        a->setEnabled(Windows::isRegistered(window));
        connect(a, &QAction::triggered, this, [this, window] { showWindow(window); });
    }
    connect(ui->mnuAdmin, &QAction::triggered, this, &MDI_TimeSheet::showAdministration);
    connect(ui->admin, &QAction::triggered, this, &MDI_TimeSheet::showAdministration);
    // Both administration entries show MainForm, so they follow its registration.
    ui->admin->setEnabled(Windows::isRegistered(QStringLiteral("MainForm")));
    ui->mnuAdmin->setEnabled(ui->admin->isEnabled());
    // Exit and Stop end the program straight away, without the child-first close that closeEvent
    // does.
    connect(ui->mnuExit, &QAction::triggered, this, [] { Program::end(0); });
    connect(ui->stop, &QAction::triggered, this, [] { Program::end(0); });
    connect(ui->mnuUserGuide, &QAction::triggered, this, &MDI_TimeSheet::showUserGuide);
    connect(ui->help, &QAction::triggered, this, &MDI_TimeSheet::showToolbarHelp);
    connect(ui->mnuAbout, &QAction::triggered, this, &MDI_TimeSheet::showAbout);
}

void MDI_TimeSheet::showWindow(const QString &name)
{
    Windows::show(name);
    updateCaption();
}

void MDI_TimeSheet::showAdministration()
{
    // Set before showing, so the mode is already set when MainForm is created and loaded.
    adminMode() = kAdminModeOpen;
    showWindow(QStringLiteral("MainForm"));
}

void MDI_TimeSheet::load()
{
    show();
    // Team members reach neither administration nor the estimate copy.
    const bool teamMember = currentUser().empgroup == QLatin1String("Team Member");
    for (QAction *a : {ui->mnuAdmin, ui->estimation, ui->admin}) {
        // The estimation entry uses its own window property; the two administration entries use
        // MainForm. For a Team Member all three end up disabled, whatever is registered.
        const QString window = a == ui->estimation ? a->property("window").toString()
                                                   : QStringLiteral("MainForm");
        a->setEnabled(!teamMember && Windows::isRegistered(window));
    }
    activate();
}

void MDI_TimeSheet::closeChildren() { ui->mdiArea->closeAllSubWindows(); }

void MDI_TimeSheet::activate()
{
    // For example, empgroup Team Member reads "Current User Status is Team Member".
    m_panelStatus->setText(QStringLiteral("Current User Status is ") + currentUser().empgroup);
}

QString MDI_TimeSheet::statusText() const { return m_panelStatus->text(); }

QString MDI_TimeSheet::captionFor(const QString &maximisedChildCaption)
{
    // A null caption gives the bare title; a caption Estimate gives the title followed by " -
    // [Estimate]".
    if (maximisedChildCaption.isNull())
        return kTitle;
    return kTitle + QStringLiteral(" - [") + maximisedChildCaption + u']';
}

void MDI_TimeSheet::updateCaption()
{
    if (m_destroying)
        return;
    QMdiSubWindow *active = ui->mdiArea->activeSubWindow();
    // Only a maximised active sub-window with a widget lends its caption; anything else restores
    // the plain title.
    if (active && active->isMaximized() && active->widget())
        setWindowTitle(captionFor(active->widget()->windowTitle()));
    else
        setWindowTitle(kTitle);
}

bool MDI_TimeSheet::eventFilter(QObject *watched, QEvent *event)
{
    // Maximising, restoring, retitling and closing can all change the caption; the check is
    // deferred so it sees the state after Qt has handled the event.
    if (qobject_cast<QMdiSubWindow *>(watched)
        && (event->type() == QEvent::WindowStateChange || event->type() == QEvent::WindowTitleChange
            || event->type() == QEvent::Close))
        QTimer::singleShot(0, this, &MDI_TimeSheet::updateCaption);
    return QMainWindow::eventFilter(watched, event);
}

void MDI_TimeSheet::fillWindowMenu()
{
    ui->mnuWindow->clear();
    const auto subs = ui->mdiArea->subWindowList();
    for (QMdiSubWindow *sub : subs) {
        QAction *a = ui->mnuWindow->addAction(sub->windowTitle());
        a->setCheckable(true);
        // The active sub-window's entry is checked, and triggering an entry activates its
        // sub-window.
        a->setChecked(sub == ui->mdiArea->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] {
            ui->mdiArea->setActiveSubWindow(sub);
        });
    }
    if (!subs.isEmpty()) {
        ui->mnuWindow->addSeparator();
    } else {
        // An empty menu does not drop down, and the menu bar then stops
        // offering it; say that nothing is open instead.
        ui->mnuWindow->addAction(QStringLiteral("No Open Windows"))->setEnabled(false);
    }
}

bool MDI_TimeSheet::event(QEvent *event)
{
    // Each activation refreshes the status text from the current user.
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QMainWindow::event(event);
}

void MDI_TimeSheet::closeEvent(QCloseEvent *event)
{
    // During destruction the close is accepted without closing children or ending the program.
    if (m_destroying) {
        event->accept();
        return;
    }
    // Children first, each with its own unload handler.
    ui->mdiArea->closeAllSubWindows();
    // A child that refused to close stays in the list, and then the frame stays open too.
    if (!ui->mdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
    Program::end(0);
}

void MDI_TimeSheet::showUserGuide()
{
    Messages::info(QStringLiteral(
                       "Please read the paper How to master Orvane Quickly and Orvane's Approach "
                       "to software Project Management to get right understanding of this software"),
                   kAppTitle);
    openHelp(QStringLiteral("ORVANE"));
}

void MDI_TimeSheet::showToolbarHelp() { openHelp(QStringLiteral("Hourvale")); }

void MDI_TimeSheet::openHelp(const QString &baseName)
{
    // Reuses this frame's open window for the same page, if there is one; show and raise bring it
    // to the front.
    auto *help = HelpWindow::open(baseName, this);
    help->show();
    help->raise();
}

void MDI_TimeSheet::showAbout()
{
    // A new dialog each time, freed when it closes; load() fills in the version and company text
    // before it appears.
    auto *about = new Frm_About(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->load();
    about->show();
}

} // namespace orvane
