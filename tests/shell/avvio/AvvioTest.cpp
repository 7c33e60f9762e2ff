// Start-up on real files: the first sheet, the last row, the fatal cases.

#include "Guasti.h"
#include "Interazione.h"
#include "ProcessoFiglio.h"

#include "core/Archivio.h"
#include "core/FileDati.h"
#include "core/Globali.h"
#include "pages/PaginaScheda.h"
#include "platform/disco/BloccoCartella.h"
#include "platform/ui/Twips.h"
#include "shell/MostraPagina.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace scheda;

using prova::coloreDi;
using prova::soloPaginaGialla;

TEST(Avvio, EmptyTableGetsOneBlankSheet)
{
    ProgrammaProva p;
    p.dialoghi.digita(QStringLiteral("coop prima")); // the first-run name, where page 1 asks it
    ASSERT_TRUE(p.avvia());
    const auto chiavi = p.chiavi();
    // Exactly one key: start-up on an empty table adds one row and no second one.
    ASSERT_EQ(chiavi.size(), 1);
    EXPECT_EQ(IdRecord.integer(), chiavi.front());
    EXPECT_EQ(PaginaCorrente, 1);
    EXPECT_EQ(PaginaModificata, 0);
    EXPECT_EQ(Ricarica, 0);
    EXPECT_EQ(TabellaVuota, 0);
    // The first field of RsDati's current row holds the same key as IdRecord, so the recordset
    // sits on the row just added.
    EXPECT_TRUE(RsDati->Fields(0).Value().looselyEquals(IdRecord));
    soloPaginaGialla(p.finestra(), 1);
    ASSERT_NE(Form(1), nullptr);
    // Start-up creates only page 1's form; pages 2 to 6 stay uncreated until something opens them.
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(Form(n), nullptr);
}

// With three rows already there, start-up lands on the last key, 3, adds no row and shows no box.
// No first-run name is typed here, unlike the empty-table case.
TEST(Avvio, FilledTableStartsOnItsLastRowAndAddsNothing)
{
    ProgrammaProva p;
    p.cartella.aggiungiSchede(3);
    ASSERT_TRUE(p.avvia());
    EXPECT_EQ(p.chiavi(), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(IdRecord.integer(), 3);
    // The title of page 1 carries the number of the current sheet, here 3.
    EXPECT_TRUE(Form(1)->windowTitle().startsWith(QStringLiteral("Pagina 1 - SCHEDA 3")));
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
}

// Each case breaks the folder in one way before start-up. Every one must end the program with exit
// code 1 after exactly one critical box that gives the error number and the file's path. The
// file's bytes must be unchanged, and neither connection nor recordset may be left set.
TEST(Avvio, AMissingOrBrokenFileEndsTheProgramNamingIt)
{
    namespace err = ado::err;
    // Members after numero have defaults, so a case written in braces can stop at numero and leave
    // the rest unset.
    struct Caso
    {
        const char *nome;
        std::function<void(CartellaProva &)> guasta;
        QString file; // named in the message
        // The error number expected at the head of the box's prompt.
        long numero;
        // Set only by the cases that delete a file; the loop then checks that start-up did not
        // recreate it.
        bool mancante = false;
        QString bloccatoCon = {}; // the password of the file another program holds locked
        int letturaGuasta = 0;    // the read of the file that the disk fails, counted from start-up
    };
    // Cases whose lambda does nothing leave the folder whole. Their fault comes from the lock or
    // the failing read that the loop sets up from bloccatoCon or letturaGuasta.
    const Caso casi[] = {
        {"missing main file", [](CartellaProva &c) { QFile::remove(c.percorso(FileVarnex)); },
         FileVarnex, err::FileNotFound, true},
        {"missing reference file",
         [](CartellaProva &c) { QFile::remove(c.percorso(FileIdentifica)); }, FileIdentifica,
         err::FileNotFound, true},
        {"missing export file", [](CartellaProva &c) { QFile::remove(c.percorso(FileEsporta)); },
         FileEsporta, err::FileNotFound, true},
        {"wrong password",
         [](CartellaProva &c) {
             // The main file is rekeyed to another key, so the program's own password no longer
             // opens it and BadPassword is expected.
             c.esegui(FileVarnex, PasswordVarnex, QStringLiteral("PRAGMA rekey = 'altra'"));
         },
         FileVarnex, err::BadPassword},
        {"missing table",
         [](CartellaProva &c) {
             // The export file keeps existing but loses its table, which must give NoSuchTable
             // rather than FileNotFound.
             c.esegui(FileEsporta, PasswordEsporta, QStringLiteral("DROP TABLE Dati"));
         },
         FileEsporta, err::NoSuchTable},
        {"missing reference table",
         [](CartellaProva &c) {
             c.esegui(FileIdentifica, PasswordIdentifica, QStringLiteral("DROP TABLE comune"));
         },
         FileIdentifica, err::NoSuchTable},
        {"damaged main file",
         [](CartellaProva &c) {
             c.aggiungiSchede(3);
             // Rows are added first, so the damaged file is a filled one; this case expects
             // FileDamaged.
             prova::rovinaDati(c);
         },
         FileVarnex, err::FileDamaged},
        {"damaged first page of the reference file",
         [](CartellaProva &c) { prova::sovrascriviPagina(c.percorso(FileIdentifica), 1); },
         FileIdentifica, err::BadPassword},
        {"export file locked by another program", [](CartellaProva &) {}, FileEsporta,
         err::FileLocked, false, PasswordEsporta},
        {"a folder in the place of the main file",
         [](CartellaProva &c) {
             // The file is removed and a folder is made at the same path, so the name exists but
             // is not a file; NotAFile is expected.
             QFile::remove(c.percorso(FileVarnex));
             QDir().mkdir(c.percorso(FileVarnex));
         },
         FileVarnex, err::NotAFile},
        {"a folder in the place of the reference file",
         [](CartellaProva &c) {
             QFile::remove(c.percorso(FileIdentifica));
             QDir().mkdir(c.percorso(FileIdentifica));
         },
         FileIdentifica, err::NotAFile},
        // The read of the key's salt, which the engine would take for a wrong key.
        {"the disk failing while the main file opens",
         [](CartellaProva &) {},
         FileVarnex,
         err::ReadFailed,
         false,
         {},
         2},
        {"the disk failing while the reference file opens",
         [](CartellaProva &) {},
         FileIdentifica,
         err::ReadFailed,
         false,
         {},
         2},
    };
    // Each case gets a ProgrammaProva of its own with its own p.cartella, so the damage of one
    // case never reaches the next.
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        ProgrammaProva p;
        caso.guasta(p.cartella);
        // The lock and the failing read are held in unique_ptrs created before avvia. They stay in
        // force for the whole start-up and can be dropped at a known point afterwards.
        std::unique_ptr<prova::BloccoFile> blocco;
        if (!caso.bloccatoCon.isEmpty())
            blocco = std::make_unique<prova::BloccoFile>(p.cartella.percorso(caso.file),
                                                         caso.bloccatoCon);
        std::unique_ptr<prova::LetturaGuasta> lettura;
        if (caso.letturaGuasta)
            lettura = std::make_unique<prova::LetturaGuasta>(p.cartella.percorso(caso.file),
                                                             caso.letturaGuasta);
        // The bytes are taken after the damage and the lock are in place, so the later comparison
        // sees only what start-up itself wrote.
        const QByteArray prima = prova::byteDi(p.cartella.percorso(caso.file));
        EXPECT_FALSE(p.avvia());
        // Lock and failing read are released before the file is read again, so the second byteDi
        // runs with neither of them in place.
        blocco.reset();
        lettura.reset();
        EXPECT_TRUE(prova::byteDi(p.cartella.percorso(caso.file)) == prima)
            << "the file was changed";
        ASSERT_EQ(p.uscita, std::optional<int>(1));
        ASSERT_EQ(p.dialoghi.mostrati.size(), 1);
        const auto &box = p.dialoghi.mostrati.front();
        // For the missing-main-file case the prompt must begin with "Errore di run-time '", then
        // err::FileNotFound, then "':".
        EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("Errore di run-time '%1':").arg(caso.numero)))
            << box.prompt.toStdString();
        EXPECT_TRUE(box.prompt.contains(caso.file)) << box.prompt.toStdString();
        EXPECT_EQ(box.stile & dlg::vbCritical, dlg::vbCritical);
        // After a failed start the globals RsDati and ConnessioneDati must both be null.
        EXPECT_EQ(RsDati, nullptr);
        EXPECT_EQ(ConnessioneDati, nullptr);
        // The program creates no file in place of a missing one.
        if (caso.mancante) {
            EXPECT_FALSE(QFile::exists(p.cartella.percorso(caso.file)));
        }
    }
}

// Five starts in turn over one damaged folder. Each must give the same 3049 box with the file's
// path, leave the file byte for byte as it was, and leave no "-journal" file beside it.
TEST(Avvio, ADamagedMainFileIsReportedAtEveryStartAndNeverWritten)
{
    CartellaProva cartella;
    cartella.aggiungiSchede(3);
    prova::rovinaDati(cartella); // the page of the rows of "Dati" overwritten
    const QString file = cartella.percorso(FileVarnex);
    const QByteArray guasto = prova::byteDi(file);
    for (int avvio = 1; avvio <= 5; ++avvio) {
        SCOPED_TRACE(avvio);
        ProgrammaProva p(false);
        // Each start points the global CartellaProgramma at the one shared folder, so all five
        // read the same damaged file.
        CartellaProgramma = cartella.cartella();
        EXPECT_FALSE(p.avvia());
        EXPECT_EQ(p.uscita, std::optional<int>(1));
        ASSERT_EQ(p.dialoghi.mostrati.size(), 1);
        // The prompt is matched in full: number, blank line, then the quoted path and the cause.
        EXPECT_EQ(p.dialoghi.mostrati.front().prompt.toStdString(),
                  QStringLiteral("Errore di run-time '3049':\n\nImpossibile leggere il file '%1': "
                                 "il file è danneggiato.")
                      .arg(file)
                      .toStdString());
        EXPECT_EQ(p.dialoghi.mostrati.front().stile & dlg::vbCritical, dlg::vbCritical);
        EXPECT_TRUE(prova::byteDi(file) == guasto) << "the damaged file was written";
        EXPECT_FALSE(QFile::exists(file + QStringLiteral("-journal")));
    }
}

// --- The tables of the three files ---------------------------------------------

namespace {

// A table of a file made again without some of its columns (the rest as
// they were, in their order, with their rows).
void togli(const CartellaProva &cartella, const QString &file, const QString &password,
           const QString &tabella, const QStringList &colonne)
{
    // Reads the table's current column names, then removes each one to be taken out. The ASSERT
    // stops the test if a named column is not in the table.
    QStringList restano = connetti(cartella.percorso(file), password)->columnNames(tabella);
    for (const QString &c : colonne)
        ASSERT_TRUE(restano.removeOne(c)) << c.toStdString();
    // The old table is renamed, a new one is made from a SELECT of the remaining columns, and the
    // old one is dropped. The kept columns stay in their order with their rows. For columns a,b,c
    // with colonne {b}, the SELECT is "a,c".
    cartella.esegui(file, password,
                    QStringLiteral("ALTER TABLE %1 RENAME TO vecchia;"
                                   "CREATE TABLE %1 AS SELECT %2 FROM vecchia;"
                                   "DROP TABLE vecchia;")
                        .arg(tabella, restano.join(u',')));
}

} // namespace

// Each case removes columns, or a whole table, from one of the three files. Start-up must end with
// one box that names the file and what is missing, and none of the three files may change.
TEST(Avvio, AFileWithoutAColumnTheProgramUsesIsToldAtStartUpAndLeftAsItWas)
{
    namespace err = ado::err;
    const struct
    {
        const char *nome;
        QString file, password, tabella;
        QStringList colonne; // taken out; none: the table goes
        long numero;
        QString descrizione; // after the file's path
    } casi[] = {
        {"the main file without one column",
         FileVarnex,
         PasswordVarnex,
         QStringLiteral("Dati"),
         {QStringLiteral("cap_sede")},
         err::ItemNotFound,
         QStringLiteral("' la tabella Dati non ha la colonna: cap_sede.")},
        {"the main file without several",
         FileVarnex,
         PasswordVarnex,
         QStringLiteral("Dati"),
         {QStringLiteral("cognome"), QStringLiteral("cap_sede"), QStringLiteral("a25")},
         err::ItemNotFound,
         QStringLiteral("' la tabella Dati non ha le colonne: cognome, cap_sede, a25.")},
        {"the export file without one column",
         FileEsporta,
         PasswordEsporta,
         QStringLiteral("Dati"),
         {QStringLiteral("via_sede")},
         err::ItemNotFound,
         QStringLiteral("' la tabella Dati non ha la colonna: via_sede.")},
        {"the export file without several",
         FileEsporta,
         PasswordEsporta,
         QStringLiteral("Dati"),
         {QStringLiteral("nome"), QStringLiteral("data_costituzione")},
         err::ItemNotFound,
         QStringLiteral("' la tabella Dati non ha le colonne: nome, data_costituzione.")},
        {"the municipalities without their postcode",
         FileIdentifica,
         PasswordIdentifica,
         QStringLiteral("comune"),
         {QStringLiteral("cap")},
         err::ItemNotFound,
         QStringLiteral("' la tabella comune non ha la colonna: cap.")},
        {"the municipalities without province and postcode",
         FileIdentifica,
         PasswordIdentifica,
         QStringLiteral("comune"),
         {QStringLiteral("id_provincia"), QStringLiteral("cap")},
         err::ItemNotFound,
         QStringLiteral("' la tabella comune non ha le colonne: id_provincia, cap.")},
        {"the activity codes without their description",
         FileIdentifica,
         PasswordIdentifica,
         QStringLiteral("ateco_2002"),
         {QStringLiteral("descrizione")},
         err::ItemNotFound,
         QStringLiteral("' la tabella ateco_2002 non ha la colonna: descrizione.")},
        {"no table of activity codes",
         FileIdentifica,
         PasswordIdentifica,
         QStringLiteral("ateco_2002"),
         {},
         err::NoSuchTable,
         QStringLiteral("' manca la tabella ateco_2002.")},
    };
    // Singular "la colonna" is expected for one missing column; "le colonne" lists several in the
    // order the case gives them.
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        ProgrammaProva p;
        // Two sheets are added, so the tables rebuilt by togli carry rows and not just a schema.
        p.cartella.aggiungiSchede(2);
        // An empty list of columns means the whole table is dropped; that case expects NoSuchTable
        // and "manca la tabella".
        if (caso.colonne.isEmpty())
            p.cartella.esegui(caso.file, caso.password,
                              QStringLiteral("DROP TABLE %1").arg(caso.tabella));
        else
            togli(p.cartella, caso.file, caso.password, caso.tabella, caso.colonne);
        // All three files are read after the change and before start-up, so any write by start-up
        // to any of them shows in the comparison.
        QList<QByteArray> prima;
        for (const QString &f : {FileVarnex, FileIdentifica, FileEsporta})
            prima << prova::byteDi(p.cartella.percorso(f));

        EXPECT_FALSE(p.avvia());
        EXPECT_EQ(p.uscita, std::optional<int>(1));
        ASSERT_EQ(p.dialoghi.mostrati.size(), 1);
        // The prompt ends with "Nel file '", the path and then descrizione, which opens with the
        // closing quote. That gives, e.g., "Nel file '<path>' la tabella Dati non ha la colonna:
        // cap_sede."
        EXPECT_EQ(p.dialoghi.mostrati.front().prompt.toStdString(),
                  QStringLiteral("Errore di run-time '%1':\n\nNel file '%2")
                      .arg(caso.numero)
                      .arg(p.cartella.percorso(caso.file))
                      .append(caso.descrizione)
                      .toStdString());
        EXPECT_EQ(p.dialoghi.mostrati.front().stile & dlg::vbCritical, dlg::vbCritical);
        QList<QByteArray> dopo;
        for (const QString &f : {FileVarnex, FileIdentifica, FileEsporta})
            dopo << prova::byteDi(p.cartella.percorso(f));
        EXPECT_TRUE(dopo == prima) << "a file was changed";
    }
}

// Extra columns in all three files must not stop start-up: no box, no exit code, and the last of
// two rows current.
TEST(Avvio, AColumnTheProgramDoesNotKnowIsNoFault)
{
    ProgrammaProva p;
    p.cartella.aggiungiSchede(2);
    p.cartella.esegui(FileVarnex, PasswordVarnex,
                      QStringLiteral("ALTER TABLE Dati ADD COLUMN nota_in_piu TEXT"));
    p.cartella.esegui(FileEsporta, PasswordEsporta,
                      QStringLiteral("ALTER TABLE Dati ADD COLUMN nota_in_piu TEXT"));
    p.cartella.esegui(FileIdentifica, PasswordIdentifica,
                      QStringLiteral("ALTER TABLE comune ADD COLUMN regione TEXT;"
                                     "ALTER TABLE ateco_2002 ADD COLUMN sezione TEXT"));
    ASSERT_TRUE(p.avvia());
    EXPECT_EQ(p.uscita, std::nullopt);
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
    EXPECT_EQ(IdRecord.integer(), 2);
}

// --- One copy per program folder ------------------------------------------------

namespace {

// A copy of the program on the folder of the arguments, in a process of its own.
int avviaCopia(const QStringList &argomenti)
{
    // Run in a child process under the step name "avviaCopia", as prova::Figlio::avvia starts it.
    return prova::copiaDelProgramma(argomenti);
}
// The call is made during static initialisation, through the namespace-scope constant. The step is
// therefore registered before any test asks a child to run it by name.
const bool copiaRegistrata = prova::registraPasso("avviaCopia", avviaCopia);

// The same, which stays open once started until it is killed.
int avviaCopiaEResta(const QStringList &argomenti)
{
    // The copy uses the folder passed as the first argument, the same folder the parent test
    // holds.
    ProgrammaProva copia(argomenti.value(0));
    // 99 marks a copy that could not start. It then never prints "avviata", so the parent waiting
    // for that line fails.
    if (!copia.avvia())
        return 99;
    // The parent waits for this line before acting. The endless wait that follows keeps the copy,
    // and whatever it holds on the folder, alive until it is killed.
    prova::scriviAlPadre(QStringLiteral("avviata"));
    for (;;)
        QTest::qWait(1000);
}
const bool copiaCheRestaRegistrata = prova::registraPasso("avviaCopiaEResta", avviaCopiaEResta);

// Reads the three data files of a folder, always in the same order, so two results can be compared
// element by element.
QList<QByteArray> contenuti(const QString &cartella)
{
    QList<QByteArray> c;
    for (const QString &f : {FileVarnex, FileIdentifica, FileEsporta})
        c << prova::byteDi(scheda::percorsoProgramma(cartella, f));
    return c;
}

} // namespace

class UnaCopia : public prova::ConProgramma
{};

// The first copy runs in this process with page 2 open. The second runs as a child on the same
// folder, is refused, and must leave the files as they were. The first copy's next save must still
// land.
TEST_F(UnaCopia, ASecondCopyOnTheFolderIsToldEndsAndTouchesNothingWhileTheFirstSaves)
{
    avvia(1);
    apriPagina(2);
    // The contents are taken after page 2 opens and before the child starts, so any write the
    // child makes shows in the comparison.
    const auto prima = contenuti(p.cartella.cartella());

    prova::Figlio seconda;
    seconda.avvia(QStringLiteral("avviaCopia"), {p.cartella.cartella()});
    ASSERT_TRUE(seconda.attendi());
    ASSERT_TRUE(seconda.finitoNormalmente()) << seconda.errori.toStdString();
    EXPECT_EQ(seconda.stato(), 1);
    // The child's box arrives on its output with each line break as a space, hence the two spaces
    // after "'3045':".
    EXPECT_EQ(QString::fromUtf8(seconda.uscita).trimmed().toStdString(),
              QStringLiteral("Errore di run-time '3045':  Il programma è già aperto sui file della "
                             "cartella '%1'. Chiudere l'altra copia del programma prima di "
                             "avviarlo di nuovo.")
                  .arg(p.cartella.cartella())
                  .toStdString());
    EXPECT_TRUE(contenuti(p.cartella.cartella()) == prima) << "the second copy changed a file";

    // The first copy goes on: its next save lands.
    modifica(QStringLiteral("via_sede"), QStringLiteral("VIA UNO"));
    prova::clic(p.finestra().CMDSalva);
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
    EXPECT_EQ(p.valoreSalvato(1, QStringLiteral("via_sede")).toText(), QStringLiteral("VIA UNO"));
}

// A copy that is killed, and so never ends normally, must not leave the folder refused to the next
// start.
TEST(Avvio, TheFolderOfACopyKilledIsTakenByTheNextStart)
{
    CartellaProva cartella;
    cartella.aggiungiSchede(1);
    prova::Figlio prima;
    prima.avvia(QStringLiteral("avviaCopiaEResta"), {cartella.cartella()});
    ASSERT_TRUE(prima.aspettaRiga("avviata")) << prima.errori.toStdString();
    {
        // Scoped, so the refused ProgrammaProva is gone before the child is killed.
        ProgrammaProva mentre(cartella.cartella()); // refused while the first runs
        EXPECT_FALSE(mentre.avvia());
        EXPECT_EQ(mentre.uscita, std::optional<int>(1));
    }
    prima.uccidi();
    // Killed, not ended normally, so none of the child's own closing code ran.
    ASSERT_FALSE(prima.finitoNormalmente());

    ProgrammaProva dopo(cartella.cartella());
    ASSERT_TRUE(dopo.avvia());
    EXPECT_TRUE(dopo.dialoghi.mostrati.isEmpty());
    // The one sheet added at the top is current after the start.
    EXPECT_EQ(IdRecord.integer(), 1);
}

namespace {

// The box of a lock file that cannot serve, as a copy shows it.
QString bloccoGuasto(const QString &file, const QString &motivo)
{
    // The box text with the path in %1 and the cause in %2. The later test flattens its line
    // breaks to spaces to match a child's output.
    return QStringLiteral(
               "Errore di run-time '75':\n\nImpossibile usare il file '%1', che impedisce "
               "di aprire due copie del programma sugli stessi file: %2.")
        .arg(file, motivo);
}

} // namespace

// Four kinds of entry are planted at the lock file's name. Each must make start-up stop with error
// 75 and the cause of that kind. The entry itself, the data files and any link target must all be
// left untouched.
TEST(Avvio, WhatHoldsTheLockFilesNameIsToldAndTheProgramEndsTouchingNothing)
{
    const struct
    {
        const char *caso;
        // Plants it under `nome`; `altrove` is a folder of the user's.
        std::function<bool(const QString &nome, const QString &altrove)> pianta;
        const char *motivo;
    } casi[] = {
        {"a folder", [](const QString &nome, auto &) { return QDir().mkdir(nome); },
         "al posto del file c'è una cartella"},
        {"a FIFO",
         [](const QString &nome, auto &) {
             return ::mkfifo(QFile::encodeName(nome).constData(), 0644) == 0;
         },
         "al posto del file c'è un file speciale, non un file ordinario"},
        {"a link to nothing",
         [](const QString &nome, const QString &altrove) {
             // The link points at a name in the other folder that does not exist, so the link
             // leads nowhere.
             return QFile::link(altrove + QStringLiteral("/bersaglio"), nome);
         },
         "al posto del file c'è un collegamento"},
        {"a link to a file of the user's",
         [](const QString &nome, const QString &altrove) {
             // The target holds bytes of its own, so a start that followed the link and wrote
             // through it would change them.
             prova::scriviByte(altrove + QStringLiteral("/bersaglio"), "DELL'UTENTE");
             return QFile::link(altrove + QStringLiteral("/bersaglio"), nome);
         },
         "al posto del file c'è un collegamento"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ProgrammaProva p;
        p.cartella.aggiungiSchede(1);
        QTemporaryDir altrove;
        // The lock file lives in the program folder under the name disco::NomeBloccoCartella.
        const QString nome = p.cartella.percorso(QLatin1String(disco::NomeBloccoCartella));
        ASSERT_TRUE(c.pianta(nome, altrove.path()));
        const QString bersaglio = altrove.filePath(QStringLiteral("bersaglio"));
        const QByteArray primaDelBersaglio = prova::byteDi(bersaglio);
        const auto prima = contenuti(p.cartella.cartella());
        struct stat piantato;
        // lstat records the planted entry itself rather than what a link points at. Mode and inode
        // are compared afterwards to show the entry was neither replaced nor altered.
        ASSERT_EQ(::lstat(QFile::encodeName(nome).constData(), &piantato), 0);

        EXPECT_FALSE(p.avvia());
        EXPECT_EQ(p.uscita, std::optional<int>(1));
        ASSERT_EQ(p.dialoghi.mostrati.size(), 1);
        EXPECT_EQ(p.dialoghi.mostrati.front().prompt.toStdString(),
                  bloccoGuasto(nome, QString::fromUtf8(c.motivo)).toStdString());
        EXPECT_EQ(p.dialoghi.mostrati.front().stile & dlg::vbCritical, dlg::vbCritical);
        EXPECT_TRUE(contenuti(p.cartella.cartella()) == prima) << "a data file was changed";
        struct stat dopo;
        ASSERT_EQ(::lstat(QFile::encodeName(nome).constData(), &dopo), 0);
        EXPECT_EQ(dopo.st_mode, piantato.st_mode) << "what held the name was changed";
        EXPECT_EQ(dopo.st_ino, piantato.st_ino);
        EXPECT_EQ(prova::byteDi(bersaglio), primaDelBersaglio) << "the link was followed";
        // Where the target had no bytes (the dangling link) it must still not exist; where it held
        // the user's bytes it must still be there.
        EXPECT_EQ(QFileInfo::exists(bersaglio), !primaDelBersaglio.isEmpty());
    }
}

namespace {

// Whether the step's user reaches the folder of the first argument, and
// its main file for writing: where the test executable or the temporary
// folder is closed to others, another user's copy cannot be tried.
int raggiungeCartella(const QStringList &argomenti)
{
    // Opens the main file for reading and writing as the child's user and prints only if that
    // works. Returning 0 either way leaves the decision to the parent, which reads the output.
    QFile f(percorsoProgramma(argomenti.value(0), FileVarnex));
    if (f.open(QIODevice::ReadWrite))
        prova::scriviAlPadre(QStringLiteral("raggiunta"));
    return 0;
}
const bool raggiungeRegistrata = prova::registraPasso("raggiungeCartella", raggiungeCartella);

} // namespace

// Two users share a program folder: its data files and the folder itself
// are open to both. The first copy runs as the test (root) under a umask of
// 077; the second as another user, whatever the lock file's mode became.
TEST(Avvio, AnotherUserOfASharedFolderIsStoppedByTheLockWhateverItsMode)
{
    // Starting a child as another user needs root, so other users skip the test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a copy as another user needs root to start it";
    constexpr unsigned altroUtente = 65534; // nobody
    ProgrammaProva p;
    p.cartella.aggiungiSchede(1);
    const QString cartella = p.cartella.cartella();
    // The folder gets 0777 and the data files 0666, so the other user can reach and write them.
    ASSERT_EQ(::chmod(QFile::encodeName(cartella).constData(), 0777), 0);
    for (const QString &f : {FileVarnex, FileIdentifica, FileEsporta})
        ASSERT_EQ(::chmod(QFile::encodeName(p.cartella.percorso(f)).constData(), 0666), 0);
    {
        // A probe child first checks that the other user can reach the folder at all. If it
        // cannot, the test is skipped instead of failing for a reason outside the program.
        prova::Figlio prova;
        prova.comeUtente(altroUtente);
        prova.avvia(QStringLiteral("raggiungeCartella"), {cartella});
        if (!prova.attendi() || prova.uscita != "raggiunta\n")
            GTEST_SKIP() << "another user cannot reach the test executable or its folder here";
    }
    // The umask of 077 holds only around the start and is restored at once. The 0644 checked next
    // therefore comes from the program, not from the umask.
    const mode_t umaskPrima = ::umask(077);
    const bool avviata = p.avvia();
    ::umask(umaskPrima);
    ASSERT_TRUE(avviata);
    const QString blocco = p.cartella.percorso(QLatin1String(disco::NomeBloccoCartella));
    EXPECT_EQ(prova::modoDi(blocco), 0644u) << "made readable by whoever shares the folder";
    const auto prima = contenuti(cartella);

    const QString giaAperto = QStringLiteral("Errore di run-time '3045':  Il programma è già "
                                             "aperto sui file della cartella '%1'. Chiudere "
                                             "l'altra copia del programma prima di avviarlo di "
                                             "nuovo.")
                                  .arg(cartella);
    const QString negato = bloccoGuasto(blocco, QStringLiteral("permesso negato"))
                               .replace(u'\n', u' ');
    const struct
    {
        unsigned modo;
        QString detto;
    } casi[] = {{0644, giaAperto}, {0600, negato}, {0000, negato}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.modo);
        // The mode changes while the test's copy still holds the lock, so each case meets a held
        // lock.
        ASSERT_EQ(::chmod(QFile::encodeName(blocco).constData(), c.modo), 0);
        prova::Figlio seconda;
        seconda.comeUtente(altroUtente);
        seconda.avvia(QStringLiteral("avviaCopia"), {cartella});
        ASSERT_TRUE(seconda.attendi());
        ASSERT_TRUE(seconda.finitoNormalmente()) << seconda.errori.toStdString();
        EXPECT_EQ(seconda.stato(), 1) << seconda.errori.toStdString();
        EXPECT_EQ(QString::fromUtf8(seconda.uscita).trimmed().toStdString(), c.detto.toStdString());
        EXPECT_TRUE(contenuti(cartella) == prima) << "the second copy changed a file";
    }

    // With the first copy closed, the other user's copy holds the lock
    // through its descriptor for reading: the test's own copy is refused.
    ASSERT_EQ(::chmod(QFile::encodeName(blocco).constData(), 0644), 0);
    // The test's copy is taken down in this order: its six forms, then the archive, then its hold
    // on the folder. Only then can the other user's copy take the folder.
    for (int n = 1; n <= 6; ++n)
        chiudiForm(n);
    chiudiArchivio();
    disco::lasciaCartella();
    prova::Figlio altra;
    altra.comeUtente(altroUtente);
    altra.avvia(QStringLiteral("avviaCopiaEResta"), {cartella});
    ASSERT_TRUE(altra.aspettaRiga("avviata")) << altra.errori.toStdString();
    {
        // Scoped, so the refused ProgrammaProva ends before the other user's copy is killed.
        ProgrammaProva mentre(cartella);
        EXPECT_FALSE(mentre.avvia());
        EXPECT_EQ(mentre.uscita, std::optional<int>(1));
    }
    altra.uccidi();
}

// On a folder that cannot be written, start-up goes ahead without a lock file. It shows page 1 of
// the one sheet and creates no entry in the folder.
TEST(Avvio, OnAReadOnlyProgramFolderTheProgramStartsWithoutTheLock)
{
    // Permissions do not stop root: the folder is made read-only by a mount.
    ProgrammaProva p;
    p.cartella.aggiungiSchede(1); // the first run would write its sheet
    // Lists every entry, hidden and system ones included, so a lock file left behind would show up
    // in the comparison.
    const auto voci = [&p] {
        return QDir(p.cartella.cartella())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList prima = voci();
    // If no read-only folder can be made here, the test is skipped instead of run on a writable
    // one.
    prova::CartellaSolaLettura sola(p.cartella.cartella());
    if (!sola.fatta())
        GTEST_SKIP() << "no read-only folder here: running as root and mounting is not allowed";
    QFile lock(p.cartella.percorso(QLatin1String(disco::NomeBloccoCartella)));
    // Checks the folder really refuses writes, by trying to create the lock file as a writer.
    ASSERT_FALSE(lock.open(QIODevice::WriteOnly)) << "the folder is not read-only";
    ASSERT_TRUE(p.avvia());
    EXPECT_TRUE(p.dialoghi.mostrati.isEmpty());
    EXPECT_FALSE(p.uscita.has_value());
    EXPECT_EQ(PaginaCorrente, 1);
    EXPECT_EQ(IdRecord.integer(), 1);
    soloPaginaGialla(p.finestra(), 1);
    ASSERT_NE(Form(1), nullptr);
    EXPECT_TRUE(Form(1)->windowTitle().startsWith(QStringLiteral("Pagina 1 - SCHEDA 1")));
    // The folder's entries are the same as before the start, so no lock file was made.
    EXPECT_EQ(voci(), prima);
}
