/*
 * Puts faults on a test's database file and surroundings. Damage is done at file level, past the
 * key: whole pages are overwritten after their number is read through a keyed connection. Locks
 * and counted waits work through the engine's own API on a connection handle. Failing reads
 * replace the read system call in the default VFS, and the file-scope guasto holds what that
 * replacement reads, so only one LetturaGuasta may live at a time. The mount helpers only record
 * whether the system allowed each mount, leaving the test to check before relying on it.
 */
#include "Guasti.h"

#include "SchedaPiena.h"

#include "core/Archivio.h"
#include "core/FileDati.h"
#include "platform/db/Error.h"
#include "platform/db/SqliteError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prova {

QByteArray byteDi(const QString &percorso)
{
    QFile f(percorso);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scriviByte(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    // A failed ASSERT returns from this function only; the test is marked failed and goes on from
    // the caller.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(percorso);
    ASSERT_EQ(f.write(byte), byte.size()) << qPrintable(percorso);
}

unsigned modoDi(const QString &percorso)
{
    struct stat st
    {};
    // lstat reads a link itself; the 07777 mask drops the file type, so a regular file with
    // st_mode 0100644 gives 0644.
    return ::lstat(QFile::encodeName(percorso).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

long erroreDi(const std::function<void()> &f, QString *testo)
{
    try {
        f();
    } catch (const ado::Error &e) {
        if (testo)
            *testo = e.description();
        return e.number();
    }
    return 0;
}

void sovrascriviPagina(const QString &percorso, int numero)
{
    QFile f(percorso);
    // Page 3 needs a file of at least 3072 bytes; a file that cannot be opened is treated the same
    // way.
    if (numero < 1 || !f.open(QIODevice::ReadWrite) || f.size() < qint64(numero) * DimensionePagina)
        throw std::runtime_error("pagina fuori dal file");
    // Page 1 keeps its first 16 bytes (the key's salt): the key is read as
    // before and what follows cannot be decrypted.
    const qint64 inizio = qint64(numero - 1) * DimensionePagina + (numero == 1 ? 16 : 0);
    f.seek(inizio);
    // The write ends at the page's end, inside the file, so the file keeps its size.
    f.write(QByteArray(int(qint64(numero) * DimensionePagina - inizio), char(0xA5)));
}

int paginaDellaTabella(const QString &percorso, const QString &password, const QString &tabella)
{
    const auto c = connetti(percorso, password);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(c->handle(),
                       "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?", -1,
                       &s, nullptr);
    const QByteArray nome = tabella.toUtf8();
    sqlite3_bind_text(s, 1, nome.constData(), int(nome.size()), SQLITE_TRANSIENT);
    const int pagina = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    // 0 means no row was found; page 1 is the schema table's own root, so a table's root is 2 or
    // more.
    if (pagina < 2)
        throw std::runtime_error("tabella non trovata");
    return pagina;
}

void rovinaDati(const CartellaProva &cartella)
{
    using namespace scheda;
    const QString file = cartella.percorso(FileVarnex);
    // The root page is read while the file still decrypts.
    const int pagina = paginaDellaTabella(file, PasswordVarnex, QStringLiteral("Dati"));
    // This rewrite has to come before the overwrite: after it, the statement would meet the
    // damaged page and fail.
    cartella.esegui(FileVarnex, PasswordVarnex,
                    QStringLiteral("UPDATE Dati SET denominazione = denominazione"));
    sovrascriviPagina(file, pagina);
}

void rovinaPrimaScheda(const CartellaProva &cartella)
{
    using namespace scheda;
    const QString file = cartella.percorso(FileVarnex);
    const int ultima = suDati(file, PasswordVarnex, [](ado::Recordset &rs) {
        const auto pagine = [&rs](const QString &pragma) {
            return int(apriRecordset(pragma, *rs.ActiveConnection)->Fields(0).Value().toDouble());
        };
        // New pages come from the end of the file, one after the other.
        if (rs.RecordCount() != 0 || pagine(QStringLiteral("PRAGMA freelist_count")) != 0)
            throw std::runtime_error("serve un file nuovo");
        rs.AddNew();
        for (const auto &[colonna, valore] : schedaPiena())
            rs.Fields(colonna).setValue(valore);
        rs.Update();
        // Taken before the other two rows, so it is the last page the first row added.
        const int coda = pagine(QStringLiteral("PRAGMA page_count"));
        for (const char *nome : {"SCHEDA 2", "SCHEDA 3"}) {
            rs.AddNew();
            rs.Fields(QStringLiteral("denominazione")).setValue(QString::fromLatin1(nome));
            rs.Update();
        }
        return coda;
    });
    // The overwrite comes after suDati's connection has ended with its return.
    sovrascriviPagina(file, ultima);
}

BloccoFile::BloccoFile(const QString &percorso, const QString &password, Modo modo)
    : c_(connetti(percorso, password))
{
    // EXCLUSIVE keeps readers out as well; IMMEDIATE takes only the write lock.
    const char *inizio = modo == Modo::Esclusivo ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
    // If this throws, c_ is already built and its connection is released with it.
    if (sqlite3_exec(c_->handle(), inizio, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("blocco non preso");
}

BloccoFile::~BloccoFile()
{
    rilascia();
}

void BloccoFile::rilascia()
{
    // Joining first ensures the thread's ROLLBACK is over before the handle is used here.
    if (attesa_.joinable())
        attesa_.join();
    // A nonzero autocommit means no transaction is open (the thread already ended it), so ROLLBACK
    // is sent only while one is.
    if (!sqlite3_get_autocommit(c_->handle()))
        sqlite3_exec(c_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void BloccoFile::rilasciaTra(std::chrono::milliseconds dopo)
{
    // The connection is not used here meanwhile: rilascia joins first.
    attesa_ = std::thread([this, dopo] {
        std::this_thread::sleep_for(dopo);
        sqlite3_exec(c_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    });
}

AtteseContate::AtteseContate(ado::Connection &connessione)
    : connessione_(connessione)
{
    // The engine calls the handler with 0 at the start of each wait.
    sqlite3_busy_handler(
        connessione_.handle(),
        [](void *attese, int volte) {
            if (volte == 0)
                ++*static_cast<int *>(attese);
            return 0;
        },
        &attese_);
}

AtteseContate::~AtteseContate()
{
    // busy_timeout installs the engine's own handler, replacing the counting one.
    sqlite3_busy_timeout(connessione_.handle(), ado::BusyTimeoutMs);
}

namespace {

// The engine reads its files through the system calls of its table, which
// it lets a program replace: the failing read is put there.
struct Guasto
{
    QByteArray file; // the canonical path, as /proc names an open file
    int volta = 0;
    bool eLeSeguenti = false;
    // Reads of the chosen file counted so far; vera is the system call it replaced, which every
    // other read goes to.
    int letture = 0;
    sqlite3_syscall_ptr vera = nullptr;
} guasto;

const char *const ChiamataLettura = "pread64";

bool eIlFileGuasto(int fd)
{
    char nome[PATH_MAX];
    // readlink writes no terminating zero, so only the n bytes it returns are compared.
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(),
                                 nome, sizeof nome);
    return n > 0 && QByteArray(nome, int(n)) == guasto.file;
}

ssize_t letturaGuasta(int fd, void *dati, size_t quanti, off_t dove)
{
    // The count grows only for the chosen file. With volta 3, reads 1 and 2 pass and 3 fails; with
    // eLeSeguenti every later read fails too; with volta 0 every read fails.
    if (eIlFileGuasto(fd)
        && (++guasto.letture == guasto.volta || guasto.volta == 0
            || (guasto.eLeSeguenti && guasto.letture > guasto.volta))) {
        // -1 with EIO looks to the engine like a failing disk read.
        errno = EIO;
        return -1;
    }
    return reinterpret_cast<ssize_t (*)(int, void *, size_t, off_t)>(guasto.vera)(fd, dati, quanti,
                                                                                  dove);
}

} // namespace

LetturaGuasta::LetturaGuasta(const QString &percorso, int volta, bool eLeSeguenti)
{
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    // canonicalFilePath is empty for a file that is not there, which is reported below.
    guasto = {QFile::encodeName(QFileInfo(percorso).canonicalFilePath()), volta, eLeSeguenti, 0,
              vfs->xGetSystemCall(vfs, ChiamataLettura)};
    // ADD_FAILURE does not stop the test, and the reads then stay untouched.
    if (!guasto.vera || guasto.file.isEmpty()
        || vfs->xSetSystemCall(vfs, ChiamataLettura,
                               reinterpret_cast<sqlite3_syscall_ptr>(letturaGuasta))
               != SQLITE_OK)
        ADD_FAILURE() << "no failing read on " << qPrintable(percorso);
}

LetturaGuasta::~LetturaGuasta()
{
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    vfs->xSetSystemCall(vfs, ChiamataLettura, nullptr); // the system's own again
    // Cleared so the next LetturaGuasta starts from its own count.
    guasto = {};
}

CartellaNonUtf8::CartellaNonUtf8(const QString &dentro)
    : percorso_(QFile::encodeName(dentro) + "/caf\xE9")
{
    EXPECT_EQ(::mkdir(percorso_.constData(), 0755), 0) << percorso_.toStdString();
}

CartellaNonUtf8::~CartellaNonUtf8()
{
    // rmdir fails on a folder that is not empty, which is what fails the test when something was
    // left in it.
    EXPECT_EQ(::rmdir(percorso_.constData()), 0)
        << "something was put in " << qPrintable(comeLetto());
}

QString CartellaNonUtf8::comeLetto() const
{
    return QFile::decodeName(percorso_);
}

Montaggio::Montaggio(const QString &cartella)
    : cartella_(cartella)
{
    QDir().mkpath(cartella);
    // Mounting usually needs privileges; a refusal only leaves montato_ false.
    montato_ = ::mount("tmpfs", QFile::encodeName(cartella).constData(), "tmpfs", 0,
                       "size=64k,mode=0755")
               == 0;
}

Montaggio::~Montaggio()
{
    // The binding lies inside the tmpfs, so it goes first; MNT_DETACH lets both go even while
    // files are open.
    if (!legato_.isEmpty())
        ::umount2(legato_.constData(), MNT_DETACH);
    if (montato_)
        ::umount2(QFile::encodeName(cartella_).constData(), MNT_DETACH);
}

bool Montaggio::solaLettura(bool si)
{
    // The size option is given again with the remount; false makes it writable again.
    return ::mount(nullptr, QFile::encodeName(cartella_).constData(), nullptr,
                   MS_REMOUNT | (si ? MS_RDONLY : 0), "size=64k,mode=0755")
           == 0;
}

bool Montaggio::ingrandisci()
{
    return ::mount(nullptr, QFile::encodeName(cartella_).constData(), nullptr, MS_REMOUNT,
                   "size=4m,mode=0755")
           == 0;
}

QString Montaggio::riempi()
{
    const QString riempitivo = QDir(cartella_).filePath(QStringLiteral("riempitivo"));
    QFile f(riempitivo);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(riempitivo);
    const QByteArray blocco(512, 'x');
    // Blocks of 512 bytes are written until a write comes up short or a flush fails, which is
    // where a full tmpfs shows.
    while (f.write(blocco) == blocco.size() && f.flush()) {
    }
    return riempitivo;
}

bool Montaggio::legaFile(const QString &sorgente, const QString &file)
{
    // A bind mount needs an existing target, so an empty file is made first.
    QFile segnaposto(file);
    if (!segnaposto.open(QIODevice::WriteOnly))
        return false;
    segnaposto.close();
    const QByteArray destinazione = QFile::encodeName(file);
    if (::mount(QFile::encodeName(sorgente).constData(), destinazione.constData(), nullptr, MS_BIND,
                nullptr)
        != 0)
        return false;
    // Only the last binding is kept for the destructor to unmount.
    legato_ = destinazione;
    return true;
}

CartellaSolaLettura::CartellaSolaLettura(const QString &cartella)
    : cartella_(QFile::encodeName(cartella))
{
    const char *c = cartella_.constData();
    // Binding the folder onto itself gives a mount that can be remounted without touching the one
    // beneath.
    legata_ = ::mount(c, c, nullptr, MS_BIND, nullptr) == 0;
    // A binding takes read-only only through a remount of its own.
    fatta_ = legata_
             && ::mount(nullptr, c, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

CartellaSolaLettura::~CartellaSolaLettura()
{
    // Dropping the binding leaves the folder writable as it was.
    if (legata_)
        ::umount2(cartella_.constData(), MNT_DETACH);
}

} // namespace prova
