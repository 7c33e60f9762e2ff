#pragma once
// A suite whose shared set-up fails (SetUpTestSuite throws or an assertion
// in it fails) runs none of its tests, and GoogleTest reports each of them
// as skipped: ctest, which reads "[  SKIPPED ]" as a skip, would pass the
// run. Each test of such a suite fails instead, naming the set-up; a test
// that skips on purpose (GTEST_SKIP) stays a skip.

namespace prova {

// In the tests' main, once GoogleTest is initialised.
void segnalaSerieNonPreparate();

} // namespace prova
