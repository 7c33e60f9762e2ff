#include "SerieNonPreparata.h"

#include <gtest/gtest.h>

namespace prova {

namespace {

class SerieNonPreparata : public ::testing::EmptyTestEventListener
{
    // End events reach the listeners last added first: the failure is the
    // test's before the printer writes its verdict.
    void OnTestEnd(const ::testing::TestInfo &prova) override
    {
        const auto *serie = ::testing::UnitTest::GetInstance()->current_test_suite();
        if (prova.result()->Skipped() && serie && serie->ad_hoc_test_result().Failed())
            ADD_FAILURE() << "not run: the shared set-up of " << prova.test_suite_name()
                          << " failed (SetUpTestSuite, see above)";
    }
};

} // namespace

void segnalaSerieNonPreparate()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new SerieNonPreparata);
}

} // namespace prova
