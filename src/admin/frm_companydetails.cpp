/*
 * Window that shows and saves the single company row through the main connection. load opens the
 * connection, fills the name and address boxes, then limits editing according to the user's group.
 * unload closes the connection, and the Cancel button just closes the window.
 */
#include "admin/frm_companydetails.h"
#include "ui_frm_companydetails.h"

#include "admin/admin_store.h"
#include "app/framework/messages.h"
#include "core/session.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"

#include <QMdiSubWindow>

namespace orvane {

Frm_CompanyDetails::Frm_CompanyDetails(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::Frm_CompanyDetails>())
{
    ui->setupUi(this);
    // Fixed at the size it was designed with.
    setFixedSize(size());
    connect(ui->cmd_csave, &QPushButton::clicked, this, &Frm_CompanyDetails::save);
    connect(ui->cmd_ccancel, &QPushButton::clicked, this, &QWidget::close);
}

Frm_CompanyDetails::~Frm_CompanyDetails() = default;

// ParentChange arrives when the window is placed in a sub-window, which is the moment that
// sub-window's frame flags can be set.
bool Frm_CompanyDetails::event(QEvent *event)
{
    // Inside the main window the frame gets no minimise or maximise button.
    if (event->type() == QEvent::ParentChange)
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    return ChildWindow::event(event);
}

void Frm_CompanyDetails::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    // When there is no stored row, or the read fails, both boxes stay empty.
    if (const auto details = admin::companyDetails(mainConnection().cn()); succeeded(details) && details->has_value()) {
        ui->txt_companyname->setText((*details)->name);
        ui->RTB_Address->setPlainText((*details)->address);
    }
    const QString group = currentUser().empgroup;
    // A Team Member can read the details but not save them. A Project Leader keeps Save but cannot
    // edit either box, so a save writes back the loaded values. Any other group can edit and save.
    if (group == QLatin1String("Team Member")) {
        ui->cmd_csave->setEnabled(false);
    } else if (group == QLatin1String("Project Leader")) {
        ui->txt_companyname->setEnabled(false);
        ui->RTB_Address->setEnabled(false);
    }
}

void Frm_CompanyDetails::unload() { mainConnection().close(); }

void Frm_CompanyDetails::save()
{
    // Blanks count as a name; only an empty box is refused.
    if (ui->txt_companyname->text().isEmpty()) {
        Messages::info(QStringLiteral("Company Name Can not be blank"));
        ui->txt_companyname->setFocus();
        return;
    }
    // The table holds one row: replace it whole, or keep the old one.
    succeeded(admin::saveCompanyDetails(mainConnection().cn(),
                                        {ui->txt_companyname->text(), ui->RTB_Address->toPlainText()}));
}

} // namespace orvane
