#include "runekiln/lib/resources/AtlasManager.h"

namespace gml {

AtlasPageSlot* AtlasManager::GetPage(int32_t page, bool load)
{
    if (page < 0 || page >= PageCount()) return nullptr;
    AtlasPageSlot& slot = pages_[static_cast<size_t>(page)];
    if (load && (slot.userCount < 1 || !slot.loaded)) {
        // Loading revives a page that was marked for unloading.
        slot.userCount = 0;
        slot.loaded = true;
    }
    return &slot;
}

const BackgroundFrame* AtlasManager::GetBackgroundFrame(int32_t background, bool load)
{
    if (background < 0 || background >= static_cast<int32_t>(backgrounds_.size())) return nullptr;
    const BackgroundFrame* frame = backgrounds_[static_cast<size_t>(background)].get();
    if (!frame) return nullptr;
    if (load) GetPage(frame->page, true);
    return frame;
}

void AtlasManager::AddPageUser(int32_t page)
{
    if (AtlasPageSlot* slot = GetPage(page, false)) slot->userCount = slot->userCount < 0 ? 1 : slot->userCount + 1;
}

void AtlasManager::RemovePageUser(int32_t page)
{
    if (AtlasPageSlot* slot = GetPage(page, false))
        if (slot->userCount > 0) --slot->userCount;
}

int32_t AtlasManager::PageUsers(int32_t page) const
{
    if (page < 0 || page >= PageCount()) return 0;
    return pages_[static_cast<size_t>(page)].userCount;
}

int32_t AtlasManager::GetSpritePage(int32_t sprite) const
{
    if (sprite < 0 || sprite >= static_cast<int32_t>(spritePages_.size())) return -1;
    return spritePages_[static_cast<size_t>(sprite)];
}

int32_t AtlasManager::GetRoomLevelAtlas(int32_t room) const
{
    if (room < 0 || room >= static_cast<int32_t>(roomLevelAtlas_.size())) return -1;
    return roomLevelAtlas_[static_cast<size_t>(room)];
}

void AtlasManager::SelectLevelAtlas(int32_t room)
{
    if (room < 0 || room >= static_cast<int32_t>(roomLevelAtlas_.size())) return;
    currentLevel_ = roomLevelAtlas_[static_cast<size_t>(room)];
}

void AtlasManager::MarkIdlePages()
{
    for (AtlasPageSlot& slot : pages_)
        if (slot.loaded && slot.userCount < 1) slot.userCount = -1;
}

void AtlasManager::ReleaseUnusedPages()
{
    for (AtlasPageSlot& slot : pages_)
        if (slot.loaded && slot.userCount == -1) {
            slot.loaded = false;
            slot.userCount = 0;
        }
}

void AtlasManager::InstallPages(int32_t count) { pages_.assign(static_cast<size_t>(count < 0 ? 0 : count), AtlasPageSlot{}); }

void AtlasManager::InstallBackgroundFrame(int32_t background, const BackgroundFrame& frame)
{
    if (background < 0) return;
    if (static_cast<size_t>(background) >= backgrounds_.size()) backgrounds_.resize(static_cast<size_t>(background) + 1);
    backgrounds_[static_cast<size_t>(background)] = std::make_unique<BackgroundFrame>(frame);
}

void AtlasManager::InstallSpritePages(std::vector<int32_t> spritePages) { spritePages_ = std::move(spritePages); }

void AtlasManager::InstallRoomLevelAtlases(std::vector<int32_t> roomLevelAtlas) { roomLevelAtlas_ = std::move(roomLevelAtlas); }

}  // namespace gml
