// Fills a program folder's databases with a large, realistic organisation to
// measure windows and reports against:
//     orvane-gen [--replace] [--seed N] [--scale N] [folder]
// The folder defaults to the program folder. Databases that already hold
// projects are left alone unless --replace is given.
#include "tools/gen/gen.h"

#include <QCoreApplication>

namespace {

const char kUsage[] =
    "Usage: orvane-gen [--replace] [--seed N] [--scale N] [folder]\n"
    "Fills the databases of a program folder with a large organisation.\n"
    "  folder      the program folder (default: the folder of this program)\n"
    "  --replace   start afresh when the databases already hold projects\n"
    "  --seed N    the seed of the generated figures (default 1)\n"
    "  --scale N   N times the organisation's size (default 1)\n"
    "  --help      show this text\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream log(stdout);
    QTextStream err(stderr);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        log << kUsage;
        return 0;
    }
    const bool replace = args.removeAll(QStringLiteral("--replace")) > 0;
    unsigned seed = 1;
    if (const int i = args.indexOf(QStringLiteral("--seed")); i >= 0 && i + 1 < args.size()) {
        seed = args.at(i + 1).toUInt();
        args.remove(i, 2);
    }
    int scale = 1;
    if (const int i = args.indexOf(QStringLiteral("--scale")); i >= 0 && i + 1 < args.size()) {
        scale = std::max(1, args.at(i + 1).toInt());
        args.remove(i, 2);
    }
    // An option it does not know is never taken for the folder to fill.
    for (const QString &arg : std::as_const(args)) {
        if (arg.startsWith(u'-')) {
            err << "orvane-gen: unknown option " << arg << "\n" << kUsage;
            return 1;
        }
    }
    return orvane::gen::generateOrganisation(args.value(0, QCoreApplication::applicationDirPath()),
                                             seed, replace, log, scale);
}
