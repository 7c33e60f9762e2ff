// Start-up: the load event of the main window.

#include "core/Archivio.h"
#include "core/Errori.h"
#include "core/FileDati.h"
#include "core/Globali.h"
#include "platform/db/Error.h"
#include "platform/disco/BloccoCartella.h"
#include "platform/disco/MotivoErrore.h"
#include "shell/MDIForm1.h"
#include "shell/MostraPagina.h"
#include "shell/Uscita.h"
#include "shell/help/cHtmlHelp.h"

#include <QDir>

namespace scheda {

namespace {

// The program folder held by this copy before any file is opened; a second
// copy on the same folder stops here, touching nothing, and so does a copy
// that cannot take the lock where the data files could be written.
void bloccaCartellaProgramma()
{
    const disco::EsitoBlocco esito = disco::bloccaCartella(CartellaProgramma);
    if (esito.blocco == disco::Blocco::Occupato)
        throw ado::Error(ado::err::FileLocked,
                         QStringLiteral("Il programma è già aperto sui file della cartella '%1'. "
                                        "Chiudere l'altra copia del programma prima di avviarlo "
                                        "di nuovo.")
                             .arg(QDir::toNativeSeparators(CartellaProgramma)));
    if (esito.blocco == disco::Blocco::Guasto)
        throw ado::Error(ado::err::PathFileAccess,
                         QStringLiteral("Impossibile usare il file '%1', che impedisce di aprire "
                                        "due copie del programma sugli stessi file: %2.")
                             .arg(QDir::toNativeSeparators(esito.file),
                                  disco::minuscolaIniziale(esito.motivo)));
}

} // namespace

bool MDIForm1::MDIForm_Load()
{
    try {
        QDir::setCurrent(CartellaProgramma);
        bloccaCartellaProgramma();
        FileHelp = percorsoProgramma(CartellaProgramma, FileHelpChm)
                   + QStringLiteral("::/VarnexHelpHtmlPopup.Txt.Txt");
        PreparaGuida(this);
        PaginaCorrente = 1;
        move(0, 0);

        apriArchivio();
        TabellaVuota = 0;
        Ricarica = 0;

        ultimaSchedaOVuota();
        IdRecord = RsDati->Fields(0).Value();

        apriForm(1);
        if (!RsDati) // the first-run question ended the program
            return false;
        PaginaCorrente = 1;
        coloraPulsantiPagina(1);
        return RsDati != nullptr;
    } catch (const std::exception &e) {
        segnalaErrore(e);
        esciSenzaDomande(1);
        return false;
    }
}

} // namespace scheda
