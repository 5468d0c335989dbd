#include "planning/effort_split.h"

#include "app/core/conventions.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

QList<double> equalSplit(double estimate, int phases)
{
    QList<double> split;
    if (phases <= 0)
        return split;
    const double share = roundHalfEven(estimate / phases, 2);
    for (int i = 0; i < phases; ++i)
        split.append(share);
    return split;
}

float assignedTotal(const QStringList &personDays)
{
    double total = 0;
    for (const QString &text : personDays)
        total += leadingNumber(text);
    return static_cast<float>(total);
}

std::optional<double> assignedPercentage(float total, double estimate)
{
    if (!(estimate > 0))
        return std::nullopt;
    return roundHalfEven(static_cast<double>(total) / estimate * 100.0, 2);
}

QString phaseDaysText(double personDays)
{
    QString text = QString::number(roundHalfEven(personDays, 2), 'f', 2);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

DbStatus saveEffortDistribution(QSqlDatabase db, const QString &projectId,
                                const QList<std::pair<QString, double>> &phases)
{
    const QString purpose = QStringLiteral("save the effort distribution");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    if (DbStatus s = sql::exec(db, purpose, QStringLiteral("delete from tqvorv_eff_dist where tqvyv_projid = ?"),
                               {projectId});
        !s)
        return s;
    QSqlQuery add(db);
    if (!add.prepare(QStringLiteral("insert into tqvorv_eff_dist (tqvyv_projid, tqvyv_phase, tqvyv_pd) "
                                    "values (?, ?, ?)")))
        return dbError(purpose, add.lastError());
    for (const auto &[phase, personDays] : phases) {
        add.bindValue(0, projectId);
        add.bindValue(1, phase);
        add.bindValue(2, personDays);
        if (DbStatus s = sql::exec(add, purpose); !s)
            return s;
    }
    return tx.commit();
}

} // namespace orvane
