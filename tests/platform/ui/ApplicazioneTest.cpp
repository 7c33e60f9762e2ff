// Every test process with a screen starts as the program does
// (ui::avviaApplicazione, from the tests' main as from the program's): the
// look and Qt's Italian texts are there before any test sets them.

#include <QApplication>
#include <QProxyStyle>
#include <csignal>
#include <gtest/gtest.h>

TEST(Applicazione, StartsWithTheProgramsLookAndQtsTextsInItalian)
{
    EXPECT_NE(dynamic_cast<QProxyStyle *>(QApplication::style()), nullptr);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("&Incolla"));
    struct sigaction azione = {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &azione), 0);
    EXPECT_EQ(azione.sa_handler, SIG_IGN);
}
