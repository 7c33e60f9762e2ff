// Every test process starts as the program does (processo::preparaProcesso,
// from the tests' main as from the program's): what it sets holds here.

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

TEST(Processo, AFileSizeLimitIsAFailedWriteNotASignal)
{
    struct sigaction azione = {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &azione), 0);
    EXPECT_EQ(azione.sa_handler, SIG_IGN);
}

TEST(Processo, ABlockOfAFewMegabytesComesFromTheHeapAndStaysThere)
{
#if defined(__GLIBC__)
    const size_t mappatiPrima = mallinfo2().hblks;
    void *blocco = std::malloc(3 << 20);
    ASSERT_NE(blocco, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mappatiPrima) << "mapped on its own, given back at its free";
    std::free(blocco);
#else
    GTEST_SKIP() << "the keeping of freed memory is set for the GNU C library only";
#endif
}
