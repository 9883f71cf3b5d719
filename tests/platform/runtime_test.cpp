/*
 * Checks the platform layer's replacements for runtime and system services: random numbers,
 * threads, clocks, number formatting and parsing, aligned memory and 16-bit characters. Most tests
 * call a function and compare its result directly. Those on threads pass a local variable to the
 * new thread and read it after JoinThread, which is what makes the read valid. The locale tests
 * run under a decimal-comma locale and are skipped when it is not available.
 */
#include "platform/CLocale.h"
#include "platform/CRand.h"
#include "platform/Clock.h"
#include "platform/DecimalCommaLocale.h"
#include "platform/Memory.h"
#include "platform/Thread.h"
#include "platform/WideChar.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <pthread.h>
#include <string>

namespace {

TEST(CRand, MatchesTheWindowsGenerator)
{
    // x = x * 214013 + 2531011, result (x >> 16) & 0x7FFF; seed 1 gives the
    // well-known sequence 41, 18467, 6334, 26500, 19169.
    platform::CSrand(1);
    // The first step from seed 1 gives 214013 + 2531011 = 2745024, and shifting that right by 16
    // leaves 41.
    const int32_t expected[] = {41, 18467, 6334, 26500, 19169};
    for (int32_t e : expected) EXPECT_EQ(platform::CRand(), e);
}

TEST(CRand, StateIsPerThreadAndThreadsAreSeededFromTheTime)
{
    platform::CSrand(1);
    // Uses up 41, so this thread's next number must be 18467 unless the other thread disturbs the
    // state.
    platform::CRand();
    struct Out {
        int32_t first;
    } out{};
    platform::ThreadHandle handle;
    ASSERT_TRUE(platform::StartThread(
        handle,
        [](void* arg) -> uint32_t {
            static_cast<Out*>(arg)->first = platform::CRand();
            return 7;
        },
        &out, 0, "RandThread"));
    uint32_t code = 0;
    ASSERT_TRUE(platform::JoinThread(handle, &code));
    EXPECT_EQ(code, 7u);
    // The new thread was seeded with the time, not left at seed 1.
    uint32_t x = static_cast<uint32_t>(platform::TimeNow());
    bool matchesTimeSeed = false;
    // The time may have moved on between the thread's seeding and the reading above, so the two
    // preceding values are accepted too.
    for (int back = 0; back < 3 && !matchesTimeSeed; ++back) {
        uint32_t s = x - static_cast<uint32_t>(back);
        // One generator step done by hand; the unsigned arithmetic wraps modulo 2^32, as the
        // sequence requires.
        s = s * 214013u + 2531011u;
        matchesTimeSeed = static_cast<int32_t>((s >> 16) & 0x7FFF) == out.first;
    }
    EXPECT_TRUE(matchesTimeSeed);
    // This thread's sequence went on undisturbed.
    EXPECT_EQ(platform::CRand(), 18467);
}

TEST(Thread, NamesTheOsThreadCutTo15Bytes)
{
    char name[32] = {};
    platform::ThreadHandle handle;
    ASSERT_TRUE(platform::StartThread(
        handle,
        [](void* arg) -> uint32_t {
            pthread_getname_np(pthread_self(), static_cast<char*>(arg), 32);
            return 0;
        },
        name, 64 * 1024, "GraphicsCommandThread"));
    platform::JoinThread(handle);
    // Linux allows a thread name 16 bytes including the terminator, so the 21-character name keeps
    // its first 15.
    EXPECT_STREQ(name, "GraphicsCommand");
}

TEST(Thread, SmallStackRequestsAreRaisedToTheMinimum)
{
    size_t stack = 0;
    platform::ThreadHandle handle;
    ASSERT_TRUE(platform::StartThread(
        handle,
        [](void* arg) -> uint32_t {
            pthread_attr_t attr;
            // Asked from inside the running thread, so this is the stack it really has and not the
            // 64 KB requested. The attributes filled in here have to be destroyed afterwards.
            pthread_getattr_np(pthread_self(), &attr);
            pthread_attr_getstacksize(&attr, static_cast<size_t*>(arg));
            pthread_attr_destroy(&attr);
            return 0;
        },
        &stack, 0x10000, "Small"));
    platform::JoinThread(handle);
    EXPECT_GE(stack, platform::kMinThreadStack);
}

TEST(Thread, JoinOfAnEmptyHandleReportsNothing)
{
    platform::ThreadHandle handle;
    EXPECT_FALSE(platform::JoinThread(handle));
}

TEST(Clock, MillisecondsMeasureWallTimeNotCpuTime)
{
    int32_t before = platform::MillisecondsSinceStart();
    platform::Sleep(30);  // sleeping burns no CPU time
    int32_t after = platform::MillisecondsSinceStart();
    // One millisecond of slack is allowed. A clock counting CPU time would hardly have moved
    // during the sleep.
    EXPECT_GE(after - before, 29);
}

TEST(Clock, CounterIsMonotonic)
{
    int64_t a = platform::QueryCounter();
    int64_t b = platform::QueryCounter();
    // Equality is allowed, since two readings can fall within the same tick.
    EXPECT_LE(a, b);
    EXPECT_GT(platform::CounterFrequency(), 0);
}

// The process runs in a locale with a decimal comma.
class CLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!locale_.Active()) GTEST_SKIP() << rk_test::DecimalCommaLocale::Missing();
    }

private:
    // As a member it is constructed before SetUp runs and stays in place for the whole test body.
    rk_test::DecimalCommaLocale locale_{LC_ALL};
};

TEST_F(CLocaleTest, FormattingUsesADotWhateverTheProcessLocale)
{
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {1.5, "%g", "1.5"},
        {0.1, "%.2f", "0.10"},
        {1e20, "%g", "1e+20"},
        {-2.25, "%.17g", "-2.25"},
    };
    for (const Case& c : cases) {
        char buf[64];
        // With the process locale's comma, the second case would read "0,10". Both the buffer and
        // the string variant are checked.
        platform::FormatC(buf, sizeof buf, c.format, c.value);
        EXPECT_STREQ(buf, c.expected);
        EXPECT_EQ(platform::FormatCString(c.format, c.value), c.expected);
    }
}

TEST_F(CLocaleTest, ParsingUsesADotWhateverTheProcessLocale)
{
    char* end = nullptr;
    const char* text = "3.25abc";
    EXPECT_DOUBLE_EQ(platform::ParseDoubleC(text, &end), 3.25);
    // Parsing stops at the "a". Had the comma been the decimal sign, it would have stopped after
    // the "3", at text + 1.
    EXPECT_EQ(end, text + 4);
}

TEST(CLocale, LongResultsAreNotTruncated)
{
    std::string big(300, 'x');
    EXPECT_EQ(platform::FormatCString("%s!", big.c_str()), big + "!");
}

TEST(Memory, AlignedBlocksHonourTheirAlignment)
{
    for (size_t alignment : {size_t(1), size_t(16), size_t(64), size_t(4096)}) {
        void* p = platform::AlignedAlloc(100, alignment);
        ASSERT_NE(p, nullptr);
        // An alignment below the size of a pointer is checked as pointer alignment: on a 64-bit
        // system, 1 counts as 8.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % (alignment < sizeof(void*) ? sizeof(void*) : alignment), 0u);
        std::memset(p, 0xAB, 100);
        platform::AlignedFree(p);
    }
    EXPECT_EQ(platform::AlignedAlloc(16, 48), nullptr) << "not a power of two";
}

TEST(WideChar, IsSixteenBits)
{
    static_assert(sizeof(platform::WChar) == 2);
    platform::WString s = u"Ł";
    // The letter is U+0141, which fits in a single 16-bit unit; in UTF-8 it would take two bytes.
    EXPECT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], 0x0141);
}

}  // namespace
