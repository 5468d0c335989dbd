/*
 * Asks for the server name and stores it upper-cased and trimmed, both in servername.cfg and in
 * the main connection, then emits showLogin(). Cancel ends the program.
 */
#include "app/frm_servername.h"
#include "ui_frm_servername.h"

#include "app/framework/messages.h"
#include "core/programfolder.h"
#include "app/shared/timeconnectionclass.h"

#include <QFile>

namespace orvane {

Frm_servername::Frm_servername(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::Frm_servername>())
{
    ui->setupUi(this);
    setFixedSize(sizeHint());
    connect(ui->cmd_ok, &QPushButton::clicked, this, &Frm_servername::ok);
    connect(ui->cmd_Cancel, &QPushButton::clicked, this, &Frm_servername::cancel);
}

Frm_servername::~Frm_servername() = default;

void Frm_servername::ok()
{
    // For example " srv01 " becomes "SRV01".
    const QString name = ui->txt_servername->text().toUpper().trimmed();
    QFile file(ProgramFolder::file(QStringLiteral("servername.cfg")));
    // Truncate replaces any earlier name; if the file cannot be opened, the error is shown and the
    // dialog stays open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        Messages::info(file.errorString());
        return;
    }
    file.write(name.toUtf8() + '\n');
    file.close();
    mainConnection().servername = name;
    hide();
    emit showLogin();
}

void Frm_servername::cancel()
{
    hide();
    Program::end(0);
}

} // namespace orvane
