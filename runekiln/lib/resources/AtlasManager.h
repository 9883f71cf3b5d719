// The texture-atlas manager: the global atlas pages listed in
// "_atlases.bin", loaded when first needed and counted by their users, the
// level atlases of "_level_atlases.bin" (one per room at most, switched at
// room changes), and the placement of each background's image on its page.
//
// One lock guards the whole manager: during a tick the game thread (tiles,
// sprite queries, room changes) and the graphics command thread (sprite
// acquisition, background draws) both load pages and change use counts.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/TxString.h"
#include "engine/system/TxSingleton.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/AtlasTables.h"

namespace gml {

// One global page or one level atlas. userCount: 0 loaded and unused,
// n > 0 held by n users, -1 marked for unloading.
struct AtlasPageSlot {
    TxString name;  // empty: the table names no page for it
    int32_t userCount = 0;
    std::unique_ptr<AtlasPage> page;  // absent until loaded

    bool Loaded() const { return page != nullptr; }
};

// Where a background's image lies on its page, built from frame 0 of the
// background's atlas entry.
struct BackgroundFrame {
    int32_t width = 0;  // pixels, from the background record
    int32_t height = 0;
    int32_t page = -1;  // global page index; -1 when it lies in the level atlas
    float leftU = 0.0f;
    float topV = 0.0f;
    float uPerPixel = 0.0f;
    float vPerPixel = 0.0f;
    float uExtent = 0.0f;
    float vExtent = 0.0f;
    AtlasPageSlot* slot = nullptr;  // the slot holding the page
    // Every texel a clamped draw of the picture or of a part of it samples
    // is fully opaque (frame_opaque of its frame).
    bool opaque = false;
    // Every texel of the picture itself is: enough without filtering.
    bool opaqueInside = false;
};

class AtlasManager : public TxSingleton<AtlasManager> {
public:
    static constexpr const char* kPageFolder = "archive:Atlases/";
    static constexpr const char* kLevelFolder = "archive:Atlases/Levels/";

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Loader: the two table files (a missing or damaged file leaves that
    // part empty).
    void ReadAtlases(const TxString& fileName);
    void ReadLevelAtlases(const TxString& fileName);
    void ReadAtlases(platform::ByteReader& in);
    void ReadLevelAtlases(platform::ByteReader& in);

    int32_t PageCount() const;
    // The slot of a global page, loaded first when `load` is set and it is
    // not in use; null outside the pages.
    AtlasPageSlot* GetPage(int32_t page, bool load);
    // The background's frame (its page loaded when `load` is set), or null
    // when the background has no image on a page.
    const BackgroundFrame* GetBackgroundFrame(int32_t background, bool load);
    // One more or one fewer user of a global page; pages outside the table
    // are ignored.
    void AddPageUser(int32_t page);
    void RemovePageUser(int32_t page);
    int32_t PageUsers(int32_t page) const;
    // The global page and entry of a sprite; -1 when it has none.
    int32_t GetSpritePage(int32_t sprite) const;
    int32_t GetSpriteEntry(int32_t sprite) const;

    // The level atlas of a room, -1 when the room has none.
    int32_t GetRoomLevelAtlas(int32_t room) const;
    // Makes the room's level atlas current (none: the current one goes).
    void SelectLevelAtlas(int32_t room);
    int32_t CurrentLevelAtlas() const;
    bool HasLevelAtlas() const;
    // Whether the current level atlas holds the sprite, and its entry there.
    bool LevelHasSprite(int32_t sprite) const;
    int32_t GetLevelSpriteEntry(int32_t sprite) const;
    // The slot of the current level atlas; null without one.
    AtlasPageSlot* GetLevelSlot();

    // Room change: loaded pages without users are marked for unloading and
    // background frames on unused pages are dropped.
    void MarkIdlePages();
    // After each tick: marked pages are unloaded.
    void ReleaseUnusedPages();

    // The lock, for callers that keep a slot's page across calls (the
    // sprite manager takes it inside its own).
    std::recursive_mutex& Lock() const { return lock_; }

    // Tables without files (tests and tools): nameless pages, background
    // frames, room level atlases and sprite pages given directly.
    void InstallPages(int32_t count);
    void InstallBackgroundFrame(int32_t background, const BackgroundFrame& frame);
    void InstallRoomLevelAtlases(std::vector<int32_t> roomLevelAtlas);
    void InstallSpritePages(std::vector<int32_t> spritePages);

private:
    void LoadPage(AtlasPageSlot& slot);
    void LoadLevelPage(int32_t level);
    void UnloadLevelPage(int32_t level);
    int32_t LevelBackgroundEntry(int32_t background) const;

    mutable std::recursive_mutex lock_;
    std::vector<AtlasPageSlot> pages_;
    std::vector<AtlasRef> spriteRefs_;
    std::vector<AtlasRef> backgroundRefs_;
    std::vector<std::unique_ptr<BackgroundFrame>> backgrounds_;
    std::vector<std::unique_ptr<BackgroundFrame>> installed_;  // given, never dropped
    LevelAtlasTable levelTable_;
    std::vector<AtlasPageSlot> levelSlots_;
    int32_t currentLevel_ = -1;
};

}  // namespace gml
