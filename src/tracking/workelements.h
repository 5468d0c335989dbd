#pragma once

#include "data/dberror.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// A work element is identified by its project, module, component, phase and
// task together; the texts are kept as typed.
struct WorkElementKey {
    QString projectId;
    QString module;
    QString component;
    QString phase;
    QString task;
};

// What the WBS Summary window defines of an element.
struct WorkElementDefinition {
    QString type;
    QString attribute;
    QString estimatedSize;
    QString effort;
    bool review = false;
    bool unitTesting = false;
    bool integration = false;
};

// The headers of the element lists of the summary and allocation windows.
QStringList workElementHeaders();

// The project's elements as list rows (module, component, type, attribute,
// estimated size, effort, phase, task), in the order the database returns
// them; condition, when given, is an SQL condition on the element's columns
// built from column names only.
QString workElementStatement(const QString &condition = QString());
DbResult<QList<QStringList>> workElementRows(const QSqlDatabase &db, const QString &projectId,
                                            const QString &condition = QString());
// The elements the summary lists under a stage: every element for
// Construction, else those whose flag for the stage is 1.
QString summaryStageCondition(const QString &stage);

// The key of a list row of workElementRows.
WorkElementKey keyOfRow(const QString &projectId, const QStringList &row);

DbResult<std::optional<WorkElementDefinition>> readWorkElement(const QSqlDatabase &db,
                                                               const WorkElementKey &key);

// Stores the definition on the element of that key, adding the element when
// there is none (its stage columns are never touched), and adds the
// attribute name to tqvzv_attributes when no row holds it yet; one
// transaction.
DbStatus saveWorkElement(const QSqlDatabase &db, const WorkElementKey &key,
                         const WorkElementDefinition &definition);
// Removes the element of that key, if it exists.
DbStatus deleteWorkElement(const QSqlDatabase &db, const WorkElementKey &key);

// The lists the definition boxes offer.
DbResult<QStringList> attributeNames(const QSqlDatabase &db);
DbResult<QStringList> componentTypes(const QSqlDatabase &db);
// The distinct phases of a project type, and the distinct tasks of a phase
// name under every project type; their statements take the type or phase.
QString phasesStatement();
QString tasksStatement();
DbResult<QStringList> phasesOfType(const QSqlDatabase &db, const QString &projectType);
DbResult<QStringList> tasksOfPhase(const QSqlDatabase &db, const QString &phase);

} // namespace orvane
