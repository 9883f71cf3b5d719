/*
 * Maps sprites and backgrounds to entries in texture atlas pages, loads page files on demand and
 * frees pages without users. A background is looked for among the installed frames, then the
 * cached ones, then in the current level's page and last in the ordinary pages. Cached frames hold
 * raw pointers to page slots, so replacing the page table also clears the frame cache. Freeing
 * takes two steps, MarkIdlePages and then ReleaseUnusedPages, so that a page wanted again in
 * between survives. The lock is recursive because locked methods call each other.
 */
#include "runekiln/lib/resources/AtlasManager.h"

#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {
namespace {

using AtlasGuard = std::lock_guard<std::recursive_mutex>;

bool atlas_in_range(int32_t index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

TxString atlas_path(const char* folder, const TxString& name, const char* suffix)
{
    return TxString(folder) + name + suffix;
}

}  // namespace

void AtlasManager::ReadAtlases(const TxString& fileName)
{
    BinaryFileReader file;
    file.Open(fileName);
    // A file that reports no bytes leaves the present tables as they are.
    if (file.GetSize() == 0) return;
    platform::ByteReader in(file);
    ReadAtlases(in);
}

void AtlasManager::ReadLevelAtlases(const TxString& fileName)
{
    BinaryFileReader file;
    file.Open(fileName);
    if (file.GetSize() == 0) return;
    platform::ByteReader in(file);
    ReadLevelAtlases(in);
}

void AtlasManager::ReadAtlases(platform::ByteReader& in)
{
    AtlasTable table;
    // Parsed into a local table before the lock is taken, so other threads wait only while the
    // tables are swapped.
    ReadAtlasTable(in, table);
    AtlasGuard guard(lock_);
    pages_.clear();
    pages_.resize(table.names.size());
    for (size_t i = 0; i < table.names.size(); ++i) pages_[i].name = table.names[i];
    spriteRefs_ = std::move(table.sprites);
    backgroundRefs_ = std::move(table.backgrounds);
    // Cached frames point into the old page slots and have to go with them. The new cache has one
    // empty place per background reference, and GetBackgroundFrame relies on the two sizes being
    // equal.
    backgrounds_.clear();
    backgrounds_.resize(backgroundRefs_.size());
}

void AtlasManager::ReadLevelAtlases(platform::ByteReader& in)
{
    LevelAtlasTable table;
    ReadLevelAtlasTable(in, table);
    AtlasGuard guard(lock_);
    // Must come before the slots and the table are replaced: UnloadLevelPage reads the old level's
    // entries to find which cached frames to drop.
    if (currentLevel_ >= 0) UnloadLevelPage(currentLevel_);
    currentLevel_ = -1;
    levelSlots_.clear();
    levelSlots_.resize(table.names.size());
    for (size_t i = 0; i < table.names.size(); ++i) levelSlots_[i].name = table.names[i];
    levelTable_ = std::move(table);
}

int32_t AtlasManager::PageCount() const
{
    AtlasGuard guard(lock_);
    return static_cast<int32_t>(pages_.size());
}

AtlasPageSlot* AtlasManager::GetPage(int32_t page, bool load)
{
    AtlasGuard guard(lock_);
    if (!atlas_in_range(page, pages_.size())) return nullptr;
    AtlasPageSlot& slot = pages_[static_cast<size_t>(page)];
    // A loaded page with no users also goes through LoadPage, which clears a pending -1 mark and
    // so keeps ReleaseUnusedPages from freeing it.
    if (load && (slot.userCount < 1 || !slot.page)) LoadPage(slot);
    return &slot;
}

void AtlasManager::LoadPage(AtlasPageSlot& slot)
{
    // Loading revives a page that was marked for unloading.
    slot.userCount = 0;
    if (slot.page) return;
    slot.page = std::make_unique<AtlasPage>();
    // A page whose files are missing stays without texture and entries.
    if (slot.name.Length() > 0)
        slot.page->Load(atlas_path(kPageFolder, slot.name, ".png"), atlas_path(kPageFolder, slot.name, ".meta"));
}

// The caller holds the lock and has checked the level against levelSlots_; nothing is checked
// here.
void AtlasManager::LoadLevelPage(int32_t level)
{
    AtlasPageSlot& slot = levelSlots_[static_cast<size_t>(level)];
    slot.page = std::make_unique<AtlasPage>();
    slot.userCount = 0;
    if (slot.name.Length() > 0)
        slot.page->Load(atlas_path(kLevelFolder, slot.name, ".png"), atlas_path(kLevelFolder, slot.name, ".meta"));
}

void AtlasManager::UnloadLevelPage(int32_t level)
{
    if (!atlas_in_range(level, levelSlots_.size())) return;
    // An entry other than -1 means the level supplies that background, so its cached frame points
    // at this level's slot. With entries {-1, 4}, frame 1 is dropped and frame 0, built from an
    // ordinary page, stays.
    const std::vector<int32_t>& entries = levelTable_.backgroundEntries[static_cast<size_t>(level)];
    for (size_t b = 0; b < backgrounds_.size(); ++b)
        if (backgrounds_[b] && b < entries.size() && entries[b] != -1) backgrounds_[b].reset();
    levelSlots_[static_cast<size_t>(level)].page.reset();
}

// Takes no lock itself, as GetBackgroundFrame already holds it. An answer of -1 sends the caller
// to the ordinary atlas.
int32_t AtlasManager::LevelBackgroundEntry(int32_t background) const
{
    if (currentLevel_ < 0) return -1;
    const std::vector<int32_t>& entries = levelTable_.backgroundEntries[static_cast<size_t>(currentLevel_)];
    return atlas_in_range(background, entries.size()) ? entries[static_cast<size_t>(background)] : -1;
}

const BackgroundFrame* AtlasManager::GetBackgroundFrame(int32_t background, bool load)
{
    AtlasGuard guard(lock_);
    if (atlas_in_range(background, installed_.size()) && installed_[static_cast<size_t>(background)]) {
        BackgroundFrame* frame = installed_[static_cast<size_t>(background)].get();
        // The slot is looked up each time: the page table may have been
        // replaced since the frame was given.
        frame->slot = GetPage(frame->page, load);
        return frame;
    }
    if (!atlas_in_range(background, backgrounds_.size())) return nullptr;
    std::unique_ptr<BackgroundFrame>& built = backgrounds_[static_cast<size_t>(background)];
    // A cached frame is returned as it is; the load argument has no effect on it.
    if (built) return built.get();

    AtlasPageSlot* slot = nullptr;
    // Stays -1 for a frame from the level's page, which has no number in the ordinary page table.
    int32_t page = -1;
    int32_t entry = LevelBackgroundEntry(background);
    if (entry != -1) {
        slot = &levelSlots_[static_cast<size_t>(currentLevel_)];
    } else {
        const AtlasRef& ref = backgroundRefs_[static_cast<size_t>(background)];
        if (!atlas_in_range(ref.page, pages_.size())) return nullptr;
        page = ref.page;
        slot = GetPage(page, load);
        entry = ref.entry;
    }
    const AtlasEntry* found = slot && slot->page ? slot->page->GetEntry(entry) : nullptr;
    // A failure is not cached, so a call made without loading can return null and a later one with
    // loading can still build the frame.
    if (!found || found->frames.empty()) return nullptr;
    const AtlasFrame& f = found->frames.front();
    auto frame = std::make_unique<BackgroundFrame>();
    if (const ResourceDatabase* database = ResourceDatabase::Instance())
        if (const BackgroundRecord* record = database->GetBackgroundRecord(background)) {
            frame->width = record->width;
            frame->height = record->height;
        }
    frame->page = page;
    frame->slot = slot;
    frame->leftU = f.leftU;
    frame->topV = f.topV;
    frame->uExtent = f.rightU - f.leftU;
    frame->vExtent = f.bottomV - f.topV;
    // Texture units per pixel of the recorded width: an extent of 0.5 over 256 pixels gives
    // 0.001953125. A width or height of 0, as when there is no record, gives 0 instead of a
    // division by zero.
    frame->uPerPixel = frame->width != 0 ? frame->uExtent / static_cast<float>(frame->width) : 0.0f;
    frame->vPerPixel = frame->height != 0 ? frame->vExtent / static_cast<float>(frame->height) : 0.0f;
    frame->opaque = f.opaque;
    frame->opaqueInside = f.opaqueInside;
    built = std::move(frame);
    return built.get();
}

void AtlasManager::AddPageUser(int32_t page)
{
    AtlasGuard guard(lock_);
    if (!atlas_in_range(page, pages_.size())) return;
    AtlasPageSlot& slot = pages_[static_cast<size_t>(page)];
    // A page marked -1 goes straight to 1, not 0, so the new user is counted and the mark is gone.
    // The page itself is not loaded here.
    slot.userCount = slot.userCount < 0 ? 1 : slot.userCount + 1;
}

void AtlasManager::RemovePageUser(int32_t page)
{
    AtlasGuard guard(lock_);
    if (!atlas_in_range(page, pages_.size())) return;
    AtlasPageSlot& slot = pages_[static_cast<size_t>(page)];
    // Stops at 0 and leaves a -1 mark alone. The page stays in memory until the mark and release
    // steps run.
    if (slot.userCount > 0) --slot.userCount;
}

int32_t AtlasManager::PageUsers(int32_t page) const
{
    AtlasGuard guard(lock_);
    if (!atlas_in_range(page, pages_.size())) return 0;
    return pages_[static_cast<size_t>(page)].userCount;
}

int32_t AtlasManager::GetSpritePage(int32_t sprite) const
{
    AtlasGuard guard(lock_);
    if (!atlas_in_range(sprite, spriteRefs_.size())) return -1;
    return spriteRefs_[static_cast<size_t>(sprite)].page;
}

int32_t AtlasManager::GetSpriteEntry(int32_t sprite) const
{
    AtlasGuard guard(lock_);
    if (!atlas_in_range(sprite, spriteRefs_.size())) return -1;
    return spriteRefs_[static_cast<size_t>(sprite)].entry;
}

int32_t AtlasManager::GetRoomLevelAtlas(int32_t room) const
{
    AtlasGuard guard(lock_);
    if (!atlas_in_range(room, levelTable_.roomAtlas.size())) return -1;
    return levelTable_.roomAtlas[static_cast<size_t>(room)];
}

// A room outside the table changes nothing, while a room whose level is out of range, such as -1,
// unloads the current level. Moving between rooms of the same level keeps the loaded page.
void AtlasManager::SelectLevelAtlas(int32_t room)
{
    AtlasGuard guard(lock_);
    if (!atlas_in_range(room, levelTable_.roomAtlas.size())) return;
    const int32_t level = levelTable_.roomAtlas[static_cast<size_t>(room)];
    if (!atlas_in_range(level, levelSlots_.size())) {
        if (currentLevel_ >= 0) UnloadLevelPage(currentLevel_);
        currentLevel_ = -1;
        return;
    }
    if (level == currentLevel_) return;
    // The old page is freed before the new one is loaded, so the two are not held in memory
    // together.
    if (currentLevel_ >= 0) UnloadLevelPage(currentLevel_);
    LoadLevelPage(level);
    currentLevel_ = level;
}

int32_t AtlasManager::CurrentLevelAtlas() const
{
    AtlasGuard guard(lock_);
    return currentLevel_;
}

bool AtlasManager::HasLevelAtlas() const
{
    AtlasGuard guard(lock_);
    return currentLevel_ >= 0;
}

bool AtlasManager::LevelHasSprite(int32_t sprite) const { return GetLevelSpriteEntry(sprite) != -1; }

int32_t AtlasManager::GetLevelSpriteEntry(int32_t sprite) const
{
    AtlasGuard guard(lock_);
    if (currentLevel_ < 0) return -1;
    const std::vector<int32_t>& entries = levelTable_.spriteEntries[static_cast<size_t>(currentLevel_)];
    return atlas_in_range(sprite, entries.size()) ? entries[static_cast<size_t>(sprite)] : -1;
}

AtlasPageSlot* AtlasManager::GetLevelSlot()
{
    AtlasGuard guard(lock_);
    return currentLevel_ >= 0 ? &levelSlots_[static_cast<size_t>(currentLevel_)] : nullptr;
}

// First step of freeing: pages at 0 users become -1 but stay loaded. Cached frames on slots
// without users are dropped, including those on the level's page, whose count starts at 0; the
// next request builds them again and can reload the page.
void AtlasManager::MarkIdlePages()
{
    AtlasGuard guard(lock_);
    for (AtlasPageSlot& slot : pages_)
        if (slot.page && slot.userCount < 1) slot.userCount = -1;
    for (std::unique_ptr<BackgroundFrame>& frame : backgrounds_)
        if (frame && frame->slot && frame->slot->userCount < 1) frame.reset();
}

void AtlasManager::ReleaseUnusedPages()
{
    AtlasGuard guard(lock_);
    // Only the page is freed. The slot stays in the table, so pointers to it remain valid and
    // GetPage can load it again.
    for (AtlasPageSlot& slot : pages_)
        if (slot.page && slot.userCount == -1) {
            slot.page.reset();
            slot.userCount = 0;
        }
}

void AtlasManager::InstallPages(int32_t count)
{
    AtlasGuard guard(lock_);
    pages_.clear();
    pages_.resize(static_cast<size_t>(count < 0 ? 0 : count));
    // The cache is left with no places, so GetBackgroundFrame finds only installed frames until
    // ReadAtlases sizes it again.
    backgrounds_.clear();
}

void AtlasManager::InstallBackgroundFrame(int32_t background, const BackgroundFrame& frame)
{
    AtlasGuard guard(lock_);
    if (background < 0) return;
    if (static_cast<size_t>(background) >= installed_.size()) installed_.resize(static_cast<size_t>(background) + 1);
    // Stores a copy, which takes precedence over any frame built from the atlas. An earlier frame
    // under the same number is destroyed, and pointers to it end with it.
    installed_[static_cast<size_t>(background)] = std::make_unique<BackgroundFrame>(frame);
}

void AtlasManager::InstallSpritePages(std::vector<int32_t> spritePages)
{
    AtlasGuard guard(lock_);
    spriteRefs_.clear();
    for (int32_t page : spritePages) spriteRefs_.push_back(page < 0 ? AtlasRef{} : AtlasRef{page, 0});
}

void AtlasManager::InstallRoomLevelAtlases(std::vector<int32_t> roomLevelAtlas)
{
    AtlasGuard guard(lock_);
    int32_t levels = 0;
    // The number of levels is the highest index plus one: rooms {0, 2, -1} give 3 levels, and a
    // list of only -1 gives 0. The slots and the per-level tables all get this size, since one
    // level number indexes each of them.
    for (int32_t level : roomLevelAtlas) levels = level + 1 > levels ? level + 1 : levels;
    levelSlots_.clear();
    levelSlots_.resize(static_cast<size_t>(levels));
    levelTable_ = LevelAtlasTable{};
    levelTable_.names.resize(static_cast<size_t>(levels));
    levelTable_.spriteEntries.resize(static_cast<size_t>(levels));
    levelTable_.backgroundEntries.resize(static_cast<size_t>(levels));
    levelTable_.roomAtlas = std::move(roomLevelAtlas);
    currentLevel_ = -1;
}

}  // namespace gml
