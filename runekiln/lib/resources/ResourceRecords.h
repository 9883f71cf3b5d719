// The records of the six resource tables, as the runtime keeps them. Each
// fixed-size record is stored in its file exactly as listed here (packed,
// little-endian); the readers decode the fields one by one, so these structs
// need not match the byte layout of the host.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gml {

// 32 bytes in the file: 24 bytes the runtime does not read, width, height.
struct BackgroundRecord {
    std::array<uint8_t, 24> unread{};
    int32_t width = 0;
    int32_t height = 0;
};

// 32 bytes: index, name offset, offset into the font data blob, 20 unread.
struct FontRecord {
    int32_t fontIndex = -1;
    int32_t nameOffset = 0;
    int32_t dataOffset = 0;
    std::array<uint8_t, 20> unread{};
};

// 44 bytes: eleven int32.
struct ObjectRecord {
    int32_t objectIndex = -1;
    int32_t spriteIndex = -1;  // given to new instances; outside the sprite count counts as -1
    int32_t depth = 0;         // given to instances a room places
    int32_t parentIndex = -1;
    int32_t maskIndex = -1;
    int32_t solid = 0;
    int32_t visible = 1;
    int32_t persistent = 0;
    int32_t collision = 0;  // non-zero: the instance gets a collision shape
    int32_t handBack = 0;   // non-zero: spare instance records are handed back at room changes
    int32_t nameOffset = 0;
};

// 24 bytes: index, one unread int32, name offset, 12 unread bytes.
struct SoundTableRecord {
    int32_t soundIndex = -1;
    int32_t unreadWord = 0;
    int32_t nameOffset = 0;
    std::array<uint8_t, 12> unread{};
};

// 64 bytes: sixteen int32.
struct SpriteRecord {
    int32_t spriteIndex = -1;
    int32_t width = 0;
    int32_t height = 0;
    int32_t xOrigin = 0;
    int32_t yOrigin = 0;
    int32_t bboxLeft = 0;
    int32_t bboxRight = 0;
    int32_t bboxTop = 0;
    int32_t bboxBottom = 0;
    int32_t frameCount = 0;
    int32_t flags = 0;
    std::array<int32_t, 3> unread{};
    int32_t nameOffset = 0;  // negative for a sprite made at run time
    int32_t tail = 0;
};

// 28 bytes: fourteen int16.
struct RoomView {
    int16_t visible = 0;
    int16_t xView = 0;
    int16_t yView = 0;
    int16_t wView = 0;
    int16_t hView = 0;
    int16_t xPort = 0;
    int16_t yPort = 0;
    int16_t wPort = 0;
    int16_t hPort = 0;
    int16_t hBorder = 0;
    int16_t vBorder = 0;
    int16_t hSpeed = 0;
    int16_t vSpeed = 0;
    int16_t unread = 0;
};

// 16 bytes: eight int16.
struct RoomTile {
    int16_t x = 0;
    int16_t y = 0;
    int16_t background = 0;
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t height = 0;
    int16_t depth = 0;
};

// 12 bytes: a placed instance.
struct RoomInstance {
    int32_t id = 0;
    int16_t unread = 0;  // 0 in instances added at run time
    int16_t objectIndex = 0;
    int16_t x = 0;
    int16_t y = 0;
};

// 20 bytes: ten int16.
struct RoomBackground {
    int16_t visible = 0;
    int16_t foreground = 0;
    int16_t background = -1;  // background index, -1 none
    int16_t x = 0;
    int16_t y = 0;
    int16_t tileH = 0;
    int16_t tileV = 0;
    int16_t hSpeed = 0;
    int16_t vSpeed = 0;
    int16_t stretch = 0;
};

constexpr int32_t kRoomViewCount = 8;
constexpr int32_t kRoomBackgroundLimit = 8;
// A room holds at most this many placed instances.
constexpr int32_t kMaxPlacedInstances = 1024;

// The 248-byte header of a room, then its tiles, placed instances and
// backgrounds. A copy is a whole independent room (its arrays included).
struct RoomRecord {
    int16_t roomIndex = -1;  // -1: an extra slot that holds no room
    int16_t width = 0;
    int16_t height = 0;
    int16_t speed = 0;
    int16_t persistent = 0;
    int16_t viewsEnabled = 0;
    uint32_t backgroundColour = 0;
    int32_t showBackgroundColour = 0;
    std::array<RoomView, kRoomViewCount> views{};
    // The header's tile count is the size of this array.
    std::vector<RoomTile> tiles;
    std::vector<RoomInstance> instances;
    int32_t backgroundCount = 0;
    std::array<RoomBackground, kRoomBackgroundLimit> backgrounds{};
    int32_t nameOffset = 0;
    int32_t sourceRoom = -1;  // a duplicated room: the room it was copied from
};

// Stored sizes of the records.
constexpr int32_t kBackgroundRecordBytes = 32;
constexpr int32_t kFontRecordBytes = 32;
constexpr int32_t kObjectRecordBytes = 44;
constexpr int32_t kSoundRecordBytes = 24;
constexpr int32_t kSpriteRecordBytes = 64;
constexpr int32_t kRoomHeaderBytes = 248;
constexpr int32_t kRoomViewBytes = 28;
constexpr int32_t kRoomTileBytes = 16;
constexpr int32_t kRoomInstanceBytes = 12;
constexpr int32_t kRoomBackgroundBytes = 20;

}  // namespace gml
