// The resource database as the object runtime reads it: object records,
// sprite records and which background, font, room and sound indexes exist.
// The table readers fill it when the game data is loaded; until then every
// table is empty and every existence test answers false.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/system/TxSingleton.h"

namespace gml {

// The eleven int32 fields of an object's record, in stored order.
struct ObjectRecord {
    int32_t objectIndex = -1;
    int32_t spriteIndex = -1;
    int32_t depth = 0;
    int32_t parentIndex = -1;
    int32_t maskIndex = -1;
    int32_t solid = 0;
    int32_t visible = 1;
    int32_t persistent = 0;
    int32_t collision = 0;  // non-zero: the instance gets a collision shape
    int32_t handBack = 0;
    int32_t eleventh = 0;
};

struct SpriteRecord {
    int32_t frameCount = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class ResourceDatabase : public TxSingleton<ResourceDatabase> {
public:
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Counts of the game data (the configuration table's resource counts).
    int32_t ObjectCount() const { return static_cast<int32_t>(objects_.size()); }
    int32_t SpriteCount() const { return static_cast<int32_t>(sprites_.size()); }
    int32_t BackgroundCount() const { return static_cast<int32_t>(backgrounds_.size()); }
    int32_t FontCount() const { return static_cast<int32_t>(fonts_.size()); }
    int32_t RoomCount() const { return static_cast<int32_t>(rooms_.size()); }
    int32_t SoundCount() const { return static_cast<int32_t>(sounds_.size()); }

    // Index in range and a record present.
    bool HasObject(int32_t index) const;
    bool HasSprite(int32_t index) const;
    bool HasBackground(int32_t index) const { return Present(backgrounds_, index); }
    bool HasFont(int32_t index) const { return Present(fonts_, index); }
    bool HasRoom(int32_t index) const { return Present(rooms_, index); }
    bool HasSound(int32_t index) const { return Present(sounds_, index); }

    // The record of an existing object; callers test HasObject first. An
    // index without a record gives an empty record (object index -1).
    const ObjectRecord& GetObjectRecord(int32_t index) const;
    // The record of an existing sprite, null for none.
    const SpriteRecord* GetSpriteRecord(int32_t index) const;

    // Filled by the table readers. An object record whose objectIndex is -1,
    // a sprite whose present flag is clear, or a false entry names nothing.
    void SetObjects(std::vector<ObjectRecord> objects) { objects_ = std::move(objects); }
    void SetSprites(std::vector<SpriteRecord> sprites, std::vector<bool> present = {});
    void SetBackgrounds(std::vector<bool> present) { backgrounds_ = std::move(present); }
    void SetFonts(std::vector<bool> present) { fonts_ = std::move(present); }
    void SetRooms(std::vector<bool> present) { rooms_ = std::move(present); }
    void SetSounds(std::vector<bool> present) { sounds_ = std::move(present); }

private:
    static bool Present(const std::vector<bool>& table, int32_t index)
    {
        return index >= 0 && index < static_cast<int32_t>(table.size()) && table[static_cast<size_t>(index)];
    }

    std::vector<ObjectRecord> objects_;
    std::vector<SpriteRecord> sprites_;
    std::vector<bool> spritePresent_;
    std::vector<bool> backgrounds_;
    std::vector<bool> fonts_;
    std::vector<bool> rooms_;
    std::vector<bool> sounds_;
};

}  // namespace gml
