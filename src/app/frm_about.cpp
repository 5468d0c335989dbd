/*
 * Sets up the About dialog with the program icon and a close button. load() opens the main
 * connection if needed, then fills in the version and the company name.
 */
#include "app/frm_about.h"
#include "ui_frm_about.h"

#include "app/framework/programicon.h"
#include "data/companyname.h"
#include "app/shared/timeconnectionclass.h"

namespace orvane {

Frm_About::Frm_About(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::Frm_About>())
{
    ui->setupUi(this);
    // Fixed at the size the form was designed with.
    setFixedSize(size());
    ui->picture->setPixmap(programIcon().pixmap(64, 64));
    setWindowIcon(programIcon());
    connect(ui->Command1, &QPushButton::clicked, this, &QDialog::close);
}

Frm_About::~Frm_About() = default;

void Frm_About::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    ui->lbl_about->setText(QStringLiteral("Version " ORVANE_VERSION));
    const QString company = companyName(mainConnection().cn());
    if (!company.isEmpty())
        ui->Label4->setText(u' ' + company);
}

} // namespace orvane
