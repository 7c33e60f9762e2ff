// Test entry point of the tests without a screen: one QCoreApplication,
// the process prepared as the program's is.

#include "platform/processo/Processo.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    processo::preparaProcesso();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
