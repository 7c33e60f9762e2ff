// The show-page operation, the record commands and the exit, driven through
// the main window's buttons and menus with scripted answers.

#include "Guasti.h"
#include "Interazione.h"
#include "ProcessoFiglio.h"

#include "core/Archivio.h"
#include "core/FileDati.h"
#include "core/Globali.h"
#include "core/RecordScheda.h"
#include "pages/PaginaScheda.h"
#include "platform/ui/Twips.h"
#include "shell/MostraPagina.h"
#include "shell/dialoghi/Query.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace scheda;
using prova::clic;

namespace {

// A started program on named sheets, on the last one.
class Comandi : public prova::ConProgramma
{};

} // namespace

TEST_F(Comandi, PageSwitchWithEditsWritesOnYesOnly)
{
    // Each answer is tried on its own program started on one sheet, so the Yes pass's save cannot
    // show up in the No pass.
    for (const int risposta : {int(dlg::vbYes), int(dlg::vbNo)}) {
        SCOPED_TRACE(risposta);
        ProgrammaProva q;
        ASSERT_TRUE(q.conSchede(1).avvia());
        QTest::mouseClick(q.finestra().CMDPag[2], Qt::LeftButton);
        ASSERT_EQ(PaginaCorrente, 2);
        // The edit is made in the in-memory record and the modified flag is raised by hand,
        // without going through a page box.
        RecordScheda().imposta(QStringLiteral("via_sede"), QStringLiteral("VIA ROMA 1"));
        PaginaModificata = 1;
        // The buttons are coloured before the question.
        unsigned int coloreAllaDomanda = 0;
        // The hook runs while the save question is on screen, so it records the colour that button
        // 3 had at that moment. The check below then proves that the switch recoloured the buttons
        // before asking.
        q.dialoghi.allaDomanda = [&](const QString &) {
            coloreAllaDomanda = prova::coloreDi(q.finestra().CMDPag[3]);
        };
        q.dialoghi.rispondi(risposta);
        QTest::mouseClick(q.finestra().CMDPag[3], Qt::LeftButton);
        EXPECT_EQ(coloreAllaDomanda, ui::Giallo);
        // Only the save question is expected, whichever the answer; there is no second box.
        ASSERT_EQ(q.dialoghi.mostrati.size(), 1);
        EXPECT_EQ(q.dialoghi.mostrati[0].prompt,
                  QStringLiteral("La pagina è stata modificata, vuoi salvarla?"));
        EXPECT_EQ(q.dialoghi.mostrati[0].stile, dlg::vbYesNo | dlg::vbExclamation);
        // Sheet 1 started with this field empty, so on No the stored value is still null, while on
        // Yes it holds the edit.
        const ado::Variant salvato = q.valoreSalvato(IdRecord, QStringLiteral("via_sede"));
        if (risposta == dlg::vbYes)
            EXPECT_EQ(salvato.toText(), QStringLiteral("VIA ROMA 1"));
        else
            EXPECT_TRUE(salvato.isNull());
        // Both answers end the same way on screen: the flag is cleared, page 3 is current, and
        // page 2 no longer has a form.
        EXPECT_EQ(PaginaModificata, 0);
        EXPECT_EQ(PaginaCorrente, 3);
        EXPECT_EQ(Form(2), nullptr);
        EXPECT_NE(Form(3), nullptr);
    }
}

// Clicking the button of the page already shown still asks about the edits. Answered No, the form
// is kept as it is and the edit stays in the record, yet the flag is cleared and nothing reaches
// the file.
TEST_F(Comandi, PageButtonOfThePageShownAnsweredNoKeepsTheEditsOnScreen)
{
    avvia(1);
    clic(p.finestra().CMDPag[2]);
    PaginaScheda *prima = Form(2);
    modifica(QStringLiteral("via_sede"), QStringLiteral("VIA NUOVA"));
    p.dialoghi.rispondi(dlg::vbNo);
    clic(p.finestra().CMDPag[2]);
    EXPECT_EQ(Form(2), prima); // not reopened
    EXPECT_EQ(RecordScheda()[QStringLiteral("via_sede")].toText(), QStringLiteral("VIA NUOVA"));
    EXPECT_EQ(PaginaModificata, 0);
    // Sheet 1's stored field is still null: No wrote nothing.
    EXPECT_TRUE(p.valoreSalvato(IdRecord, QStringLiteral("via_sede")).isNull());
}

// The foot buttons step one page at a time and colour the new page's main button. The first page
// has no previous page and the sixth has no next, so those buttons are disabled, while middle
// pages keep both.
TEST_F(Comandi, PageFootButtonsGoToTheNeighbours)
{
    avvia(1);
    clic(p.finestra().CMDPag[3]);
    QTest::mouseClick(Form(3)->CMDSucces, Qt::LeftButton);
    EXPECT_EQ(PaginaCorrente, 4);
    EXPECT_EQ(prova::coloreDi(p.finestra().CMDPag[4]), ui::Giallo);
    QTest::mouseClick(Form(4)->CMDPrec, Qt::LeftButton);
    EXPECT_EQ(PaginaCorrente, 3);
    EXPECT_TRUE(Form(3)->CMDPrec->isEnabled());
    clic(p.finestra().CMDPag[6]);
    EXPECT_FALSE(Form(6)->CMDSucces->isEnabled());
    clic(p.finestra().CMDPag[1]);
    EXPECT_FALSE(Form(1)->CMDPrec->isEnabled());
}

TEST_F(Comandi, MovesStopAtBothEndsAndReloadThePageShown)
{
    // The program starts on sheet 3 of 3, so Next there has nowhere to go.
    avvia(3);
    clic(p.finestra().CMDPag[2]);
    clic(p.finestra().CMDSucc); // on the last sheet already
    EXPECT_EQ(IdRecord.integer(), 3);
    EXPECT_EQ(PaginaCorrente, 2);
    EXPECT_NE(Form(2), nullptr);
    // Ricarica still 0 shows that the refused move did not reload the page.
    EXPECT_EQ(Ricarica, 0);
    // After First, the page shown is reloaded for sheet 1, as its title "Pagina 2 - SCHEDA 1"
    // shows.
    clic(p.finestra().CMDPrimo);
    EXPECT_EQ(IdRecord.integer(), 1);
    EXPECT_TRUE(Form(2)->windowTitle().startsWith(QStringLiteral("Pagina 2 - SCHEDA 1")));
    // Previous on sheet 1 is refused just as Next was on the last sheet. Next and Last then walk 1
    // → 2 → 3 while page 2 stays current.
    clic(p.finestra().CMDPrec);
    EXPECT_EQ(IdRecord.integer(), 1);
    clic(p.finestra().CMDSucc);
    EXPECT_EQ(IdRecord.integer(), 2);
    clic(p.finestra().CMDUltimo);
    EXPECT_EQ(IdRecord.integer(), 3);
    EXPECT_EQ(PaginaCorrente, 2);
    // With no edit pending, none of these moves asks anything.
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
}

// The edit is made on sheet 3, where the program starts, and First is answered Yes. The edit must
// land in sheet 3, the one left, and not in sheet 1, the one reached.
TEST_F(Comandi, AMoveWithEditsSavesIntoTheSheetLeft)
{
    avvia(3);
    modifica(QStringLiteral("nome"), QStringLiteral("MARIO"));
    p.dialoghi.rispondi(dlg::vbYes);
    clic(p.finestra().CMDPrimo);
    EXPECT_EQ(p.valoreSalvato(3, QStringLiteral("nome")).toText(), QStringLiteral("MARIO"));
    EXPECT_TRUE(p.valoreSalvato(1, QStringLiteral("nome")).isNull());
    EXPECT_EQ(IdRecord.integer(), 1);
    EXPECT_EQ(PaginaModificata, 0);
}

// Sixty lowercase letters typed as the name come back stored as fifty capitals: the name is
// upper-cased and cut to 50. The new sheet gets key 2, becomes current and opens on page 1,
// although page 4 was shown; page 4's form is closed.
TEST_F(Comandi, NewSheetTakesTheNameUpperCaseCutTo50)
{
    avvia(1);
    clic(p.finestra().CMDPag[4]);
    // digita scripts the text that the name prompt will return.
    p.dialoghi.digita(QString(60, QLatin1Char('a')));
    clic(p.finestra().CMDNuovo);
    ASSERT_EQ(p.chiavi().size(), 2);
    EXPECT_EQ(p.dialoghi.mostrati[0].prompt, QStringLiteral("Denominazione dell'Impresa"));
    EXPECT_EQ(p.dialoghi.mostrati[0].titolo,
              QStringLiteral("Inserire la Denominazione dell'Impresa"));
    EXPECT_EQ(IdRecord.integer(), 2);
    EXPECT_EQ(p.valoreSalvato(2, QStringLiteral("denominazione")).toText(),
              QString(50, QLatin1Char('A')));
    EXPECT_EQ(PaginaCorrente, 1);
    EXPECT_NE(Form(1), nullptr);
    EXPECT_EQ(Form(4), nullptr);
    prova::soloPaginaGialla(p.finestra(), 1);
}

// With no text scripted, the name prompt returns the empty text, which is taken as Cancel.
TEST_F(Comandi, NewSheetCancelledChangesNothing)
{
    avvia(2);
    clic(p.finestra().CMDPag[3]);
    modifica(QStringLiteral("c2"), 5);
    clic(p.finestra().CMDNuovo); // no answer scripted: the empty text, as Cancel
    EXPECT_EQ(p.chiavi().size(), 2);
    EXPECT_EQ(PaginaCorrente, 3);
    EXPECT_EQ(PaginaModificata, 1);
    // Zero save questions shows that the cancel stops the command before the save question, which
    // comes after the name when a name is given.
    EXPECT_EQ(domandeSalva(), 0);
}

// Both the name and the answer are scripted: the name is asked first, then one save question. Yes
// writes ROSSI into sheet 2, the sheet left, and the new sheet 3 gets only its upper-cased name,
// without the cognome.
TEST_F(Comandi, NewSheetAsksToSaveTheEditsOfTheSheetLeft)
{
    avvia(2);
    modifica(QStringLiteral("cognome"), QStringLiteral("ROSSI"));
    p.dialoghi.digita(QStringLiteral("nuova coop"));
    p.dialoghi.rispondi(dlg::vbYes);
    clic(p.finestra().CMDNuovo);
    EXPECT_EQ(domandeSalva(), 1);
    EXPECT_EQ(p.valoreSalvato(2, QStringLiteral("cognome")).toText(), QStringLiteral("ROSSI"));
    EXPECT_EQ(p.valoreSalvato(3, QStringLiteral("denominazione")).toText(),
              QStringLiteral("NUOVA COOP"));
    EXPECT_TRUE(p.valoreSalvato(3, QStringLiteral("cognome")).isNull());
    EXPECT_EQ(PaginaModificata, 0);
}

// Delete answered No shows the confirmation prompt and title, and leaves both keys and the current
// sheet 2 as they were.
TEST_F(Comandi, DeleteAnsweredNoChangesNothing)
{
    avvia(2);
    p.dialoghi.rispondi(dlg::vbNo);
    clic(p.finestra().CMDElimina);
    EXPECT_EQ(p.dialoghi.mostrati[0].prompt, QStringLiteral("Cancelli record?"));
    EXPECT_EQ(p.dialoghi.mostrati[0].titolo, QStringLiteral("Conferma cancellazione"));
    EXPECT_EQ(p.chiavi(), (QList<qint64>{1, 2}));
    EXPECT_EQ(IdRecord.integer(), 2);
}

// Deleting sheet 1 from page 5 leaves key 2. The program moves to sheet 2, the last one remaining,
// reopens on page 1, raises the reload counter to 1 and colours button 1.
TEST_F(Comandi, DeleteTakesTheLastSheetAndTheOnlyOneLeavesABlankOne)
{
    avvia(2);
    clic(p.finestra().CMDPrimo);
    clic(p.finestra().CMDPag[5]);
    p.dialoghi.rispondi(dlg::vbYes);
    clic(p.finestra().CMDElimina);
    EXPECT_EQ(p.chiavi(), (QList<qint64>{2}));
    EXPECT_EQ(IdRecord.integer(), 2);
    EXPECT_EQ(PaginaCorrente, 1);
    EXPECT_EQ(Ricarica, 1);
    EXPECT_EQ(prova::coloreDi(p.finestra().CMDPag[1]), ui::Giallo);

    // The second delete removes the only sheet left.
    p.dialoghi.rispondi(dlg::vbYes);
    p.dialoghi.digita(QStringLiteral("dopo"));
    clic(p.finestra().CMDElimina);
    EXPECT_EQ(p.chiavi(), (QList<qint64>{3})); // a new blank sheet, with a key never used before
    EXPECT_EQ(IdRecord.integer(), 3);
    // The table is not marked empty, and page 1 is open on the blank sheet.
    EXPECT_EQ(TabellaVuota, 0);
    EXPECT_NE(Form(1), nullptr);
}

// Save writes the edit of sheet 1 without any box and clears the flag.
TEST_F(Comandi, SaveAndRestore)
{
    avvia(1);
    clic(p.finestra().CMDPag[2]);
    modifica(QStringLiteral("via_sede"), QStringLiteral("VIA UNO"));
    clic(p.finestra().CMDSalva);
    EXPECT_EQ(p.valoreSalvato(1, QStringLiteral("via_sede")).toText(), QStringLiteral("VIA UNO"));
    EXPECT_EQ(PaginaModificata, 0);
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());

    // Restore throws away VIA DUE and puts back the saved VIA UNO. Page 2 stays current with its
    // form open.
    modifica(QStringLiteral("via_sede"), QStringLiteral("VIA DUE"));
    clic(p.finestra().CMDRipristina);
    EXPECT_EQ(RecordScheda()[QStringLiteral("via_sede")].toText(), QStringLiteral("VIA UNO"));
    EXPECT_EQ(PaginaModificata, 0);
    EXPECT_EQ(PaginaCorrente, 2);
    EXPECT_NE(Form(2), nullptr);

    // Find, with nothing scripted, leaves page 2 current and shows no box.
    clic(p.finestra().CMDTrova);
    EXPECT_EQ(PaginaCorrente, 2);
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
}

TEST_F(Comandi, ExitByButtonMenuAndFrame)
{
    // There are nine runs: three ways out (button, menu item, window frame) times three cases.
    // Answer 0 means no edit at all, so no question is expected; Yes and No come after an edit of
    // nome.
    enum Via { Pulsante, Menu, Contorno };
    for (const Via via : {Pulsante, Menu, Contorno}) {
        for (const int risposta : {0, int(dlg::vbYes), int(dlg::vbNo)}) {
            SCOPED_TRACE(testing::Message() << "via " << via << " answer " << risposta);
            ProgrammaProva q;
            ASSERT_TRUE(q.conSchede(1).avvia());
            if (risposta) {
                RecordScheda().imposta(QStringLiteral("nome"), QStringLiteral("ANNA"));
                PaginaModificata = 1;
                q.dialoghi.rispondi(risposta);
            }
            if (via == Pulsante) {
                QTest::mouseClick(q.finestra().CMDEsci, Qt::LeftButton);
            } else if (via == Menu) {
                q.finestra().MNUEsciItem->trigger();
            } else {
                // A new Qt event starts accepted, so isAccepted false shows that the window's
                // close handler refused the frame's close. The exit code of 0 is still expected
                // from the program itself.
                QCloseEvent e;
                QCoreApplication::sendEvent(&q.finestra(), &e);
                EXPECT_FALSE(e.isAccepted());
            }
            EXPECT_EQ(q.uscita, std::optional<int>(0));
            EXPECT_EQ(q.dialoghi.mostrati.size(), risposta ? 1 : 0);
            // Each exit route leaves the recordset and both connections cleared.
            EXPECT_EQ(RsDati, nullptr);
            EXPECT_EQ(ConnessioneDati, nullptr);
            EXPECT_EQ(ConnessioneEsporta, nullptr);
            const ado::Variant nome = q.valoreSalvato(1, QStringLiteral("nome"));
            // Only Yes stores ANNA; No and the no-edit case leave the field null.
            if (risposta == dlg::vbYes)
                EXPECT_EQ(nome.toText(), QStringLiteral("ANNA"));
            else
                EXPECT_TRUE(nome.isNull());
        }
    }
}

// Two page forms are open at once, 1 and 3. Switching to page 2 must close both, keeping only page
// 2's form.
TEST_F(Comandi, NoStalePageWritesOverAnotherSheet)
{
    avvia(2);
    clic(p.finestra().CMDPag[3]);
    // Page 1 opened beside page 3, as the whole-sheet print does.
    apriForm(1);
    ASSERT_NE(Form(1), nullptr);
    clic(p.finestra().CMDPag[2]);
    EXPECT_EQ(Form(1), nullptr);
    EXPECT_EQ(Form(3), nullptr);
    EXPECT_NE(Form(2), nullptr);
}

// Sheet 2's row is deleted with SQL straight on the file, so the save after Yes fails. Error 3021
// comes as the second box, after the save question. The command then stops: the flag stays 1, page
// 2 stays shown and the edit stays in memory.
TEST_F(Comandi, AFailedSaveAfterYesStopsTheCommand)
{
    avvia(2);
    clic(p.finestra().CMDPag[2]);
    modifica(QStringLiteral("via_sede"), QStringLiteral("VIA PERSA"));
    // The row goes away behind the program's back.
    p.cartella.esegui(FileVarnex, PasswordVarnex,
                      QStringLiteral("DELETE FROM Dati WHERE id_scheda = 2"));
    p.dialoghi.rispondi(dlg::vbYes);
    clic(p.finestra().CMDPag[3]);
    ASSERT_EQ(p.dialoghi.mostrati.size(), 2);
    EXPECT_TRUE(
        p.dialoghi.mostrati[1].prompt.startsWith(QStringLiteral("Errore di run-time '3021'")));
    EXPECT_EQ(PaginaModificata, 1);
    EXPECT_EQ(PaginaCorrente, 2);
    EXPECT_NE(Form(2), nullptr);
    EXPECT_EQ(RecordScheda()[QStringLiteral("via_sede")].toText(), QStringLiteral("VIA PERSA"));

    // Exit with the same failure: reported, and the program goes on.
    p.dialoghi.rispondi(dlg::vbYes);
    clic(p.finestra().CMDEsci);
    EXPECT_FALSE(p.uscita.has_value());
    // The recordset is still open, so the exit stopped before closing the data.
    EXPECT_NE(RsDati, nullptr);
}

TEST_F(Comandi, AWriteThatFailedIsNotStoredByALaterMove)
{
    avvia(2);
    clic(p.finestra().CMDPag[2]);
    modifica(QStringLiteral("via_sede"), QStringLiteral("VIA BLOCCATA"));
    // A trigger rejects every UPDATE on Dati, so the save after Yes fails and the switch to page 3
    // is abandoned.
    p.cartella.esegui(FileVarnex, PasswordVarnex,
                      QStringLiteral("CREATE TRIGGER blocca BEFORE UPDATE ON Dati BEGIN SELECT "
                                     "RAISE(ABORT, 'bloccato'); END"));
    p.dialoghi.rispondi(dlg::vbYes);
    clic(p.finestra().CMDPag[3]);
    EXPECT_EQ(PaginaModificata, 1);
    EXPECT_EQ(PaginaCorrente, 2);
    // The buttons show the page that stayed.
    prova::soloPaginaGialla(p.finestra(), 2);

    // The file accepts writes again; the user now declines the save.
    p.cartella.esegui(FileVarnex, PasswordVarnex, QStringLiteral("DROP TRIGGER blocca"));
    // With updates allowed again, No must drop the edit. The earlier failed write must not be kept
    // and stored by a later move.
    p.dialoghi.rispondi(dlg::vbNo);
    clic(p.finestra().CMDPag[3]);
    EXPECT_EQ(PaginaCorrente, 3);
    clic(p.finestra().CMDPrimo);
    // First leaves sheet 2 for sheet 1. Sheet 2's field still null shows that nothing of VIA
    // BLOCCATA was stored on the way.
    EXPECT_TRUE(p.valoreSalvato(2, QStringLiteral("via_sede")).isNull());
}

// Sheet 1's row is removed behind the program while sheet 1 is shown. Delete answered Yes must not
// remove another row in its place, so keys 2 and 3 survive.
TEST_F(Comandi, DeleteOfASheetGoneBehindTheProgramsBackDeletesNothingElse)
{
    avvia(3);
    clic(p.finestra().CMDPrimo);
    p.cartella.esegui(FileVarnex, PasswordVarnex,
                      QStringLiteral("DELETE FROM Dati WHERE id_scheda = 1"));
    p.dialoghi.rispondi(dlg::vbYes);
    clic(p.finestra().CMDElimina);
    EXPECT_EQ(p.chiavi(), (QList<qint64>{2, 3}));
    EXPECT_EQ(IdRecord.integer(), 3); // the last sheet is shown instead
    EXPECT_EQ(PaginaCorrente, 1);
    EXPECT_NE(Form(1), nullptr);
}

// A trigger rejects every INSERT, so the new sheet fails with a run-time error. After the trigger
// is dropped, moves to the first and last sheet must not add the sheet late: only key 1 exists and
// sheet 1 stays current.
TEST_F(Comandi, ANewSheetThatCouldNotBeAddedIsNotAddedLater)
{
    avvia(1);
    p.cartella.esegui(FileVarnex, PasswordVarnex,
                      QStringLiteral("CREATE TRIGGER blocca BEFORE INSERT ON Dati BEGIN SELECT "
                                     "RAISE(ABORT, 'bloccato'); END"));
    p.dialoghi.digita(QStringLiteral("mai aggiunta"));
    clic(p.finestra().CMDNuovo);
    EXPECT_TRUE(p.dialoghi.mostrati.last().prompt.startsWith(QStringLiteral("Errore di run-time")));
    p.cartella.esegui(FileVarnex, PasswordVarnex, QStringLiteral("DROP TRIGGER blocca"));
    clic(p.finestra().CMDPrimo);
    clic(p.finestra().CMDUltimo);
    EXPECT_EQ(p.chiavi(), (QList<qint64>{1}));
    EXPECT_EQ(IdRecord.integer(), 1);
}

// The recordset cursor is put on the first row before Save. The write must still go to sheet 3,
// the current IdRecord, and not to the row under the cursor.
TEST_F(Comandi, SalvaWritesIntoTheCurrentSheetsRowWhereverTheCursorStands)
{
    avvia(3);
    // apriPagina(2) opens page 2 on sheet 3, the start sheet.
    apriPagina(2);
    modifica(QStringLiteral("via_sede"), QStringLiteral("VIA GIUSTA"));
    RsDati->MoveFirst(); // as a look-up or the sheet list leaves it
    clic(p.finestra().CMDSalva);
    EXPECT_EQ(salvato(3, "via_sede").toText(), QStringLiteral("VIA GIUSTA"));
    EXPECT_TRUE(salvato(1, "via_sede").isNull());
    EXPECT_TRUE(salvato(2, "via_sede").isNull());
    EXPECT_EQ(PaginaModificata, 0);
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
}

// With the record grid in the page place, Save writes nothing but still clears the flag. Restore
// changes nothing at all: the flag raised again stays, the in-memory edit stays, and no page form
// opens.
TEST_F(Comandi, WithTheRecordGridShownSalvaWritesNoRowAndRipristinaDoesNothing)
{
    avvia(2);
    apriPagina(2);
    // ApriQuery returns the grid and makes PaginaQuery the current page.
    ASSERT_NE(ApriQuery(), nullptr);
    ASSERT_EQ(PaginaCorrente, PaginaQuery);
    modifica(QStringLiteral("via_sede"), QStringLiteral("VIA MAI SCRITTA"));
    clic(p.finestra().CMDSalva);
    EXPECT_TRUE(salvato(2, "via_sede").isNull());
    EXPECT_EQ(PaginaModificata, 0);

    PaginaModificata = 1;
    clic(p.finestra().CMDRipristina);
    EXPECT_EQ(PaginaCorrente, PaginaQuery);
    EXPECT_EQ(PaginaModificata, 1);
    EXPECT_EQ(RecordScheda()[QStringLiteral("via_sede")].toText(),
              QStringLiteral("VIA MAI SCRITTA"));
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Form(n), nullptr) << n;
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
}

// A page number outside 1..6 is a fault of the caller: refused, and the
// record grid window, which stands in the page place, is neither shown
// again nor replaced.
TEST_F(Comandi, OpeningAFormOutsideTheSixPagesIsRefusedAndTouchesNoWindow)
{
    avvia(2);
    Query *griglia = ApriQuery();
    ASSERT_NE(griglia, nullptr);
    QWidget *finestra = griglia->parentWidget(); // its window in the page area
    // The grid's window is hidden first, so each refused call can be checked for showing it again.
    finestra->hide();
    for (const int n : {0, 7, -1}) {
        SCOPED_TRACE(n);
        // 0 and 7 lie just outside 1..6, and -1 is negative; each throws std::out_of_range.
        EXPECT_THROW(apriForm(n), std::out_of_range);
        EXPECT_TRUE(finestra->isHidden());
        EXPECT_EQ(PaginaCorrente, PaginaQuery);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(Form(k), nullptr) << k;
    }
}

// Each of the four moves is tried from sheet 2 of 3 with both answers, on a fresh program each
// time.
TEST(ComandiSpostamento, AMoveWithEditsWritesIntoTheSheetLeftOnYesOnly)
{
    using Comando = QToolButton *MDIForm1::*;
    const struct
    {
        const char *nome;
        Comando pulsante;
        qint64 arrivo; // from sheet 2 of 3
    } spostamenti[] = {
        {"Primo", &MDIForm1::CMDPrimo, 1},
        {"Precedente", &MDIForm1::CMDPrec, 1},
        {"Successivo", &MDIForm1::CMDSucc, 3},
        {"Ultimo", &MDIForm1::CMDUltimo, 3},
    };
    for (const auto &s : spostamenti) {
        for (const int risposta : {int(dlg::vbYes), int(dlg::vbNo)}) {
            SCOPED_TRACE(testing::Message() << s.nome << " answer " << risposta);
            ProgrammaProva q;
            ASSERT_TRUE(q.conSchede(3).avvia());
            // Previous from the start sheet 3 reaches sheet 2, and then page 3 is opened.
            clic(q.finestra().CMDPrec);
            clic(q.finestra().CMDPag[3]);
            ASSERT_EQ(IdRecord.integer(), 2);
            RecordScheda().imposta(QStringLiteral("c2"), 77);
            PaginaModificata = 1;
            q.dialoghi.rispondi(risposta);
            clic(q.finestra().*s.pulsante);
            EXPECT_EQ(prova::domandeSalva(q.dialoghi), 1);
            EXPECT_EQ(IdRecord.integer(), s.arrivo);
            EXPECT_EQ(PaginaCorrente, 3);
            EXPECT_NE(Form(3), nullptr);
            EXPECT_EQ(PaginaModificata, 0);
            // All three rows are checked. Only sheet 2 with Yes holds 77, so neither the arrival
            // sheet nor a No answer gets the value.
            for (const int chiave : {1, 2, 3}) {
                const ado::Variant c2 = q.valoreSalvato(chiave, QStringLiteral("c2"));
                if (risposta == dlg::vbYes && chiave == 2)
                    EXPECT_EQ(c2.toDouble(), 77.0);
                else
                    EXPECT_TRUE(c2.isNull()) << "sheet " << chiave;
            }
        }
    }
}

// Inserting the new sheet fails after the save question on page 4. The page, sheet and form stay
// as they were, and the pending edit is settled either way.
TEST(ComandiNuovo, AFailedInsertKeepsThePageShownAndDropsOnlyTheEditsAnsweredNo)
{
    for (const int risposta : {int(dlg::vbYes), int(dlg::vbNo)}) {
        SCOPED_TRACE(risposta);
        ProgrammaProva q;
        ASSERT_TRUE(q.conSchede(2).avvia());
        ASSERT_TRUE(q.attiva());
        clic(q.finestra().CMDPag[4]);
        PaginaScheda *pagina4 = Form(4);
        ASSERT_NE(pagina4, nullptr);
        QLineEdit *box = pagina4->findChild<QLineEdit *>(QStringLiteral("TXTDenomPromo"));
        ASSERT_NE(box, nullptr);
        // Typing into TXTDenomPromo raises the flag by itself, as the assert checks.
        prova::scrivi(box, QStringLiteral("ente"));
        ASSERT_EQ(PaginaModificata, 1);
        q.cartella.esegui(FileVarnex, PasswordVarnex,
                          QStringLiteral("CREATE TRIGGER blocca BEFORE INSERT ON Dati BEGIN SELECT "
                                         "RAISE(ABORT, 'bloccato'); END"));
        q.dialoghi.digita(QStringLiteral("mai aggiunta"));
        q.dialoghi.rispondi(risposta);
        clic(q.finestra().CMDNuovo);

        ASSERT_EQ(q.dialoghi.mostrati.size(), 3); // the name, the save question, the failure
        EXPECT_TRUE(q.dialoghi.mostrati[2].prompt.startsWith(QStringLiteral("Errore di run-time")));
        // Keys {1, 2}: nothing was added.
        EXPECT_EQ(q.chiavi(), (QList<qint64>{1, 2}));
        EXPECT_EQ(IdRecord.integer(), 2);
        EXPECT_EQ(PaginaCorrente, 4);
        EXPECT_EQ(Form(4), pagina4);
        EXPECT_EQ(Form(1), nullptr);
        prova::soloPaginaGialla(q.finestra(), 4);
        // Written on Yes; dropped on No, as the new sheet would have dropped
        // it: the page shows the sheet as read. Nothing is pending.
        EXPECT_EQ(RecordScheda()[QStringLiteral("denominazione_promo")].toText(),
                  risposta == dlg::vbYes ? QStringLiteral("ENTE") : QString());
        // The box shows what the record holds: the upper-cased ENTE on Yes, empty on No.
        EXPECT_EQ(box->text(), RecordScheda()[QStringLiteral("denominazione_promo")].toText());
        EXPECT_EQ(PaginaModificata, 0);
        // Only Yes reaches the file; on No the stored value is null.
        EXPECT_EQ(q.valoreSalvato(2, QStringLiteral("denominazione_promo")),
                  risposta == dlg::vbYes ? ado::Variant("ENTE") : ado::Variant::null());
    }
}

// The exit answered Yes writes sheet 2's edit first and must then close every file. No open
// descriptor may still point into the test folder, and no journal, WAL or shared-memory side file
// may be left there.
TEST_F(Comandi, AfterTheExitNoFileIsOpenAndNoJournalIsLeft)
{
    avvia(2);
    apriPagina(2);
    modifica(QStringLiteral("via_sede"), QStringLiteral("VIA ULTIMA"));
    p.dialoghi.rispondi(dlg::vbYes); // the exit writes before it closes
    clic(p.finestra().CMDEsci);
    ASSERT_EQ(p.uscita, std::optional<int>(0));

    // canonicalPath resolves links in the folder's path, because the descriptor link targets read
    // below are resolved paths. Without it, a linked temporary folder would never match.
    const QString cartella = QDir(p.cartella.cartella()).canonicalPath();
    QStringList aperti;
    // Each entry of /proc/self/fd is a link to what one open descriptor of this process refers to.
    for (const QFileInfo &fd :
         QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System)) {
        const QString bersaglio = fd.symLinkTarget();
        // The trailing slash stops a sibling folder whose name begins the same way from matching.
        if (bersaglio.startsWith(cartella + QLatin1Char('/')))
            aperti << bersaglio;
    }
    EXPECT_TRUE(aperti.isEmpty()) << qPrintable(aperti.join(QLatin1Char(' ')));
    // QDir::Hidden is added so that side files whose names start with a dot are found too.
    const QStringList resti = QDir(cartella).entryList({QStringLiteral("*-journal"),
                                                        QStringLiteral("*-wal"),
                                                        QStringLiteral("*-shm")},
                                                       QDir::Files | QDir::Hidden);
    EXPECT_TRUE(resti.isEmpty()) << qPrintable(resti.join(QLatin1Char(' ')));
    EXPECT_EQ(salvato(2, "via_sede").toText(), QStringLiteral("VIA ULTIMA"));
}

// Each of the six pages is opened in turn with a foot button focused, and validareFormMostrato
// must read that focused control into NomeControllo. Page 6 uses Previous because its Next is
// disabled and cannot take focus.
TEST_F(Comandi, TheMenuCommandsValidateEveryPageShownPage3Included)
{
    avvia(1);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        apriPagina(n);
        QToolButton *piede = n == 6 ? Form(n)->CMDPrec : Form(n)->CMDSucces;
        piede->setFocus(Qt::TabFocusReason);
        // Clearing the name first stops a value left from the previous page from passing the
        // check.
        NomeControllo.clear();
        validareFormMostrato();
        EXPECT_EQ(NomeControllo, piede->objectName()); // Validare read the page's active control
    }
    // The exit menu item too, on page 3.
    apriPagina(3);
    Form(3)->CMDSucces->setFocus(Qt::TabFocusReason);
    NomeControllo.clear();
    p.finestra().MNUEsciItem->trigger();
    EXPECT_EQ(NomeControllo, QStringLiteral("CMDSucces"));
    EXPECT_EQ(p.uscita, std::optional<int>(0));
}

// Eight commands are tried, each on a fresh program on sheet 2 of 3 whose data file is then
// damaged. Each must show a critical run-time 3049 box naming the file, leave the file byte for
// byte as damaged, create no journal, and keep sheet 2 on page 1 without ending the program.
TEST(ComandiFileGuasto, OnAFileDamagedWhileShownEveryCommandReportsItAndChangesNothing)
{
    using Comando = QToolButton *MDIForm1::*;
    const QString lettura = QStringLiteral(
        "Errore di run-time '3049':\n\nImpossibile leggere il file '%1': il file è danneggiato.");
    const QString scrittura = QStringLiteral(
        "Errore di run-time '3049':\n\nImpossibile scrivere nel file '%1': il file è danneggiato.");
    const struct
    {
        const char *nome;
        Comando pulsante;
        std::function<void(ProgrammaProva &)> prima; // answers and edits
        // A reference to lettura or scrittura, which both outlive the table.
        const QString &messaggio;
    } comandi[] = {
        {"Primo", &MDIForm1::CMDPrimo, [](ProgrammaProva &) {}, lettura},
        {"Precedente", &MDIForm1::CMDPrec, [](ProgrammaProva &) {}, lettura},
        {"Successivo", &MDIForm1::CMDSucc, [](ProgrammaProva &) {}, lettura},
        {"Ultimo", &MDIForm1::CMDUltimo, [](ProgrammaProva &) {}, lettura},
        {"Successivo with edits saved", &MDIForm1::CMDSucc,
         [](ProgrammaProva &q) {
             RecordScheda().imposta(QStringLiteral("denominazione"), QStringLiteral("MAI SCRITTA"));
             PaginaModificata = 1;
             q.dialoghi.rispondi(dlg::vbYes);
         },
         lettura},
        {"Elimina", &MDIForm1::CMDElimina,
         [](ProgrammaProva &q) { q.dialoghi.rispondi(dlg::vbYes); }, lettura},
        {"Salva", &MDIForm1::CMDSalva,
         [](ProgrammaProva &) {
             RecordScheda().imposta(QStringLiteral("denominazione"), QStringLiteral("MAI SCRITTA"));
             PaginaModificata = 1;
         },
         lettura},
        {"Nuovo", &MDIForm1::CMDNuovo,
         [](ProgrammaProva &q) { q.dialoghi.digita(QStringLiteral("mai aggiunta")); }, scrittura},
    };
    for (const auto &c : comandi) {
        SCOPED_TRACE(c.nome);
        ProgrammaProva q;
        ASSERT_TRUE(q.conSchede(3).avvia());
        clic(q.finestra().CMDPrec); // on sheet 2, so that moves go both ways
        ASSERT_EQ(IdRecord.integer(), 2);
        const QString file = q.cartella.percorso(FileVarnex);
        prova::rovinaDati(q.cartella);
        // The bytes are taken after the damage, so any later write shows up as a difference.
        const QByteArray guasto = prova::byteDi(file);
        c.prima(q);
        // Clearing after prima keeps only the boxes of the command itself; the last of them is the
        // failure report.
        q.dialoghi.mostrati.clear();
        clic(q.finestra().*c.pulsante);
        ASSERT_FALSE(q.dialoghi.mostrati.isEmpty());
        const dlg::Mostrato &box = q.dialoghi.mostrati.last();
        // The texts are compared as std::string so that a mismatch prints both readably.
        EXPECT_EQ(box.prompt.toStdString(), c.messaggio.arg(file).toStdString());
        EXPECT_EQ(box.stile & dlg::vbCritical, dlg::vbCritical);
        EXPECT_TRUE(prova::byteDi(file) == guasto) << "the damaged file was written";
        EXPECT_FALSE(QFile::exists(file + QStringLiteral("-journal")));
        EXPECT_EQ(IdRecord.integer(), 2);
        EXPECT_EQ(PaginaCorrente, 1);
        EXPECT_NE(Form(1), nullptr);
        EXPECT_FALSE(q.uscita.has_value());
    }
}

// One program runs here, with only sheet 1 damaged before the start. Sheet 3 reads fine, but once
// sheet 1 has failed to read, Save, Delete and New on sheet 3 are each refused with the same write
// message and leave the file's bytes untouched.
TEST(ComandiFileGuasto, OnceOneSheetCouldNotBeReadNoCommandWritesIntoTheFile)
{
    ProgrammaProva q;
    prova::rovinaPrimaScheda(q.cartella); // the last page of sheet 1's row overwritten
    const QString file = q.cartella.percorso(FileVarnex);
    const QByteArray guasto = prova::byteDi(file);
    ASSERT_TRUE(q.avvia()); // on sheet 3, which reads
    EXPECT_EQ(IdRecord.integer(), 3);
    // Returns an empty std::string when no box was shown, so a missing report fails the comparison
    // instead of reading from an empty list.
    const auto ultimoMessaggio = [&q] {
        return q.dialoghi.mostrati.isEmpty() ? std::string()
                                             : q.dialoghi.mostrati.last().prompt.toStdString();
    };

    // First goes to sheet 1, which cannot be read, giving the read error.
    clic(q.finestra().CMDPrimo);
    EXPECT_EQ(ultimoMessaggio(), QStringLiteral("Errore di run-time '3049':\n\nImpossibile leggere "
                                                "il file '%1': il file è danneggiato.")
                                     .arg(file)
                                     .toStdString());
    // Last and then page 1 put the program back on sheet 3, page 1.
    clic(q.finestra().CMDUltimo);
    clic(q.finestra().CMDPag[1]); // page 1 again, whatever the failed load left shown
    ASSERT_EQ(IdRecord.integer(), 3);
    ASSERT_NE(Form(1), nullptr);

    // Sheet 3 reads, and the engine would write it; the file met a damaged page.
    const std::string rifiuto
        = QStringLiteral(
              "Errore di run-time '3049':\n\nImpossibile scrivere nel file '%1': una sua lettura "
              "non è riuscita (il file è danneggiato), il file resta com'è.")
              .arg(file)
              .toStdString();
    // The three commands run in order on the same program. The box list is cleared before each
    // one, so ultimoMessaggio sees only that command's report.
    const struct
    {
        const char *nome;
        std::function<void()> fai;
    } comandi[] = {
        {"Salva",
         [&] {
             RecordScheda().imposta(QStringLiteral("denominazione"), QStringLiteral("MAI SCRITTA"));
             PaginaModificata = 1;
             clic(q.finestra().CMDSalva);
             // The refused save leaves the flag raised.
             EXPECT_EQ(PaginaModificata, 1);
         }},
        {"Elimina",
         [&] {
             q.dialoghi.rispondi(dlg::vbYes);
             clic(q.finestra().CMDElimina);
         }},
        {"Nuovo",
         [&] {
             q.dialoghi.digita(QStringLiteral("mai aggiunta"));
             clic(q.finestra().CMDNuovo);
         }},
    };
    for (const auto &c : comandi) {
        SCOPED_TRACE(c.nome);
        q.dialoghi.mostrati.clear();
        c.fai();
        EXPECT_EQ(ultimoMessaggio(), rifiuto);
        EXPECT_EQ(IdRecord.integer(), 3);
        EXPECT_TRUE(prova::byteDi(file) == guasto) << "the damaged file was written";
    }
    EXPECT_FALSE(q.uscita.has_value());
}

// Four moves go toward sheet 1, whose row is damaged, starting from sheet 3 or 2 on different
// pages, with and without an edit. Each must report the read error and keep the sheet and page
// shown before.
TEST(ComandiFileGuasto, AMoveToASheetThatCannotBeReadKeepsTheSheetShownBefore)
{
    const struct
    {
        const char *nome;
        int scheda, pagina; // shown before the move
        QToolButton *MDIForm1::*pulsante;
        int risposta; // to the save question after an edit, 0 for no edit
    } casi[] = {
        {"Primo", 3, 1, &MDIForm1::CMDPrimo, 0},
        {"Precedente", 2, 4, &MDIForm1::CMDPrec, 0},
        {"Primo with edits saved", 3, 2, &MDIForm1::CMDPrimo, dlg::vbYes},
        {"Primo with edits dropped", 3, 2, &MDIForm1::CMDPrimo, dlg::vbNo},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ProgrammaProva q;
        prova::rovinaPrimaScheda(q.cartella); // sheet 1's row cannot be read
        const QString file = q.cartella.percorso(FileVarnex);
        ASSERT_TRUE(q.avvia()); // on sheet 3
        ASSERT_TRUE(q.attiva());
        // Sheet 2 is reached by one Previous from the start sheet 3.
        if (c.scheda == 2)
            clic(q.finestra().CMDPrec);
        ASSERT_TRUE(q.apriPagina(c.pagina));
        ASSERT_EQ(IdRecord.integer(), c.scheda);
        // Only the cases on page 2 carry an answer, so Form(2) exists for the typing.
        if (c.risposta) {
            prova::scrivi(Form(2)->findChild<QLineEdit *>(QStringLiteral("TXTViaSede")),
                          QStringLiteral("via nuova"));
            ASSERT_EQ(PaginaModificata, 1);
            q.dialoghi.rispondi(c.risposta);
        }
        // The bytes are taken after the edit, so the cases without an edit can check that the
        // failed move wrote nothing.
        const QByteArray prima = prova::byteDi(file);
        q.dialoghi.mostrati.clear();

        clic(q.finestra().*c.pulsante);
        ASSERT_FALSE(q.dialoghi.mostrati.isEmpty());
        EXPECT_EQ(q.dialoghi.mostrati.last().prompt.toStdString(),
                  QStringLiteral("Errore di run-time '3049':\n\nImpossibile leggere il file "
                                 "'%1': il file è danneggiato.")
                      .arg(file)
                      .toStdString());
        // One save question is expected when an edit was pending, none otherwise.
        EXPECT_EQ(prova::domandeSalva(q.dialoghi), c.risposta ? 1 : 0);
        // The sheet shown before, on the page shown before, as last read or
        // saved (the cursor is put on its row by the next command that uses it).
        const auto mostrata = [&](int scheda) {
            EXPECT_EQ(IdRecord.integer(), scheda);
            EXPECT_EQ(PaginaCorrente, c.pagina);
            ASSERT_NE(Form(c.pagina), nullptr);
            EXPECT_TRUE(Form(c.pagina)->isVisible());
            EXPECT_EQ(Form(c.pagina)->windowTitle(),
                      QStringLiteral("Pagina %1 - SCHEDA %2").arg(c.pagina).arg(scheda));
            prova::soloPaginaGialla(q.finestra(), c.pagina);
            EXPECT_EQ(PaginaModificata, 0);
        };
        mostrata(c.scheda);
        if (c.risposta) {
            // Saved on Yes into the sheet left, dropped on No: the page
            // shows what its row holds.
            const QString atteso = c.risposta == dlg::vbYes ? QStringLiteral("VIA NUOVA")
                                                            : QString();
            // On Yes, the upper-cased VIA NUOVA is stored in the sheet left and shown in the box.
            // On No, the stored value is null and the box is empty.
            EXPECT_EQ(q.valoreSalvato(c.scheda, QStringLiteral("via_sede")).isNull(),
                      atteso.isEmpty());
            EXPECT_EQ(Form(2)->findChild<QLineEdit *>(QStringLiteral("TXTViaSede"))->text(), atteso);
        } else
            EXPECT_TRUE(prova::byteDi(file) == prima) << "the file was written";

        // The other moves go on as before.
        const qsizetype mostrati = q.dialoghi.mostrati.size();
        // Last, Previous and Next then work from the sheet kept. Each shows the expected sheet on
        // the same page, and none of them shows a box.
        clic(q.finestra().CMDUltimo);
        mostrata(3);
        clic(q.finestra().CMDPrec);
        mostrata(2);
        clic(q.finestra().CMDSucc);
        mostrata(3);
        EXPECT_EQ(q.dialoghi.mostrati.size(), mostrati) << "a move said something";
        EXPECT_FALSE(q.uscita.has_value());
    }
}

// --- A file-size limit -------------------------------------------------------------

namespace {

// A copy of the program on the folder of the arguments that saves an edit
// of page 2; the flag after the save goes to the parent before the boxes.
int salvaPagina2(const QStringList &argomenti)
{
    // This runs in a child copy of the program on the given folder: it opens page 2, edits
    // via_sede, saves, and then sends the flag's value to the parent. If activation or opening
    // page 2 fails, it returns without saving, and the parent's output check fails.
    return prova::copiaDelProgramma(argomenti, [](ProgrammaProva &copia) {
        if (!copia.attiva() || !copia.apriPagina(2))
            return;
        prova::imposta(QStringLiteral("via_sede"), QStringLiteral("VIA DEL LIMITE"));
        PaginaModificata = 1;
        clic(copia.finestra().CMDSalva);
        prova::scriviAlPadre(QStringLiteral("PaginaModificata %1").arg(PaginaModificata));
    });
}
// Registering at static initialization ties the name "salvaPagina2" to this function, so a child
// started with that name runs it. The bool exists only to make the call happen.
const bool salvaRegistrato = prova::registraPasso("salvaPagina2", salvaPagina2);

} // namespace

// The child's save must fail on the size limit and print the flag before the 3004 report. It must
// then end normally with status 0 and leave the file unchanged, with no journal.
TEST(LimiteFile, ASaveBeyondTheFileSizeLimitIsRolledBackAndToldWithItsReason)
{
    CartellaProva cartella;
    cartella.aggiungiSchede(1);
    const QString file = cartella.percorso(FileVarnex);
    const QByteArray prima = prova::byteDi(file);

    prova::Figlio copia; // every file it writes stops at its first page
    copia.avvia(QStringLiteral("salvaPagina2"), {cartella.cartella()}, 1024);
    ASSERT_TRUE(copia.attendi());
    // finitoNormalmente false means a signal ended the child, so the status below would be
    // meaningless.
    ASSERT_TRUE(copia.finitoNormalmente()) << "ended by a signal: " << copia.errori.toStdString();
    EXPECT_EQ(copia.stato(), 0) << copia.errori.toStdString();
    // The flag line comes before the box text, as salvaPagina2 sends it. The flag still at 1 shows
    // that the failed save left the edit pending.
    EXPECT_EQ(QString::fromUtf8(copia.uscita).toStdString(),
              QStringLiteral("PaginaModificata 1\nErrore di run-time '3004':  Impossibile scrivere "
                             "nel file '%1': il file supera la dimensione massima consentita.\n")
                  .arg(file)
                  .toStdString());
    EXPECT_TRUE(prova::byteDi(file) == prima) << "the save was not rolled back";
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
}
