// Test entry point: one QApplication for every test, offscreen, started as
// the program starts (ui::avviaApplicazione); or one step of a test in a
// child process (ProcessoFiglio.h). A suite whose shared set-up fails fails
// (SerieNonPreparata.h).
#include "ProcessoFiglio.h"
#include "SerieNonPreparata.h"

#include "platform/dialoghi/DialoghiQt.h"
#include "platform/ui/Applicazione.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    const auto app = ui::avviaApplicazione(argc, argv);
    dlg::impostaDialoghiQt(); // the program's boxes, until a test scripts them
    if (const auto stato = prova::passoRichiesto(argc, argv))
        return *stato;
    ::testing::InitGoogleTest(&argc, argv);
    prova::segnalaSerieNonPreparate();
    return RUN_ALL_TESTS();
}
