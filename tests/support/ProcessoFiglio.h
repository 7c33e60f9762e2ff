#pragma once
// A step of a test run in a process of its own: the test executable started
// again on that step alone, through the same start as every test process
// (its main), so the child is the program as it starts, not the test's
// process with what the test has set. The child may be given a file-size
// limit (RLIMIT_FSIZE), and starts with every signal at its default.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ProgrammaProva;

namespace prova {

// A step: takes its arguments, writes what the parent reads on standard
// output, and gives the child's exit status.
using PassoFiglio = std::function<int(const QStringList &argomenti)>;

// Registers a step under a name, once, as a static of the test's source:
// `const bool registrato = prova::registraPasso("nome", funzione);`.
bool registraPasso(const char *nome, PassoFiglio passo);

// In the tests' main: when the arguments ask for a step, runs it and gives
// its status; otherwise nothing.
std::optional<int> passoRichiesto(int argc, char **argv);

// Writes a line on standard output at once, for the parent to read.
void scriviAlPadre(const QString &riga);

// A copy of the program on the folder named by the first argument, as a
// step makes it: started, then `azione` when it started; its boxes go to the
// parent one line each, and the status is that of its exit (0 when it went on).
int copiaDelProgramma(const QStringList &argomenti,
                      const std::function<void(ProgrammaProva &)> &azione = {});

class Figlio
{
public:
    // The child runs as another user (its group that user's number too):
    // only root may ask it, so a test first checks it runs as root.
    void comeUtente(unsigned utente) { utente_ = utente; }
    // Starts the step; with a limit, every file the child writes stops at
    // that many bytes.
    void avvia(const QString &passo, const QStringList &argomenti, qint64 limiteFile = 0);
    // Waits for a line of the child's output; false when it ended first.
    bool aspettaRiga(const QByteArray &riga);
    // Ends the child by SIGKILL and waits for it.
    void uccidi();
    // Waits for the child to end; false when it did not within a minute.
    bool attendi();

    bool finitoNormalmente() const { return p_.exitStatus() == QProcess::NormalExit; }
    int stato() const { return p_.exitCode(); }
    QByteArray uscita; // what the child wrote on standard output
    QByteArray errori; // and on standard error

private:
    QProcess p_;
    std::optional<unsigned> utente_;
};

} // namespace prova
