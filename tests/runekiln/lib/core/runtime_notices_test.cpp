// The notices a runtime says once: each kind and key is said the first time
// only, and what was said belongs to the runtime it was said for, so the
// next runtime in the process says its own.
#include <gtest/gtest.h>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/core/RuntimeNotices.h"

namespace {

class RuntimeNotices : public ::testing::Test {
protected:
    void SetUp() override { gml::forget_notices(); }
    void TearDown() override { gml::forget_notices(); }
};

TEST_F(RuntimeNotices, EachKindAndKeyIsSaidOnce)
{
    struct Notice {
        const char* kind;
        double key;
        double second;
        bool first;
    } const notices[] = {
        {"missing sprite", 12, 0, true},   {"missing sprite", 12, 0, false},  {"missing sprite", 13, 0, true},
        {"missing dialogue", 12, 0, true}, {"missing dialogue", 12, 1, true}, {"missing dialogue", 12, 1, false},
    };
    for (const Notice& n : notices)
        EXPECT_EQ(gml::first_notice(n.kind, n.key, n.second), n.first) << n.kind << " " << n.key << " " << n.second;
    EXPECT_EQ(gml::notices_said("missing sprite"), 2);
    EXPECT_EQ(gml::notices_said("missing dialogue"), 2);
    EXPECT_EQ(gml::notices_said("missing sound"), 0);
}

TEST_F(RuntimeNotices, TheNextRuntimeInTheProcessSaysItsOwn)
{
    gml::HeadlessRuntime first;
    ASSERT_TRUE(first.Start({}));
    ASSERT_TRUE(gml::first_notice("missing sprite", 12));
    EXPECT_TRUE(first.Stop());
    gml::HeadlessRuntime second;
    ASSERT_TRUE(second.Start({}));
    EXPECT_EQ(gml::notices_said("missing sprite"), 0);
    EXPECT_TRUE(gml::first_notice("missing sprite", 12)) << "said again for the second runtime";
    EXPECT_TRUE(second.Stop());
}

}  // namespace
