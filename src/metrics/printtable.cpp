/*
 * Builds the lines of the metric print-outs, stores them in tbl_prj_status one row per line, and
 * reads them back. The line builders return plain string lists, and printSection joins them into
 * one section. fillPrintTable replaces the whole table's contents. readPrintTable returns the rows
 * by line_no and drops trailing unset cells, so a line whose last cell was set reads back with the
 * length it was written with.
 */
#include "metrics/printtable.h"

#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

PrintLine printTitle(const QString &title) { return {title}; }

PrintLine printRule()
{
    // Seven cells, 17 and 15 wide and then five of 9; printHeader pads to the same seven.
    PrintLine line{QString(17, u'='), QString(15, u'=')};
    for (int i = 0; i < 5; ++i)
        line.append(QString(9, u'='));
    return line;
}

PrintLine printHeader(const QStringList &titles, const QString &serial)
{
    // The serial goes first, so a header has one cell more than its titles; the padding cells are
    // empty texts rather than null, and headers already seven or longer are left as they are.
    PrintLine line = QStringList{serial} + titles;
    while (line.size() < 7)
        line.append(QLatin1String(""));
    return line;
}

PrintLine printData(const QStringList &row) { return row; }

QList<PrintLine> printSection(const QString &title, const QStringList &headers, const QList<QStringList> &rows,
                              const QString &serial)
{
    QList<PrintLine> lines{printTitle(title), printRule(), printHeader(headers, serial), printRule()};
    for (const QStringList &r : rows)
        lines.append(printData(r));
    lines.append(printRule());
    return lines;
}

DbStatus fillPrintTable(const QSqlDatabase &db, const QList<PrintLine> &lines)
{
    const QString purpose = QStringLiteral("fill the print table");
    // Every early return below leaves the transaction uncommitted, so the delete and any inserts
    // already made are not committed.
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    if (DbStatus s = sql::exec(db, purpose, QStringLiteral("DELETE FROM tbl_prj_status")); !s)
        return s;
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO tbl_prj_status (field1, field2, field3, field4, field5, field6, "
                                  "field7, field8, field9, field10) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return dbError(purpose, q.lastError());
    for (const PrintLine &line : lines) {
        for (int c = 0; c < kPrintColumns; ++c) {
            // value(c) gives a null QString past the end of a short line, so the remaining columns
            // are bound as null; cells after the tenth are never written.
            const QString cell = line.value(c);
            q.bindValue(c, cell.isNull() ? QVariant() : QVariant(cell));
        }
        if (DbStatus s = sql::exec(q, purpose); !s)
            return s;
    }
    // The prepared insert is released before the commit.
    q.finish();
    return tx.commit();
}

DbResult<QList<PrintLine>> readPrintTable(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the print table"),
                               QStringLiteral("SELECT field1, field2, field3, field4, field5, field6, field7, field8, "
                                              "field9, field10 FROM tbl_prj_status ORDER BY line_no"));
        !s)
        return s.error();
    QList<PrintLine> lines;
    while (q.next()) {
        PrintLine line;
        for (int c = 0; c < kPrintColumns; ++c) {
            const QVariant v = q.value(c);
            const QString cell = v.toString();
            // A database null stays a null QString, while any other value becomes non-null text
            // (an empty stored text reads as "", not null), keeping "unset" and "empty" apart.
            line.append(v.isNull() ? QString() : cell.isNull() ? QLatin1String("") : cell);
        }
        // Trailing unset columns are dropped, so a three-cell line written into ten columns reads
        // back with three cells.
        while (!line.isEmpty() && line.last().isNull())
            line.removeLast();
        lines.append(line);
    }
    return lines;
}

} // namespace orvane
