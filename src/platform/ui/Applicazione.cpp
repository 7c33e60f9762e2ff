/*
 * Starts a process with a screen: process settings first, then the application, then its look and
 * Qt's own texts.
 */
#include "platform/ui/Applicazione.h"
#include "platform/processo/Processo.h"
#include "platform/ui/Aspetto.h"
#include "platform/ui/Lingua.h"

namespace ui {

std::unique_ptr<QApplication> avviaApplicazione(int &argc, char **argv)
{
    processo::preparaProcesso();
    auto app = std::make_unique<QApplication>(argc, argv);
    impostaAspetto();
    traduciQt();
    return app;
}

} // namespace ui
