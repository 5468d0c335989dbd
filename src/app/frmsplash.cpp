#include "app/frmsplash.h"
#include "ui_frmsplash.h"

#include "app/framework/messages.h"
#include "app/framework/programicon.h"
#include "data/companyname.h"
#include "app/shared/timeconnectionclass.h"

#include <QStyle>
#include <QTimer>

namespace orvane {

namespace {
int splashDelay = frmSplash::kInterval;
}

void frmSplash::setDelay(int milliseconds) { splashDelay = milliseconds; }

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::frmSplash>()),
      m_timer(new QTimer(this))
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->imgLogo->setPixmap(programIcon().pixmap(96, 96));
    m_timer->setInterval(splashDelay);
    connect(m_timer, &QTimer::timeout, this, &frmSplash::onTimer);
}

frmSplash::~frmSplash() = default;

void frmSplash::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    if (!mainConnection().isOpen())
        return; // the program is ending
    // Every window needs the report database too: one message now, rather
    // than one from each window that reads it.
    {
        AccessClass report;
        report.Conopen();
        if (!report.isOpen()) {
            mainConnection().close();
            Program::end(1);
            return;
        }
    }
    // The timer starts only once both files opened: a message's own event
    // loop must not let the sign-in appear behind it.
    m_timer->start();
    const QString company = companyName(mainConnection().cn());
    if (!company.isNull())
        ui->LblLcns->setText(company);
    show();
}

QString frmSplash::companyText() const { return ui->LblLcns->text(); }

void frmSplash::onTimer()
{
    m_timer->stop();
    mainConnection().close();
    hide();
    {
        // servername.cfg is read once more at start-up; its values are not used.
        Timeconnectionclass fresh;
        fresh.ComputerName();
    }
    emit finished();
    close();
}

} // namespace orvane
