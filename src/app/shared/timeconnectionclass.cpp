#include "app/shared/timeconnectionclass.h"

#include "app/framework/messages.h"
#include "core/programfolder.h"
#include "data/sqlitefile.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <functional>

namespace orvane {

QStringList parseServerFile(const QString &contents)
{
    QStringList items;
    QString current;
    bool inQuotes = false;
    bool quoted = false;
    bool any = false;
    auto finish = [&]() {
        items.append(quoted ? current : current.trimmed());
        current.clear();
        quoted = false;
        any = false;
    };
    for (int i = 0; i < contents.size(); ++i) {
        const QChar c = contents.at(i);
        if (inQuotes) {
            if (c == u'"')
                inQuotes = false;
            else
                current.append(c);
            continue;
        }
        if (c == u'"' && current.trimmed().isEmpty() && !quoted) {
            inQuotes = true;
            quoted = true;
            any = true;
            current.clear();
        } else if (c == u',') {
            finish();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < contents.size() && contents.at(i + 1) == u'\n')
                ++i;
            if (any || !current.trimmed().isEmpty())
                finish();
        } else if (!quoted) {
            current.append(c);
            any = true;
        }
    }
    if (any || !current.trimmed().isEmpty())
        finish();
    return items;
}

void Timeconnectionclass::Conopen()
{
    inv = false;
    ComputerName();
    if (const DbStatus opened = open(); !opened) {
        Messages::info(databaseFailureText(QStringLiteral("main"), mainDatabasePath(), opened.error().text));
        inv = true;
        Program::end(1);
    }
}

void Timeconnectionclass::ComputerName()
{
    QFile file(ProgramFolder::file(QStringLiteral("servername.cfg")));
    if (!file.exists()) {
        servername.clear();
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        servername.clear();
        return;
    }
    const QStringList items = parseServerFile(QString::fromUtf8(file.readAll()));
    SrUid = items.value(0);
    SrPwd = items.value(1);
    servername = items.value(2);
}

namespace {
// An item's text and, where the query reads one, its id.
using AddItem = std::function<void(const QString &, const QVariant &)>;

// The shared frame of the fillers: run the query, add items row by row, and
// report a failure in a box with the database's text. Items added before a
// failure stay.
void fill(const QSqlDatabase &db, const QString &sql, const std::function<void()> &clear,
          const AddItem &add, bool addNewFirst, bool skipEmpty)
{
    QSqlQuery rs(db);
    if (!db.isOpen() || !rs.exec(sql)) {
        Messages::failure(db.isOpen() ? rs.lastError().text()
                                      : QStringLiteral("Operation is not allowed when the object is closed."));
        return;
    }
    clear();
    if (addNewFirst)
        add(QStringLiteral("Add New"), QVariant());
    while (rs.next()) {
        const QVariant v = rs.value(0);
        if (skipEmpty && (v.isNull() || v.toString().isEmpty()))
            continue;
        add(v.toString(), rs.record().count() > 1 ? rs.value(1) : QVariant());
    }
}

void fillCombo(const QSqlDatabase &db, const QString &sql, QComboBox *cbo, bool addNewFirst,
               bool skipEmpty)
{
    fill(db, sql, [cbo] { cbo->clear(); },
         [cbo](const QString &s, const QVariant &id) { cbo->addItem(s, id); }, addNewFirst, skipEmpty);
}
} // namespace

void Timeconnectionclass::Tasknames(QComboBox *cbo, const QString &want)
{
    fillCombo(cn(), QStringLiteral("select fqv_zv_Task from Tqvzv_Task_master "), cbo,
              want.isEmpty(), true);
}

void Timeconnectionclass::Phasenames(QComboBox *cbo, const QString &)
{
    fillCombo(cn(),
              QStringLiteral("select Distinct(fqv_zv_Phase) from Tqvzv_Task_master where "
                             "fqv_zv_prjtype = 'SDP'"),
              cbo, false, true);
}

void Timeconnectionclass::projectid(QComboBox *cbo, const QString &)
{
    fillCombo(cn(), QStringLiteral("select fqv_zv_project_id from project"), cbo, false, false);
}

void Timeconnectionclass::projectnames_list(QComboBox *cbo, const QString &want)
{
    fillCombo(cn(), QStringLiteral("select fqv_zv_project_name, fqv_zv_project_id from project "), cbo,
              want.isEmpty(), false);
}

void Timeconnectionclass::projectnames_list(QListWidget *list, const QString &want)
{
    fill(cn(), QStringLiteral("select fqv_zv_project_name, fqv_zv_project_id from project "),
         [list] { list->clear(); },
         [list](const QString &s, const QVariant &id) {
             auto *item = new QListWidgetItem(s, list);
             item->setData(Qt::UserRole, id);
         },
         want.isEmpty(), false);
}

void AccessClass::Conopen()
{
    if (const DbStatus opened = open(); !opened)
        Messages::info(databaseFailureText(QStringLiteral("report"), reportDatabasePath(), opened.error().text));
}

} // namespace orvane
