#include "runekiln/lib/sprites/SpriteManager.h"

#include "engine/render/TxTexture2d.h"

#include <algorithm>

namespace gml {

int32_t SpriteManager::CreateDynamicSprite(int32_t width, int32_t height, uint8_t flags)
{
    for (int32_t i = 0; i < kDynamicSprites; ++i) {
        if (dynamic_[i].used) continue;
        dynamic_[i] = DynamicSlot{true, width, height, flags};
        return spriteCount_ + i;
    }
    return -1;
}

int32_t SpriteManager::AddNamedSprite(const TxString& name, int32_t width, int32_t height, uint8_t flags)
{
    int32_t index = CreateDynamicSprite(width, height, flags);
    if (index < 0) return -1;
    auto it = names_.find(name);
    if (it != names_.end()) {
        if (std::find(pending_.begin(), pending_.end(), it->second) == pending_.end())
            pending_.push_back(it->second);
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
        if (position < 0 || position >= kDynamicSprites) continue;
        dynamic_[position] = DynamicSlot{};
        for (auto it = names_.begin(); it != names_.end(); ++it) {
            if (it->second == index) {
                names_.erase(it);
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

TxPointer<TxTexture2d> SpriteManager::GetSlotTexture(int32_t) const { return TxPointer<TxTexture2d>(); }

}  // namespace gml
