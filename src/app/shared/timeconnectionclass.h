#pragma once

#include "data/connections.h"

#include <QSqlDatabase>
#include <QString>

class QComboBox;
class QListWidget;

namespace orvane {

// One window's handle on the main database (orvane.db). Each window holds
// its own instance: opened on load, closed on unload. The connection itself
// is the data layer's, shared by every window (see data/connections.h).
class Timeconnectionclass : public DatabaseHandle {
public:
    Timeconnectionclass() : DatabaseHandle(DatabaseFile::Main) {}

    // The connection; closed until Conopen opens it.
    QSqlDatabase cn() const { return database(); }

    bool inv = false;
    QString servername;
    QString SrUid;
    QString SrPwd; // held only; never logged or shown

    // Opens (or reopens) the main database. A database that cannot be opened
    // shows the general failure message and ends the program.
    void Conopen();
    // Reads servername.cfg from the program folder.
    void ComputerName();

    // List fillers over the store functions of data/masterlists.h and
    // data/projectlookup.h; the project lists carry each project's id as item
    // data (Qt::UserRole of a list item).
    void Tasknames(QComboBox *cbo, const QString &want);
    void Phasenames(QComboBox *cbo, const QString &want);
    void projectid(QComboBox *cbo, const QString &want);
    void projectnames_list(QComboBox *cbo, const QString &want);
    void projectnames_list(QListWidget *list, const QString &want);

    static QString mainDatabasePath() { return databasePath(DatabaseFile::Main); }
};

// One window's handle on the report database (orvreps.db).
class AccessClass : public DatabaseHandle {
public:
    AccessClass() : DatabaseHandle(DatabaseFile::Report) {}

    QSqlDatabase acn() const { return database(); }

    // Opens (or reopens) the report database; a failure is reported and the
    // program goes on.
    void Conopen();

    static QString reportDatabasePath() { return databasePath(DatabaseFile::Report); }
};

// Parses the items of servername.cfg: up to three, separated by commas or line
// ends, each plain or in double quotes.
QStringList parseServerFile(const QString &contents);

} // namespace orvane
