/*
 * Runs a test step in a fresh copy of the test executable. The parent's Figlio starts that
 * executable with "--passo-figlio" and a step name; the child's main calls passoRichiesto, which
 * looks the name up in a registry filled by registraPasso during static initialisation and runs
 * the step. Steps report back with lines written and flushed on standard output, which the parent
 * gathers in uscita while it waits.
 */
#include "ProcessoFiglio.h"
#include "ProgrammaProva.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>

#include <csignal>
#include <cstdio>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

namespace prova {

namespace {

const char *const OpzionePasso = "--passo-figlio";

QMap<QString, PassoFiglio> &passi()
{
    // A function-local static is built on first use, so registrations from other sources' static
    // initialisers find it whatever their order.
    static QMap<QString, PassoFiglio> p;
    return p;
}

} // namespace

bool registraPasso(const char *nome, PassoFiglio passo)
{
    passi().insert(QString::fromLatin1(nome), std::move(passo));
    return true;
}

std::optional<int> passoRichiesto(int argc, char **argv)
{
    // argv[1] is the option, argv[2] the step and the rest its arguments: "--passo-figlio scrivi
    // /tmp/x" runs step "scrivi" with ["/tmp/x"].
    if (argc < 3 || qstrcmp(argv[1], OpzionePasso) != 0)
        return std::nullopt;
    QStringList argomenti;
    for (int i = 3; i < argc; ++i)
        argomenti << QString::fromLocal8Bit(argv[i]);
    const auto passo = passi().find(QString::fromLatin1(argv[2]));
    if (passo == passi().end()) {
        std::fprintf(stderr, "no step %s\n", argv[2]);
        // 127 tells the parent the name was never registered.
        return 127;
    }
    return (*passo)(argomenti);
}

void scriviAlPadre(const QString &riga)
{
    std::fputs(riga.toUtf8().append('\n').constData(), stdout);
    // Output to a pipe is buffered, so without the flush the parent would wait for lines still
    // held in the child.
    std::fflush(stdout);
}

int copiaDelProgramma(const QStringList &argomenti,
                      const std::function<void(ProgrammaProva &)> &azione)
{
    ProgrammaProva copia(argomenti.value(0));
    const bool avviato = copia.avvia();
    if (avviato && azione)
        azione(copia);
    for (const auto &m : copia.dialoghi.mostrati)
        scriviAlPadre(QString(m.prompt).replace(u'\n', u' '));
    // A status set by the program's exit wins; otherwise 0 when it started, and 99 when start-up
    // failed without an exit.
    return copia.uscita.value_or(avviato ? 0 : 99);
}

void Figlio::avvia(const QString &passo, const QStringList &argomenti, qint64 limiteFile)
{
    p_.setProgram(QCoreApplication::applicationFilePath());
    // Not the test's own: a program started before may have left it in a folder since removed.
    p_.setWorkingDirectory(QDir::tempPath());
    p_.setArguments(QStringList{QString::fromLatin1(OpzionePasso), passo} + argomenti);
    // After the fork, before the exec: what the test's process ignores would
    // be ignored in the child too, whatever the child's own start does.
    p_.setChildProcessModifier([limiteFile, utente = utente_] {
        // Ignored signals survive exec, so each is set back to its default; SIGKILL and SIGSTOP
        // cannot be changed. Groups are dropped before the group id, and that before the user id,
        // since after setuid the process may no longer change them.
        for (int s = 1; s < NSIG; ++s)
            if (s != SIGKILL && s != SIGSTOP)
                std::signal(s, SIG_DFL);
        if (limiteFile > 0) {
            // The same soft and hard limit keeps the child from raising it. A write past it raises
            // SIGXFSZ, whose default, restored above, ends the child.
            const struct rlimit limite = {rlim_t(limiteFile), rlim_t(limiteFile)};
            ::setrlimit(RLIMIT_FSIZE, &limite);
        }
        // A child that could not become the user ends before the step: its status tells.
        if (utente
            && (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(*utente)) != 0
                || ::setuid(uid_t(*utente)) != 0))
            ::_exit(126);
    });
    p_.start();
    p_.waitForStarted();
}

bool Figlio::aspettaRiga(const QByteArray &riga)
{
    QElapsedTimer tempo;
    tempo.start();
    // Output accumulates across calls, so a line read by an earlier wait still matches; the
    // newline means a partly written line is not taken.
    while (!uscita.contains(riga + '\n')) {
        if (p_.state() == QProcess::NotRunning || tempo.elapsed() > 60000)
            return false;
        p_.waitForReadyRead(200);
        uscita += p_.readAllStandardOutput();
    }
    return true;
}

void Figlio::uccidi()
{
    p_.kill();
    attendi();
}

bool Figlio::attendi()
{
    const bool finito = p_.waitForFinished(60000);
    // Reading after the end keeps output the waits had not yet collected.
    uscita += p_.readAllStandardOutput();
    errori += p_.readAllStandardError();
    return finito;
}

} // namespace prova
