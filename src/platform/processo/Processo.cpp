/*
 * Sets the process-wide state each run needs before any other code.
 */
#include "platform/processo/Processo.h"
#include "platform/memoria/Memoria.h"

#include <csignal>

namespace processo {

void preparaProcesso()
{
    memoria::tieniMemoriaLiberata();
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace processo
