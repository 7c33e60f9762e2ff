#pragma once
// What every process of the program sets before anything else: the
// program's main and the tests' both start through here (directly, or
// through ui::avviaApplicazione), so a step left out fails the tests too.

namespace processo {

// Freed memory kept for reuse (memoria::tieniMemoriaLiberata), and SIGXFSZ
// ignored: under a file-size limit (ulimit -f, a quota set up so) a write
// beyond it then fails with EFBIG and is told as a full disk is (a print,
// a save, the copy to the disk), instead of the signal ending the program
// half way through a file. Call first in main.
void preparaProcesso();

} // namespace processo
