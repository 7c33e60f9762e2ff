#include "platform/disco/BloccoCartella.h"
#include "platform/disco/Descrittore.h"
#include "platform/disco/MotivoErrore.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace disco {

namespace {

Descrittore bloccoTenuto; // open for the whole run: closing it lets the lock go

// Why what holds the name is no lock file.
QString nonFile(const struct stat &st)
{
    return S_ISDIR(st.st_mode)
               ? motivoErrore(EISDIR)
               : QStringLiteral("Al posto del file c'è un file speciale, non un file ordinario");
}

} // namespace

EsitoBlocco bloccaCartella(const QString &cartella)
{
    lasciaCartella();
    const QString file = QDir(cartella).filePath(QString::fromLatin1(NomeBloccoCartella));
    const QByteArray nome = QFile::encodeName(file);
    const auto guasto = [&file](const QString &motivo) {
        return EsitoBlocco{Blocco::Guasto, file, motivo};
    };
    // Never through a link (ELOOP); a FIFO under the name does not hold the open.
    constexpr int comune = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Descrittore fd(::open(nome.constData(), O_RDWR | O_CREAT | comune, 0644));
    // Another user's lock file, or one on a read-only disk, serves for reading.
    if (!fd.valido() && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd.sostituisci(::open(nome.constData(), O_RDONLY | comune));
    if (!fd.valido()) {
        // Not there, and it could not be made: nor can a copy write the data
        // files, as a write makes its journal beside them.
        if (errno == ENOENT)
            return {Blocco::SenzaBlocco, file, {}};
        return guasto(motivoErrore(errno));
    }
    struct stat st;
    if (::fstat(fd.fd(), &st) != 0)
        return guasto(motivoErrore(errno));
    if (!S_ISREG(st.st_mode))
        return guasto(nonFile(st));
    // Readable by whoever shares the folder, though made under a umask of 077.
    if (st.st_uid == ::geteuid() && (st.st_mode & 0444) != 0444)
        ::fchmod(fd.fd(), (st.st_mode & 07777) | 0444);
    if (::flock(fd.fd(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? EsitoBlocco{Blocco::Occupato, file, {}}
                                    : guasto(motivoErrore(errno));
    bloccoTenuto.sostituisci(fd.rilascia());
    return {Blocco::Preso, file, {}};
}

void lasciaCartella()
{
    bloccoTenuto.chiudi();
}

} // namespace disco
