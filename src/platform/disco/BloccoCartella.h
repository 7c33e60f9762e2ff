#pragma once
// One copy of the program per program folder. The program is used by one
// person at a time: a second copy on the same files would write back, page
// by page, values the first has changed since. Start-up takes a lock of the
// system (flock) on a file of our own in the program folder and holds it
// until the process ends; the system lets it go with the process, so a copy
// that was killed or crashed never stops the next start. The file is never
// written nor removed: a copy that removed it at its exit could let two
// later copies lock two different files under one name.
//
// A lock needs no write access: a lock file that another user of a shared
// folder made is locked through a descriptor for reading, and a new one is
// made readable by every user, whatever the umask.

#include <QString>

namespace disco {

// The lock file's name in the program folder.
inline constexpr const char *NomeBloccoCartella = ".varnex-in-uso.lock";

enum class Blocco {
    Preso,       // this process holds the folder
    Occupato,    // another copy holds it
    SenzaBlocco, // no lock file, and none can be made: a read-only folder or disk, where no
                 // copy can write the data files either; the program runs without it
    Guasto       // the lock cannot be taken (a folder, a FIFO or a link under its name, a
                 // file this user may not read, a failing disk): see motivo
};

struct EsitoBlocco
{
    Blocco blocco = Blocco::Guasto;
    QString file;   // the lock file
    QString motivo; // why, for Guasto: as motivoErrore says it
};

// Takes the lock of `cartella` for this process, letting go of the one it
// held before (a new start in the same process, as the tests make).
EsitoBlocco bloccaCartella(const QString &cartella);
// Lets go of the lock this process holds, if any.
void lasciaCartella();

} // namespace disco
