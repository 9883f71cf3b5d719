// The software rasteriser's thread count: limited only when the process may
// use more cores than the limit, and never against the user's own setting.
#include "platform/SoftwareRendererThreads.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct LimitCase {
    const char* name;
    const char* userSetting;
    int cores;
    std::optional<int> expected;
};

const LimitCase kLimitCases[] = {
    {"ManyCoresAreLimited", nullptr, 15, platform::kSoftwareRendererThreads},
    {"OneCoreOverTheLimit", nullptr, platform::kSoftwareRendererThreads + 1, platform::kSoftwareRendererThreads},
    {"AsManyCoresAsTheLimitKeepTheDriversCount", nullptr, platform::kSoftwareRendererThreads, std::nullopt},
    {"TwoCoresKeepTheDriversCount", nullptr, 2, std::nullopt},
    {"OneCoreKeepsTheDriversCount", nullptr, 1, std::nullopt},
    {"UnknownCoresKeepTheDriversCount", nullptr, 0, std::nullopt},
    {"TheUsersCountWins", "12", 15, std::nullopt},
    {"TheUsersZeroWins", "0", 15, std::nullopt},
    {"AnEmptyUserSettingStillWins", "", 15, std::nullopt},
};

class SoftwareRendererThreadLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(SoftwareRendererThreadLimit, IsAskedForOnlyWhereTheDriverWouldStartMore)
{
    const LimitCase& c = GetParam();
    EXPECT_EQ(platform::SoftwareRendererThreadLimit(c.userSetting, c.cores), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoftwareRendererThreadLimit, testing::ValuesIn(kLimitCases),
                         [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// The variable as the process leaves it: a value the user set stays as it was.
TEST(LimitSoftwareRendererThreads, LeavesTheUsersSettingAlone)
{
    const char* old = std::getenv("LP_NUM_THREADS");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("LP_NUM_THREADS", "7", 1);
    platform::LimitSoftwareRendererThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
    unsetenv("LP_NUM_THREADS");
    platform::LimitSoftwareRendererThreads();
    // Set exactly when the process may use more cores than the limit.
    const char* set = std::getenv("LP_NUM_THREADS");
    cpu_set_t cores;
    CPU_ZERO(&cores);
    ASSERT_EQ(sched_getaffinity(0, sizeof(cores), &cores), 0);
    if (CPU_COUNT(&cores) > platform::kSoftwareRendererThreads)
        EXPECT_STREQ(set, std::to_string(platform::kSoftwareRendererThreads).c_str());
    else EXPECT_EQ(set, nullptr);
    if (saved) setenv("LP_NUM_THREADS", saved->c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
}

}  // namespace
