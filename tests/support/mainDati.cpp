// Test entry point of the tests without a screen: one QCoreApplication,
// the process prepared as the program's is. A suite whose shared set-up
// fails fails (SerieNonPreparata.h).

#include "SerieNonPreparata.h"

#include "platform/processo/Processo.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    processo::preparaProcesso();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    prova::segnalaSerieNonPreparate();
    return RUN_ALL_TESTS();
}
