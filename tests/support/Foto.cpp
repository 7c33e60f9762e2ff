/*
 * Saves a picture of the program's window on one page, for a small program run from a test's
 * build. fotoPagina makes the application and sets its look, adds rows and runs the caller's SQL
 * on Varnex, starts the program and changes page. When a callback is given, it first activates the
 * window and hands it the form that is shown. salvaFoto then grabs the window into a file, and
 * every path returns 0 on success and 1 on failure as an exit status.
 */
#include "Foto.h"

#include "ProgrammaProva.h"

#include "core/FileDati.h"
#include "pages/PaginaScheda.h"
#include "pages/ServiziShell.h"
#include "platform/ui/Aspetto.h"
#include "shell/MostraPagina.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

int salvaFoto(ProgrammaProva &p, const QString &file)
{
    p.finestra().resize(p.finestra().width(), 1120); // the whole page in the picture
    p.finestra().show();
    p.finestra().activateWindow();
    // A picture is taken only of a window that shows.
    if (!QTest::qWaitForWindowExposed(&p.finestra())) {
        std::printf("NOT saved: the window was not shown\n");
        return 1;
    }
    // Pending events are handled so the resized, shown window is laid out and painted before
    // grab() reads it.
    QApplication::processEvents();
    const bool ok = p.finestra().grab().save(file);
    std::printf("%s %dx%d\n", ok ? "saved" : "NOT saved", p.finestra().width(),
                p.finestra().height());
    return ok ? 0 : 1;
}

bool avviaPerFoto(ProgrammaProva &p, const QString &riempi, int schede)
{
    // The rows go in before `riempi` so its SQL can change them, and both come before avvia so the
    // program finds them at start.
    p.cartella.aggiungiSchede(schede);
    p.cartella.esegui(scheda::FileVarnex, scheda::PasswordVarnex, riempi);
    return p.avvia();
}

int fotoPagina(int argc, char **argv, int pagina, const QString &riempi, int schede,
               const SullaPagina &sullaPagina)
{
    QApplication app(argc, argv);
    ui::impostaAspetto();
    // The first argument names the picture; without one, page 3 gives "pagina3.png".
    const QString uscita = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral("pagina%1.png").arg(pagina);
    ProgrammaProva p;
    if (!avviaPerFoto(p, riempi, schede))
        return 1;
    // With no callback the page is changed and shot without first waiting for activation.
    if (!sullaPagina) {
        scheda::serviziShell().cambiaPagina(pagina);
        return salvaFoto(p, uscita);
    }
    // The boxes take the keys once the window is active.
    p.finestra().show();
    if (!p.attiva())
        return 1;
    scheda::serviziShell().cambiaPagina(pagina);
    // No form shown means nothing for the callback to work on: exit status 1.
    QWidget *f = scheda::formMostrato();
    if (!f)
        return 1;
    sullaPagina(f);
    return salvaFoto(p, uscita);
}
