// The texture-atlas manager as the rooms, their tiles and the game's set-up
// use it: global atlas pages counted by their users, the level atlas of a
// room, and the placement of each background's image on its page.
//
// This is the part the room code needs; reading the atlas tables and
// loading page images belongs to the atlas reader, which fills the pages
// and background frames through InstallPages and InstallBackgroundFrame.
// Until then no background has a frame and no room has a level atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/system/TxSingleton.h"

namespace gml {

// One global page. userCount: 0 loaded and unused, n > 0 held by n users,
// -1 marked for unloading.
struct AtlasPageSlot {
    int32_t userCount = 0;
    bool loaded = false;  // the page and its texture are in memory
};

// Where a background's image lies on its page, built from frame 0 of the
// background's atlas entry.
struct BackgroundFrame {
    int32_t width = 0;  // pixels, from the background record
    int32_t height = 0;
    int32_t page = -1;  // global page index
    float leftU = 0.0f;
    float topV = 0.0f;
    float uPerPixel = 0.0f;
    float vPerPixel = 0.0f;
    float uExtent = 0.0f;
    float vExtent = 0.0f;
};

class AtlasManager : public TxSingleton<AtlasManager> {
public:
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    int32_t PageCount() const { return static_cast<int32_t>(pages_.size()); }
    // The slot of a global page, loaded first when `load` is set and it is
    // not in use; null outside the pages.
    AtlasPageSlot* GetPage(int32_t page, bool load);
    // The background's frame (its page loaded when `load` is set), or null
    // when the background has no image on a page.
    const BackgroundFrame* GetBackgroundFrame(int32_t background, bool load);
    // One more or one fewer user of a page; pages outside the table are
    // ignored.
    void AddPageUser(int32_t page);
    void RemovePageUser(int32_t page);
    int32_t PageUsers(int32_t page) const;
    // The global page of a sprite, -1 when it has none.
    int32_t GetSpritePage(int32_t sprite) const;

    // The level atlas of a room, -1 when the room has none.
    int32_t GetRoomLevelAtlas(int32_t room) const;
    // Makes the room's level atlas current (none: the current one goes).
    void SelectLevelAtlas(int32_t room);
    int32_t CurrentLevelAtlas() const { return currentLevel_; }
    bool HasLevelAtlas() const { return currentLevel_ >= 0; }
    // Room change: loaded pages without users are marked for unloading.
    void MarkIdlePages();
    // After each tick: marked pages are unloaded.
    void ReleaseUnusedPages();

    // Filled by the atlas reader.
    void InstallPages(int32_t count);
    void InstallBackgroundFrame(int32_t background, const BackgroundFrame& frame);
    void InstallRoomLevelAtlases(std::vector<int32_t> roomLevelAtlas);
    void InstallSpritePages(std::vector<int32_t> spritePages);

private:
    std::vector<AtlasPageSlot> pages_;
    std::vector<std::unique_ptr<BackgroundFrame>> backgrounds_;
    std::vector<int32_t> roomLevelAtlas_;
    std::vector<int32_t> spritePages_;
    int32_t currentLevel_ = -1;
};

}  // namespace gml
