#pragma once

#include "data/dberror.h"
#include "tracking/stagemodel.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// One row of a register's list: the item's key and the cells after the
// running number.
struct RegisterItem {
    qint64 id = 0;
    QStringList cells;
};

// The fields the defect register writes.
struct DefectFields {
    QString module;
    QString component;
    QString phase;
    QString task;
    QString componentType;
    QString description; // null when the stored one is
    QString reportedBy;
    QDate reportedOn;
};

// The fields the change-request register writes.
struct ChangeFields {
    QString crId;
    QString module;
    QString category;
    QString description; // null when the stored one is
    QString requestedBy;
    QDate requestedOn;
};

// Defects pass through Analysis, Fixing, Review and Testing; change requests
// through Analysis, Fixing and Testing. Every item has every stage.
const StageItems &defectStages();
const StageItems &changeRequestStages();

// The distinct modules of the project's work elements.
DbResult<QStringList> registerModules(const QSqlDatabase &db, const QString &projectId);
DbResult<QStringList> changeCategories(const QSqlDatabase &db);

// A save adds an item when the key is 0 or less, otherwise changes that
// item; Gone when it has been deleted meanwhile.
enum class ItemSave { Saved, Gone };

DbResult<QList<RegisterItem>> projectDefects(const QSqlDatabase &db, const QString &projectId);
DbResult<std::optional<DefectFields>> readDefect(const QSqlDatabase &db, qint64 id);
DbResult<ItemSave> saveDefect(const QSqlDatabase &db, qint64 key, const QString &projectId, const DefectFields &fields);
DbStatus deleteDefect(const QSqlDatabase &db, qint64 id);

DbResult<QList<RegisterItem>> projectChangeRequests(const QSqlDatabase &db, const QString &projectId);
DbResult<std::optional<ChangeFields>> readChangeRequest(const QSqlDatabase &db, qint64 id);
DbResult<ItemSave> saveChangeRequest(const QSqlDatabase &db, qint64 key, const QString &projectId,
                                     const ChangeFields &fields);
DbStatus deleteChangeRequest(const QSqlDatabase &db, qint64 id);

} // namespace orvane
