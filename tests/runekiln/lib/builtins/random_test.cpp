#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "BuiltinTestValues.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"

namespace gml {
namespace {

using test::Result;
using test::Val;

// The seed whose next rand() is `want`: the generator's state after the step
// is want << 16 (low bits 0), solved backwards through the multiplier's
// inverse modulo 2^32.
uint32_t seed_giving(int32_t want)
{
    uint32_t inverse = 214013u;
    for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
    uint32_t next = static_cast<uint32_t>(want) << 16;
    return (next - 2531011u) * inverse;
}

TEST(RandomBuiltins, ScalesRandByItsRange)
{
    platform::CSrand(seed_giving(16384));
    EXPECT_EQ(random_real(10), 5.0);

    platform::CSrand(seed_giving(32767));
    Val one(1);
    Result r;
    random(r.out(), one.get());
    EXPECT_EQ(r.Number(), 32767.0 / 32768.0);  // never 1
    EXPECT_LT(r.Number(), 1.0);

    platform::CSrand(1);  // the Windows sequence starts 41, 18467
    EXPECT_EQ(random_real(32768), 41.0);
    EXPECT_EQ(random_real(-32768), -18467.0);
}

TEST(RandomBuiltins, ChooseReturnsOneOfItsArgumentsAndNeverThePadding)
{
    size_t nodesBefore = test::nodes_in_use();
    {
        Val a("first"), b(2.0), c("third");
        std::set<std::string> seen;
        Result r;
        platform::CSrand(7);
        for (int i = 0; i < 200; ++i) {
            choose_3(r.out(), a.get(), b.get(), c.get());
            ASSERT_NE(r.Tag(), ValueTag::Undefined);
            seen.insert(r.Tag() == ValueTag::Real ? std::to_string(r.Number()) : r.Text());
        }
        EXPECT_EQ(seen, (std::set<std::string>{"first", std::to_string(2.0), "third"}));
    }
    // Every copy of the chosen strings was released again.
    EXPECT_EQ(test::nodes_in_use(), nodesBefore);
}

TEST(RandomBuiltins, ChooseCorePicksByTruncatedDraw)
{
    Val values[16];
    const GMLValue* list[16];
    for (int i = 0; i < 16; ++i) {
        value_set_real(values[i].get(), i);
        list[i] = values[i].get();
    }
    // rand 32767 with 16 arguments draws 15.99..., the last argument.
    platform::CSrand(seed_giving(32767));
    EXPECT_EQ(choose_core(list, 16), list[15]);
    // rand 0 draws 0, the first.
    platform::CSrand(seed_giving(0));
    EXPECT_EQ(choose_core(list, 16), list[0]);
    // A negative count draws a negative index: the first argument.
    platform::CSrand(seed_giving(20000));
    EXPECT_EQ(choose_core(list, -3), list[0]);
    // One argument: always it.
    Result r;
    choose_1(r.out(), values[9].get());
    EXPECT_EQ(r.Number(), 9.0);
}

}  // namespace
}  // namespace gml
