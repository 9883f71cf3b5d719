#include "runekiln/lib/resources/ResourceDatabase.h"

#include <cstddef>
#include <utility>

namespace gml {

bool ResourceDatabase::HasObject(int32_t index) const
{
    return index >= 0 && index < ObjectCount() && objects_[static_cast<size_t>(index)].objectIndex != -1;
}

bool ResourceDatabase::HasSprite(int32_t index) const
{
    return index >= 0 && index < SpriteCount() && spritePresent_[static_cast<size_t>(index)];
}

const ObjectRecord& ResourceDatabase::GetObjectRecord(int32_t index) const
{
    static const ObjectRecord kNone;
    if (index < 0 || index >= ObjectCount()) return kNone;
    return objects_[static_cast<size_t>(index)];
}

const SpriteRecord* ResourceDatabase::GetSpriteRecord(int32_t index) const
{
    return HasSprite(index) ? &sprites_[static_cast<size_t>(index)] : nullptr;
}

void ResourceDatabase::SetSprites(std::vector<SpriteRecord> sprites, std::vector<bool> present)
{
    sprites_ = std::move(sprites);
    if (present.size() != sprites_.size()) present.assign(sprites_.size(), true);
    spritePresent_ = std::move(present);
}

}  // namespace gml
