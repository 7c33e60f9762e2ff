/*
 * Runs the whole program inside the test process on a CartellaProva folder. The constructors reset
 * the program's globals, point the program folder at the test folder and replace the process exit
 * with a hook that records the first status in uscita. avvia builds the main window and runs its
 * load; attiva and apriPagina then drive it. The destructor closes the forms, the archive and the
 * folder, flushes pending deletions and resets the globals again, so the next instance starts from
 * the same values.
 */
#include "ProgrammaProva.h"

#include "core/Archivio.h"
#include "core/FileDati.h"
#include "core/Globali.h"
#include "core/RecordScheda.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/disco/BloccoCartella.h"
#include "shell/MostraPagina.h"
#include "shell/Uscita.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

// The globals outlive each test in one process, so every one is set back to its starting value.
void azzeraStato()
{
    using namespace scheda;
    IdRecord = ado::Variant();
    PaginaCorrente = 0;
    PaginaModificata = 0;
    Ricarica = 0;
    TabellaVuota = 0;
    RispostaSalva = RispostaElimina = 0;
    Messaggio.clear();
    Valore.clear();
    FileHelp.clear();
    Caricamento = 0;
    ValoreNumero = 0;
    ValoreData = ado::Variant();
    TestoMaiuscolo.clear();
    ValoreOpzione = 0;
    IndiceLista = 0;
    NomeControllo.clear();
    RecordScheda().azzera();
}

} // namespace

ProgrammaProva::ProgrammaProva(bool conFile)
    : cartella(conFile)
{
    prepara();
}

ProgrammaProva::ProgrammaProva(const QString &cartellaEsistente)
    : cartella(cartellaEsistente)
{
    prepara();
}

void ProgrammaProva::prepara()
{
    azzeraStato();
    scheda::CartellaProgramma = cartella.cartella();
    // Only the first status is kept; later calls during shutdown cannot overwrite it.
    scheda::finisciProcesso = [this](int stato) {
        if (!uscita)
            uscita = stato;
    };
}

ProgrammaProva::~ProgrammaProva()
{
    for (int n = 1; n <= 6; ++n)
        scheda::chiudiForm(n);
    scheda::chiudiArchivio();
    disco::lasciaCartella();
    finestra_.reset();
    // Pending events run first, then deferred deletions, so widgets queued for deletion are gone
    // before the hook is dropped and the globals are reset.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scheda::finisciProcesso = nullptr;
    azzeraStato();
}

ProgrammaProva &ProgrammaProva::conSchede(int n)
{
    if (n > 0)
        cartella.aggiungiSchede(n);
    return *this;
}

bool ProgrammaProva::avvia()
{
    finestra_ = std::make_unique<scheda::MDIForm1>();
    return finestra_->MDIForm_Load();
}

bool ProgrammaProva::attiva()
{
    finestra_->activateWindow();
    return QTest::qWaitForWindowActive(finestra_.get());
}

bool ProgrammaProva::apriPagina(int n)
{
    QTest::mouseClick(finestra_->CMDPag[n], Qt::LeftButton);
    // Success is judged by the page the program records as current, not by the click alone.
    return scheda::PaginaCorrente == n;
}

bool ProgrammaProva::avviaSuPagina(int n)
{
    return avvia() && attiva() && apriPagina(n);
}

namespace {

template<typename F>
auto leggiDati(const CartellaProva &cartella, F leggi)
{
    return suDati(cartella.percorso(scheda::FileVarnex), scheda::PasswordVarnex, leggi);
}

} // namespace

ado::Variant ProgrammaProva::valoreSalvato(const ado::Variant &key, const QString &colonna) const
{
    return leggiDati(cartella, [&](ado::Recordset &rs) {
        // A key that is not found gives a Null Variant.
        return vaiAllaChiave(rs, key) ? rs.Fields(colonna).Value() : ado::Variant();
    });
}

QList<qint64> ProgrammaProva::chiavi() const
{
    return leggiDati(cartella, [](ado::Recordset &rs) {
        QList<qint64> k;
        // An empty set gives an empty list without moving. Otherwise field 0 of each row, in the
        // set's order, is taken as the key.
        if (rs.RecordCount() > 0)
            for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
                k << rs.Fields(0).Value().integer();
        return k;
    });
}
