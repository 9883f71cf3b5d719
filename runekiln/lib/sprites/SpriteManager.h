// The sprite manager as the sprite-making built-ins see it: the 32 run-time
// ("dynamic") sprites that follow the database sprites, and the map from a
// name to the dynamic sprite made under it. A dynamic sprite's index is its
// slot position: sprite count .. sprite count + 31.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/system/TxSingleton.h"

class TxTexture2d;

namespace gml {

class SpriteManager : public TxSingleton<SpriteManager> {
public:
    static constexpr int32_t kDynamicSprites = 32;

    explicit SpriteManager(int32_t spriteCount = 0) : spriteCount_(spriteCount < 0 ? 0 : spriteCount) {}

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    int32_t SpriteCount() const { return spriteCount_; }

    // Takes the first free dynamic slot; its index, or -1 when all 32 are in
    // use.
    int32_t CreateDynamicSprite(int32_t width, int32_t height, uint8_t flags);
    // Creates a dynamic sprite, schedules the sprite the name held before
    // (if any) for release and maps the name to the new index. -1 (and the
    // name map unchanged) when no slot is free.
    int32_t AddNamedSprite(const TxString& name, int32_t width, int32_t height, uint8_t flags);
    // The index under the name, or -1.
    int32_t FindNamedSprite(const TxString& name) const;
    // Frees every dynamic sprite scheduled for release.
    void ProcessPendingReleases();

    // True while the dynamic sprite at index has a slot.
    bool DynamicSpriteExists(int32_t index) const;

    // The sprite batch as the graphics command thread sees it until the
    // batch is built: nothing is pending, so a flush draws nothing, and the
    // depth stack holds only its first value.
    static constexpr float kInitialDepth = -4.0f;
    void Flush() {}
    float GetCurrentDepth() const { return kInitialDepth; }
    // The texture of a sprite's slot; empty while sprites have none.
    TxPointer<TxTexture2d> GetSlotTexture(int32_t index) const;

private:
    struct DynamicSlot {
        bool used = false;
        int32_t width = 0;
        int32_t height = 0;
        uint8_t flags = 0;
    };

    int32_t spriteCount_;
    DynamicSlot dynamic_[kDynamicSprites];
    std::map<TxString, int32_t> names_;
    std::vector<int32_t> pending_;
};

}  // namespace gml
