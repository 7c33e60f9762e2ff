#pragma once
// One copy of the program per program folder. The program is used by one
// person at a time: a second copy on the same files would write back, page
// by page, values the first has changed since. Start-up takes a lock of the
// system (flock) on a file of our own in the program folder and holds it
// until the process ends; the system lets it go with the process, so a copy
// that was killed or crashed never stops the next start. The file is never
// written nor removed: a copy that removed it at its exit could let two
// later copies lock two different files under one name.

#include <QString>

namespace disco {

// The lock file's name in the program folder.
inline constexpr const char *NomeBloccoCartella = ".varnex-in-uso.lock";

enum class Blocco {
    Preso,      // this process holds the folder
    Occupato,   // another copy holds it
    Impossibile // the folder lets no lock be made (read-only, a link or a
                // folder under the name): the program runs without it
};

// Takes the lock of `cartella` for this process, letting go of the one it
// held before (a new start in the same process, as the tests make).
Blocco bloccaCartella(const QString &cartella);
// Lets go of the lock this process holds, if any.
void lasciaCartella();

} // namespace disco
