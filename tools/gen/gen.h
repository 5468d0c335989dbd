#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariant>
#include <algorithm>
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
    // How many times the organisation of scale 1 (500 employees, 2,000
    // projects) is written: employees, projects, entries and defects alike.
    int scale = 1;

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
        // How much work the project holds against a small one: most are 1,
        // some 3 and a few 10, with that many times the elements, the team
        // share of the time entries and the defects.
        int size = 1;
    };
    QList<Project> projects;

    // A whole number in [low, high].
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // A real number in [low, high).
    double real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    // True with the given chance (0..1).
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    template <class T> const T &pick(const QList<T> &items) { return items.at(between(0, int(items.size()) - 1)); }
    // Draws one of the items with a chance in proportion to its weight; the
    // cumulative weights are ascending and the last is their total.
    int pickWeighted(const QList<int> &cumulative)
    {
        const int roll = between(1, cumulative.last());
        return int(std::lower_bound(cumulative.begin(), cumulative.end(), roll) - cumulative.begin());
    }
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
// The scale multiplies the organisation's size (see Context::scale).
int generateOrganisation(const QString &folder, unsigned seed, bool replace, QTextStream &log, int scale = 1);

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
