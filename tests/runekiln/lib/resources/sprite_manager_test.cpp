/*
 * Runs the sprite manager without a window or image files: hand-built byte streams give the atlas
 * manager its pages, and the tests then read slots, counts and batch words directly. A request for
 * a sprite makes its slot and takes a use of its atlas page; drawing writes the current batch
 * entry, closing the entry queues it, and a flush turns the queue into recorded draws. Reference
 * counts on slots and user counts on pages are the shared state, so slots have to go before the
 * pages they point to. Two tests drive the manager from two threads, and the last group checks the
 * vertex conversion alone, with no manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/TxAlphaMask.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/SpriteDrawExecutors.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SpriteBatch.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"

namespace {

using rk_test::Bytes;

// The left U is n / 10, so a test can tell from a batch entry which frame was chosen: frame 3
// starts at 0.3. The width 0.05 and height 0.25 are the same for each frame.
rk_test::FrameBytes frame_at(uint32_t n)
{
    const float u = static_cast<float>(n) / 10.0f;
    return {16, 16, n * 16, 0, u, 0.0f, u + 0.05f, 0.25f};
}

// Sprites: 0 on page 0 entry 0 (5 frames), 1 on page 0 entry 1, 2 on page 1
// entry 0 (and in the level atlas of room 1), 3 on page 0 at an entry the
// page lacks, 4 on no page, 5 on page 2, whose image could not be read.
class SpriteManagerTest : public ::testing::Test {
protected:
    // Database sprites take indices 0 to 5, so the first dynamic sprite gets index 6.
    static constexpr int32_t kSprites = 6;

    void SetUp() override
    {
        gml::ResourceDatabase::Create();
        // The first number is the frame count: sprite 0 has five, matching the five frames that
        // entry "a" gets below.
        gml::ResourceDatabase::Instance()->SetSprites(
            {{5, 16, 16}, {1, 16, 8}, {1, 8, 8}, {1, 8, 8}, {1, 4, 4}, {1, 4, 4}});
        gml::AtlasManager::Create();
        atlases = gml::AtlasManager::Instance();
        // After the page names comes one page and entry pair per sprite. Sprite 3 asks for entry 7
        // of a page that is given only two entries, and sprite 4 has -1 for no page.
        Bytes global = rk_test::atlas_names({"p0", "p1", "p2"});
        global.Append(rk_test::atlas_refs({{0, 0}, {0, 1}, {1, 0}, {0, 7}, {-1, -1}, {2, 0}}));
        global.Append(rk_test::atlas_refs({}));
        platform::ByteReader in(global.data.data(), global.data.size());
        atlases->ReadAtlases(in);
        Bytes level = rk_test::atlas_names({"levelA"});
        // Room 0 has no level atlas (-1) and room 1 has atlas 0. In the six values that follow,
        // only the third, for sprite 2, names an entry; -1 leaves a sprite on its global page.
        level.Index({-1, 0}).I32(kSprites).I32(0);
        level.I32(-1).I32(-1).I32(0).I32(-1).I32(-1).I32(-1);
        platform::ByteReader levelIn(level.data.data(), level.data.size());
        atlases->ReadLevelAtlases(levelIn);

        InstallPage(atlases->GetPage(0, false), true,
                    {{"a", {frame_at(0), frame_at(1), frame_at(2), frame_at(3), frame_at(4)}}, {"b", {frame_at(5)}}});
        InstallPage(atlases->GetPage(1, false), true, {{"c", {frame_at(6)}}});
        // Readable meta but no texture, which is the state of a page whose image failed to load.
        InstallPage(atlases->GetPage(2, false), false, {{"d", {frame_at(7)}}});
        gml::SpriteManager::Create(kSprites);
        sprites = gml::SpriteManager::Instance();
    }
    void TearDown() override
    {
        // The reverse of SetUp. Sprite slots point into atlas pages and count as their users, so
        // the slots are destroyed while the pages still exist.
        gml::SpriteManager::Destroy();
        gml::AtlasManager::Destroy();
        gml::ResourceDatabase::Destroy();
    }

    // Fills a page slot as a load would, but from bytes in memory. The texture is a bare object
    // with no image, enough for comparing pointers and for the drawable check. A failed ASSERT
    // leaves only this helper; the calling code carries on.
    static void InstallPage(gml::AtlasPageSlot* slot, bool texture, const std::vector<rk_test::EntryBytes>& entries)
    {
        ASSERT_NE(slot, nullptr);
        slot->page = std::make_unique<gml::AtlasPage>();
        if (texture) slot->page->texture = TxPointer<TxTexture2d>(new TxTexture2d());
        // A page 160 wide puts the frame at x = 16n at U = n / 10, in step with frame_at.
        Bytes meta = rk_test::meta_bytes(160, 64, entries);
        platform::ByteReader in(meta.data.data(), meta.data.size());
        ASSERT_TRUE(slot->page->ReadMeta(in));
    }

    // Both pointers are borrowed from the singletons and are valid only until TearDown.
    gml::AtlasManager* atlases = nullptr;
    gml::SpriteManager* sprites = nullptr;
};

// Indices outside the database and dynamic ranges give null, while a known sprite gets a slot even
// when it has nothing to draw. Callers therefore need both the null check and SlotDrawable.
TEST_F(SpriteManagerTest, SlotsFindTheirPagesAndKeepThemInUse)
{
    EXPECT_EQ(sprites->AcquireSprite(-1, false), nullptr);
    EXPECT_EQ(sprites->AcquireSprite(kSprites, false), nullptr) << "a dynamic sprite without a slot";
    // The dynamic range is half open: the last valid index is kSprites + kDynamicSprites - 1.
    EXPECT_EQ(sprites->AcquireSprite(kSprites + gml::SpriteManager::kDynamicSprites, false), nullptr);

    gml::SpriteSlot* first = sprites->AcquireSprite(0, false);
    ASSERT_NE(first, nullptr);
    // This one reference is the manager's own; asking with false adds none for the caller.
    EXPECT_EQ(first->referenceCount, 1);
    EXPECT_EQ(first->page, atlases->GetPage(0, false)->page.get());
    EXPECT_EQ(first->texture.Get(), atlases->GetPage(0, false)->page->texture.Get());
    EXPECT_EQ(sprites->AcquireSprite(1, false)->entry, 1);
    // Sprites 0 and 1 share page 0, and each slot counts once however often it is requested.
    EXPECT_EQ(atlases->PageUsers(0), 2) << "one use per sprite slot";

    gml::SpriteSlot* none = sprites->AcquireSprite(4, false);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->page, nullptr);
    EXPECT_FALSE(gml::SpriteManager::SlotDrawable(*none)) << "no page and no texture: nothing to show";

    gml::SpriteSlot* unreadable = sprites->AcquireSprite(5, false);
    ASSERT_NE(unreadable, nullptr) << "a page without texture draws nothing rather than ending the game";
    EXPECT_FALSE(gml::SpriteManager::SlotDrawable(*unreadable));
    EXPECT_FALSE(gml::SpriteManager::SlotDrawable(*sprites->AcquireSprite(3, false)))
        << "an entry the page lacks draws nothing";
}

// The count goes 2, 3, 2, 1: making the slot gives the manager's reference and each true adds one.
// Coming back to 1 frees nothing by itself; the slot stays until ReleaseUnreferenced.
TEST_F(SpriteManagerTest, ReferencesComeBackToOneAndTheSlotGoesAtTheRoomChange)
{
    sprites->AcquireSprite(0, true);
    sprites->AcquireSprite(0, true);
    sprites->ReleaseSprite(0);
    sprites->ReleaseSprite(0);
    EXPECT_EQ(sprites->AcquireSprite(0, false)->referenceCount, 1);
    EXPECT_TRUE(sprites->PendingReleases().empty());
    EXPECT_EQ(atlases->PageUsers(0), 1);

    sprites->ReleaseUnreferenced();
    EXPECT_EQ(atlases->PageUsers(0), 0) << "the page use is given up with the slot";
    atlases->MarkIdlePages();
    // A count of -1 marks an idle page, as distinct from 0, which is a page with no users that has
    // not been marked yet.
    EXPECT_EQ(atlases->PageUsers(0), -1);
    EXPECT_EQ(sprites->AcquireSprite(0, false)->referenceCount, 1) << "a new slot";
    EXPECT_EQ(atlases->PageUsers(0), 1) << "asking again revives the marked page";
}

TEST_F(SpriteManagerTest, LevelAtlasSpritesComeFromTheLevelPage)
{
    // The level atlas is selected before sprite 2 is first requested, because a slot takes its
    // page when it is made.
    atlases->SelectLevelAtlas(1);
    gml::AtlasPageSlot* level = atlases->GetLevelSlot();
    ASSERT_NE(level, nullptr);
    InstallPage(level, true, {{"c", {frame_at(8)}}});
    gml::SpriteSlot* slot = sprites->AcquireSprite(2, true);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->page, level->page.get());
    EXPECT_EQ(level->userCount, 1);
    EXPECT_EQ(atlases->PageUsers(1), 0) << "the global page is not used";

    sprites->ReleaseSprite(2);
    sprites->ReleaseUnreferenced();
    EXPECT_NE(sprites->AcquireSprite(2, false), nullptr);
    EXPECT_EQ(level->userCount, 1) << "kept while its level atlas is loaded";
    // Slots of the level page are freed before another atlas is selected, so none is left pointing
    // at the old page. The next request makes a slot from the global page.
    sprites->ReleaseLevelAtlasSprites();
    EXPECT_EQ(level->userCount, 0);
    atlases->SelectLevelAtlas(0);
    EXPECT_EQ(sprites->AcquireSprite(2, false)->page, atlases->GetPage(1, false)->page.get());
}

// An instance still holding a sprite of the level atlas when the level atlas
// changes (a room left for a room of another level, its instances freed
// after the new atlas is chosen): the slot is freed under it, so the
// instance neither reads it nor gives back a reference it no longer has,
// and its next sync fetches the sprite again from what is loaded now.
TEST_F(SpriteManagerTest, AnInstanceHoldingALevelSpriteOutlivesTheLevelAtlas)
{
    atlases->SelectLevelAtlas(1);
    gml::AtlasPageSlot* level = atlases->GetLevelSlot();
    ASSERT_NE(level, nullptr);
    InstallPage(level, true, {{"c", {frame_at(8)}}});

    auto leaving = std::make_unique<gml::GMLInstanceCore>();
    auto staying = std::make_unique<gml::GMLInstanceCore>();
    for (gml::GMLInstanceCore* core : {leaving.get(), staying.get()}) {
        core->SetSpriteIndexRaw(2);
        // Sync comes before fetch: it drops a slot that no longer fits the instance, and fetch
        // then takes a reference to the current one.
        core->SyncSpriteSlot();
        core->FetchSpriteSlot();
        ASSERT_NE(core->spriteSlot, nullptr);
        EXPECT_EQ(core->spriteSlot->page, level->page.get());
    }
    // The manager's own reference and one for each of the two instances.
    EXPECT_EQ(sprites->AcquireSprite(2, false)->referenceCount, 3);

    // Frees the slot although two instances still count on it, so from here their slot pointers
    // must not be followed.
    sprites->ReleaseLevelAtlasSprites();
    atlases->SelectLevelAtlas(0);
    EXPECT_TRUE(leaving->SlotFreedUnderneath());
    leaving.reset();  // the old room's instance freed: nothing read, nothing released
    EXPECT_EQ(sprites->AcquireSprite(2, false)->referenceCount, 1) << "a new slot, from the global page";

    // Sync only clears the stale pointer; the new slot and its reference come from the fetch after
    // it.
    staying->SyncSpriteSlot();
    EXPECT_EQ(staying->spriteSlot, nullptr) << "the freed slot is forgotten";
    staying->FetchSpriteSlot();
    ASSERT_NE(staying->spriteSlot, nullptr);
    EXPECT_EQ(staying->spriteSlot->page, atlases->GetPage(1, false)->page.get());
    EXPECT_FALSE(staying->SlotFreedUnderneath());
    // The manager's reference plus the one this instance took; its destruction brings the count
    // back to 1.
    EXPECT_EQ(staying->spriteSlot->referenceCount, 2);
    staying.reset();
    EXPECT_EQ(sprites->AcquireSprite(2, false)->referenceCount, 1) << "the reference given back";
}

// A negative frame wraps by its magnitude, not by a mathematical modulo: with five frames -3 draws
// frame 3, not 2.
TEST_F(SpriteManagerTest, FramesWrapByTheEntrysFrameCount)
{
    struct Case {
        int32_t frame;
        int32_t drawn;
    };
    // INT_MIN is the edge case, since its magnitude does not fit in an int32_t: 2147483648 leaves
    // 3 when divided by 5. INT_MAX, 2147483647, leaves 2.
    const Case cases[] = {{0, 0}, {4, 4}, {7, 2}, {-3, 3}, {-5, 0}, {INT_MIN, 3}, {INT_MAX, 2}};
    const gml::SpriteSlot* slot = sprites->AcquireSprite(0, false);
    for (const Case& c : cases) {
        sprites->SetBatchFrameUV(*slot, c.frame);
        const float* w = sprites->CurrentEntry().words;
        // Words 22 to 25 hold left U, top V, width and height, so the drawn frame shows up as word
        // 22 times ten.
        EXPECT_FLOAT_EQ(w[22], static_cast<float>(c.drawn) / 10.0f) << c.frame;
        EXPECT_FLOAT_EQ(w[24], 0.05f) << c.frame;
        EXPECT_FLOAT_EQ(w[25], 0.25f) << c.frame;
    }

    // Two different fallbacks: an entry missing from its page gives an empty rectangle, while a
    // slot with no page gives the whole texture, 0, 0, 1, 1.
    const gml::SpriteSlot* missing = sprites->AcquireSprite(3, false);
    sprites->SetBatchFrameUV(*missing, 0);
    for (int word = 22; word < 26; ++word) EXPECT_EQ(sprites->CurrentEntry().words[word], 0.0f) << word;
    const gml::SpriteSlot* pageless = sprites->AcquireSprite(4, false);
    sprites->SetBatchFrameUV(*pageless, 3);
    const float whole[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    for (int word = 22; word < 26; ++word) EXPECT_EQ(sprites->CurrentEntry().words[word], whole[word - 22]) << word;
}

// A 20 x 10 frame at (4, 2) of a 32 x 16 page whose texels show only over
// columns 9-12 and rows 5-7 of the page: trimmed to columns 4-10 and rows
// 2-7 of the frame. Its entries are cut to that part, as shares of the part
// drawn; a part reaching outside the frame, or a frame never trimmed, is
// not cut.
TEST_F(SpriteManagerTest, EntriesOfATrimmedFrameAreCutToItsPart)
{
    constexpr int32_t kPageWidth = 32, kPageHeight = 16;
    std::vector<uint8_t> rgba(kPageWidth * kPageHeight * 4, 0);
    // Only alpha is set, as that alone decides what shows. The trim leaves one texel around the
    // visible part, and its right and bottom are exclusive: left is 9 - 4 - 1 = 4, and right is 12
    // - 4 + 2 = 10.
    for (int32_t y = 5; y <= 7; ++y)
        for (int32_t x = 9; x <= 12; ++x) rgba[(y * kPageWidth + x) * 4 + 3] = 255;
    const TxAlphaMask mask(rgba.data(), kPageWidth, kPageHeight);
    const Bytes meta = rk_test::meta_bytes(kPageWidth, kPageHeight,
                                           {{"t", {{20, 10, 4, 2, 4.0f / 32, 2.0f / 16, 24.0f / 32, 12.0f / 16}}}});
    // Both pages read the same meta and only one is trimmed, so a difference in the cuts comes
    // from the trimming alone.
    gml::AtlasPage trimmed, whole;
    for (gml::AtlasPage* page : {&trimmed, &whole}) {
        platform::ByteReader in(meta.data.data(), meta.data.size());
        ASSERT_TRUE(page->ReadMeta(in));
    }
    trimmed.TrimFrames(mask);
    const gml::AtlasFrame& frame = trimmed.GetEntry(0)->frames[0];
    ASSERT_TRUE(frame.trimmed);
    ASSERT_EQ(frame.trimLeft, 4);
    ASSERT_EQ(frame.trimTop, 2);
    ASSERT_EQ(frame.trimRight, 10);
    ASSERT_EQ(frame.trimBottom, 7);

    struct Case {
        const char* what;
        bool trimmedPage;
        // True writes the rectangle through SetBatchPartUV, false through SetBatchFrameUV for the
        // whole frame.
        bool part;
        float left, top, width, height;
        float cuts[4];  // left, top, right, bottom
    };
    // Each cut is a distance divided by the size of the part drawn. The whole frame loses 4 / 20 =
    // 0.2 at the left and (20 - 10) / 20 = 0.5 at the right. The part at x 6 to 16 loses (16 - 10)
    // / 10 = 0.6 at the right. The part beside would lose 10 / 8, which is capped at 1.
    const Case cases[] = {
        {"the whole frame", true, false, 0, 0, 20, 10, {0.2f, 0.2f, 0.5f, 0.3f}},
        {"a part across the trimmed part", true, true, 6, 0, 10, 5, {0.0f, 0.4f, 0.6f, 0.0f}},
        {"a part inside the trimmed part", true, true, 5, 3, 4, 2, {0.0f, 0.0f, 0.0f, 0.0f}},
        {"a part beside it: nothing", true, true, 12, 0, 8, 10, {0.0f, 0.2f, 1.0f, 0.3f}},
        {"a part reaching past the frame", true, true, 2, -1, 10, 8, {0.0f, 0.0f, 0.0f, 0.0f}},
        {"a frame never trimmed", false, false, 0, 0, 20, 10, {0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The slot is built by hand, outside the manager, so no reference or page use is counted.
        gml::SpriteSlot slot;
        slot.page = c.trimmedPage ? &trimmed : &whole;
        slot.entry = 0;
        // Cuts left by an entry before are not kept.
        float* w = sprites->CurrentEntry().words;
        std::fill(w + gml::SpriteBatchEntry::kCutLeft, w + gml::SpriteBatchEntry::kCutLeft + 4, 0.5f);
        sprites->SetBatchSpriteRect(slot);
        if (c.part) sprites->SetBatchPartUV(slot, 0, c.left, c.top, c.width, c.height);
        else sprites->SetBatchFrameUV(slot, 0);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(w[gml::SpriteBatchEntry::kCutLeft + i], c.cuts[i]) << i;
    }
}

// A 32 x 16 page opaque but for one texel of alpha 128 at (20, 5): frame
// "o" (8 x 6 at 2, 2) is opaque, frame "h" (8 x 6 at 16, 2) is not. An
// entry is opaque only while its rectangle is a part within an opaque
// frame and its corners' alphas are 1; whatever rectangle is set after
// takes the mark away.
TEST_F(SpriteManagerTest, AnEntryIsOpaqueForARectangleWithinAnOpaqueFrameAtAlphaOne)
{
    constexpr int32_t kPageWidth = 32, kPageHeight = 16;
    std::vector<uint8_t> rgba(kPageWidth * kPageHeight * 4, 255);
    // The texel lies in frame "h" alone, which spans x 16 to 23 and y 2 to 7.
    rgba[(5 * kPageWidth + 20) * 4 + 3] = 128;
    const TxAlphaMask mask(rgba.data(), kPageWidth, kPageHeight);
    const Bytes meta = rk_test::meta_bytes(kPageWidth, kPageHeight,
                                           {{"o", {{8, 6, 2, 2, 2.0f / 32, 2.0f / 16, 10.0f / 32, 8.0f / 16}}},
                                            {"h", {{8, 6, 16, 2, 16.0f / 32, 2.0f / 16, 24.0f / 32, 8.0f / 16}}}});
    gml::AtlasPage trimmed, whole;
    for (gml::AtlasPage* page : {&trimmed, &whole}) {
        platform::ByteReader in(meta.data.data(), meta.data.size());
        ASSERT_TRUE(page->ReadMeta(in));
    }
    trimmed.TrimFrames(mask);
    ASSERT_TRUE(trimmed.GetEntry(0)->frames[0].opaque);
    ASSERT_FALSE(trimmed.GetEntry(1)->frames[0].opaque);

    using Write = std::function<void(const gml::SpriteSlot&)>;
    const Write frameUV = [this](const gml::SpriteSlot& s) { sprites->SetBatchFrameUV(s, 0); };
    const auto part = [this](float l, float t, float w, float h) {
        return Write([this, l, t, w, h](const gml::SpriteSlot& s) { sprites->SetBatchPartUV(s, 0, l, t, w, h); });
    };
    struct Case {
        const char* what;
        gml::AtlasPage* page;
        int32_t entry;
        Write write;
        float alphas[4];
        bool opaque;
    };
    // The frame is 8 x 6: a part from 1 to 6 across and 2 to 6 down stays inside, while one from 4
    // to 10 across passes the right edge and loses the mark.
    const Case cases[] = {
        {"the opaque frame", &trimmed, 0, frameUV, {1, 1, 1, 1}, true},
        {"a part within it", &trimmed, 0, part(1, 2, 5, 4), {1, 1, 1, 1}, true},
        {"a part reaching past it", &trimmed, 0, part(4, 0, 6, 6), {1, 1, 1, 1}, false},
        {"one corner's alpha below 1", &trimmed, 0, frameUV, {1, 1, 0.99f, 1}, false},
        {"the frame with a translucent texel", &trimmed, 1, frameUV, {1, 1, 1, 1}, false},
        {"a page never trimmed", &whole, 0, frameUV, {1, 1, 1, 1}, false},
        {"a rectangle set after the frame's",
         &trimmed,
         0,
         [this](const gml::SpriteSlot& s) {
             sprites->SetBatchFrameUV(s, 0);
             // The later write must clear the mark, as the new rectangle says nothing about
             // whether its texels are opaque.
             sprites->SetBatchUV(0.0f, 0.0f, 1.0f, 1.0f);
         },
         {1, 1, 1, 1},
         false},
        {"a background's rectangle set after the frame's",
         &trimmed,
         0,
         [this](const gml::SpriteSlot& s) {
             sprites->SetBatchFrameUV(s, 0);
             sprites->SetBatchBackgroundPartUV(0, 0, 0, 4, 4);
         },
         {1, 1, 1, 1},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::SpriteSlot slot;
        slot.page = c.page;
        slot.entry = c.entry;
        // A mark left by an entry before is not kept.
        sprites->CurrentEntry().opaqueTexels = true;
        sprites->SetBatchSpriteRect(slot);
        c.write(slot);
        const gml::GMLColor white(1.0, 1.0, 1.0);
        float* w = sprites->CurrentEntry().words;
        // Sets all four corners to alpha 1, so the case's own alphas have to be written after it,
        // into the fourth word of each corner.
        sprites->SetBatchColour(white, 1.0f);
        for (int corner = 0; corner < 4; ++corner) w[corner * 4 + 3] = c.alphas[corner];
        EXPECT_EQ(gml::sprite_entry_opaque(sprites->CurrentEntry()), c.opaque);
    }
}

// Entries keep their drawing order and are never regrouped by texture, because later sprites must
// cover earlier ones. Sprites 0, 2, 1 therefore take three draws although 0 and 1 share a page.
// Sprites that are not drawable add no entry and do not split a run.
TEST_F(SpriteManagerTest, OneDrawPerRunOfTheSameTexture)
{
    struct Case {
        const char* what;
        std::vector<int32_t> order;
        uint64_t draws;
    };
    const Case cases[] = {
        {"two sprites of one page", {0, 1}, 1},
        {"another page in between", {0, 2, 1}, 3},
        {"sprites that show nothing add nothing", {0, 3, 4, 5, 1}, 1},
    };
    for (const Case& c : cases) {
        // The draw counter runs on through the cases, so each one is measured as a difference.
        const uint64_t before = sprites->DrawsRecorded();
        for (int32_t sprite : c.order) gml::draw_sprite_exec(sprite, 0.0f, 10.0f, 20.0f);
        // The last run stays queued until a flush; without this its draw would be missing from the
        // count.
        sprites->Flush();
        EXPECT_EQ(sprites->DrawsRecorded() - before, c.draws) << c.what;
        EXPECT_EQ(sprites->BatchEntryCount(), 0) << c.what;
    }
}

// The batch is flushed as soon as its last free entry is closed, so after a close there is always
// room for the next entry.
TEST_F(SpriteManagerTest, AFullBatchIsDrawnBeforeItOverflows)
{
    const gml::SpriteSlot* slot = sprites->AcquireSprite(0, false);
    for (int32_t i = 0; i < gml::SpriteManager::kBatchEntries + 3; ++i) {
        sprites->SetBatchSpriteRect(*slot);
        sprites->SetBatchPosition(static_cast<float>(i), 0.0f);
        sprites->CloseBatchEntry();
        ASSERT_LT(sprites->BatchEntryCount(), gml::SpriteManager::kBatchEntries);
    }
    EXPECT_EQ(sprites->DrawsRecorded(), 1u);
    // Of the kBatchEntries + 3 entries closed, the first kBatchEntries went out in the one draw
    // and three are left.
    EXPECT_EQ(sprites->BatchEntryCount(), 3);
    EXPECT_FLOAT_EQ(sprites->LastClosedEntry().words[18], static_cast<float>(gml::SpriteManager::kBatchEntries + 2));
}

// No sprite rectangle is set, so the batch never gets a texture. The flush must still empty it, or
// the entries would go out with whichever texture came next.
TEST_F(SpriteManagerTest, AFlushWithoutTextureDropsTheEntries)
{
    sprites->CloseBatchEntry();
    sprites->CloseBatchEntry();
    sprites->Flush();
    EXPECT_EQ(sprites->BatchEntryCount(), 0);
    EXPECT_EQ(sprites->DrawsRecorded(), 0u);
}

TEST_F(SpriteManagerTest, SubimagesRoundAndMinusOneRepeatsTheLastFrame)
{
    struct Case {
        float subimage;
        float leftU;
        int32_t last;
    };
    // The rows depend on their order, as a repeating row shows the frame left by the row before
    // it. -1.6 repeats as well. The slot remembers the number before wrapping: 6 is kept as 6
    // while frame 1 is drawn.
    const Case cases[] = {{2.4f, 0.2f, 2}, {-1.0f, 0.2f, 2}, {2.5f, 0.3f, 3}, {-1.6f, 0.3f, 3}, {6.0f, 0.1f, 6}};
    for (const Case& c : cases) {
        gml::draw_sprite_exec(0, c.subimage, 0.0f, 0.0f);
        EXPECT_FLOAT_EQ(sprites->LastClosedEntry().words[22], c.leftU) << c.subimage;
        EXPECT_EQ(sprites->AcquireSprite(0, false)->lastFrame, c.last) << c.subimage;
    }
}

TEST_F(SpriteManagerTest, TiledSpritesStartOneTileBeforeTheOffset)
{
    struct Case {
        float x;
        int32_t entries;
    };
    // 16-wide tiles over a 32 x 16 area: columns while X < 16 + 32 (from 0;
    // from -6 for x = 10; from -20 for x = -4), rows while Y < 16 + 16
    // (Y = 0 and 16).
    const Case cases[] = {{0.0f, 6}, {10.0f, 8}, {-4.0f, 10}};
    for (const Case& c : cases) {
        // Empties the batch so that the count below covers this case alone.
        sprites->Flush();
        gml::draw_sprite_tiled_exec(0, 0.0f, c.x, 0.0f, 1.0f, 1.0f, gml::GMLColor(1.0, 1.0, 1.0), 1.0f, 32.0f, 16.0f);
        // For x = 10 the columns are at -6, 10, 26 and 42, and two rows make 8 entries.
        EXPECT_EQ(sprites->BatchEntryCount(), c.entries) << c.x;
    }
    sprites->Flush();
    gml::draw_sprite_tiled_exec(0, 0.0f, 10.0f, 0.0f, 1.0f, 1.0f, gml::GMLColor(1.0, 1.0, 1.0), 1.0f, 32.0f, 16.0f);
    sprites->Flush();
    // A tile 1.6e-29 wide is lost when added to a float near 10, so a loop stepping by it would
    // never reach the far edge.
    gml::draw_sprite_tiled_exec(0, 0.0f, 10.0f, 0.0f, 1e-30f, 1.0f, gml::GMLColor(1.0, 1.0, 1.0), 1.0f, 32.0f, 16.0f);
    EXPECT_EQ(sprites->BatchEntryCount(), 0) << "tiles too small to step over the area draw nothing";
}

// The arguments run clockwise from the top left, but the entry stores bottom-left, top-left,
// bottom-right, top-right, four words each with alpha last. The vertex conversion reads the
// corners in that same order.
TEST_F(SpriteManagerTest, CornerColoursGoInTheEntrysCornerOrder)
{
    const gml::GMLColor c1(1.0, 0.0, 0.0), c2(0.0, 1.0, 0.0), c3(0.0, 0.0, 1.0), c4(1.0, 1.0, 0.0);
    sprites->SetBatchCornerColours(c1, c2, c3, c4, 0.5f);
    const float* w = sprites->CurrentEntry().words;
    // bottom-left c4, top-left c1, bottom-right c3, top-right c2
    const float expected[16] = {1, 1, 0, 0.5f, 1, 0, 0, 0.5f, 0, 0, 1, 0.5f, 0, 1, 0, 0.5f};
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(w[i], expected[i]) << i;
}

TEST_F(SpriteManagerTest, DynamicSpritesAndTheirNames)
{
    const int32_t first = sprites->AddNamedSprite(TxString("shot"), 8, 8, 0);
    EXPECT_EQ(first, kSprites);
    // A named sprite starts with two references, one more than the manager's own.
    EXPECT_EQ(sprites->AcquireSprite(first, false)->referenceCount, 2);
    const int32_t second = sprites->AddNamedSprite(TxString("shot"), 8, 8, 0);
    EXPECT_EQ(sprites->FindNamedSprite(TxString("shot")), second);
    // Replacing a name only schedules the old sprite; it keeps its dynamic slot until
    // ProcessPendingReleases runs.
    EXPECT_EQ(sprites->PendingReleases(), std::vector<int32_t>{first}) << "the replaced sprite is scheduled";
    sprites->ProcessPendingReleases();
    EXPECT_FALSE(sprites->DynamicSpriteExists(first));
    EXPECT_EQ(sprites->FindNamedSprite(TxString("shot")), second) << "the name keeps the new sprite";

    // Starts at 1 because the second "shot" still holds a slot, so 31 more fill all 32.
    for (int32_t i = 1; i < gml::SpriteManager::kDynamicSprites; ++i)
        EXPECT_GE(sprites->CreateDynamicSprite(4, 4, 0), 0);
    EXPECT_EQ(sprites->CreateDynamicSprite(4, 4, 0), -1) << "the 33rd live dynamic sprite";
    sprites->ReleaseAllDynamicSprites();
    sprites->ProcessPendingReleases();
    // Releasing a sprite also drops its name, so a lookup cannot return an index that another
    // sprite may since have taken.
    EXPECT_EQ(sprites->FindNamedSprite(TxString("shot")), -1);
    EXPECT_EQ(sprites->CreateDynamicSprite(4, 4, 0), kSprites);
}

// A dynamic sprite freed from the graphics command thread (sprite_delete)
// while the game thread makes and replaces named sprites: both change the
// pending releases, so both go through the lock.
TEST_F(SpriteManagerTest, ReleasesScheduledFromTwoThreadsAreAllKept)
{
    constexpr int32_t kRounds = 2000;
    std::thread graphics([this] {
        // The same four indices, 34 to 37, are scheduled again and again, so a list that accepted
        // duplicates would show it.
        for (int32_t i = 0; i < kRounds; ++i) sprites->ScheduleRelease(kSprites + 31 - (i % 4));
    });
    for (int32_t i = 0; i < kRounds; ++i) {
        sprites->AddNamedSprite(TxString("screen"), 4, 4, 0);
        // Each replaced sprite holds its slot until processed. Processing every eighth round keeps
        // at most nine named sprites alive, well below the limit of 32.
        if (i % 8 == 7) sprites->ProcessPendingReleases();
    }
    // The list is read only after the join, so no other thread can be changing it.
    graphics.join();
    std::vector<int32_t> pending = sprites->PendingReleases();
    std::sort(pending.begin(), pending.end());
    EXPECT_TRUE(std::adjacent_find(pending.begin(), pending.end()) == pending.end()) << "each index at most once";
    sprites->ReleaseAllDynamicSprites();
    sprites->ProcessPendingReleases();
    for (int32_t i = 0; i < gml::SpriteManager::kDynamicSprites; ++i)
        EXPECT_FALSE(sprites->DynamicSpriteExists(kSprites + i));
}

// The graphics command thread draws sprites (making their slots on first
// use) while the game thread takes and gives back references to the same
// sprites: every slot is made once, its page counted once, and each
// reference given back leaves the manager's own.
TEST_F(SpriteManagerTest, SlotsTakenFromTwoThreadsAreMadeOnceAndCountedOnce)
{
    constexpr int32_t kRounds = 2000;
    std::thread graphics([this] {
        for (int32_t i = 0; i < kRounds; ++i) {
            // Goes through all six sprites, including those with nothing to draw, since their
            // slots are made on first use too.
            gml::draw_sprite_exec(i % kSprites, 0.0f, static_cast<float>(i % 64), 0.0f);
            if (i % 64 == 63) sprites->Flush();
        }
        sprites->Flush();
    });
    for (int32_t i = 0; i < kRounds; ++i) {
        // Counts down while the other thread counts up, so the two keep meeting at different
        // sprites, and either may be the first to make a slot.
        const int32_t sprite = (kSprites - 1) - i % kSprites;
        ASSERT_NE(sprites->AcquireSprite(sprite, true), nullptr);
        EXPECT_TRUE(sprites->SpriteExists(sprite));
        sprites->ReleaseSprite(sprite);
    }
    graphics.join();
    // The manager's own reference keeps each count at 1 or more, so giving references back here
    // never schedules a release.
    EXPECT_TRUE(sprites->PendingReleases().empty()) << "no slot came down to no reference";
    // The expected page uses are counted from the slots themselves; a slot with no page falls
    // outside 0 to 2 and is left out.
    int32_t onPage[3] = {0, 0, 0};
    for (int32_t sprite = 0; sprite < kSprites; ++sprite) {
        const gml::SpriteSlot* slot = sprites->AcquireSprite(sprite, false);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->referenceCount, 1) << sprite;
        if (slot->globalPage >= 0 && slot->globalPage < 3) ++onPage[slot->globalPage];
    }
    for (int32_t page = 0; page < 3; ++page) EXPECT_EQ(atlases->GetPage(page, false)->userCount, onPage[page]) << page;
}

// --- the converted geometry ------------------------------------------------------

TEST(SpriteBatchVertices, CornersAreTurnedAboutThePosition)
{
    struct Case {
        const char* what;
        float sine, cosine;
        float expected[4][2];  // bottom-left, top-left, bottom-right, top-right
    };
    // A 10 x 4 quad with origin (2, 1) at (100, 50).
    const Case cases[] = {
        {"no rotation", 0.0f, 1.0f, {{98, 53}, {98, 49}, {108, 53}, {108, 49}}},
        {"a quarter turn", 1.0f, 0.0f, {{103, 52}, {99, 52}, {103, 42}, {99, 42}}},
    };
    for (const Case& c : cases) {
        gml::SpriteBatchEntry entry;
        // Each colour word holds its own index, so a channel or corner that was swapped shows as a
        // wrong number: corner 2 must have red 8 and alpha 11.
        for (int i = 0; i < 16; ++i) entry.words[i] = static_cast<float>(i);
        float* w = entry.words;
        // Words 16 to 21 are origin, position, sine and cosine. A corner at (dx, dy) from the
        // origin lands at x + dx cos + dy sin, y + dy cos - dx sin. The bottom-left corner, (-2,
        // 3), goes to (103, 52) after a quarter turn.
        w[16] = 2.0f, w[17] = 1.0f, w[18] = 100.0f, w[19] = 50.0f, w[20] = c.sine, w[21] = c.cosine;
        w[22] = 0.25f, w[23] = 0.5f, w[24] = 0.125f, w[25] = 0.25f, w[26] = 10.0f, w[27] = 4.0f, w[28] = -4.0f;
        gml::SpriteVertex v[4];
        gml::convert_sprite_entry(entry, v);
        const float uv[4][2] = {{0.25f, 0.75f}, {0.25f, 0.5f}, {0.375f, 0.75f}, {0.375f, 0.5f}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(v[k].x, c.expected[k][0]) << c.what << " corner " << k;
            EXPECT_FLOAT_EQ(v[k].y, c.expected[k][1]) << c.what << " corner " << k;
            EXPECT_FLOAT_EQ(v[k].z, -4.0f);
            EXPECT_FLOAT_EQ(v[k].u, uv[k][0]) << k;
            EXPECT_FLOAT_EQ(v[k].v, uv[k][1]) << k;
            EXPECT_FLOAT_EQ(v[k].red, static_cast<float>(k * 4)) << k;
            EXPECT_FLOAT_EQ(v[k].alpha, static_cast<float>(k * 4 + 3)) << k;
        }
    }
}

// A cut quad's corners lie where the shares put them on the whole quad,
// with the texture coordinates the whole quad has there; an edge not cut
// is the whole quad's, bit for bit. Corners of four colours keep it whole.
TEST(SpriteBatchVertices, ACutQuadIsThePartOfTheWholeQuad)
{
    // A 10 x 4 quad with origin (2, 1) at (100, 50), turned a quarter; cut
    // by a quarter at the left, a half at the top and a half at the right.
    gml::SpriteBatchEntry entry;
    float* w = entry.words;
    // One colour for all corners, which the cut requires.
    for (int i = 0; i < 16; ++i) w[i] = 0.5f;
    w[16] = 2.0f, w[17] = 1.0f, w[18] = 100.0f, w[19] = 50.0f, w[20] = 1.0f, w[21] = 0.0f;
    w[22] = 0.25f, w[23] = 0.5f, w[24] = 0.125f, w[25] = 0.25f, w[26] = 10.0f, w[27] = 4.0f, w[28] = -4.0f;
    // Shares cut from the left, top, right and bottom. Across, 10 * 0.25 - 2 = 0.5 to 10 * 0.5 - 2
    // = 3; down, 4 * 0.5 - 1 = 1 to 4 - 1 = 3.
    w[30] = 0.25f, w[31] = 0.5f, w[32] = 0.5f, w[33] = 0.0f;
    gml::SpriteVertex whole[4], part[4];
    gml::convert_sprite_entry(entry, whole);
    gml::convert_trimmed_sprite_entry(entry, part);
    // bottom-left, top-left, bottom-right, top-right: the quad's x from
    // 0.5 to 3 past the origin, y from 1 to 3, u from 0.28125 to 0.3125, v
    // from 0.625 to 0.75.
    const float along[4][2] = {{0.5f, 3.0f}, {0.5f, 1.0f}, {3.0f, 3.0f}, {3.0f, 1.0f}};
    const float uv[4][2] = {{0.28125f, 0.75f}, {0.28125f, 0.625f}, {0.3125f, 0.75f}, {0.3125f, 0.625f}};
    for (int k = 0; k < 4; ++k) {
        // Turned a quarter: x = 100 + dy, y = 50 - dx.
        EXPECT_FLOAT_EQ(part[k].x, 100.0f + along[k][1]) << k;
        EXPECT_FLOAT_EQ(part[k].y, 50.0f - along[k][0]) << k;
        EXPECT_FLOAT_EQ(part[k].u, uv[k][0]) << k;
        EXPECT_FLOAT_EQ(part[k].v, uv[k][1]) << k;
        EXPECT_EQ(part[k].z, whole[k].z);
        EXPECT_EQ(part[k].alpha, whole[k].alpha);
    }
    // The bottom edge is not cut.
    EXPECT_EQ(part[0].v, whole[0].v);
    EXPECT_EQ(part[2].v, whole[2].v);
    // Turned a quarter, the bottom edge lies along x = 103, so x stays exact even though the left
    // cut moves this corner's y.
    EXPECT_EQ(part[0].x, whole[0].x);

    // Changes the red of the top-left corner only. A cut corner would now need a blended colour,
    // so the whole quad is kept and the cut shares, still set, are ignored.
    w[4] = 0.25f;
    gml::convert_sprite_entry(entry, whole);
    gml::convert_trimmed_sprite_entry(entry, part);
    EXPECT_EQ(std::memcmp(part, whole, sizeof part), 0) << "corners of more than one colour";
}

TEST(SpriteBatchVertices, QuadIndicesMakeTwoTrianglesPerQuad)
{
    // With corners 0 bottom-left, 1 top-left, 2 bottom-right and 3 top-right, the two triangles
    // share the diagonal from 1 to 2.
    const std::vector<uint16_t> indices = gml::build_quad_indices(2);
    const std::vector<uint16_t> expected = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
    EXPECT_EQ(indices, expected);
    // 4096 quads have 16384 vertices, so the highest index, 4096 * 4 - 1, fits in 16 bits.
    EXPECT_EQ(gml::build_quad_indices(4096).back(), 16383);
}

}  // namespace
