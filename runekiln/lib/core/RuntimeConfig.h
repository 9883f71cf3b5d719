// Counts the runtime takes from the configuration table before any other
// game data is read. The configuration reader fills them once, before the
// game starts; nothing changes them afterwards.
#pragma once

#include <cstdint>

namespace gml {

// Number of 32-bit counts the configuration table holds.
constexpr int32_t kConfigValueCount = 20;
// Added to the stored global and instance-variable counts.
constexpr int32_t kConfigCountExtra = 50;

// Positions of the counts the runtime uses; the others are read and kept.
enum ConfigValue : int32_t {
    kConfigBackgroundCount = 1,
    kConfigFontCount = 6,
    kConfigObjectCount = 8,
    kConfigRoomCount = 10,
    kConfigSoundCount = 13,
    kConfigSpriteCount = 16,
    kConfigGlobalCount = 18,
    kConfigVariableCount = 19,
};

struct RuntimeConfig {
    // The twenty stored counts in file order (the last two as stored).
    uint32_t values[kConfigValueCount] = {};
    int32_t globalCount = 0;    // length of the global variable table (stored + 50)
    int32_t variableCount = 0;  // variable ids; sizes every variable slot table (stored + 50)

    int32_t BackgroundCount() const { return static_cast<int32_t>(values[kConfigBackgroundCount]); }
    int32_t FontCount() const { return static_cast<int32_t>(values[kConfigFontCount]); }
    int32_t ObjectCount() const { return static_cast<int32_t>(values[kConfigObjectCount]); }
    int32_t RoomCount() const { return static_cast<int32_t>(values[kConfigRoomCount]); }
    int32_t SoundCount() const { return static_cast<int32_t>(values[kConfigSoundCount]); }
    int32_t SpriteCount() const { return static_cast<int32_t>(values[kConfigSpriteCount]); }
};

RuntimeConfig& runtime_config();

}  // namespace gml
