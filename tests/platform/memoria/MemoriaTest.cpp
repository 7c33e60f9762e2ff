// The keeping of freed memory: after the call main makes first, a block of
// the size a sheet list or a page takes comes from the heap and stays with
// the program when freed; a larger one is mapped and given back at once.

#include "platform/memoria/Memoria.h"

#include <cstdlib> // names the C library: __GLIBC__ on glibc
#include <gtest/gtest.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

TEST(Memoria, BlocksUpTo4MbStayWithTheProgramLargerOnesGoBackAtOnce)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the allocator's settings are kept only with the GNU C library";
#else
    memoria::tieniMemoriaLiberata();
    const struct mallinfo2 prima = ::mallinfo2();

    // volatile: the compiler keeps every allocation and release.
    void *volatile blocco = std::malloc(3 << 20);
    ASSERT_NE(blocco, nullptr);
    const struct mallinfo2 preso = ::mallinfo2();
    EXPECT_EQ(preso.hblks, prima.hblks) << "a 3 MB block was mapped on its own";
    std::free(blocco);
    const struct mallinfo2 liberato = ::mallinfo2();
    EXPECT_GE(liberato.arena, preso.arena) << "the freed 3 MB went back to the system";
    EXPECT_GE(liberato.fordblks, std::size_t(3 << 20));

    void *volatile grande = std::malloc(5 << 20);
    ASSERT_NE(grande, nullptr);
    EXPECT_EQ(::mallinfo2().hblks, prima.hblks + 1) << "a 5 MB block came from the heap";
    std::free(grande);
    EXPECT_EQ(::mallinfo2().hblks, prima.hblks);
#endif
}
