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
    // A database sprite with a record, or a dynamic sprite with a slot.
    bool SpriteExists(int32_t index) const;
    // The size a dynamic sprite was made with; false without a slot.
    bool DynamicSpriteSize(int32_t index, int32_t& width, int32_t& height) const;

    // Schedules a dynamic sprite for release (each at most once).
    void ScheduleRelease(int32_t index);
    // Schedules every live dynamic sprite (restarts and room-change
    // flushes), keeping what was already scheduled.
    void ReleaseAllDynamicSprites();
    // Room changes: sprite slots only the manager still holds are let go,
    // then the scheduled releases are carried out.
    void ReleaseUnreferenced();
    // When the level atlas changes: sprites taken from it are let go.
    void ReleaseLevelAtlasSprites();

    // The entry of the sprite batch being filled (30 words: 16 corner
    // colour words, position 18-19, rotation 20-21 and 29, texture
    // rectangle 22-25, size 26-27, depth 28), written by the draw
    // executors and closed into the batch (it keeps its words until the
    // next draw writes them).
    struct BatchEntry {
        float words[30] = {};
    };
    void SetBatchBackgroundRect(int32_t background);
    void SetBatchPosition(float x, float y);
    void SetBatchRotation(float degrees);
    void SetBatchSize(float width, float height);
    void SetBatchBackgroundPartUV(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height);
    // Four colours (packed 0xBBGGRR) with an alpha each.
    void SetBatchCornerColours(const int32_t colours[4], float alpha);
    void CloseSurfaceEntry();
    const BatchEntry& CurrentEntry() const { return entry_; }
    int32_t BatchEntryCount() const { return batchEntries_; }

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
    BatchEntry entry_;
    int32_t batchEntries_ = 0;
};

}  // namespace gml
