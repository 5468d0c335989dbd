/*
 * Lists what a chosen employee has scheduled between two dates. load opens the connections, stops
 * if the current user cannot be found, fills the employee box from emptable and sets both pickers
 * to today. chooseEmployee keeps the selected entry's id in m_empid, and getDetails rejects a
 * start after the end before passing the id and range to emploading_list, which fills
 * lst_emploading.
 */
#include "tracking/frm_emp_load.h"
#include "ui_frm_emp_load.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/idlists.h"
#include "tracking/emploading.h"
#include "tracking/userprojects.h"

#include <QFont>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

frm_emp_load::frm_emp_load(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_emp_load>())
{
    ui->setupUi(this);
    QFont heading = ui->lbl_heading->font();
    heading.setPointSizeF(13.5);
    ui->lbl_heading->setFont(heading);
    ui->lst_emploading->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (QDateEdit *picker : {ui->dt_est_stdt, ui->dt_est_enddt})
        picker->setDisplayFormat(shortDateFormat());
    connect(ui->cmb_emp_name, &QComboBox::currentIndexChanged, this, &frm_emp_load::chooseEmployee);
    connect(ui->cmd_emp_load, &QPushButton::clicked, this, &frm_emp_load::getDetails);
}

frm_emp_load::~frm_emp_load() = default;

void frm_emp_load::load()
{
    openConnections();
    // Only tells the user; the window works the same without the row.
    if (!succeeded(findCurrentUser(mainDb())))
        return;
    QSqlQuery q(mainDb());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select empid, ename from emptable"))) {
        succeeded(dbError(QStringLiteral("read the employees"), q.lastError()));
        return;
    }
    ListEntries employees;
    while (q.next())
        employees.append({q.value(0).toInt(), q.value(1).toString()});
    refillBox(ui->cmb_emp_name, employees);
    // Reads the shown entry's id into m_empid; with no employees m_empid keeps its earlier value,
    // 0 on first load.
    if (!employees.isEmpty())
        chooseEmployee();
    ui->dt_est_stdt->setDate(QDate::currentDate());
    ui->dt_est_enddt->setDate(QDate::currentDate());
}

void frm_emp_load::unload() { closeConnections(); }

// A typed name that is no entry's keeps the employee held before.
void frm_emp_load::chooseEmployee()
{
    if (const QVariant id = chosenId(ui->cmb_emp_name); id.isValid())
        m_empid = id.toInt();
}

void frm_emp_load::getDetails()
{
    // Equal dates pass and give a one-day range.
    if (ui->dt_est_stdt->date() > ui->dt_est_enddt->date()) {
        Messages::info(QStringLiteral("Start Date is greater than End Date - Please rectify"), kAppTitle);
        ui->dt_est_stdt->setFocus();
        return;
    }
    // A failure is only reported through succeeded; the window stays open.
    succeeded(emploading_list(mainDb(), m_empid, ui->dt_est_stdt->date(), ui->dt_est_enddt->date(),
                              ui->lst_emploading));
}

} // namespace orvane
