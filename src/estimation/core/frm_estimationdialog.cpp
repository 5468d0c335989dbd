/*
 * Dialog that picks the project whose estimate to open, or leads to creating a new project. load()
 * fills List1 with project names. With the new option, OK closes the dialog and shows the
 * new-project window. Otherwise it looks up the selected item's id, writes the id and name into
 * currentProject() and calls open_estimate(), which reads them.
 */
#include "estimation/core/frm_estimationdialog.h"
#include "ui_frm_estimationdialog.h"

#include "app/framework/messages.h"
#include "app/framework/windows.h"
#include "app/shared/talviomod.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "data/projectlookup.h"
#include "data/sql.h"
#include "estimation/core/estimateframe.h"

#include <QKeyEvent>

namespace orvane {

Frm_estimationdialog::Frm_estimationdialog(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::Frm_estimationdialog>())
{
    ui->setupUi(this);
    connect(ui->cmdok, &QPushButton::clicked, this, &Frm_estimationdialog::cmdok_Click);
    connect(ui->cmdcancel, &QPushButton::clicked, this, &Frm_estimationdialog::cmdcancel_Click);
    // Copying works from its own window, so the list has no use then.
    connect(ui->newopt, &QRadioButton::toggled, this,
            [this](bool on) { ui->Frame2->setEnabled(!on); });
}

Frm_estimationdialog::~Frm_estimationdialog() = default;

void Frm_estimationdialog::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    flat_buttons(this);
    // OK reads each item's text as the project name and its UserRole data as the key to look up.
    mainConnection().projectnames_list(ui->List1, QStringLiteral("N"));
}

void Frm_estimationdialog::unload() { mainConnection().close(); }

void Frm_estimationdialog::keyPressEvent(QKeyEvent *event)
{
    // OK is the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter runs OK whichever control has focus.
        cmdok_Click();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void Frm_estimationdialog::cmdcancel_Click() { close(); }

void Frm_estimationdialog::cmdok_Click()
{
    if (ui->newopt->isChecked()) {
        close();
        Windows::show(QStringLiteral("Frm_AddNew_Project"));
        return;
    }
    QListWidgetItem *item = ui->List1->currentItem();
    const QString name = item ? item->text() : QString();
    if (name.isEmpty()) {
        Messages::info(QStringLiteral("Please Select/Create a Project"), QStringLiteral("Project"));
        ui->List1->setFocus();
        return;
    }
    // A failed lookup returns before currentProject() is touched.
    const DbResult<std::optional<QString>> id = projectIdOf(mainConnection().cn(), item->data(Qt::UserRole));
    if (!succeeded(id))
        return;
    CurrentProject &current = currentProject();
    // A project removed since the list was filled leaves no stale id behind.
    current.current_project_id = id->value_or(QString());
    current.current_project_name = name;
    // A current item without a selection stops here, after the current project has already been
    // updated.
    if (ui->List1->selectedItems().isEmpty()) {
        Messages::info(QStringLiteral("Select a Estimation detail to open"));
        return;
    }
    close();
    // The dialog is closed first; open_estimate then reads the id and name just stored.
    open_estimate();
}

} // namespace orvane
