// A runtime world of the rooms that have creation code: every room of the
// key tables (catalogue/CreationCodeKeys.h) at its index, 960 x 640 (a few
// of other heights, kKeyedRoomHeights), in ascending order as the room
// order, with an instance at each keyed id (one every 96 pixels along
// y = 100, in id order), a wall beside each exit that stretches (20 pixels
// along its probe's axis), the objects the markers and aimed figures turn
// to, the instances the room code's `with` visits and the pursuer of room
// 289 that an instance hands its id to; and the game's own creation-code
// registrations, the generated content's rooms' keys with the level data's
// (every key of both tables, kEveryInstanceKey). Every object collides, every sprite is 8 x 8 with its
// origin at the top left, walls are solid.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/base/ResourceConstants.h"
#include "tests/support/LevelRoom.h"
#include "catalogue/CreationCodeKeys.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/CreationCode.h"
#include "runekiln/lib/rooms/ResidentRoom.h"

namespace qwv2 {
SubsystemTables creation_code_registrations();
}  // namespace qwv2

namespace keyedrooms {

using namespace qwv2::catalogue;
using gml::GMLInstance;
using gml::script::Value;

constexpr int32_t kKeyedRoomWidth = 960;
constexpr int32_t kKeyedRoomHeight = 640;
constexpr int32_t kKeyedRow = 100;
constexpr int32_t kKeyedSpacing = 96;
constexpr int32_t kWallDistance = 20;

// Placed ids of the instances the content adds beside the keyed ones.
constexpr int32_t kFirstExtraId = 199000;

// The stretch probe of a body's exit ((0, 0) for none), as its row gives it.
struct ExitProbe {
    const char* body;
    int32_t dx;
    int32_t dy;
};
inline constexpr ExitProbe kExitProbes[] = {
    {"icc_139_122103", 0, 2},
    {"icc_141_122104", 0, -2},
    {"icc_141_122105", 2, 0},
    {"icc_140_122106", 2, 0},
    {"icc_140_122107", 2, 0},
    {"icc_144_122108", 2, 0},
    {"icc_183_128791", 4, 0},
    {"icc_183_128770", 0, -4},
    {"icc_183_128792", 4, 0},
    {"icc_147_128767", 0, -4},
    {"icc_147_128768", 0, -4},
    {"icc_184_128771", 0, -4},
    {"icc_187_128722", 0, -4},
    {"icc_186_128723", 4, 0},
    {"icc_186_128724", 0, -4},
    {"icc_186_128964", 4, 0},
    {"icc_137_122544", 0, 2},
    {"icc_377_122544", 0, 2},
    {"icc_137_124553", 0, -2},
    {"icc_136_122541", 2, 0},
    {"icc_375_122541", 2, 0},
    {"icc_136_122542", 0, 2},
    {"icc_375_122542", 0, 2},
    {"icc_138_122543", 2, 0},
    {"icc_376_122543", 2, 0},
    // the third and fourth groups
    {"icc_112_114432", -2, 0},
    {"icc_114_114434", -2, 0},
    {"icc_126_122533", 2, 0},
    {"icc_374_122533", 2, 0},
    {"icc_125_122530", 2, 0},
    {"icc_372_122530", 2, 0},
    {"icc_129_122534", 0, 2},
    {"icc_373_122534", 0, 2},
    {"icc_125_122531", 0, 2},
    {"icc_372_122531", 0, 2},
    {"icc_122_120789", 0, -2},
    {"icc_123_120875", 0, -2},
    {"icc_123_120965", 2, 0},
    {"icc_124_120966", 2, 0},
    // the first and second groups
    {"icc_76_108812", 0, -8},
    {"icc_74_108813", 0, -8},
    {"icc_74_108815", 0, -8},
    {"icc_127_122536", 2, 0},
    {"icc_128_122537", 2, 0},
    {"icc_88_122539", 2, 0},
    {"icc_130_122540", 2, 0},
};

// Rooms of another height than kKeyedRoomHeight, for the bodies that read
// room_height.
struct KeyedRoomHeight {
    int32_t room;
    int32_t height;
};
inline constexpr KeyedRoomHeight kKeyedRoomHeights[] = {{218, 480}, {379, 560}, {223, 600}, {380, 520}};

inline int32_t keyed_room_height(int32_t room)
{
    for (const KeyedRoomHeight& entry : kKeyedRoomHeights)
        if (entry.room == room) return entry.height;
    return kKeyedRoomHeight;
}

inline const ExitProbe* exit_probe(const std::string& body)
{
    for (const ExitProbe& probe : kExitProbes)
        if (body == probe.body) return &probe;
    return nullptr;
}

// The objects of the keyed instances: exits, marker targets and the pieces
// room 149 restyles are the objects their readers name; others are props.
inline ObjectId keyed_object(const std::string& body)
{
    static const std::map<std::string, ObjectId> kObjects = {
        {"icc_144_122238", ObjectId::objExitMarker},
        {"icc_139_122119", ObjectId::objLightMaskOverlay},
        {"icc_141_122118", ObjectId::objShadeOverlay},
        {"icc_147_129001", ObjectId::objGlintArea},
    };
    if (exit_probe(body)) return ObjectId::objLevelExitTrigger;
    for (const char* exit : {"icc_187_128721", "icc_185_128714", "icc_56_132010", "icc_65_106519", "icc_68_106519",
                             "icc_167_106519", "icc_168_106519"})
        if (body == exit) return ObjectId::objLevelExitTrigger;
    auto found = kObjects.find(body);
    return found == kObjects.end() ? ObjectId::object_2 : found->second;
}

inline std::string body_name(CreationCodeBody body) { return kCreationCodeBodies[static_cast<int>(body)].name; }

// The instance keys of the level data, then the generated content's.
inline const std::vector<InstanceCodeKey> kEveryInstanceKey = [] {
    std::vector<InstanceCodeKey> keys(std::begin(kInstanceCodeKeys), std::end(kInstanceCodeKeys));
    keys.insert(keys.end(), std::begin(kGeneratedInstanceCodeKeys), std::end(kGeneratedInstanceCodeKeys));
    return keys;
}();

// How many instance keys of the level data's table name the body.
inline int instance_keys_of(CreationCodeBody body)
{
    int keys = 0;
    for (const InstanceCodeKey& key : kInstanceCodeKeys) keys += key.body == body;
    return keys;
}

// The keyed rooms, ascending.
inline std::vector<int32_t> keyed_rooms()
{
    std::set<int32_t> rooms;
    for (const InstanceCodeKey& key : kEveryInstanceKey) rooms.insert(ToIndex(key.room));
    for (const RoomCodeKey& key : kRoomCodeKeys) rooms.insert(ToIndex(key.room));
    for (const RoomCodeKey& key : kGeneratedRoomCodeKeys) rooms.insert(ToIndex(key.room));
    return {rooms.begin(), rooms.end()};
}

// Where a keyed instance stands: its place among its room's keys.
inline int32_t keyed_x(int32_t room, int32_t id)
{
    int32_t place = 0;
    for (const InstanceCodeKey& key : kEveryInstanceKey)
        if (ToIndex(key.room) == room && key.instanceId < id) ++place;
    return 32 + place * kKeyedSpacing;
}

// The live placed instance of an id, or null.
inline GMLInstance* placed_instance(int32_t id)
{
    gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(id);
    return core && core->IsLive() ? core->instance : nullptr;
}

struct WorldShape {
    bool walls = true;       // walls beside the stretching exits
    bool masks = true;       // the exits have a sprite, and so a shape
    bool extraRooms = true;  // the floors of the revisit check (52, 335)
};

class KeyedRoomsWorld : public choicetest::LevelRoom {
protected:
    static WorldShape& Shape()
    {
        static WorldShape shape;
        return shape;
    }

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = LevelRoom::Options();
        options.room = nullptr;
        options.input = true;
        options.atlases = true;
        options.resourceCounts = gml::ResourceCounts{1, 0, kObjectIdCount, kRoomIdCount, 0, kSpriteIdCount};
        options.tables = [](gml::ResourceDatabase& data) {
            std::vector<gml::ObjectRecord> objects = choicetest::game_objects();
            for (gml::ObjectRecord& record : objects) {
                record.collision = 1;
                record.spriteIndex = 1;
            }
            objects[static_cast<size_t>(ToIndex(ObjectId::objWall))].solid = 1;
            if (!Shape().masks) objects[static_cast<size_t>(ToIndex(ObjectId::objLevelExitTrigger))].spriteIndex = -1;
            data.SetObjects(objects);
            data.SetSprites(std::vector<gml::SpriteSize>(static_cast<size_t>(kSpriteIdCount), {1, 8, 8}));
            data.SetRoomTable(Rooms(), keyed_rooms());
        };
        return options;
    }

    static std::vector<gml::RoomRecord> Rooms()
    {
        std::map<int32_t, gml::RoomRecord> rooms;
        auto room = [&rooms](int32_t index) -> gml::RoomRecord& {
            gml::RoomRecord& record = rooms[index];
            record.roomIndex = static_cast<int16_t>(index);
            record.width = kKeyedRoomWidth;
            record.height = keyed_room_height(index);
            record.speed = 60;
            return record;
        };
        for (int32_t index : keyed_rooms()) room(index);
        // Rooms exits lead to that have no key of their own (outside the
        // order): 190, 300 of the demo content's level exits and the level
        // select (118) its results room continues to.
        room(ToIndex(RoomId::room_190));
        room(ToIndex(RoomId::room_300));
        room(ToIndex(RoomId::rmContinueRoom));
        if (Shape().extraRooms)
            for (RoomId floor : {RoomId::room_52, RoomId::room_335}) room(ToIndex(floor));
        int32_t extra = kFirstExtraId;
        auto place = [&extra](gml::RoomRecord& record, ObjectId object, int32_t x, int32_t y) {
            record.instances.push_back(
                {extra++, 1, static_cast<int16_t>(ToIndex(object)), static_cast<int16_t>(x), static_cast<int16_t>(y)});
        };
        for (const InstanceCodeKey& key : kEveryInstanceKey) {
            const int32_t index = ToIndex(key.room);
            const std::string body = body_name(key.body);
            const int32_t x = keyed_x(index, key.instanceId);
            rooms[index].instances.push_back({key.instanceId, 1, static_cast<int16_t>(ToIndex(keyed_object(body))),
                                              static_cast<int16_t>(x), kKeyedRow});
            if (const ExitProbe* probe = exit_probe(body); probe && Shape().walls)
                place(rooms[index], ObjectId::objWall, probe->dx != 0 ? x + kWallDistance : x,
                      probe->dy != 0 ? kKeyedRow + kWallDistance : kKeyedRow);
        }
        // What the markers of room 185 turn to, and room 149's restyled pieces.
        place(room(ToIndex(RoomId::room_185)), ObjectId::objExitGuardSetPropC, 500, 400);
        place(room(ToIndex(RoomId::room_185)), ObjectId::objExitGuardSetPropD, 100, 500);
        place(room(ToIndex(RoomId::rmFlashBackdrop)), ObjectId::objKnockedOffPiece, 600, 300);
        place(room(ToIndex(RoomId::rmFlashBackdrop)), ObjectId::objKnockedOffPiece, 700, 300);
        // What the markers of rooms 229 and 201 face, and the pursuer room 289's
        // instance hands its id to.
        place(room(ToIndex(RoomId::room_229)), ObjectId::objMarkedSceneTalker, 400, 500);
        place(room(ToIndex(RoomId::room_201)), ObjectId::objPropUseScene, 100, 400);
        place(room(ToIndex(RoomId::room_289)), ObjectId::objPursuer, 600, 400);
        // What the bodies of rooms 9, 116 and 224 turn to.
        place(room(ToIndex(RoomId::room_9)), ObjectId::object_157, 500, 400);
        place(room(ToIndex(RoomId::room_116)), ObjectId::objApproachTalker, 300, 500);
        place(room(ToIndex(RoomId::room_224)), ObjectId::objSetPieceTargetLayered, 600, 420);
        for (RoomId floor : {RoomId::room_52, RoomId::room_335})
            if (rooms.count(ToIndex(floor)))
                for (int32_t x : {100, 300}) place(rooms[ToIndex(floor)], ObjectId::objExitMarker, x, 300);
        std::vector<gml::RoomRecord> list;
        for (auto& [index, record] : rooms) list.push_back(std::move(record));
        return list;
    }

    void SetUp() override
    {
        LevelRoom::SetUp();
        gml::CollisionManager::Instance()->SetupGrid(kKeyedRoomWidth + 64, kKeyedRoomHeight + 64, 32, 32);
        for (ResourceKind kind : {ResourceKind::Sprite, ResourceKind::Object, ResourceKind::Room})
            bind_resource_constants(kind);
        const qwv2::SubsystemTables tables = qwv2::creation_code_registrations();
        for (const qwv2::RoomCodeEntry& entry : tables.roomCode) roomCode_.push_back(entry.registration);
        for (const qwv2::RoomCodeEntry& entry : tables.generatedRoomCode) roomCode_.push_back(entry.registration);
        for (const qwv2::InstanceCodeEntry& entry : tables.instanceCode) instanceCode_.push_back(entry.registration);
        for (const qwv2::InstanceCodeEntry& entry : tables.generatedInstanceCode)
            instanceCode_.push_back(entry.registration);
        lists_[0] = {"creation_code", roomCode_, instanceCode_};
        gml::creation_code_set(lists_);
    }

    void TearDown() override
    {
        gml::creation_code_set({});
        LevelRoom::TearDown();
    }

    static gml::RoomManager& Manager() { return *gml::RoomManager::Instance(); }
    // A fresh entry of the room, as the frame's room change makes it.
    static bool Enter(int32_t room)
    {
        Manager().SetPendingRoom(room);
        return Manager().ProcessRoomChange();
    }
    static GMLInstance* Placed(int32_t id) { return placed_instance(id); }

    std::vector<gml::RoomCreationCode> roomCode_;
    std::vector<gml::InstanceCreationCode> instanceCode_;
    gml::CreationCodeList lists_[1];
};

}  // namespace keyedrooms
