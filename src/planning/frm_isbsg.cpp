#include "planning/frm_isbsg.h"
#include "ui_frm_isbsg.h"

#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/core/techniques.h"
#include "app/framework/windows.h"
#include "app/shared/keyfilters.h"
#include "data/companyname.h"
#include "app/shared/windowquery.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "app/shared/windowhelpers.h"
#include "app/shared/timeconnectionclass.h"
#include "estimation/core/windowsupport.h"
#include "planning/isbsg_benchmark.h"
#include "planning/typinglimit.h"
#include "reportview/reportservice.h"
#include "reportview/reportviewer.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTimer>

namespace orvane {

namespace {
constexpr int kSizeChars = 5;
}

frm_isbsg::frm_isbsg(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::frm_isbsg>()),
      m_connection(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    ui->matlist1->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    installDecimalKeys(ui->txt_wt);
    new TypingLimit(ui->txt_wt, kSizeChars, true);
    installNumericKeys(ui->txt_team);
    ui->txt_wt->installEventFilter(this);

    connect(ui->cmb_project, &QComboBox::currentIndexChanged, this, &frm_isbsg::pickProject);
    connect(ui->savematl, &QPushButton::clicked, this, &frm_isbsg::compute);
    connect(ui->cmd_rep, &QPushButton::clicked, this, &frm_isbsg::printReport);
    connect(ui->Cmdrepexit, &QPushButton::clicked, this, &frm_isbsg::closeReport);
}

frm_isbsg::~frm_isbsg() = default;

void frm_isbsg::load()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    fillProjects();
}

void frm_isbsg::unload()
{
    closeReport();
    m_connection->close();
}

bool frm_isbsg::eventFilter(QObject *watched, QEvent *event)
{
    const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (watched == ui->txt_wt && focus && isUserFocusChange(event)) {
        if (event->type() == QEvent::FocusIn) {
            m_sizeBeforeEdit = static_cast<float>(leadingNumber(ui->txt_wt->text()));
            // After the box has placed its cursor from the click.
            QTimer::singleShot(0, ui->txt_wt, [box = ui->txt_wt] { box->setSelection(0, box->text().trimmed().size()); });
        } else if (event->type() == QEvent::FocusOut) {
            sizeChanged();
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

void frm_isbsg::fillProjects()
{
    const QStringList names = queryColumn(
        m_connection->cn(),
        QStringLiteral("select fqv_zv_project_name from project where fqv_hv_est_tech = ? order by rowid"),
        {technique::FunctionPoints});
    {
        const QSignalBlocker quiet(ui->cmb_project);
        ui->cmb_project->clear();
        ui->cmb_project->addItems(names);
        ui->cmb_project->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    if (!names.isEmpty())
        pickProject();
}

void frm_isbsg::pickProject()
{
    QSqlDatabase db = m_connection->cn();
    QSqlQuery find(db);
    if (!runQuery(find,
                  QStringLiteral("select fqv_zv_project_id from project where fqv_zv_project_name = ? "
                                 "order by rowid limit 1"),
                  {ui->cmb_project->currentText()}))
        return;
    if (find.next())
        m_projectId = find.value(0).toString();

    QSqlQuery stored(db);
    if (!runQuery(stored,
                  QStringLiteral("select fqv_zv_fp, fqv_zv_team from tqvzv_isbsg where fqv_zv_project_id = ? "
                                 "order by rowid limit 1"),
                  {m_projectId}))
        return;
    if (stored.next()) {
        ui->txt_wt->setText(stored.value(0).toString());
        const double team = stored.value(1).toDouble();
        ui->txt_team->setText(team > 0 ? numberText(team) : QStringLiteral("1"));
    } else {
        // No benchmark yet: the project's adjusted function-point count.
        QSqlQuery counted(db);
        if (!runQuery(counted,
                      QStringLiteral("select T_AdjFP from report_fp where projectid = ? order by rowid limit 1"),
                      {m_projectId}))
            return;
        const bool haveCount = counted.next() && !counted.value(0).isNull();
        ui->txt_wt->setText(haveCount ? numberText(counted.value(0).toDouble()) : QStringLiteral("1"));
        ui->txt_team->setText(QStringLiteral("1"));
    }
    compute();
}

void frm_isbsg::compute()
{
    const double size = leadingNumber(ui->txt_wt->text());
    const double team = leadingNumber(ui->txt_team->text());
    ui->matlist1->clear();
    for (const IsbsgKind &kind : isbsgKinds()) {
        auto *item = new QTreeWidgetItem(ui->matlist1, {QString::number(kind.refNo), kind.name,
                                                        numberText(isbsgEffort(kind, size, team))});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < ui->matlist1->columnCount(); ++c)
        ui->matlist1->resizeColumnToContents(c);
}

void frm_isbsg::sizeChanged()
{
    if (static_cast<float>(leadingNumber(ui->txt_wt->text())) == m_sizeBeforeEdit)
        return;
    if (Messages::ask(QStringLiteral("Do you wish to change the size?"), kAppTitle, MsgButtons::YesNo)
        == MsgAnswer::Yes)
        compute();
    else
        ui->txt_wt->setText(singleText(m_sizeBeforeEdit));
}

bool frm_isbsg::storeBenchmark()
{
    QSqlDatabase db = m_connection->cn();
    QVariantList values{ui->txt_wt->text(), leadingNumber(ui->txt_team->text())};
    QStringList assignments{QStringLiteral("fqv_zv_fp = ?"), QStringLiteral("fqv_zv_team = ?")};
    for (int i = 0; i < isbsgKinds().size(); ++i) {
        assignments.append(isbsgKinds().at(i).column + QStringLiteral(" = ?"));
        values.append(ui->matlist1->topLevelItem(i)->text(2));
    }
    values.append(m_projectId);

    const QString purpose = QStringLiteral("store the benchmark figures");
    Transaction tx(db, purpose);
    DbStatus s = tx.status();
    if (s)
        s = sql::exec(db, purpose,
                      QStringLiteral("insert into tqvzv_isbsg (fqv_zv_project_id, fqv_zv_project_name) "
                                     "select ?, ? where not exists "
                                     "(select 1 from tqvzv_isbsg where fqv_zv_project_id = ?)"),
                      {m_projectId, ui->cmb_project->currentText(), m_projectId});
    if (s)
        s = sql::exec(db, purpose,
                      QStringLiteral("update tqvzv_isbsg set %1 where fqv_zv_project_id = ?")
                          .arg(assignments.join(QStringLiteral(", "))),
                      values);
    if (s)
        s = tx.commit();
    return succeeded(s);
}

void frm_isbsg::printReport()
{
    // The list always shows the figures of the boxes being stored.
    compute();
    if (m_projectId.isEmpty())
        return;
    if (!storeBenchmark())
        return;
    const QString company = companyName(m_connection->cn());

    ui->fra_isbsg->hide();
    ui->RptView->show();
    ReportRequest request;
    request.templateName = QStringLiteral("\\rpt_isbsg.rpt");
    request.tables = {{1, ReportDatabase::Main}};
    request.parameters = {company, m_projectId};
    ReportService::show(ui->RptView, request);
    ui->Cmdrepexit->show();
}

void frm_isbsg::closeReport()
{
    ui->RptView->clear();
    ui->RptView->hide();
    ui->Cmdrepexit->hide();
    if (ui->fra_isbsg->isHidden())
        ui->fra_isbsg->show();
}

void registerIsbsgWindow()
{
    Windows::registerWindow(QStringLiteral("frm_isbsg"), [] { return new frm_isbsg; });
}

} // namespace orvane
