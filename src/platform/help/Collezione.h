#pragma once
// The collection of one version of a help file: the registry Qt Help makes
// of it in the folder of CartellaGuida.h, with its journal and the hidden
// folder of its search index. The folder is ours, so the collection heals:
// one that is not whole (it does not open, lacks what a finished build
// writes, or its build did not end: a full disk, a kill, a power cut) goes
// with its companions and is built afresh; a build that fails removes what
// it made and says why.

#include <QString>

class QHelpEngine;
class QObject;

namespace hh {

// An engine on the whole collection of the help file at `percorso` (its
// real path), whose namespace is `spazio`, a child of `padre`. Throws
// ado::Error when it cannot be made, naming the collection or the folder
// and the reason ("il disco è pieno").
QHelpEngine *motoreCollezione(const QString &percorso, const QString &spazio, QObject *padre);

} // namespace hh
