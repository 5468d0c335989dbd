// Fills a program folder's databases with a large, realistic organisation to
// measure windows and reports against:
//     orvane-gen [--replace] [--seed N] [--scale N] [folder]
// The folder defaults to the program folder. Databases that already hold
// projects are left alone unless --replace is given.
#include "tools/gen/gen.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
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
    QTextStream log(stdout);
    return orvane::gen::generateOrganisation(args.value(0, QCoreApplication::applicationDirPath()),
                                             seed, replace, log, scale);
}
