// A sample for the harness's test, never run by the suite's ctest: suites
// whose shared set-up fails, beside a skip on purpose and a pass.

#include <gtest/gtest.h>
#include <stdexcept>

class SetUpCheLancia : public ::testing::Test
{
public:
    static void SetUpTestSuite() { throw std::runtime_error("the PDFs could not be made"); }
};

TEST_F(SetUpCheLancia, Primo) {}
TEST_F(SetUpCheLancia, Secondo) {}

class SetUpCheNonRegge : public ::testing::Test
{
public:
    static void SetUpTestSuite() { ASSERT_EQ(1, 2) << "a fatal assertion of the set-up"; }
};

TEST_F(SetUpCheNonRegge, Unico) {}

TEST(SaltoVoluto, SaltaColSuoMotivo)
{
    GTEST_SKIP() << "no tmpfs here";
}

TEST(Riuscita, Passa)
{
    EXPECT_EQ(1, 1);
}
