// Test-point estimates for three projects in five.
#include "tools/gen/gen.h"

#include <cmath>

namespace orvane::gen {
namespace {

// Rounds half away from zero at the given decimals through std::round: round(0.456, 1) scales to
// 4.56, rounds to 5 and returns 0.5.
double round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

void generateTestPoints(Context &c)
{
    const QStringList applications{"Business Application", "Web Application", "Client/Server Application",
                                   "Mobile Application", "Data Warehouse"};
    // Index-aligned with applications, as languageWeights is with languages.
    const QList<double> applicationWeights{1, 1.1, 1.1, 1.2, 1.2};
    const QStringList languages{"Java", "C#", "C++", "Python", "PL/SQL"};
    const QList<double> languageWeights{1, 1, 1.15, 0.9, 1};
    const QStringList tests{"Unit Testing",   "Integration Testing", "System Testing",     "Acceptance Testing",
                            "Load Testing",   "Parallel Testing",    "Stress Testing",     "End to end testing",
                            "Functional Testing", "Negative Testing"};
    // Each slot yields a description column and a weight column, 20 in all, in the order of tests.
    const QStringList slotNames{"ut", "it", "st", "at", "ldt", "pt", "stt", "eet", "ft", "nt"};
    QStringList columns;
    for (const QString &s : slotNames)
        columns << QStringLiteral("fqv_%1_desc").arg(s) << QStringLiteral("fqv_zv_%1wt").arg(s);
    // Ten leading columns, 20 slot columns and four trailing ones make 34; the one literal ? plus
    // 33 repeats matches them, as do the values built below.
    QSqlQuery q = prepare(c.main, QStringLiteral(
        "INSERT INTO tqvzv_tstpts (fqv_zv_project_id, fqv_zv_size, fqv_zv_aptype, fqv_zv_apwt, fqv_zv_tech, "
        "fqv_zv_lang, fqv_zv_langwt, fqv_zv_convfactor, fqv_zv_vaf, fqv_zv_tstpts, %1, fqv_zv_tools, "
        "fqv_zv_toolswt, fqv_zv_productivity, fqv_zv_effort) VALUES (?%2)")
        .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(33)));

    for (const Context::Project &p : c.projects) {
        if (!c.chance(0.6))
            continue;
        const int app = c.between(0, int(applications.size()) - 1);
        const int lang = c.between(0, int(languages.size()) - 1);
        const double size = c.between(50, 2000);
        const double conv = c.chance(0.7) ? 1.0 : 1.5;
        const bool tools = c.chance(0.4);
        const double productivity = c.between(4, 8);
        QVariantList weights;
        double sum = 0;
        for (int i = 0; i < tests.size(); ++i) {
            // The first four tests always weigh 1; the others get 0 half the time, else 0.2–1.0 to
            // one decimal, so sum lies between 4 and 10.
            const double w = i < 4 ? 1.0 : (c.chance(0.5) ? round(c.real(0.2, 1.0), 1) : 0.0);
            weights << tests.at(i) << w;
            sum += w;
        }
        // Example: sum 5.5, Web Application 1.1, tools 0.8 and C++ 1.15 give 5.5 × 1.1 × 0.8 ×
        // 1.15 = 5.566.
        const double vaf = round(sum * applicationWeights.at(app) * (tools ? 0.8 : 1.0) * languageWeights.at(lang), 4);
        // With size 1000 and factor 1.5 that is 8349 test points, stored as text with up to 15
        // significant digits.
        const double testPoints = vaf * size * conv;
        QVariantList values{p.id, size, applications.at(app), applicationWeights.at(app), p.technique,
                            languages.at(lang), languageWeights.at(lang), conv, vaf, QString::number(testPoints, 'g', 15)};
        values << weights;
        // Effort is test points over productivity to two decimals, e.g. 8349 / 6 = 1391.5.
        values << (tools ? 1 : 0) << (tools ? QVariant(0.8) : QVariant(0.0)) << productivity
               << round(testPoints / productivity, 2);
        run(q, values);
    }
}

} // namespace
ORVANE_GENERATOR(310, "test-point estimates", generateTestPoints);
} // namespace orvane::gen
