#include "engine/files/FileTestSupport.h"
#include "platform/steam/SteamApi.h"
#include "platform/steam/SteamLocalFolder.h"
#include "platform/steam/SteamLocalStats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::steam::LocalUserStats;

// Each test gets its own Documents folder and starts with Steam enabled and
// shut down.
class SteamLocalTest : public ::testing::Test {
protected:
    void TearDown() override { SteamAPI_Shutdown(); }

    filetest::TempFolder documents_;
    filetest::EnvOverride documentsVariable_{"XDG_DOCUMENTS_DIR", documents_.Path()};
    filetest::EnvOverride steamVariable_{"QWV2_STEAM", std::nullopt};
};

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

struct Entry {
    uint32_t length;
    std::string name;
    uint32_t time = 1234;
};

// A file image: the given header fields, then the entries as written.
std::vector<uint8_t> Image(uint32_t magic, uint32_t version, uint32_t count, const std::vector<Entry>& entries)
{
    std::vector<uint8_t> out;
    PutU32(out, magic);
    PutU32(out, version);
    PutU32(out, count);
    for (const Entry& entry : entries) {
        PutU32(out, entry.length);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        PutU32(out, entry.time);
    }
    return out;
}

TEST_F(SteamLocalTest, AchievementsSurviveAStoreAndARestart)
{
    ASSERT_TRUE(SteamAPI_Init());
    ISteamUserStats* stats = SteamUserStats();
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(SteamUtils(), nullptr);

    // Nothing may be set or stored before the statistics were requested.
    EXPECT_FALSE(stats->SetAchievement("ACH_FIRST"));
    EXPECT_FALSE(stats->StoreStats());

    ASSERT_TRUE(stats->RequestCurrentStats());
    EXPECT_TRUE(stats->SetAchievement("ACH_FIRST"));
    EXPECT_FALSE(stats->SetAchievement(""));
    EXPECT_FALSE(stats->SetAchievement(nullptr));
    EXPECT_FALSE(stats->SetAchievement(std::string(LocalUserStats::kMaxNameLength + 1, 'x').c_str()));
    EXPECT_TRUE(stats->StoreStats());

    // An unstored change is lost with the session.
    EXPECT_TRUE(stats->SetAchievement("ACH_UNSTORED"));
    SteamAPI_Shutdown();
    EXPECT_EQ(SteamUserStats(), nullptr);
    EXPECT_EQ(SteamUtils(), nullptr);

    LocalUserStats onDisk;
    ASSERT_TRUE(onDisk.Load(documents_ / "My Games/Steam/user_stats.bin"));
    EXPECT_TRUE(onDisk.IsUnlocked("ACH_FIRST"));
    EXPECT_FALSE(onDisk.IsUnlocked("ACH_UNSTORED"));
    EXPECT_EQ(onDisk.Count(), 1u);

    // A new session sees the stored achievement and adds to it.
    ASSERT_TRUE(SteamAPI_Init());
    ASSERT_TRUE(SteamUserStats()->RequestCurrentStats());
    EXPECT_TRUE(SteamUserStats()->SetAchievement("ACH_SECOND"));
    EXPECT_TRUE(SteamUserStats()->StoreStats());
    ASSERT_TRUE(onDisk.Load(platform::steam::UserStatsPath()));
    EXPECT_TRUE(onDisk.IsUnlocked("ACH_FIRST"));
    EXPECT_TRUE(onDisk.IsUnlocked("ACH_SECOND"));
}

TEST_F(SteamLocalTest, SwitchedOffSteamDoesNotStart)
{
    filetest::EnvOverride off("QWV2_STEAM", std::string("off"));
    EXPECT_FALSE(SteamAPI_Init());
    EXPECT_EQ(SteamUserStats(), nullptr);
    EXPECT_EQ(SteamUtils(), nullptr);
}

TEST_F(SteamLocalTest, CorruptFileGivesNoAchievementsAndIsReplacedOnStore)
{
    std::string folder = documents_ / "My Games/Steam";
    filetest::MakeDirectory(documents_ / "My Games");
    filetest::MakeDirectory(folder);
    filetest::WriteFile(folder + "/user_stats.bin", "QWST garbage");

    ASSERT_TRUE(SteamAPI_Init());
    ASSERT_TRUE(SteamUserStats()->RequestCurrentStats());
    EXPECT_TRUE(SteamUserStats()->SetAchievement("ACH_AFTER"));
    EXPECT_TRUE(SteamUserStats()->StoreStats());

    LocalUserStats onDisk;
    ASSERT_TRUE(onDisk.Load(folder + "/user_stats.bin"));
    EXPECT_EQ(onDisk.Count(), 1u);
    EXPECT_TRUE(onDisk.IsUnlocked("ACH_AFTER"));
}

TEST(SteamLocalStatsTest, EncodeDecodeRoundTripKeepsFirstUnlockTime)
{
    LocalUserStats stats;
    EXPECT_TRUE(stats.Unlock("B", 20));
    EXPECT_TRUE(stats.Unlock("A", 10));
    EXPECT_TRUE(stats.Unlock("A", 99));  // already unlocked: the first time stays
    std::vector<uint8_t> image = stats.Encode();
    EXPECT_EQ(image, Image(LocalUserStats::kMagic, 1, 2, {{1, "A", 10}, {1, "B", 20}}));

    LocalUserStats decoded;
    ASSERT_TRUE(decoded.Decode(image.data(), image.size()));
    EXPECT_EQ(decoded.Count(), 2u);
    EXPECT_EQ(decoded.UnlockTime("A"), 10u);
    EXPECT_EQ(decoded.UnlockTime("B"), 20u);
    EXPECT_EQ(decoded.Encode(), image);
}

TEST(SteamLocalStatsTest, DefectiveImagesGiveNoAchievements)
{
    const uint32_t magic = LocalUserStats::kMagic;
    const std::string longName(LocalUserStats::kMaxNameLength + 1, 'n');
    struct Case {
        const char* what;
        std::vector<uint8_t> image;
    };
    const Case cases[] = {
        {"empty", {}},
        {"short header", Bytes("QWS")},
        {"wrong magic", Image(magic + 1, 1, 0, {})},
        {"wrong version", Image(magic, 2, 0, {})},
        {"count beyond the data", Image(magic, 1, 0xFFFFFFFF, {{1, "A"}})},
        {"zero name length", Image(magic, 1, 1, {{0, ""}})},
        {"over-long name", Image(magic, 1, 1, {{static_cast<uint32_t>(longName.size()), longName}})},
        {"name length beyond the data", Image(magic, 1, 1, {{0x7FFFFFFF, "A"}})},
        {"bytes after the last entry",
         [] {
             std::vector<uint8_t> image = Image(LocalUserStats::kMagic, 1, 1, {{1, "A"}});
             image.push_back(0);
             return image;
         }()},
    };
    for (const Case& c : cases) {
        LocalUserStats stats;
        stats.Unlock("KEPT_BEFORE", 1);
        EXPECT_FALSE(stats.Decode(c.image.data(), c.image.size())) << c.what;
        EXPECT_EQ(stats.Count(), 0u) << c.what;
    }

    // Every truncation of a valid image is refused.
    LocalUserStats full;
    full.Unlock("ACH_ONE", 5);
    full.Unlock("ACH_TWO", 6);
    std::vector<uint8_t> image = full.Encode();
    for (size_t size = 0; size < image.size(); ++size) {
        LocalUserStats stats;
        EXPECT_FALSE(stats.Decode(image.data(), size)) << "truncated to " << size;
        EXPECT_EQ(stats.Count(), 0u);
    }
}

TEST(SteamLocalStatsTest, MissingFileIsEmptyAndUnreadableFileIsRefused)
{
    filetest::TempFolder folder;
    LocalUserStats stats;
    stats.Unlock("X", 1);
    EXPECT_TRUE(stats.Load(folder / "absent.bin"));
    EXPECT_EQ(stats.Count(), 0u);

    // A folder where the file should be cannot be read.
    filetest::MakeDirectory(folder / "folder.bin");
    stats.Unlock("X", 1);
    EXPECT_FALSE(stats.Load(folder / "folder.bin"));
    EXPECT_EQ(stats.Count(), 0u);
}

}  // namespace
