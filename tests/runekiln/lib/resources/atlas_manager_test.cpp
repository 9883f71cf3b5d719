/*
 * Drives the atlas manager through table reading, look-ups, room changes and the loading and
 * release of pages, all from tables built in memory. The manager is a single shared instance, so
 * it is created before each test and destroyed after it to keep state from passing on. Most tests
 * start from a global table and a level table read in that order; the last one installs its pages
 * and frame directly.
 */
#include <gtest/gtest.h>

#include "runekiln/lib/resources/AtlasManager.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"

namespace {

using rk_test::Bytes;

class AtlasManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gml::AtlasManager::Create();
        atlases = gml::AtlasManager::Instance();
        // Pages named for files that do not exist: they load without
        // texture or entries.
        Bytes global = rk_test::atlas_names({"missing0", "missing1"});
        // Sprite 0 is entry 0 of page 0 and sprite 1 is entry 5 of page 1; the next line makes
        // background 0 entry 9 of page 1.
        global.Append(rk_test::atlas_refs({{0, 0}, {1, 5}}));
        global.Append(rk_test::atlas_refs({{1, 9}}));
        platform::ByteReader in(global.data.data(), global.data.size());
        atlases->ReadAtlases(in);
        Bytes level = rk_test::atlas_names({"levelA", "levelB"});
        // Room 0 has no level atlas, rooms 1 and 2 share atlas 0 and room 3 has atlas 1. In the
        // two rows that follow, one for each level atlas, the second number is the entry of sprite
        // 1: 3 in atlas 0 and none in atlas 1.
        level.Index({-1, 0, 0, 1}).I32(2).I32(1);
        level.I32(-1).I32(3).I32(0);
        level.I32(1).I32(-1).I32(-1);
        platform::ByteReader levelIn(level.data.data(), level.data.size());
        atlases->ReadLevelAtlases(levelIn);
    }
    void TearDown() override { gml::AtlasManager::Destroy(); }

    gml::AtlasManager* atlases = nullptr;
};

TEST_F(AtlasManagerTest, SpriteReferencesAndRoomsOutsideTheTables)
{
    EXPECT_EQ(atlases->PageCount(), 2);
    EXPECT_EQ(atlases->GetSpritePage(1), 1);
    EXPECT_EQ(atlases->GetSpriteEntry(1), 5);
    EXPECT_EQ(atlases->GetSpritePage(2), -1) << "beyond the sprite references";
    EXPECT_EQ(atlases->GetSpritePage(-1), -1);
    EXPECT_EQ(atlases->GetRoomLevelAtlas(-1), -1);
    EXPECT_EQ(atlases->GetRoomLevelAtlas(4), -1);
    EXPECT_EQ(atlases->GetRoomLevelAtlas(3), 1);
    // Index 2 is the first past the two pages, so there is no slot to give even when loading is
    // asked for.
    EXPECT_EQ(atlases->GetPage(2, true), nullptr);
}

TEST_F(AtlasManagerTest, PageLifeCycleAcrossRoomChanges)
{
    gml::AtlasPageSlot* page = atlases->GetPage(0, true);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Loaded()) << "a page whose files are missing still stays in its slot";
    EXPECT_EQ(page->page->EntryCount(), 0);
    atlases->GetPage(1, true);
    atlases->AddPageUser(1);  // a preloaded sprite's page

    // Marking turns a user count of 0 into -1, and release unloads the pages still at -1. Asking
    // for a page with loading in between sets it back to 0, which saves page 0 in this first
    // round.
    atlases->MarkIdlePages();
    EXPECT_EQ(atlases->PageUsers(0), -1);
    EXPECT_EQ(atlases->PageUsers(1), 1) << "pages in use are never marked";
    atlases->GetPage(0, true);  // asked for again in the same tick
    atlases->ReleaseUnusedPages();
    EXPECT_TRUE(atlases->GetPage(0, false)->Loaded());
    EXPECT_EQ(atlases->PageUsers(0), 0);

    atlases->MarkIdlePages();
    atlases->ReleaseUnusedPages();
    // Asking without loading gives the slot even when it is empty; passing true here would load
    // the page again and hide the release.
    EXPECT_FALSE(atlases->GetPage(0, false)->Loaded());
    EXPECT_TRUE(atlases->GetPage(1, false)->Loaded());
}

TEST_F(AtlasManagerTest, LevelAtlasFollowsTheRooms)
{
    struct Step {
        int32_t room;
        int32_t current;
        int32_t levelEntryOfSprite1;
    };
    // The rooms keep the atlas, change it, drop it for a room without one, stay without one for a
    // room outside the table, and load the first again.
    const Step steps[] = {
        {1, 0, 3}, {2, 0, 3}, {3, 1, -1}, {0, -1, -1}, {9, -1, -1}, {1, 0, 3},
    };
    for (const Step& s : steps) {
        atlases->SelectLevelAtlas(s.room);
        EXPECT_EQ(atlases->CurrentLevelAtlas(), s.current) << s.room;
        EXPECT_EQ(atlases->HasLevelAtlas(), s.current >= 0) << s.room;
        EXPECT_EQ(atlases->GetLevelSpriteEntry(1), s.levelEntryOfSprite1) << s.room;
        EXPECT_EQ(atlases->LevelHasSprite(1), s.levelEntryOfSprite1 != -1) << s.room;
        gml::AtlasPageSlot* slot = atlases->GetLevelSlot();
        EXPECT_EQ(slot != nullptr && slot->Loaded(), s.current >= 0) << s.room;
    }
}

TEST_F(AtlasManagerTest, SameLevelAtlasStaysLoaded)
{
    atlases->SelectLevelAtlas(1);
    // Rooms 1 and 2 share level atlas 0, so the slot must still hold this very page object after
    // the change. The slot owns the page; this pointer only serves for the comparison.
    const gml::AtlasPage* loaded = atlases->GetLevelSlot()->page.get();
    atlases->SelectLevelAtlas(2);
    EXPECT_EQ(atlases->GetLevelSlot()->page.get(), loaded);
}

TEST_F(AtlasManagerTest, BackgroundWithoutItsEntryGetsNoFrameAndIsAskedAgain)
{
    EXPECT_EQ(atlases->GetBackgroundFrame(0, true), nullptr) << "entry 9 is beyond the page's entries";
    // A look-up that finds no entry must not count as a user, or page 1 could never be marked
    // idle.
    EXPECT_EQ(atlases->PageUsers(1), 0);
    EXPECT_TRUE(atlases->GetPage(1, false)->Loaded()) << "the page was loaded for the look-up";
    EXPECT_EQ(atlases->GetBackgroundFrame(0, false), nullptr);
    EXPECT_EQ(atlases->GetBackgroundFrame(1, true), nullptr) << "beyond the background references";
    EXPECT_EQ(atlases->GetBackgroundFrame(-1, true), nullptr);
}

TEST_F(AtlasManagerTest, DamagedTablesLeaveTheManagerEmpty)
{
    Bytes cut = rk_test::atlas_names({"a", "b"});
    // Announces three references with none behind them. The names before it are whole, yet the
    // table is dropped as one, so no pages remain.
    cut.I32(3);
    platform::ByteReader in(cut.data.data(), cut.data.size());
    atlases->ReadAtlases(in);
    EXPECT_EQ(atlases->PageCount(), 0);
    EXPECT_EQ(atlases->GetSpritePage(0), -1);

    // A room is chosen before the damaged read, which must leave neither a current level atlas nor
    // any room's entry behind.
    atlases->SelectLevelAtlas(1);
    Bytes cutLevel = rk_test::atlas_names({"a"});
    platform::ByteReader levelIn(cutLevel.data.data(), cutLevel.data.size());
    atlases->ReadLevelAtlases(levelIn);
    EXPECT_FALSE(atlases->HasLevelAtlas());
    EXPECT_EQ(atlases->GetRoomLevelAtlas(1), -1);
}

}  // namespace

namespace {

TEST(AtlasManagerInstalled, GivenFramesFollowAReplacedPageTable)
{
    gml::AtlasManager::Create();
    gml::AtlasManager* atlases = gml::AtlasManager::Instance();
    atlases->InstallPages(2);
    gml::BackgroundFrame given;
    given.page = 1;
    atlases->InstallBackgroundFrame(0, given);
    // Replacing the page table after the frame was given means a slot found in the old table no
    // longer counts: the frame must lead to page 1 of the new one.
    atlases->InstallPages(3);
    const gml::BackgroundFrame* frame = atlases->GetBackgroundFrame(0, true);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->slot, atlases->GetPage(1, false));
    EXPECT_TRUE(frame->slot->Loaded());
    gml::AtlasManager::Destroy();
}

}  // namespace
