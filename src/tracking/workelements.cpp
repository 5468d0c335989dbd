/*
 * Reads and writes a project's work elements in tqvzv_pro_component, plus the lists their windows
 * choose from. An element is found by five key texts (project id, module, component, phase and
 * task), bound through bindKey in the order kIdentity names them. workElementRows gives eight
 * texts per element, and keyOfRow takes the key back out of such a row. readWorkElement,
 * saveWorkElement and deleteWorkElement then act on the element that key names. Saving also adds
 * the element's attribute to the attribute list when that name is new.
 */
#include "tracking/workelements.h"

#include "data/sql.h"
#include "data/transaction.h"
#include "tracking/stagemodel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

namespace {
// A phase or task stored as null by another writer reads as the empty text
// the list shows.
const QString kIdentity = QStringLiteral("fqv_wbs_id = ? and fqv_wbs_module = ? and fqv_wbs_com_name = ? "
                                         "and coalesce(fqv_wbs_com_phase, '') = ? "
                                         "and coalesce(fqv_wbs_com_task, '') = ?");

// An empty box gives a null text, which the database would store as null;
// the element keeps an empty text.
QVariant text(const QString &value) { return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value); }

void bindKey(QSqlQuery &q, const WorkElementKey &key)
{
    // The five values go in the order of kIdentity's placeholders. Each passes through text, so a
    // null phase or task matches a stored empty or null one.
    for (const QString *v : {&key.projectId, &key.module, &key.component, &key.phase, &key.task})
        q.addBindValue(text(*v));
}

// Runs a statement with the values bound by position and returns its first column as text. A
// prepare or execute failure comes back as an error naming the purpose.
DbResult<QStringList> column(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                             const QString &purpose)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return dbError(purpose, q.lastError());
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return dbError(purpose, q.lastError());
    QStringList texts;
    while (q.next())
        texts.append(q.value(0).toString());
    return texts;
}
} // namespace

QStringList workElementHeaders()
{
    // Nine headers: the running number that the row model adds, then the eight columns of
    // workElementStatement in select order.
    return {QStringLiteral("Ref. No."),  QStringLiteral("Module"),   QStringLiteral("Component"),
            QStringLiteral("Comp Type"), QStringLiteral("Attribute"), QStringLiteral("Est Size"),
            QStringLiteral("Effort PD"), QStringLiteral("Phase"),     QStringLiteral("Task")};
}

QString workElementStatement(const QString &condition)
{
    QString sql = QStringLiteral("select fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_type, "
                                 "fqv_wbs_com_est_attribute, fqv_wbs_com_est_size, fqv_wbs_com_effort, "
                                 "fqv_wbs_com_phase, fqv_wbs_com_task from tqvzv_pro_component "
                                 "where fqv_wbs_id = ?");
    // The condition is SQL text added after the project filter; an empty condition lists every
    // element of the project.
    if (!condition.isEmpty())
        sql += QStringLiteral(" and ") + condition;
    return sql;
}

DbResult<QList<QStringList>> workElementRows(const QSqlDatabase &db, const QString &projectId,
                                            const QString &condition)
{
    QList<QStringList> rows;
    const DbStatus read = sql::readKept(db, QStringLiteral("list the project's work elements"),
                                        workElementStatement(condition), {projectId}, [&](QSqlQuery &q) {
                                            while (q.next()) {
                                                QStringList row;
                                                row.reserve(8);
                                                // Eight columns are read in select order, and null
                                                // values read as empty text.
                                                for (int c = 0; c < 8; ++c)
                                                    row.append(q.value(c).toString());
                                                rows.append(row);
                                            }
                                        });
    if (!read)
        return read.error();
    return rows;
}

QString summaryStageCondition(const QString &stage)
{
    const StageColumns *s = workElements().stage(stage);
    // An unknown caption, or a stage without a flag column such as Construction, gives an empty
    // condition, so the list shows every element.
    if (!s || s->flag.isEmpty())
        return QString();
    // Null counts as 0, so only elements whose flag is 1 are kept.
    return QStringLiteral("coalesce(%1, 0) = 1").arg(s->flag);
}

WorkElementKey keyOfRow(const QString &projectId, const QStringList &row)
{
    // Indexes 0, 1, 6 and 7 are module, component, phase and task in workElementRows' order; a
    // short row gives empty texts.
    return {projectId, row.value(0), row.value(1), row.value(6), row.value(7)};
}

DbResult<std::optional<WorkElementDefinition>> readWorkElement(const QSqlDatabase &db,
                                                               const WorkElementKey &key)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select fqv_wbs_com_type, fqv_wbs_com_est_attribute, fqv_wbs_com_est_size, "
                             "fqv_wbs_com_effort, fqv_wbs_review, fqv_wbs_unittesting, fqv_wbs_integration "
                             "from tqvzv_pro_component where ")
              + kIdentity);
    bindKey(q, key);
    if (!q.exec())
        return dbError(QStringLiteral("read the work element"), q.lastError());
    // No matching element gives an empty optional rather than an error.
    if (!q.next())
        return std::optional<WorkElementDefinition>();
    WorkElementDefinition d;
    d.type = q.value(0).toString();
    d.attribute = q.value(1).toString();
    d.estimatedSize = q.value(2).toString();
    d.effort = q.value(3).toString();
    // Each of the three stage flags is true only for the value 1; null reads as false.
    d.review = flagIsSet(q.value(4));
    d.unitTesting = flagIsSet(q.value(5));
    d.integration = flagIsSet(q.value(6));
    return std::optional<WorkElementDefinition>(d);
}

DbStatus saveWorkElement(const QSqlDatabase &db, const WorkElementKey &key,
                         const WorkElementDefinition &definition)
{
    const QString purpose = QStringLiteral("save the work element");
    // The update, the insert and the attribute insert run in one transaction and are committed
    // together at the end.
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    // Values follow the SET order of the update, which the insert's column list repeats, so both
    // statements bind this same list before the key.
    const QVariantList values{text(definition.type),          text(definition.effort),
                              text(definition.estimatedSize), text(definition.attribute),
                              int(definition.review),    int(definition.unitTesting),
                              int(definition.integration)};
    QSqlQuery q(db);
    q.prepare(QStringLiteral("update tqvzv_pro_component set fqv_wbs_com_type = ?, fqv_wbs_com_effort = ?, "
                             "fqv_wbs_com_est_size = ?, fqv_wbs_com_est_attribute = ?, fqv_wbs_review = ?, "
                             "fqv_wbs_unittesting = ?, fqv_wbs_integration = ? where ")
              + kIdentity);
    for (const QVariant &v : values)
        q.addBindValue(v);
    bindKey(q, key);
    if (!q.exec())
        return dbError(purpose, q.lastError());
    // When no row changed there is no element with this key yet, so it is inserted with the key as
    // its last five columns.
    if (q.numRowsAffected() == 0) {
        q.prepare(QStringLiteral(
            "insert into tqvzv_pro_component (fqv_wbs_com_type, fqv_wbs_com_effort, fqv_wbs_com_est_size, "
            "fqv_wbs_com_est_attribute, fqv_wbs_review, fqv_wbs_unittesting, fqv_wbs_integration, "
            "fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_phase, fqv_wbs_com_task) "
            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant &v : values)
            q.addBindValue(v);
        bindKey(q, key);
        if (!q.exec())
            return dbError(purpose, q.lastError());
    }
    // The attribute is added only when no row already has that name; the same value is bound for
    // the select and for the exists check.
    q.prepare(QStringLiteral("insert into tqvzv_attributes (fqv_yv_attrib) select ? where not exists "
                             "(select 1 from tqvzv_attributes where fqv_yv_attrib = ?)"));
    q.addBindValue(definition.attribute);
    q.addBindValue(definition.attribute);
    if (!q.exec())
        return dbError(purpose, q.lastError());
    return tx.commit();
}

// Runs alone, outside a transaction; a key that matches no element still counts as success.
DbStatus deleteWorkElement(const QSqlDatabase &db, const WorkElementKey &key)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("delete from tqvzv_pro_component where ") + kIdentity);
    bindKey(q, key);
    if (!q.exec())
        return dbError(QStringLiteral("delete the work element"), q.lastError());
    return {};
}

DbResult<QStringList> attributeNames(const QSqlDatabase &db)
{
    return column(db, QStringLiteral("select fqv_yv_attrib from tqvzv_attributes"), {},
                  QStringLiteral("read the component attributes"));
}

DbResult<QStringList> componentTypes(const QSqlDatabase &db)
{
    // Only the first column of each row is taken, whatever else the table holds.
    return column(db, QStringLiteral("select * from tqvzv_comp_types"), {},
                  QStringLiteral("read the component types"));
}

QString phasesStatement()
{
    // Distinct, non-null phases; no order is requested, so the list comes in the database's order.
    return QStringLiteral("select distinct fqv_zv_phase from tqvzv_task_master where fqv_zv_prjtype = ? "
                          "and fqv_zv_phase is not null");
}

QString tasksStatement()
{
    // Distinct, non-null tasks of one phase, also in the database's order.
    return QStringLiteral("select distinct fqv_zv_task from tqvzv_task_master where fqv_zv_phase = ? "
                          "and fqv_zv_task is not null");
}

DbResult<QStringList> phasesOfType(const QSqlDatabase &db, const QString &projectType)
{
    return sql::columnKept(db, QStringLiteral("read the phases of the project type"), phasesStatement(),
                           {projectType});
}

DbResult<QStringList> tasksOfPhase(const QSqlDatabase &db, const QString &phase)
{
    return sql::columnKept(db, QStringLiteral("read the tasks of the phase"), tasksStatement(), {phase});
}

} // namespace orvane
