#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariant>
#include <random>

namespace orvane::gen {

// What the generators build on: the open databases, one seeded random
// generator (the same seed gives the same organisation) and what earlier
// generators made.
struct Context {
    QSqlDatabase main;
    QSqlDatabase report;
    std::mt19937 random;
    QTextStream &log;

    // Filled by the foundation generator, read by the later ones.
    QList<int> employeeIds;
    QStringList employeeNames; // same order as employeeIds
    struct Project {
        QString id;
        QString name;
        QString technique;
        QString start; // ISO
        QString end;   // ISO
        QList<int> team; // employee ids allocated
    };
    QList<Project> projects;

    // A whole number in [low, high].
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // A real number in [low, high).
    double real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    // True with the given chance (0..1).
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    template <class T> const T &pick(const QList<T> &items) { return items.at(between(0, int(items.size()) - 1)); }
};

// A prepared statement; a failure ends the run with the database's text.
QSqlQuery prepare(const QSqlDatabase &db, const QString &sql);
// Binds the values in order and runs the statement; a failure ends the run.
void run(QSqlQuery &q, const QVariantList &values);
// Runs a statement without values (a set-based INSERT ... SELECT, an index).
void exec(const QSqlDatabase &db, const QString &sql);

using Generator = void (*)(Context &);

// Creates (or, with replace, recreates) the databases of the folder and runs
// every registered generator in order; 0 on success. Prints each step's time.
int generateOrganisation(const QString &folder, unsigned seed, bool replace, QTextStream &log);

// Each subsystem's generator file registers itself with one line,
//     ORVANE_GENERATOR(400, "work breakdown", generateWorkBreakdown);
// The number orders the generators (use your migration range, so the tables
// you fill exist and what you build on is there); each runs in one
// transaction on both databases.
struct Registration {
    Registration(int order, const char *name, Generator generator);
};

#define ORVANE_GEN_CONCAT2(a, b) a##b
#define ORVANE_GEN_CONCAT(a, b) ORVANE_GEN_CONCAT2(a, b)
#define ORVANE_GENERATOR(order, name, function)                                                    \
    static const ::orvane::gen::Registration ORVANE_GEN_CONCAT(orvaneGenerator, __LINE__)(          \
        order, name, function)

} // namespace orvane::gen
