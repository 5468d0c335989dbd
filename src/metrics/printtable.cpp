#include "metrics/printtable.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

PrintLine printTitle(const QString &title) { return {title}; }

PrintLine printRule()
{
    PrintLine line{QString(17, u'='), QString(15, u'=')};
    for (int i = 0; i < 5; ++i)
        line.append(QString(9, u'='));
    return line;
}

PrintLine printHeader(const QStringList &titles, const QString &serial)
{
    PrintLine line = QStringList{serial} + titles;
    while (line.size() < 7)
        line.append(QLatin1String(""));
    return line;
}

PrintLine printData(const QStringList &row) { return row; }

QList<PrintLine> printSection(const QString &title, const QStringList &headers, const QList<QStringList> &rows)
{
    QList<PrintLine> lines{printTitle(title), printRule(), printHeader(headers), printRule()};
    for (const QStringList &r : rows)
        lines.append(printData(r));
    lines.append(printRule());
    return lines;
}

bool fillPrintTable(const QSqlDatabase &constDb, const QList<PrintLine> &lines, QString *error)
{
    QSqlDatabase db = constDb;
    const auto fail = [&](const QSqlError &e) {
        *error = e.text();
        db.rollback();
        return false;
    };
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("DELETE FROM tbl_prj_status")))
        return fail(q.lastError());
    if (!q.prepare(QStringLiteral("INSERT INTO tbl_prj_status (field1, field2, field3, field4, field5, field6, "
                                  "field7, field8, field9, field10) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return fail(q.lastError());
    for (const PrintLine &line : lines) {
        for (int c = 0; c < kPrintColumns; ++c) {
            const QString cell = line.value(c);
            q.bindValue(c, cell.isNull() ? QVariant() : QVariant(cell));
        }
        if (!q.exec())
            return fail(q.lastError());
    }
    q.finish();
    if (!db.commit())
        return fail(db.lastError());
    return true;
}

QList<PrintLine> readPrintTable(const QSqlDatabase &db, QString *error)
{
    QList<PrintLine> lines;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT field1, field2, field3, field4, field5, field6, field7, field8, field9, "
                               "field10 FROM tbl_prj_status ORDER BY line_no"))) {
        if (error)
            *error = q.lastError().text();
        return lines;
    }
    while (q.next()) {
        PrintLine line;
        for (int c = 0; c < kPrintColumns; ++c) {
            const QVariant v = q.value(c);
            const QString cell = v.toString();
            line.append(v.isNull() ? QString() : cell.isNull() ? QLatin1String("") : cell);
        }
        while (!line.isEmpty() && line.last().isNull())
            line.removeLast();
        lines.append(line);
    }
    return lines;
}

} // namespace orvane
