// The program: the main window runs the start-up in its load event and the
// event loop does the rest.

#include "core/Archivio.h"
#include "platform/ui/Applicazione.h"
#include "shell/MDIForm1.h"

int main(int argc, char **argv)
{
    // The same start as the tests' own main: the process, the application, its look and language.
    const auto app = ui::avviaApplicazione(argc, argv);
    scheda::CartellaProgramma = QCoreApplication::applicationDirPath();

    scheda::MDIForm1 finestra;
    if (!finestra.MDIForm_Load())
        return 1;
    finestra.mostraInApertura();
    return app->exec();
}
