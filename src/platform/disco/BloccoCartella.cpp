#include "platform/disco/BloccoCartella.h"
#include "platform/disco/Descrittore.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace disco {

namespace {

Descrittore bloccoTenuto; // open for the whole run: closing it lets the lock go

} // namespace

Blocco bloccaCartella(const QString &cartella)
{
    lasciaCartella();
    const QByteArray nome = QFile::encodeName(
        QDir(cartella).filePath(QString::fromLatin1(NomeBloccoCartella)));
    // Never through a link; a FIFO under the name does not hold the open.
    constexpr int comune = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Descrittore fd(::open(nome.constData(), O_RDWR | O_CREAT | comune, 0666));
    // A folder where nothing can be made may still hold the file of an earlier run.
    if (!fd.valido() && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd.sostituisci(::open(nome.constData(), O_RDONLY | comune));
    struct stat st;
    if (!fd.valido() || ::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return Blocco::Impossibile;
    if (::flock(fd.fd(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Blocco::Occupato : Blocco::Impossibile;
    bloccoTenuto.sostituisci(fd.rilascia());
    return Blocco::Preso;
}

void lasciaCartella()
{
    bloccoTenuto.chiudi();
}

} // namespace disco
