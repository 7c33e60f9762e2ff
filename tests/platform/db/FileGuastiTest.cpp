// Files that cannot be opened, read or written: each failure is told by its
// own number and an Italian text that names the file, and the file is left
// byte for byte as it was. A table that cannot be read never looks empty,
// and nothing is written into a file whose last read failed.

#include "CartellaProva.h"
#include "Guasti.h"

#include "core/Archivio.h"
#include "core/FileDati.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqliteError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ado;
using scheda::FileVarnex;
using scheda::PasswordVarnex;

namespace {

// The steps of `usa` in the order it reaches them. Fatto is also the default step of Esito, so a
// plain `return {}` reads as "every step went through". The enum's values index the array in
// nomeDi, so the two must keep the same order.
enum class Passo { Apertura, Lettura, Scrittura, Fatto };

// Gives the step as a word so that EXPECT_STREQ failures print "open" or "write" rather than a
// number. It indexes by the enum's value, for example Passo::Scrittura is 2 and gives "write".
const char *nomeDi(Passo p)
{
    static const char *nomi[] = {"open", "read", "write", "done"};
    return nomi[int(p)];
}

// Where `usa` stopped, with the error's number and text. A default Esito (Fatto, 0, empty text)
// means no error was raised.
struct Esito
{
    Passo passo = Passo::Fatto;
    long numero = 0;
    QString testo;
};

// The main file used as the program uses it: opened with "Dati", the last
// sheet read whole, then renamed; where it stopped and with what.
Esito usa(const QString &percorso, const QString &password)
{
    // The step is moved forward just before each stage, so the catch reports the stage that threw.
    // For example, a throw inside apriRecordset leaves it at Lettura, and a throw from Update
    // leaves it at Scrittura.
    Passo passo = Passo::Apertura;
    try {
        // Any failure of the open itself lands here as Apertura: a missing file, a wrong password,
        // a damaged first page or an exclusive lock.
        auto c = connetti(percorso, password);
        passo = Passo::Lettura;
        auto rs = scheda::apriRecordset(QStringLiteral("Dati"), *c);
        // MoveLast and then a field read make the last sheet's row be read, not only the list of
        // keys.
        rs->MoveLast();
        rs->Fields(QStringLiteral("nato")).Value();
        passo = Passo::Scrittura;
        // The write step: one column changed and saved. A read-only file, a read-only folder, a
        // full disk or another program's write lock shows up here as Scrittura.
        rs->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral("RINOMINATA"));
        rs->Update();
        return {};
    } catch (const Error &e) {
        return {passo, e.number(), e.description()};
    }
}

// A database file that anyone can read: the program's table, no password.
void scriviSenzaPassword(const QString &percorso)
{
    // Removed first, so the CREATE flag makes a new database rather than opening the program's
    // encrypted file under the same name.
    QFile::remove(percorso);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(percorso.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
    // One table called Dati with one row and no key, so the open gets past the file's existence
    // and shape checks and must report NotEncrypted.
    sqlite3_exec(
        db,
        "CREATE TABLE Dati (id_scheda INTEGER PRIMARY KEY AUTOINCREMENT, denominazione TEXT);"
        "INSERT INTO Dati (denominazione) VALUES ('SCHEDA 1');",
        nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}

// Where a case puts its fault: the file used and what holds the fault
// while it is used.
struct Scena
{
    // A reference to the case's folder. In the loop the folder is declared before the Scena, so it
    // outlives it.
    CartellaProva &cartella;
    QString file;
    // The program's password by default; the "wrong password" case replaces it.
    QString password = PasswordVarnex;
    // The objects that hold a fault in place while `usa` runs: a mounted file system, a lock held
    // by another connection, and a disk read that fails. blocco and lettura are reset after the
    // checks; disco goes with the Scena at the end of the loop body.
    std::unique_ptr<prova::Montaggio> disco = {};
    std::unique_ptr<prova::BloccoFile> blocco = {};
    std::unique_ptr<prova::LetturaGuasta> lettura = {};
    // Left empty when the fault could be made. Otherwise it holds the reason, the case is skipped,
    // and the reason is reported at the end.
    QString nonQui = {}; // why this machine cannot make the fault
    // Run after the checks to undo a change made outside the file, such as a folder's permissions.
    std::function<void()> ripristina = {};

    QString sottocartella(const char *nome) const
    {
        // A path inside the test folder, used as a mount point.
        return QDir(cartella.cartella()).filePath(QString::fromLatin1(nome));
    }
    // A small file system of our own holding a copy of the main file.
    bool copiaSuDisco(const char *nome)
    {
        // If the mount fails, the file is left where it is, nonQui says why, and the caller sees
        // false.
        disco = std::make_unique<prova::Montaggio>(sottocartella(nome));
        if (!disco->montato()) {
            nonQui = QStringLiteral("mounting a small file system is not allowed here");
            return false;
        }
        // The copy on the mounted file system becomes the case's file. From here on, `usa` and the
        // byte comparisons work on the copy, not on the folder's original.
        const QString copia = QDir(disco->cartella()).filePath(FileVarnex);
        QFile::copy(file, copia);
        file = copia;
        return true;
    }
};

// Computed once, at start-up. Root ignores permission bits, so as root the read-only cases use a
// read-only mount instead of chmod.
const bool radice = ::geteuid() == 0;

// What a read of a damaged file says, and a write after it.
QString dannoDi(const QString &file)
{
    // The exact text a read of a damaged file must give. The tests compare it whole, file name
    // included.
    return QStringLiteral("Impossibile leggere il file '%1': il file è danneggiato.").arg(file);
}

QString rifiutoDi(const QString &file)
{
    // The text for a write refused because an earlier read of the same file failed. It says that
    // the file stays as it was.
    return QStringLiteral("Impossibile scrivere nel file '%1': una sua lettura non è riuscita (il "
                          "file è danneggiato), "
                          "il file resta com'è.")
        .arg(file);
}

// The number and text of the error `f` raises (0 and no text: none).
std::pair<long, std::string> erroreETesto(const std::function<void()> &f)
{
    // prova::erroreDi runs `f`, returns the error number and fills `testo`. The pair can be
    // compared at once with std::make_pair(err::..., std::string) in EXPECT_EQ, and std::string
    // prints in failure messages.
    QString testo;
    const long numero = prova::erroreDi(f, &testo);
    return {numero, testo.toStdString()};
}

} // namespace

// Each case gets a new folder with three sheets, applies its fault, runs `usa` and checks the
// step, number and text. It also checks the wait, that the file exists as before with the same
// bytes, and that no -journal file is left.
TEST(FileGuasti, EachFailureOfTheFileIsToldApartAndTheFileStaysAsItWas)
{
    const QString bloccato = QStringLiteral(
        "il file è bloccato da un altro programma e non si è liberato entro 3 secondi");
    // The disk fails the `volta`-th read of the open: whichever it is, the
    // key's first read or one before it, the same text.
    const auto letturaFallita = [](int volta) {
        // `volta` is passed on to LetturaGuasta: 0 is the case where every read fails, 1 to 3 fail
        // only that read of the open. All four expect the same number and text.
        return [volta](Scena &s) {
            s.lettura = std::make_unique<prova::LetturaGuasta>(s.file, volta);
        };
    };
    // %1 takes the file path in the check loop.
    const QString letturaDalDisco = QStringLiteral(
        "Impossibile aprire il file '%1': errore di lettura dal disco.");
    const struct Caso
    {
        const char *nome;
        std::function<void(Scena &)> guasta;
        Passo passo;
        long numero;
        QString testo;        // %1 the file, %2 its folder
        // With `attende` set, usa must take at least BusyTimeoutMs - 100 ms. Otherwise it must
        // finish in under half of it, so nothing but a lock may cause a wait.
        bool attende = false; // the busy timeout passes first
    } casi[] = {
        {"missing file", [](Scena &s) { QFile::remove(s.file); }, Passo::Apertura,
         err::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.")},
        {"a folder in the file's place",
         [](Scena &s) {
             // A folder of the same name takes the file's place, so the path exists but cannot be
             // opened as a file: NotAFile.
             QFile::remove(s.file);
             QDir().mkdir(s.file);
         },
         Passo::Apertura, err::NotAFile,
         QStringLiteral("Impossibile aprire il file '%1': al suo posto c'è una cartella.")},
        {"every read failing on the disk", letturaFallita(0), Passo::Apertura, err::ReadFailed,
         letturaDalDisco},
        {"the disk failing the open's first read", letturaFallita(1), Passo::Apertura,
         err::ReadFailed, letturaDalDisco},
        {"the disk failing the open's second read", letturaFallita(2), Passo::Apertura,
         err::ReadFailed, letturaDalDisco},
        {"the disk failing the open's third read", letturaFallita(3), Passo::Apertura,
         err::ReadFailed, letturaDalDisco},
        {"empty file", [](Scena &s) { prova::scriviByte(s.file, {}); }, Passo::Apertura,
         err::FileDamaged, QStringLiteral("Impossibile aprire il file '%1': il file è vuoto.")},
        {"wrong password", [](Scena &s) { s.password = QStringLiteral("tervolK"); },
         Passo::Apertura, err::BadPassword,
         QStringLiteral(
             "Impossibile aprire il file '%1': password non valida o file danneggiato.")},
        {"a file of another kind",
         [](Scena &s) {
             // 200 copies of a 22-byte line make 4400 bytes that are not a database. The engine
             // cannot tell this from a wrong key, so it gets the same BadPassword text as the two
             // cases around it.
             prova::scriviByte(s.file, QByteArray("Non sono un archivio.\n").repeated(200));
         },
         Passo::Apertura, err::BadPassword,
         QStringLiteral(
             "Impossibile aprire il file '%1': password non valida o file danneggiato.")},
        {"first page damaged", [](Scena &s) { prova::sovrascriviPagina(s.file, 1); },
         Passo::Apertura, err::BadPassword,
         QStringLiteral(
             "Impossibile aprire il file '%1': password non valida o file danneggiato.")},
        {"a database without password", [](Scena &s) { scriviSenzaPassword(s.file); },
         Passo::Apertura, err::NotEncrypted,
         QStringLiteral("Impossibile aprire il file '%1': è un database senza password, non un "
                        "file del programma.")},
        {"the rows of Dati damaged",
         [](Scena &s) {
             // Only the page holding Dati's rows is overwritten. paginaDellaTabella needs the
             // password to find it. The open still works and the failure comes at the read, as
             // Lettura.
             prova::sovrascriviPagina(s.file, prova::paginaDellaTabella(s.file, s.password,
                                                                        QStringLiteral("Dati")));
         },
         Passo::Lettura, err::FileDamaged,
         QStringLiteral("Impossibile leggere il file '%1': il file è danneggiato.")},
        {"locked by another program",
         [](Scena &s) {
             // Another connection holds the file exclusively, so even the open waits out the busy
             // timeout and then fails.
             s.blocco = std::make_unique<prova::BloccoFile>(s.file, s.password,
                                                            prova::BloccoFile::Modo::Esclusivo);
         },
         Passo::Apertura, err::FileLocked,
         QStringLiteral("Impossibile aprire il file '%1': ") + bloccato + QLatin1Char('.'), true},
        {"being written by another program",
         [](Scena &s) {
             // A write lock by another connection lets the open and the read through; only the
             // write waits and then fails.
             s.blocco = std::make_unique<prova::BloccoFile>(s.file, s.password,
                                                            prova::BloccoFile::Modo::Scrittura);
         },
         Passo::Scrittura, err::FileLocked,
         QStringLiteral("Impossibile scrivere nel file '%1': ") + bloccato + QLatin1Char('.'), true},
        {"read-only file",
         [](Scena &s) {
             // Without root, clearing the write bits is enough for the engine to refuse the write.
             if (!radice) {
                 ::chmod(QFile::encodeName(s.file).constData(), 0444);
                 return;
             }
             // Permissions do not stop root: a read-only file system does.
             if (s.copiaSuDisco("sola"))
                 s.disco->solaLettura(true);
         },
         Passo::Scrittura, err::FileReadOnly,
         QStringLiteral("Impossibile scrivere nel file '%1': il file è di sola lettura.")},
        {"read-only folder",
         [](Scena &s) {
             // Mode 0555 on the folder keeps the file writable but stops any journal from being
             // made beside it. ripristina puts 0755 back, and the lambda keeps its own copy of the
             // path.
             if (!radice) {
                 const QByteArray cartella = QFile::encodeName(s.cartella.cartella());
                 ::chmod(cartella.constData(), 0555);
                 s.ripristina = [cartella] { ::chmod(cartella.constData(), 0755); };
                 return;
             }
             // The file itself stays writable; the folder it stands in is a
             // read-only file system, where no journal can be made.
             s.disco = std::make_unique<prova::Montaggio>(s.sottocartella("cartella"));
             // As root, the file is bound into a mount that is then made read-only. If any of the
             // three steps fails the case is skipped, and scena.file moves only once all three
             // worked.
             const QString inCartella = QDir(s.disco->cartella()).filePath(FileVarnex);
             if (!s.disco->montato() || !s.disco->legaFile(s.file, inCartella)
                 || !s.disco->solaLettura(true)) {
                 s.nonQui = QStringLiteral("mounting a small file system is not allowed here");
                 return;
             }
             s.file = inCartella;
         },
         Passo::Scrittura, err::FileReadOnly,
         QStringLiteral("Impossibile scrivere nel file '%1': la cartella '%2' è di sola lettura.")},
        {"full disk",
         [](Scena &s) {
             // riempi fills the small file system, so the write at the end of `usa` fails with
             // DiskFull.
             if (s.copiaSuDisco("piena"))
                 s.disco->riempi();
         },
         Passo::Scrittura, err::DiskFull,
         QStringLiteral("Impossibile scrivere nel file '%1': il disco è pieno.")},
    };
    // Cases this machine cannot make are gathered here, so that one missing mount does not stop
    // the other cases from running.
    QStringList nonFatti; // the cases this machine cannot make
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva cartella;
        cartella.aggiungiSchede(3);
        // The Scena starts on the folder's main file; every other field takes its default.
        Scena scena{cartella, cartella.percorso(FileVarnex)};
        // `guasta` may move scena.file to a copy or a bind mount, so everything after this reads
        // scena.file and never the folder's path.
        caso.guasta(scena);
        if (!scena.nonQui.isEmpty()) {
            nonFatti << QStringLiteral("%1: %2").arg(QLatin1String(caso.nome), scena.nonQui);
            continue;
        }
        // Taken after the fault is in place, so the checks compare with the damaged state. For
        // example, a missing file must still be missing, and an empty file must still be empty.
        const bool cera = QFile::exists(scena.file);
        const QByteArray prima = prova::byteDi(scena.file);
        QElapsedTimer tempo;
        tempo.start();
        const Esito esito = usa(scena.file, scena.password);
        const qint64 attesa = tempo.elapsed();

        EXPECT_STREQ(nomeDi(esito.passo), nomeDi(caso.passo));
        EXPECT_EQ(esito.numero, caso.numero);
        // Only the read-only folder case has %2. It gets the file's folder in native separators,
        // computed from the path the case actually used.
        const QString atteso = caso.testo.contains(QStringLiteral("%2"))
                                   ? caso.testo.arg(scena.file,
                                                    QDir::toNativeSeparators(
                                                        QFileInfo(scena.file).absolutePath()))
                                   : caso.testo.arg(scena.file);
        EXPECT_EQ(esito.testo.toStdString(), atteso.toStdString());
        if (caso.attende)
            EXPECT_GE(attesa, BusyTimeoutMs - 100);
        else
            EXPECT_LT(attesa, BusyTimeoutMs / 2) << "no wait without a lock";
        // The file was neither created nor removed, its bytes are the same, and no rollback
        // journal was left beside it.
        EXPECT_EQ(QFile::exists(scena.file), cera);
        EXPECT_TRUE(prova::byteDi(scena.file) == prima) << "the file was changed";
        EXPECT_FALSE(QFile::exists(scena.file + QStringLiteral("-journal")));
        // The lock and the failing read go before ripristina and before the folder is destroyed at
        // the end of this iteration.
        scena.blocco.reset();
        scena.lettura.reset();
        if (scena.ripristina)
            scena.ripristina();
    }
    // The skip comes only after every case has run, and it names each case that was not made
    // together with its reason.
    if (!nonFatti.isEmpty())
        GTEST_SKIP() << "not made: " << nonFatti.join(QStringLiteral("; ")).toStdString();
}

// The holder frees the file after 500 ms, well inside the busy timeout. So both lock modes must
// end at Fatto after a wait, and the rename must reach the file.
TEST(FileGuasti, AShortLockOfAnotherProgramIsWaitedFor)
{
    for (const auto modo :
         {prova::BloccoFile::Modo::Esclusivo, prova::BloccoFile::Modo::Scrittura}) {
        SCOPED_TRACE(int(modo));
        CartellaProva cartella;
        cartella.aggiungiSchede(3);
        const QString file = cartella.percorso(FileVarnex);
        prova::BloccoFile blocco(file, PasswordVarnex, modo);
        blocco.rilasciaTra(std::chrono::milliseconds(500));
        QElapsedTimer tempo;
        tempo.start();
        const Esito esito = usa(file, PasswordVarnex);
        // On failure, the engine's text is printed to show where it stopped.
        EXPECT_STREQ(nomeDi(esito.passo), nomeDi(Passo::Fatto)) << esito.testo.toStdString();
        // 400 ms rather than 500 ms leaves room for timer granularity.
        EXPECT_GE(tempo.elapsed(), 400);
        blocco.rilascia();
        // Read back through a new connection after the lock is gone: the last sheet is renamed.
        const QString nome = suDati(file, PasswordVarnex, [](Recordset &rs) {
            rs.MoveLast();
            return rs.Fields(QStringLiteral("denominazione")).Value().toText();
        });
        EXPECT_EQ(nome, QStringLiteral("RINOMINATA"));
    }
}

namespace {

// Three sheets, "Dati" open on the last one.
class TreSchede : public ::testing::Test
{
protected:
    // The connection and the recordset are opened while the file is still sound, so the keys they
    // read stay in memory when a test damages the file afterwards.
    void SetUp() override
    {
        cartella.aggiungiSchede(3);
        c = connetti(file, PasswordVarnex);
        rs = scheda::apriRecordset(QStringLiteral("Dati"), *c);
        rs->MoveLast();
    }
    CartellaProva cartella;
    const QString file = cartella.percorso(FileVarnex);
    std::unique_ptr<Connection> c;
    std::unique_ptr<Recordset> rs;
};

} // namespace

TEST_F(TreSchede, ATableThatCannotBeReadIsNeverEmptyAndTheFileIsNotWritten)
{
    // The bytes are taken after the damage, so the final check proves that no attempt below wrote
    // anything.
    prova::rovinaDati(cartella); // behind the connection's back
    const QByteArray guasto = prova::byteDi(file);
    const QString danno = dannoDi(file), rifiuto = rifiutoDi(file);

    // Every read on the damaged table gives the damage text. Every write gives the refusal,
    // because a read has already failed on this file.
    const struct
    {
        const char *nome;
        std::function<void()> fai;
        QString testo;
    } operazioni[] = {
        {"the row of the current key", [&] { rs->Fields(QStringLiteral("nome")).Value(); }, danno},
        {"MoveFirst", [&] { rs->MoveFirst(); }, danno},
        {"MoveLast", [&] { rs->MoveLast(); }, danno},
        {"a new recordset on the table", [&] { scheda::apriRecordset(QStringLiteral("Dati"), *c); },
         danno},
        {"an SQL text on the table", [&] { scheda::apriRecordset(scheda::SqlElencoSchede, *c); },
         danno},
        {"a new row",
         [&] {
             rs->AddNew();
             rs->Update();
         },
         rifiuto},
        {"an update",
         [&] {
             rs->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral("MAI"));
             rs->Update();
         },
         rifiuto},
        {"a delete", [&] { rs->Delete(1); }, rifiuto},
    };
    // Each operation runs on the same recordset in table order, so each must leave it usable for
    // the next.
    for (const auto &o : operazioni) {
        SCOPED_TRACE(o.nome);
        EXPECT_EQ(erroreETesto(o.fai), std::make_pair(err::FileDamaged, o.testo.toStdString()));
        // Drops the pending edit or new row a failed operation may leave, so the next operation
        // starts with nothing pending.
        rs->CancelUpdate();
        // Three keys were read before the damage. They stay, so a table that cannot be read does
        // not look like an empty one.
        EXPECT_EQ(rs->RecordCount(), 3) << "the keys read before are kept";
    }
    EXPECT_TRUE(prova::byteDi(file) == guasto);
}

// Only the first sheet's page is damaged. The keys and the list of names still read, the first row
// does not, and the last row does. After that one failed read, writes are refused even to the
// sound last row.
TEST(FileGuasti, OnceAPageOfOneSheetCouldNotBeReadNothingIsWrittenIntoTheFile)
{
    CartellaProva cartella;
    prova::rovinaPrimaScheda(cartella);
    const QString file = cartella.percorso(FileVarnex);
    const QByteArray guasto = prova::byteDi(file);
    auto c = connetti(file, PasswordVarnex);
    auto rs = scheda::apriRecordset(QStringLiteral("Dati"), *c);
    ASSERT_EQ(rs->RecordCount(), 3);
    {
        // In its own scope, so the list's recordset is closed before the writes below.
        auto elenco = scheda::apriRecordset(scheda::SqlElencoSchede, *c); // the names read
        EXPECT_EQ(elenco->RecordCount(), 3);
    }
    rs->MoveFirst();
    // The failed read of the first sheet's row is what marks the file, and the refusals below
    // follow from it.
    const auto danno = std::make_pair(err::FileDamaged, dannoDi(file).toStdString());
    EXPECT_EQ(erroreETesto([&] { rs->Fields(QStringLiteral("nome")).Value(); }), danno);
    // The last sheet's page is sound and reads "SCHEDA 3", so the refusals below come from the
    // earlier failure, not from this page.
    rs->MoveLast();
    EXPECT_EQ(rs->Fields(QStringLiteral("denominazione")).Value().toText(),
              QStringLiteral("SCHEDA 3"));

    // The engine would write the last sheet's page; the file met a damaged
    // page, so nothing goes into it.
    const auto rifiuto = std::make_pair(err::FileDamaged, rifiutoDi(file).toStdString());
    // Update, AddNew and Delete are each refused in turn, with CancelUpdate between them so that
    // no pending row carries over.
    rs->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral("MAI"));
    EXPECT_EQ(erroreETesto([&] { rs->Update(); }), rifiuto);
    rs->CancelUpdate();
    rs->AddNew();
    EXPECT_EQ(erroreETesto([&] { rs->Update(); }), rifiuto);
    rs->CancelUpdate();
    rs->MoveLast();
    EXPECT_EQ(erroreETesto([&] { rs->Delete(1); }), rifiuto);
    // The refused delete leaves three keys, and the file has the same bytes as after the damage.
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_TRUE(prova::byteDi(file) == guasto);
}

// A read refused by a lock marks the file: the next write first needs a read that succeeds. Under
// the lock it fails with a read text. Once the lock is released, the same write goes through.
TEST_F(TreSchede, AfterAReadThatMetALockTheNextWriteWaitsForAReadThatWorks)
{
    const QByteArray prima = prova::byteDi(file);
    {
        // Held only in this block; the lock is released at the closing brace.
        prova::BloccoFile blocco(file, PasswordVarnex);
        EXPECT_EQ(prova::erroreDi([&] { rs->MoveFirst(); }), err::FileLocked);
        rs->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral("DURANTE"));
        QString testo;
        // The number is FileLocked, but the text is a read text, because the write first tries the
        // read that failed.
        EXPECT_EQ(prova::erroreDi([&] { rs->Update(); }, &testo), err::FileLocked);
        EXPECT_TRUE(testo.startsWith(QStringLiteral("Impossibile leggere il file '%1'").arg(file)))
            << testo.toStdString();
        rs->CancelUpdate();
    }
    // Nothing reached the file while it was locked.
    EXPECT_TRUE(prova::byteDi(file) == prima);
    // Released: the file reads again, and the write goes.
    rs->Fields(QStringLiteral("denominazione")).setValue(QStringLiteral("DOPO"));
    // After the release the same recordset writes: the pending "DOPO" set after the block is saved
    // with no error.
    EXPECT_EQ(prova::erroreDi([&] { rs->Update(); }), 0);
    rs->MoveFirst();
    // The row that comes back at the last place reads "DOPO".
    rs->MoveLast();
    EXPECT_EQ(rs->Fields(QStringLiteral("denominazione")).Value().toText(), QStringLiteral("DOPO"));
}

// engineError builds the error from an engine result code and the kind of access. The access picks
// the opening phrase (aprire, leggere, scrivere), the code picks the number and the reason. For
// example, SQLITE_CORRUPT on a read and SQLITE_NOTADB on a write both give FileDamaged.
TEST(FileGuasti, TheEnginesReasonsAreToldInItalian)
{
    // The path is only placed in the text; no file is opened for the first table.
    const QString file = QStringLiteral("/dati/Varnex.mdb");
    const struct
    {
        int codice;
        Access accesso;
        long numero;
        const char *testo;
    } casi[] = {
        {SQLITE_CORRUPT, Access::Read, err::FileDamaged,
         "Impossibile leggere il file '/dati/Varnex.mdb': il file è danneggiato."},
        {SQLITE_NOTADB, Access::Write, err::FileDamaged,
         "Impossibile scrivere nel file '/dati/Varnex.mdb': il file è danneggiato."},
        {SQLITE_IOERR_READ, Access::Read, err::ReadFailed,
         "Impossibile leggere il file '/dati/Varnex.mdb': errore di lettura dal disco."},
        {SQLITE_IOERR_WRITE, Access::Write, err::WriteFailed,
         "Impossibile scrivere nel file '/dati/Varnex.mdb': errore di scrittura sul disco."},
        {SQLITE_FULL, Access::Write, err::DiskFull,
         "Impossibile scrivere nel file '/dati/Varnex.mdb': il disco è pieno."},
        {SQLITE_READONLY, Access::Write, err::FileReadOnly,
         "Impossibile scrivere nel file '/dati/Varnex.mdb': il file è di sola lettura."},
        {SQLITE_CANTOPEN, Access::Open, err::FileNotFound,
         "Impossibile aprire il file '/dati/Varnex.mdb': il file non si può aprire."},
        {SQLITE_CONSTRAINT, Access::Write, err::SqlFailed,
         "Impossibile scrivere nel file '/dati/Varnex.mdb': la modifica viola un vincolo del "
         "database."},
        {SQLITE_NOMEM, Access::Read, err::SqlFailed,
         "Impossibile leggere il file '/dati/Varnex.mdb': memoria insufficiente."},
    };
    for (const auto &c : casi) {
        // With no database handle, the reason comes from the result code alone.
        const Error e = engineError(nullptr, c.codice, c.accesso, file);
        EXPECT_EQ(e.number(), c.numero) << c.testo;
        EXPECT_EQ(e.description().toStdString(), c.testo);
    }

    // Statements the engine refuses, on a file of another shape.
    sqlite3 *db = nullptr;
    // An in-memory database whose Dati has only the key column, so the statements below fail while
    // they are being prepared.
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, "CREATE TABLE Dati (id_scheda INTEGER PRIMARY KEY)", nullptr, nullptr, nullptr);
    const struct
    {
        const char *sql;
        const char *motivo;
    } rifiutate[] = {
        {"SELECT * FROM comuni_vecchi", "la tabella 'comuni_vecchi' non esiste"},
        {"SELECT nome FROM Dati", "la colonna 'nome' non esiste"},
        {"INSERT INTO Dati (nome) VALUES (1)", "la tabella 'Dati' non ha la colonna 'nome'"},
        {"SELEZIONA * FROM Dati", "errore di sintassi vicino a \"SELEZIONA\""},
    };
    for (const auto &r : rifiutate) {
        sqlite3_stmt *s = nullptr;
        // On failure `s` stays null; sqlite3_finalize on a null statement does nothing.
        const int rc = sqlite3_prepare_v2(db, r.sql, -1, &s, nullptr);
        sqlite3_finalize(s);
        // Here the handle is passed, so the engine's own message after the failed prepare is told
        // in Italian. It names the missing table or column, or the word the syntax error is near.
        const Error e = engineError(db, rc, Access::Read, file);
        EXPECT_EQ(e.number(), err::SqlFailed) << r.sql;
        EXPECT_EQ(e.description().toStdString(),
                  QStringLiteral("Impossibile leggere il file '%1': %2.")
                      .arg(file, QString::fromUtf8(r.motivo))
                      .toStdString());
    }
    sqlite3_close(db);
}
