#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QSqlQuery;
class QTreeWidget;
class QLineEdit;

namespace orvane {

// The catalogue of project types, their phases and the phases' tasks, all
// held in tqvzv_task_master. A type or phase exists while some row bears it,
// so new ones are created with a seed row.
class TaskMaster {
public:
    explicit TaskMaster(QSqlDatabase db) : m_db(std::move(db)) {}

    QStringList types();
    QStringList phases(const QString &type);
    QStringList tasks(const QString &type, const QString &phase);

    // Existence is decided by the database, which ignores case.
    bool typeExists(const QString &type);
    bool phaseExists(const QString &type, const QString &phase);
    bool taskExists(const QString &type, const QString &phase, const QString &task);

    bool addType(const QString &type);
    bool addPhase(const QString &type, const QString &phase);
    bool addTask(const QString &type, const QString &phase, const QString &task);

    // Rows deleted, or -1 on failure. The deleted name must match exactly;
    // a phase goes only from the given type.
    int deleteType(const QString &type);
    int deletePhase(const QString &type, const QString &phase);
    int deleteTask(const QString &type, const QString &phase, const QString &task);

    // The database's text of the last failure; empty when the last call worked.
    QString error() const { return m_error; }
    bool failed() const { return !m_error.isEmpty(); }

private:
    bool run(QSqlQuery &q, const QString &sql, const QVariantList &values);
    QStringList names(const QString &sql, const QVariantList &values);
    bool exists(const QString &sql, const QVariantList &values);
    bool add(const QString &type, const QString &phase, const QString &task);
    int remove(const QString &sql, const QVariantList &values);

    QSqlDatabase m_db;
    QString m_error;
};

inline const QString kFirstPhase = QStringLiteral("Requirements analysis");
inline const QString kKickoffTask = QStringLiteral("Conduct Phase Kickoff Meeting");

// List views of the three maintenance windows: running number from 1, name.
void fillMasterList(QTreeWidget *list, const QStringList &names);

} // namespace orvane
