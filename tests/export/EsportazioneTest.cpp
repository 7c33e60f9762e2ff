// The export command on real files: the required data in their order, the
// row copy by position, the save offer, the disk question, two exports in
// one run, a damaged export file and a sheet that has gone.

#include "ProcessoFiglio.h"
#include "ProvaEsportazione.h"

#include "core/Archivio.h"
#include "core/ColonneDati.h"
#include "core/RecordScheda.h"
#include "pages/PaginaScheda.h"
#include "platform/disco/BloccoCartella.h"
#include "shell/MostraPagina.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace scheda;
using ado::Variant;

namespace {

// Title of the missing-data warning; every case in the check-order test that expects a message is
// compared against it.
const QString TitoloDati = QStringLiteral("Dati indispensabili per l'esportazione (vedi Help)");
// Title of the save question; both the export checks and the page-change check after a refused
// save compare against it.
const QString TitoloDomandaSalva = QStringLiteral("Salva Pagina Modificata");

// Every share percentage 0 or Null but `tranne` (none when empty).
QString percentuali(const QString &tranne)
{
    // The fourteen share columns in the order used by the UPDATE. Even positions get 0 and odd
    // positions Null (i % 2), so both kinds of empty are present at once: "percpromo" at index 0
    // gets " = 0", "percsocieta" at index 1 gets " = NULL".
    const QStringList tutte = {"percpromo",   "percsocieta", "percbanca1",  "percbanca2",
                               "percbanca3",  "percbanca4",  "percente1",   "percente2",
                               "percente3",   "percente4",   "percperson1", "percperson2",
                               "percperson3", "percperson4"};
    QStringList a;
    // The column equal to `tranne` is left out, so it keeps the value the completed sheet gave it.
    // With an empty `tranne` no name matches and all fourteen are emptied.
    for (int i = 0; i < tutte.size(); ++i)
        if (tutte[i] != tranne)
            a << tutte[i] + (i % 2 ? QStringLiteral(" = NULL") : QStringLiteral(" = 0"));
    // Joined with ", " so the result drops straight into the SET clause of modificaScheda, and a
    // case can append more assignments after another comma.
    return a.join(QStringLiteral(", "));
}

// Adds to ProvaEsportazione a click helper and a direct write to the Dati table of the Varnex
// file.
class Esportazione : public ProvaEsportazione
{
protected:
    void clic(QToolButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Writes the stored sheet behind the program's back, so the export reads the altered row while
    // the page in memory stays as loaded. `assegnazioni` goes unquoted into SET, so it must be
    // valid SQL assignments.
    void modificaScheda(qint64 chiave, const QString &assegnazioni)
    {
        p.cartella.esegui(FileVarnex, PasswordVarnex,
                          QStringLiteral("UPDATE Dati SET %1 WHERE id_scheda = %2")
                              .arg(assegnazioni)
                              .arg(chiave));
    }
};

} // namespace

TEST_F(Esportazione, RequiredDataAreTestedInOrderAndTheFirstMissingIsTold)
{
    struct Caso
    {
        QString modifica;
        const char *messaggio; // nullptr: every test passes, the disk question comes
    };
    const char *cognome = "Inserire COGNOME del rappresentante legale";
    const char *d1
        = "Inserire D1 - ALMENO UNA PERCENTUALE DI PARTECIPAZIONE AL CAPITALE SOCIALE dell'impresa";
    // Each case breaks one or more columns of a freshly completed sheet. Where two are broken, the
    // expected message is the earlier in the check order: cognome and nome both Null tells only
    // cognome. All percentages plus dataultimazione empty tells C.5.2, so the dates are checked
    // before D1. The date 1000-01-01 counts as missing and 1000-01-02 does not. Only zero or Null
    // capital and expense count as missing, not -1, 0.001 or -0.5.
    const Caso casi[] = {
        {"cognome = NULL", cognome},
        {"cognome = ''", cognome},
        {"cognome = ' '", nullptr}, // blanks are text
        {"cognome = NULL, nome = NULL", cognome},
        {"nome = ''", "Inserire NOME del rappresentante legale"},
        {"nome = NULL, spec7 = 0", "Inserire NOME del rappresentante legale"},
        {"denominazione = NULL", "Inserire A1 - DENOMINAZIONE dell'impresa"},
        {"data_costituzione = NULL", "Inserire A3 - DATA COSTITUZIONE dell'impresa"},
        {"data_costituzione = '1000-01-01'", "Inserire A3 - DATA COSTITUZIONE dell'impresa"},
        {"data_costituzione = '1000-01-02'", nullptr},
        {"cod_fiscale = ''", "Inserire A4 - CODICE FISCALE dell'impresa"},
        {"capitale_sociale = 0", "Inserire A7 - CAPITALE SOCIALE dell'impresa"},
        {"capitale_sociale = NULL", "Inserire A7 - CAPITALE SOCIALE dell'impresa"},
        {"capitale_sociale = -1", nullptr},
        {"capitale_sociale = 0.001", nullptr},
        {"comune_sede = NULL", "Inserire A12 - COMUNE SEDE dell'impresa"},
        {"denominazione_promo = NULL",
         "Inserire B1 - DENOMINAZIONE SOGGETTO PROMOTORE dell'impresa"},
        {"cod_fiscale_promo = ''", "Inserire B3 - CODICE FISCALE SOGGETTO PROMOTORE dell'impresa"},
        {"attivita_promo = NULL", "Inserire B5 - ATTIVITA' SOGGETTO PROMOTORE dell'impresa"},
        {"comune_loc = NULL", "Inserire C1 - COMUNE UNITA' LOCALE dell'impresa"},
        {"attivita = ''", "Inserire C2 - ATTIVITA' dell'impresa"},
        {"spec7 = 0", "Inserire C4 - ALMENO UNA VOCE DI SPESA  dell'impresa"},
        {"spec7 = NULL", "Inserire C4 - ALMENO UNA VOCE DI SPESA  dell'impresa"},
        {"spec7 = -0.5", nullptr},
        {"dataavvio = NULL", "Inserire C.5.1 - DATA AVVIO INVESTIMENTO dell'impresa"},
        {"dataavvio = '1000-01-01'", "Inserire C.5.1 - DATA AVVIO INVESTIMENTO dell'impresa"},
        {"dataultimazione = NULL", "Inserire C.5.2 - DATA ULTIMAZIONE INVESTIMENTO dell'impresa"},
        {"dataultimazione = '1000-01-01'",
         "Inserire C.5.2 - DATA ULTIMAZIONE INVESTIMENTO dell'impresa"},
        {percentuali(QString()), d1},
        {percentuali(QStringLiteral("percpromo")), nullptr},
        {percentuali(QStringLiteral("percperson4")), nullptr},
        {percentuali(QStringLiteral("percbanca3")) + QStringLiteral(", percbanca3 = -2"), nullptr},
        {percentuali(QString()) + QStringLiteral(", dataultimazione = NULL"),
         "Inserire C.5.2 - DATA ULTIMAZIONE INVESTIMENTO dell'impresa"},
    };
    // Page 3 first, so no save question comes (see the page 3 test below), and each export shows
    // exactly one box.
    avvia(1);
    clic(p.finestra().CMDPag[3]); // no Validare, no field committed
    ASSERT_EQ(PaginaCorrente, 3);
    // The key is read once because every case rewrites the same row.
    const qint64 chiave = IdRecord.integer();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.modifica.toStdString());
        // The sheet is restored before each case, so no change from an earlier case carries over
        // into the next.
        prova::completaScheda(p.cartella, chiave, 1);
        modificaScheda(chiave, c.modifica);
        esporta();
        // One box either way: the warning, or the disk question answered No.
        ASSERT_EQ(mostrati().size(), 1);
        if (c.messaggio) {
            EXPECT_EQ(mostrati()[0].prompt, QString::fromUtf8(c.messaggio));
            EXPECT_EQ(mostrati()[0].titolo, TitoloDati);
            EXPECT_EQ(mostrati()[0].stile, dlg::vbExclamation);
        } else {
            eDomandaFloppy(mostrati()[0]); // answered No: nothing more
        }
        // Whatever the outcome, the export row holds the sheet as stored.
        EXPECT_EQ(rigaEsporta().mid(1), rigaScheda(chiave).mid(1));
        // No case copies anything to the disk folder: a warning stops the export, and so does No
        // at the disk question.
        EXPECT_FALSE(QFile::exists(suDisco()));
        EXPECT_TRUE(esportaAperto());
    }
}

// After a full run of the checks, the scratch values hold the last field checked of each kind.
TEST_F(Esportazione, TheLastValuesTestedStayInTheScratchValues)
{
    avvia(1);
    esporta();
    eDomandaFloppy(mostrati().value(0));
    // The last text checked is the activity, stored upper case.
    EXPECT_EQ(TestoMaiuscolo, QStringLiteral("V1 ATTIVITA"));
    // The +1 skips column 0 of the stored row, which is the key; the last date checked is the
    // completion date.
    EXPECT_EQ(ValoreData.date(),
              rigaScheda(IdRecord.integer())[1 + indiceColonna(QStringLiteral("dataultimazione"))]
                  .date());
    // The last number checked is percperson4, the final share column.
    EXPECT_EQ(ValoreNumero,
              rigaScheda(IdRecord.integer())[1 + indiceColonna(QStringLiteral("percperson4"))]
                  .toDouble());
}

TEST_F(Esportazione, TheStoredRowIsCopiedByPositionNullsKeptAndTheKeyUntouched)
{
    const QStringList nulle = {"nato",      "partita_iva", "fatt_ultimo", "natura_giuridica",
                               "a25",       "fax_sede",    "via_posta",   "dipc4",
                               "data_mini", "percperson4"};
    avvia(2, nulle); // on sheet 2, with those Nulls
    // The export row's key is read before any export, so each later export can be shown to leave
    // it alone.
    const Variant chiaveEsporta = rigaEsporta()[0];
    // Snapshot of the record in memory, one value per data column in column order, to show the
    // export does not change it.
    QList<Variant> sheetInMemory;
    for (const Colonna &c : colonneDati())
        sheetInMemory << RecordScheda()[QString::fromLatin1(c.nome)];

    auto controlla = [&](qint64 chiave, bool conNulle) {
        SCOPED_TRACE(chiave);
        const QList<Variant> e = rigaEsporta(), s = rigaScheda(chiave);
        // Both rows are the key plus NumeroColonne values; positions 1..NumeroColonne are compared
        // one by one, so a shifted column is reported by its name.
        ASSERT_EQ(e.size(), NumeroColonne + 1);
        ASSERT_EQ(s.size(), NumeroColonne + 1);
        EXPECT_EQ(e[0], chiaveEsporta);
        for (int i = 1; i <= NumeroColonne; ++i)
            EXPECT_EQ(e[i], s[i]) << colonneDati()[i - 1].nome;
        // With conNulle every listed column must be Null in the export row; without it, none may
        // be.
        for (const QString &n : nulle)
            EXPECT_EQ(e[1 + indiceColonna(n)].isNull(), conNulle) << n.toStdString();
        // The disk copy equals the export row, key included.
        EXPECT_EQ(prova::riga(suDisco(), PasswordEsporta), e); // the disk holds the same row
        EXPECT_EQ(prova::righe(fileEsporta(), PasswordEsporta), 1);
        // The export moves nothing of the program.
        EXPECT_EQ(IdRecord.integer(), chiave);
        EXPECT_TRUE(RsDati->Fields(0).Value().looselyEquals(IdRecord));
    };
    esportaConSuccesso();
    controlla(2, true);
    EXPECT_EQ(PaginaCorrente, 1);
    for (int i = 0; i < NumeroColonne; ++i)
        EXPECT_EQ(RecordScheda()[QString::fromLatin1(colonneDati()[i].nome)], sheetInMemory[i]);

    // Sheet 1 has no Nulls; CMDUltimo then goes back to sheet 2, which has them.
    clic(p.finestra().CMDPrimo);
    esportaConSuccesso();
    controlla(1, false); // every value of sheet 1 over the Nulls
    clic(p.finestra().CMDUltimo);
    esportaConSuccesso();
    controlla(2, true); // and the Nulls back over them
}

namespace {

// Page 1 with a new company name typed and the focus still in its box.
class NomeDigitato : public Esportazione
{
protected:
    // Types a new company name into page 1's box without leaving it, so the edit exists only in
    // the box and the flag is still 0.
    void digitaNome()
    {
        avvia(1);
        ASSERT_TRUE(p.attiva());
        auto *box = Form(1)->findChild<QLineEdit *>(QStringLiteral("TXTDenom"));
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
        // Ctrl+A selects the old text, so the typed name replaces it rather than joining it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("COOP NUOVA"));
        ASSERT_EQ(PaginaModificata, 0); // not committed yet
        this->box = box;
    }
    // The save question, then the disk question (No).
    void esportaRispondendo(int salva)
    {
        // Answers are queued in the order the boxes come: the save question first, then No to the
        // disk question.
        p.dialoghi.rispondi(salva);
        p.dialoghi.rispondi(dlg::vbNo);
        esporta();
        // The save question comes although the flag was 0 after typing: the export commits the
        // box's pending edit first, which raises the flag (see the No case, where it ends at 1).
        ASSERT_EQ(mostrati().size(), 2);
        EXPECT_EQ(mostrati()[0].prompt,
                  QStringLiteral("La pagina è stata modificata, vuoi salvarla?"));
        EXPECT_EQ(mostrati()[0].titolo, TitoloDomandaSalva);
        EXPECT_EQ(mostrati()[0].stile, dlg::vbYesNo | dlg::vbExclamation);
        eDomandaFloppy(mostrati()[1]);
    }
    Variant esportato(const char *colonna) const
    {
        // The +1 skips the key in column 0.
        return rigaEsporta()[1 + indiceColonna(QString::fromLatin1(colonna))];
    }
    Variant salvato(const char *colonna) const
    {
        // The value held in the file for the current sheet, not the one in memory.
        return p.valoreSalvato(IdRecord, QString::fromLatin1(colonna));
    }
    QLineEdit *box = nullptr;
};

} // namespace

TEST_F(NomeDigitato, YesToTheSaveOfferExportsTheNameJustTyped)
{
    digitaNome();
    esportaRispondendo(dlg::vbYes);
    // Yes saves before the copy, so the file and the export row both hold the new name and the
    // flag is cleared.
    EXPECT_EQ(salvato("denominazione").toText(), QStringLiteral("COOP NUOVA"));
    EXPECT_EQ(esportato("denominazione").toText(), QStringLiteral("COOP NUOVA"));
    EXPECT_EQ(PaginaModificata, 0);
}

TEST_F(NomeDigitato, NoToTheSaveOfferExportsTheRowAsStoredAndKeepsTheEdit)
{
    digitaNome();
    esportaRispondendo(dlg::vbNo);
    // With No, the file and the export row keep the stored name, while the box, the record in
    // memory and the raised flag keep the edit.
    EXPECT_EQ(salvato("denominazione").toText(), QStringLiteral("V1 DENOMINAZIONE"));
    EXPECT_EQ(esportato("denominazione").toText(), QStringLiteral("V1 DENOMINAZIONE"));
    EXPECT_EQ(PaginaModificata, 1);
    EXPECT_EQ(box->text(), QStringLiteral("COOP NUOVA"));
    EXPECT_EQ(RecordScheda()[QStringLiteral("denominazione")].toText(),
              QStringLiteral("COOP NUOVA"));
    // The next page change asks again.
    p.dialoghi.mostrati.clear();
    // Only the boxes of this page change are counted, since the list was just cleared.
    clic(p.finestra().CMDPag[2]);
    ASSERT_EQ(mostrati().size(), 1);
    EXPECT_EQ(mostrati()[0].titolo, TitoloDomandaSalva);
}

TEST_F(Esportazione, OnPage3TheSaveOfferComesOnlyWhenThePageIsAlreadyModified)
{
    avvia(1);
    // On page 3 with nothing changed, only the disk question comes.
    clic(p.finestra().CMDPag[3]);
    esporta();
    ASSERT_EQ(mostrati().size(), 1);
    eDomandaFloppy(mostrati()[0]);

    // A change in the memory record and a raised flag, set by hand as an edit would leave them.
    RecordScheda().imposta(QStringLiteral("c2"), 777);
    PaginaModificata = 1;
    p.dialoghi.rispondi(dlg::vbYes);
    esporta();
    ASSERT_EQ(mostrati().size(), 2);
    EXPECT_EQ(mostrati()[0].titolo, TitoloDomandaSalva);
    eDomandaFloppy(mostrati()[1]);
    EXPECT_EQ(PaginaModificata, 0);
    // Yes saved first, so the export row holds the 777 that existed only in memory.
    EXPECT_EQ(rigaEsporta()[1 + indiceColonna(QStringLiteral("c2"))].toDouble(), 777);
}

TEST_F(Esportazione, NoToTheDiskQuestionCopiesNothingAndSaysNothing)
{
    avvia(1);
    p.dialoghi.rispondi(dlg::vbNo);
    esporta();
    ASSERT_EQ(mostrati().size(), 1);
    eDomandaFloppy(mostrati()[0]);
    // With No, the disk folder stays empty: nothing at all is written there.
    EXPECT_TRUE(QDir(cartellaDisco.path()).isEmpty());
    EXPECT_TRUE(esportaAperto());
    EXPECT_EQ(rigaEsporta().mid(1), rigaScheda(IdRecord.integer()).mid(1));
}

TEST_F(Esportazione, TwoSuccessfulExportsInOneRunReplaceTheDiskCopy)
{
    avvia(1);
    esportaConSuccesso();
    // The stored sheet is rewritten with the values of set 3 between the two exports.
    prova::completaScheda(p.cartella, IdRecord.integer(), 3);
    esportaConSuccesso();
    EXPECT_EQ(prova::riga(suDisco(), PasswordEsporta).mid(1), rigaScheda(IdRecord.integer()).mid(1));
    // Column 1 of the row is nome, as the swapped-columns case below also shows.
    EXPECT_EQ(prova::riga(suDisco(), PasswordEsporta)[1].toText(), QStringLiteral("V3 NOME"));
    // Exactly one file, hidden ones included: the second copy replaces the first and leaves
    // nothing beside it.
    EXPECT_EQ(QDir(cartellaDisco.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Esporta.mdb")});
}

TEST_F(Esportazione, ADamagedExportFileIsReportedBeforeAnythingIsWritten)
{
    struct Caso
    {
        const char *nome;
        QString sql; // run on the export file before start-up
        QString detto;
    };
    // sqlCreaDati gives the CREATE statement of Dati. rifai rebuilds the table from an altered
    // statement with one default row, so only the table's shape differs.
    const QString crea = sqlCreaDati();
    auto rifai = [](QString tabella) {
        return QStringLiteral("DROP TABLE Dati; %1; INSERT INTO Dati DEFAULT VALUES;").arg(tabella);
    };
    // A file that lacks a column is told at start-up; one more is not.
    QString scambiate = crea, lunga = crea;
    scambiate.replace(QStringLiteral("nome TEXT, cognome TEXT"),
                      QStringLiteral("cognome TEXT, nome TEXT"));
    lunga.replace(QStringLiteral(", percperson4 DOUBLE)"),
                  QStringLiteral(", percperson4 DOUBLE, nota TEXT)"));
    // These guards show each replace found its text; otherwise that case would test an intact
    // file.
    ASSERT_NE(scambiate, crea);
    ASSERT_NE(lunga, crea);
    const Caso casi[] = {
        {"no row", QStringLiteral("DELETE FROM Dati"),
         QStringLiteral("la tabella \"Dati\" non ha righe.")},
        {"columns swapped", rifai(scambiate),
         QStringLiteral("la colonna 1 della tabella \"Dati\" è \"cognome\" invece di \"nome\".")},
        {"a column more", rifai(lunga),
         QStringLiteral("la tabella \"Dati\" ha 245 colonne invece di 244.")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // A fresh program per case, so each damage is already there at start-up.
        ProgrammaProva q;
        prova::aggiungiSchedaCompleta(q.cartella, 1);
        q.cartella.esegui(FileEsporta, PasswordEsporta, c.sql);
        // The export row before start-up, compared afterwards to show that nothing was written.
        const QList<Variant> prima = prova::riga(q.cartella.percorso(FileEsporta), PasswordEsporta);
        ASSERT_TRUE(q.avvia());
        q.finestra().EsposrtaScheda->trigger();
        ASSERT_EQ(q.dialoghi.mostrati.size(), 1);
        EXPECT_EQ(q.dialoghi.mostrati[0].stile, dlg::vbCritical);
        EXPECT_TRUE(q.dialoghi.mostrati[0].prompt.contains(c.detto))
            << q.dialoghi.mostrati[0].prompt.toStdString();
        // The critical message names the export file's path and says the sheet was not exported.
        EXPECT_TRUE(q.dialoghi.mostrati[0].prompt.contains(q.cartella.percorso(FileEsporta)));
        EXPECT_TRUE(q.dialoghi.mostrati[0].prompt.contains(
            QStringLiteral("La scheda non è stata esportata.")));
        EXPECT_EQ(prova::riga(q.cartella.percorso(FileEsporta), PasswordEsporta), prima);
        EXPECT_TRUE(QDir(cartellaDisco.path()).isEmpty());
    }
}

TEST_F(Esportazione, ASheetGoneBehindTheProgramsBackIsReportedAndNotExported)
{
    avvia(2);
    const QList<Variant> prima = rigaEsporta();
    // The sheet is deleted from the archive file while the program still shows it.
    p.cartella.esegui(FileVarnex, PasswordVarnex,
                      QStringLiteral("DELETE FROM Dati WHERE id_scheda = 2"));
    esporta();
    ASSERT_EQ(mostrati().size(), 1);
    EXPECT_EQ(mostrati()[0].stile, dlg::vbCritical);
    EXPECT_TRUE(mostrati()[0].prompt.contains(
        QStringLiteral("non si trova più nell'archivio: la scheda non è stata esportata")));
    // Export row, disk folder and open export file all stay as they were.
    EXPECT_EQ(rigaEsporta(), prima);
    EXPECT_TRUE(QDir(cartellaDisco.path()).isEmpty());
    EXPECT_TRUE(esportaAperto());
}

// --- A file-size limit -------------------------------------------------------------

namespace {

// A copy of the program on the folder of the arguments that exports the
// current sheet, Yes at the disk question.
int esportaScheda(const QStringList &argomenti)
{
    // Runs the export in a copy of the program with Yes queued for the disk question, and returns
    // what copiaDelProgramma returns.
    return prova::copiaDelProgramma(argomenti, [](ProgrammaProva &copia) {
        copia.dialoghi.rispondi(dlg::vbYes);
        copia.finestra().EsposrtaScheda->trigger();
    });
}
// Registered under "esportaScheda" during static initialisation, the name the child is started
// with below; the bool only holds the registration's result.
const bool esportaRegistrata = prova::registraPasso("esportaScheda", esportaScheda);

} // namespace

TEST_F(Esportazione, ACopyBeyondTheFileSizeLimitIsToldAndTheDiskKeepsItsFile)
{
    avvia(1);
    esportaConSuccesso(); // the export's row is in its file: the next one rewrites its pages
    // The disk file's bytes are kept, to show that a failed copy leaves it untouched.
    const QByteArray sulDisco = prova::byteDi(suDisco());
    // The archive is closed and the folder lock released, so the child can take the folder.
    scheda::chiudiArchivio(); // the copy in the child takes the folder
    disco::lasciaCartella();
    // Pages of another table at the end of the export file, free pages before
    // them: the file is larger than the limit, the pages an export writes
    // (those it has, and new ones from the free) lie below it.
    p.cartella.esegui(FileEsporta, PasswordEsporta,
                      QStringLiteral("CREATE TABLE spazio (x BLOB);"
                                     "INSERT INTO spazio VALUES (zeroblob(16384));"
                                     "CREATE TABLE riempimento (x BLOB);"
                                     "INSERT INTO riempimento VALUES (zeroblob(65536));"
                                     "DROP TABLE spazio"));
    // One byte below the file's size: the file as it stands already exceeds the limit, so copying
    // the whole of it to disk fails.
    const qint64 limite = QFileInfo(fileEsporta()).size() - 1;

    prova::Figlio copia;
    copia.avvia(QStringLiteral("esportaScheda"), {p.cartella.cartella()}, limite);
    ASSERT_TRUE(copia.attendi());
    // The child must end by returning, not by a signal, so the failure is reported by the program
    // itself.
    ASSERT_TRUE(copia.finitoNormalmente()) << "ended by a signal: " << copia.errori.toStdString();
    EXPECT_EQ(copia.stato(), 0) << copia.errori.toStdString();
    // The child's output holds two lines: the disk prompt, then the failure report with the folder
    // and the reason.
    const QStringList righe = QString::fromUtf8(copia.uscita).trimmed().split(u'\n');
    ASSERT_EQ(righe.size(), 2) << copia.uscita.toStdString();
    EXPECT_EQ(righe[0], QStringLiteral("Inserire un floppy nell'unità A: "));
    EXPECT_TRUE(righe[1].startsWith(
        QStringLiteral(
            "Esportazione non riuscita: il file non è stato copiato sul disco.  Cartella: %1")
            .arg(cartellaDisco.path())))
        << righe[1].toStdString();
    EXPECT_TRUE(righe[1].endsWith(
        QStringLiteral("Motivo: Il file supera la dimensione massima consentita")))
        << righe[1].toStdString();
    // Compared byte for byte: the failed copy left the earlier disk file as it was.
    EXPECT_TRUE(prova::byteDi(suDisco()) == sulDisco) << "the disk's file was changed";
    EXPECT_EQ(QDir(cartellaDisco.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Esporta.mdb")});
}
