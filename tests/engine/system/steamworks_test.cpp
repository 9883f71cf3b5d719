/*
 * Checks that creating the Steamworks singleton starts Steam and that destroying it ends Steam
 * again, with the QWV2_STEAM variable set per test to choose the outcome.
 */
#include "engine/files/FileTestSupport.h"
#include "engine/system/TxSteamworks.h"
#include "platform/steam/SteamApi.h"

#include <gtest/gtest.h>

namespace {

class SteamworksTest : public ::testing::Test {
protected:
    // Removes the instance a test leaves behind; where the test already destroyed it, the call
    // just reports false, which is ignored here.
    void TearDown() override { TxSingleton<TxSteamworks>::Destroy(); }

    // Must stay declared before the override, whose initializer reads its path; in reverse order
    // of destruction the folder also outlasts the override.
    filetest::TempFolder documents_;
    filetest::EnvOverride documentsVariable_{"XDG_DOCUMENTS_DIR", documents_.Path()};
};

TEST_F(SteamworksTest, StartsSteamAndRequestsTheStatistics)
{
    filetest::EnvOverride on("QWV2_STEAM", std::nullopt);
    EXPECT_FALSE(TxSteamworks::IsInitialized());
    EXPECT_TRUE(TxCreateSteamworks());
    EXPECT_TRUE(TxSteamworks::IsInitialized());
    EXPECT_FALSE(TxCreateSteamworks());  // already there

    // The statistics were requested at start, so achievements can be set.
    ASSERT_NE(SteamUserStats(), nullptr);
    EXPECT_TRUE(SteamUserStats()->SetAchievement("ACH"));

    EXPECT_TRUE(TxSingleton<TxSteamworks>::Destroy());
    EXPECT_FALSE(TxSteamworks::IsInitialized());
    EXPECT_EQ(SteamUserStats(), nullptr);
}

TEST_F(SteamworksTest, SteamThatDoesNotStartOnlyClearsTheFlag)
{
    filetest::EnvOverride off("QWV2_STEAM", std::string("off"));
    EXPECT_TRUE(TxCreateSteamworks());  // start-up reports success in every case
    EXPECT_NE(TxSteamworks::Instance(), nullptr);
    EXPECT_FALSE(TxSteamworks::IsInitialized());
    EXPECT_EQ(SteamUserStats(), nullptr);
}

}  // namespace
