#pragma once

#include <QSqlDatabase>
#include <QString>

class QComboBox;
class QListWidget;

namespace orvane {

// One window's connection to the main database (orvane.db). Each window holds
// its own instance: opened on load, closed on unload.
class Timeconnectionclass {
public:
    Timeconnectionclass();
    ~Timeconnectionclass();
    Timeconnectionclass(const Timeconnectionclass &) = delete;
    Timeconnectionclass &operator=(const Timeconnectionclass &) = delete;

    // The connection; closed until Conopen opens it.
    QSqlDatabase cn() const { return QSqlDatabase::database(m_name, false); }
    bool isOpen() const;
    void close();

    bool inv = false;
    QString servername;
    QString SrUid;
    QString SrPwd; // held only; never logged or shown

    // Opens (or reopens) the main database. A database that cannot be opened
    // shows the general failure message and ends the program.
    void Conopen();
    // Reads servername.cfg from the program folder.
    void ComputerName();

    // List fillers.
    void Tasknames(QComboBox *cbo, const QString &want);
    void Phasenames(QComboBox *cbo, const QString &want);
    void projectid(QComboBox *cbo, const QString &want);
    void projectnames_list(QComboBox *cbo, const QString &want);
    void projectnames_list(QListWidget *list, const QString &want);

    static QString mainDatabasePath();

private:
    QString m_name;
};

// One window's connection to the report database (orvreps.db).
class AccessClass {
public:
    AccessClass();
    ~AccessClass();
    AccessClass(const AccessClass &) = delete;
    AccessClass &operator=(const AccessClass &) = delete;

    QSqlDatabase acn() const { return QSqlDatabase::database(m_name, false); }
    bool isOpen() const;
    void close();

    // Opens (or reopens) the report database; a failure is reported and the
    // program goes on.
    void Conopen();

    static QString reportDatabasePath();

private:
    QString m_name;
};

// Parses the items of servername.cfg: up to three, separated by commas or line
// ends, each plain or in double quotes.
QStringList parseServerFile(const QString &contents);

} // namespace orvane
