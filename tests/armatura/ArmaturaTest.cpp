// The harness as ctest runs it: each test of the sample in a process of its
// own, its verdict read from what GoogleTest prints.

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <string>

TEST(Armatura, ASuiteWhoseSharedSetUpFailsFailsUnderCtestAndASkipOnPurposeStaysASkip)
{
    QProcess ctest;
    ctest.start(QStringLiteral(VARNEX_CTEST),
                {QStringLiteral("--test-dir"), QStringLiteral(VARNEX_ELENCO_CAMPIONE)});
    ASSERT_TRUE(ctest.waitForFinished(120000));
    const QString uscita = QString::fromUtf8(ctest.readAllStandardOutput());
    ASSERT_EQ(ctest.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(ctest.exitCode(), 0) << uscita.toStdString();

    // "1/5 Test #1: SetUpCheLancia.Primo .....***Failed    0.01 sec"
    static const QRegularExpression riga(
        QStringLiteral("Test +#\\d+: (\\S+) \\.+\\s*(\\*\\*\\*Failed|\\*\\*\\*Skipped|Passed)"));
    std::map<std::string, std::string> esiti;
    for (auto m = riga.globalMatch(uscita); m.hasNext();) {
        const auto r = m.next();
        esiti[r.captured(1).toStdString()] = r.captured(2).toStdString();
    }
    const std::map<std::string, std::string> attesi = {
        {"SetUpCheLancia.Primo", "***Failed"},
        {"SetUpCheLancia.Secondo", "***Failed"},
        {"SetUpCheNonRegge.Unico", "***Failed"},
        {"SaltoVoluto.SaltaColSuoMotivo", "***Skipped"},
        {"Riuscita.Passa", "Passed"},
    };
    EXPECT_EQ(esiti, attesi) << uscita.toStdString();
}
