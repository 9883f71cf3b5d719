#include "runekiln/lib/handles/SpriteHandle.h"

#include "runekiln/lib/graphics/TextureRecord.h"
#include "runekiln/lib/handles/HandleRegistry.h"

namespace gml {

namespace {

TextureRecord* texture_of(int32_t id)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    return registry && id >= 0 ? registry->Textures().Get(id) : nullptr;
}

}  // namespace

int32_t SpriteHandle::GetFrameTexture(int32_t sprite, int32_t frame, int32_t frameCount)
{
    spriteIndex = sprite;
    // A sprite made at run time may have no frames: it still has one image.
    int32_t count = frameCount > 0 ? frameCount : 1;
    int32_t position = frame % count;
    if (position < 0) position += count;
    if (static_cast<size_t>(position) < frameTextures.size()) {
        int32_t id = frameTextures[static_cast<size_t>(position)];
        TextureRecord* record = texture_of(id);
        if (record && record->kind == TextureRecord::kSpriteFrame && record->source == sprite) return id;
    }
    HandleRegistry& registry = HandleRegistry::Get();
    if (frameTextures.size() < static_cast<size_t>(count)) frameTextures.resize(static_cast<size_t>(count), -1);
    TextureRecord* record = registry.Textures().Create();
    record->kind = TextureRecord::kSpriteFrame;
    record->source = sprite;
    record->frame = position;
    frameTextures[static_cast<size_t>(position)] = record->id;
    return record->id;
}

void SpriteHandle::ReleaseFrameTextures()
{
    HandleRegistry* registry = HandleRegistry::Instance();
    for (int32_t id : frameTextures) {
        TextureRecord* record = texture_of(id);
        if (registry && record && record->kind == TextureRecord::kSpriteFrame && record->source == spriteIndex)
            registry->Textures().Free(id);
    }
    frameTextures.clear();
}

}  // namespace gml
