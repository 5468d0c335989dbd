/*
 * Implements the database handles. The main handle reads servername.cfg before opening and ends
 * the program when the open fails, while the report handle only reports a failure. The list
 * fillers share one frame that reads a store function's entries and refills a combo or list widget
 * with them, with each id held as item data.
 */
#include "app/shared/timeconnectionclass.h"

#include "app/framework/messages.h"
#include "core/programfolder.h"
#include "data/masterlists.h"
#include "data/projectlookup.h"
#include "data/sqlitefile.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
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
    // Closes the current item: quoted text is kept exactly, plain text is trimmed.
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
        // A quote opens a quoted item only at the item's start (after blanks); text after the
        // closing quote is dropped until the next comma or line end.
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
            // A line end closes an item only when it has content, so blank lines add nothing,
            // while consecutive commas still give empty items: "a,\n\nb" yields "a" and "b".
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
    // inv is cleared on each call and set only when the open fails.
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
    // A missing or unreadable file clears only servername; SrUid and SrPwd keep what they held.
    // Items the file lacks become empty strings.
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
// The shared frame of the fillers: the store function's rows, "Add New"
// first when asked; a failure is reported in a box with the database's text
// and leaves the box as it was.
template <class Box, class Add>
void fill(Box *box, const QSqlDatabase &db, const std::function<DbResult<ListEntries>(const QSqlDatabase &)> &read,
          bool addNewFirst, const Add &add)
{
    // Checked before reading, and box->clear() comes only after a successful read, so either
    // failure leaves the box's items untouched.
    if (!db.isOpen()) {
        Messages::failure(QStringLiteral("Operation is not allowed when the object is closed."));
        return;
    }
    const DbResult<ListEntries> entries = read(db);
    if (!entries) {
        Messages::failure(entries.error().text);
        return;
    }
    box->clear();
    if (addNewFirst)
        add(box, ListEntry{QVariant(), QStringLiteral("Add New")});
    for (const ListEntry &entry : *entries)
        add(box, entry);
}

void addToCombo(QComboBox *cbo, const ListEntry &entry) { cbo->addItem(entry.name, entry.id); }

void addToList(QListWidget *list, const ListEntry &entry)
{
    auto *item = new QListWidgetItem(entry.name, list);
    item->setData(Qt::UserRole, entry.id);
}
} // namespace

void Timeconnectionclass::Tasknames(QComboBox *cbo, const QString &want)
{
    // "Add New" comes first only when no wanted name is given; Phasenames and projectid ignore the
    // wanted name.
    fill(cbo, cn(), taskNames, want.isEmpty(), addToCombo);
}

void Timeconnectionclass::Phasenames(QComboBox *cbo, const QString &)
{
    fill(cbo, cn(), sdpPhaseNames, false, addToCombo);
}

void Timeconnectionclass::projectid(QComboBox *cbo, const QString &)
{
    fill(cbo, cn(), projectIds, false, addToCombo);
}

void Timeconnectionclass::projectnames_list(QComboBox *cbo, const QString &want)
{
    fill(cbo, cn(), projectNames, want.isEmpty(), addToCombo);
}

void Timeconnectionclass::projectnames_list(QListWidget *list, const QString &want)
{
    fill(list, cn(), projectNames, want.isEmpty(), addToList);
}

void AccessClass::Conopen()
{
    if (const DbStatus opened = open(); !opened)
        Messages::info(databaseFailureText(QStringLiteral("report"), reportDatabasePath(), opened.error().text));
}

} // namespace orvane
