// creadati [--sovrascrivi] [--solo varnex,identifica,esporta]
//          [--comuni comuni.csv] [--ateco ateco_2002.csv] CARTELLA
// Makes the program's data files in CARTELLA; existing files are left alone
// unless --sovrascrivi is given.

#include "CreaDati.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Drops the program name; options are read only from the front.
    QStringList args = app.arguments().mid(1);
    creadati::Opzioni o;
    try {
        // Options end at the first argument not starting with "--". One written after CARTELLA
        // stays in args and fails the count check below.
        while (!args.isEmpty() && args.front().startsWith(QLatin1String("--"))) {
            const QString a = args.takeFirst();
            // Takes the next argument as the option's value whatever it looks like, and throws
            // when none is left.
            auto argomento = [&] {
                if (args.isEmpty())
                    throw std::runtime_error(("manca il valore di " + a).toStdString());
                return args.takeFirst();
            };
            if (a == QLatin1String("--sovrascrivi")) {
                o.sovrascrivi = true;
            } else if (a == QLatin1String("--solo")) {
                const QStringList quali = argomento().split(QLatin1Char(','));
                // Each --solo sets all three flags, true only for the names listed. Unknown names
                // are ignored, and a later --solo replaces an earlier one.
                o.varnex = quali.contains(QLatin1String("varnex"));
                o.identifica = quali.contains(QLatin1String("identifica"));
                o.esporta = quali.contains(QLatin1String("esporta"));
            } else if (a == QLatin1String("--comuni")) {
                o.comuniCsv = argomento();
            } else if (a == QLatin1String("--ateco")) {
                o.atecoCsv = argomento();
            } else {
                throw std::runtime_error(("opzione sconosciuta: " + a).toStdString());
            }
        }
        if (args.size() != 1)
            throw std::runtime_error(
                "uso: creadati [--sovrascrivi] [--solo varnex,identifica,esporta] "
                "[--comuni FILE] [--ateco FILE] CARTELLA");
        o.cartella = args.front();
        // Checked after parsing, on the identifica flag as the options leave it.
        if (o.identifica && (o.comuniCsv.isEmpty() || o.atecoCsv.isEmpty()))
            throw std::runtime_error("per Identifica.mdb servono --comuni e --ateco");
        // Prints the text creaFile returns, as UTF-8.
        std::fputs(creadati::creaFile(o).toUtf8().constData(), stdout);
    } catch (const std::exception &e) {
        // Parsing errors and any std::exception from creaFile end here with exit status 1.
        std::fprintf(stderr, "creadati: %s\n", e.what());
        return 1;
    }
    return 0;
}
