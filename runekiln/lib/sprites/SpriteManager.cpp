/*
 * Hands out run-time sprite slots, maps names to them and fills the words of a single batch entry.
 * Release takes two steps: an index is queued in pending_, and its slot stays in use until
 * ProcessPendingReleases empties the queue. Sprite indexes are slot positions offset by
 * spriteCount_, so lookups subtract it before touching the array. The batch setters write separate
 * parts of the shared entry_, and closing an entry only raises the count.
 */
#include "runekiln/lib/sprites/SpriteManager.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

int32_t SpriteManager::CreateDynamicSprite(int32_t width, int32_t height, uint8_t flags)
{
    // The lowest free slot wins, so a freed index is soon reused: with 100 database sprites and
    // slots 0 to 2 taken, the result is 103.
    for (int32_t i = 0; i < kDynamicSprites; ++i) {
        if (dynamic_[i].used) continue;
        dynamic_[i] = DynamicSlot{true, width, height, flags};
        return spriteCount_ + i;
    }
    return -1;
}

int32_t SpriteManager::AddNamedSprite(const TxString& name, int32_t width, int32_t height, uint8_t flags)
{
    // The old sprite still holds its slot here, so replacing a name needs a second free slot.
    int32_t index = CreateDynamicSprite(width, height, flags);
    if (index < 0) return -1;
    auto it = names_.find(name);
    if (it != names_.end()) {
        if (std::find(pending_.begin(), pending_.end(), it->second) == pending_.end())
            pending_.push_back(it->second);
        // Remapping now protects the name: when the old index is released later, the search by
        // index no longer finds this entry.
        it->second = index;
    } else {
        names_.emplace(name, index);
    }
    return index;
}

int32_t SpriteManager::FindNamedSprite(const TxString& name) const
{
    auto it = names_.find(name);
    return it == names_.end() ? -1 : it->second;
}

void SpriteManager::ProcessPendingReleases()
{
    for (int32_t index : pending_) {
        int32_t position = index - spriteCount_;
        // The queue takes any index, so those outside the dynamic range are dropped here, before
        // they can reach the array.
        if (position < 0 || position >= kDynamicSprites) continue;
        dynamic_[position] = DynamicSlot{};
        for (auto it = names_.begin(); it != names_.end(); ++it) {
            if (it->second == index) {
                names_.erase(it);
                // An index sits under at most one name, and the erased iterator must not be
                // advanced.
                break;
            }
        }
    }
    pending_.clear();
}

bool SpriteManager::DynamicSpriteExists(int32_t index) const
{
    int32_t position = index - spriteCount_;
    return position >= 0 && position < kDynamicSprites && dynamic_[position].used;
}

bool SpriteManager::SpriteExists(int32_t index) const
{
    if (index < 0) return false;
    if (index < spriteCount_) {
        const ResourceDatabase* database = ResourceDatabase::Instance();
        return database && database->HasSprite(index);
    }
    return DynamicSpriteExists(index);
}

bool SpriteManager::DynamicSpriteSize(int32_t index, int32_t& width, int32_t& height) const
{
    if (!DynamicSpriteExists(index)) return false;
    const DynamicSlot& slot = dynamic_[index - spriteCount_];
    width = slot.width;
    height = slot.height;
    return true;
}

void SpriteManager::ScheduleRelease(int32_t index)
{
    if (std::find(pending_.begin(), pending_.end(), index) == pending_.end()) pending_.push_back(index);
}

void SpriteManager::ReleaseAllDynamicSprites()
{
    for (int32_t i = 0; i < kDynamicSprites; ++i)
        if (dynamic_[i].used) ScheduleRelease(spriteCount_ + i);
}

void SpriteManager::ReleaseUnreferenced() { ProcessPendingReleases(); }

void SpriteManager::ReleaseLevelAtlasSprites()
{
    // No sprite is taken from a level atlas until the atlases are read.
}

void SpriteManager::SetBatchBackgroundRect(int32_t)
{
    // Origin 0, 0 and no rotation; the texture rectangle comes with the
    // background's atlas page.
    entry_.words[16] = 0.0f;
    entry_.words[17] = 0.0f;
    // This overwrites any earlier rotation, so a caller that wants one sets it afterwards.
    SetBatchRotation(0.0f);
}

void SpriteManager::SetBatchPosition(float x, float y)
{
    entry_.words[18] = x;
    entry_.words[19] = y;
}

void SpriteManager::SetBatchRotation(float degrees)
{
    // The factor is pi / 180: 90 degrees stores a sine of 1, a cosine of about 0 and 1.5708
    // radians.
    float radians = degrees * 0.017453292f;
    entry_.words[20] = std::sin(radians);
    entry_.words[21] = std::cos(radians);
    entry_.words[29] = radians;
}

void SpriteManager::SetBatchSize(float width, float height)
{
    entry_.words[26] = width;
    entry_.words[27] = height;
}

void SpriteManager::SetBatchBackgroundPartUV(int32_t, int32_t, int32_t, int32_t, int32_t)
{
    // The part's texture rectangle comes with the background's atlas page.
}

void SpriteManager::SetBatchCornerColours(const int32_t colours[4], float alpha)
{
    // Red is the low byte, so 0x40A0FF becomes 1.0, 0.627, 0.251 and then alpha; corner 2 fills
    // words 8 to 11.
    for (int corner = 0; corner < 4; ++corner) {
        uint32_t packed = static_cast<uint32_t>(colours[corner]);
        entry_.words[corner * 4 + 0] = static_cast<float>(packed & 0xFF) / 255.0f;
        entry_.words[corner * 4 + 1] = static_cast<float>((packed >> 8) & 0xFF) / 255.0f;
        entry_.words[corner * 4 + 2] = static_cast<float>((packed >> 16) & 0xFF) / 255.0f;
        entry_.words[corner * 4 + 3] = alpha;
    }
}

void SpriteManager::CloseSurfaceEntry()
{
    ++batchEntries_;
}

TxPointer<TxTexture2d> SpriteManager::GetSlotTexture(int32_t) const { return TxPointer<TxTexture2d>(); }

}  // namespace gml
