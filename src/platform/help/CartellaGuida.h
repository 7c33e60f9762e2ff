#pragma once
// Where the help keeps its collections (the files Qt Help makes from a help
// file: its registry and its search index), and how old ones go.
//
// The folder is the user's own, so that nobody else can put anything in it:
// the user's cache folder when it is a real folder (not a link) owned by the
// user, closed to others (made, or set, with mode 0700), on a path that no
// other user can change; otherwise a fresh private temporary folder made
// for this run, which goes when the help files close at the end.

#include <QString>

namespace hh {

// The folder of the collections, looked for at each call: the user's own
// when it will do, else the private temporary one, made at the first call
// that needs it and kept for the run; empty when not even that can be made,
// `errore` then the system's reason (errno) and `dove` the folder it was
// to be made in.
QString cartellaCollezioni(int *errore = nullptr, QString *dove = nullptr);

// Why a file of `byte` bytes cannot be written in `cartella` now: errno of a
// trial file of our own, named `prefisso` and six random characters, made
// and removed at once; 0 when it could be written.
int provaScrittura(const QString &cartella, const QString &prefisso, qint64 byte);

// Removes the entry `nome` of the folder `cartella`: a file or a link as
// itself, a folder with all it holds. A link is never followed, neither at
// the top nor inside: what it points to keeps its files.
void rimuoviSenzaSeguire(const QString &cartella, const QString &nome);

// What the help engine writes under the name `nome` of `cartella`: a file
// or a folder of its own.
enum class Voce { File, Cartella };

// Anything else that holds that name (a link, whatever it points to, or an
// entry of the other kind) goes as rimuoviSenzaSeguire removes it, so that
// the engine makes a fresh one and never writes or clears through a link.
void soloVoceDelTipo(const QString &cartella, const QString &nome, Voce tipo);

// The private temporary folder goes, with what it holds, if one was made.
void rimuoviCartellaTemporanea();

} // namespace hh
