// A small game for the room tests: six objects whose create, destroy, game
// start, room start and room end events are recorded, creation code for
// some placed instances and rooms, and twelve rooms:
//   room 0  first of the order; placed: 100001 (object 0), 100002 (object 1,
//           child of 0), 100003 (object 2, a persistent object)
//   room 1  persistent; placed: 100010 (object 3), 100011 (object 4)
//   room 2  placed: 100020 (object 3)
//   rooms 3 to 11 persistent, each with one placed object 5 (id 100100 + room)
// The order is 0, 1, 2.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/rooms/CreationCode.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace rk_test {

// What ran, in order: "create 100001", "code 100001", "room code 0",
// "game start 100001", "room start 100001", "room end ...", "destroy ...".
inline std::vector<std::string>& journal()
{
    static std::vector<std::string> entries;
    return entries;
}

template <int32_t Type, int32_t Subtype>
void journal_event(gml::GMLInstance* self, gml::GMLInstance*)
{
    static const char* const kNames[] = {"create", "destroy", "game start", "room start", "room end"};
    int32_t which = Type == 0 ? 0 : Type == 1 ? 1 : Subtype == 2 ? 2 : Subtype == 4 ? 3 : 4;
    journal().push_back(std::string(kNames[which]) + " " + std::to_string(self->id));
}

inline void journal_instance_code(gml::GMLInstance* self, gml::GMLInstance*)
{
    journal().push_back("code " + std::to_string(self->id));
}

template <int32_t Room>
void journal_room_code(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The temporary self and other are live records that no list holds.
    EXPECT_TRUE(self->live && other->live && self != other && !self->core);
    journal().push_back("room code " + std::to_string(Room));
}

inline const std::vector<gml::EventRegistration>& journal_events()
{
    static const std::vector<gml::EventRegistration> events = [] {
        std::vector<gml::EventRegistration> list;
        for (int32_t object = 0; object < 6; ++object) {
            list.push_back({object, 0, 0, journal_event<0, 0>});
            list.push_back({object, 1, 0, journal_event<1, 0>});
            list.push_back({object, 7, 2, journal_event<7, 2>});
            list.push_back({object, 7, 4, journal_event<7, 4>});
            list.push_back({object, 7, 5, journal_event<7, 5>});
        }
        return list;
    }();
    return events;
}

constexpr gml::RoomCreationCode kRoomCode[] = {{0, journal_room_code<0>}, {1, journal_room_code<1>}};
constexpr gml::InstanceCreationCode kInstanceCode[] = {
    {0, 100002, journal_instance_code}, {0, 100001, journal_instance_code}, {1, 100010, journal_instance_code}};

inline gml::RoomRecord make_room(int32_t index, bool persistent, std::vector<gml::RoomInstance> placed)
{
    gml::RoomRecord room;
    room.roomIndex = static_cast<int16_t>(index);
    room.width = 800;
    room.height = 600;
    room.speed = 60;
    room.persistent = persistent ? 1 : 0;
    room.viewsEnabled = 1;
    room.backgroundColour = 0x332211;
    room.showBackgroundColour = 1;
    room.views[0] = {1, 0, 0, 320, 240, 0, 0, 640, 480, 64, 48, -1, -1, 0};
    room.tiles = {{0, 0, 0, 0, 0, 16, 16, 10}};
    room.instances = std::move(placed);
    return room;
}

class RoomWorld : public ::testing::Test {
protected:
    static constexpr int32_t kRooms = 12;

    // The game's tables, its events and the managers rooms need; a world
    // that stands on more of the runtime adds to it.
    virtual gml::HeadlessOptions Options()
    {
        return {.sineTable = true,
                .variableCount = 48 + 64,
                .globalCount = 200,
                .resourceCounts = gml::ResourceCounts{2, 0, 6, kRooms, 0, 2},
                .rooms = true,
                .resources = true,
                .atlases = true,
                .sprites = true,
                .instances = true,
                .input = true,
                .collision = true,
                .tables = fill_tables,
                .events = kLists,
                .handles = true,
                .globals = true};
    }

    void SetUp() override
    {
        static constexpr gml::CreationCodeList kCode[] = {{"test", kRoomCode, kInstanceCode}};
        gml::creation_code_set(kCode);
        ASSERT_TRUE(runtime_.Start(Options()));
        journal().clear();
        GoTo(-1);
    }

    void TearDown() override
    {
        EXPECT_TRUE(runtime_.Stop()) << "instance records or cores leaked or freed twice";
        gml::creation_code_set({});
    }

    // Objects 0 to 5 (1 a child of 0, 2 persistent, 3 at depth -5), two
    // sprites, two backgrounds and the rooms.
    static void fill_tables(gml::ResourceDatabase& database)
    {
        std::vector<gml::ObjectRecord> objects(6);
        for (int32_t i = 0; i < 6; ++i) {
            objects[i].objectIndex = i;
            objects[i].spriteIndex = 0;
            objects[i].maskIndex = -1;
        }
        objects[1].parentIndex = 0;
        objects[2].persistent = 1;
        objects[3].depth = -5;
        database.SetObjects(objects);
        database.SetSprites({{1, 16, 16}, {2, 8, 8}});
        database.SetBackgrounds({true, true});
        std::vector<gml::RoomRecord> rooms;
        rooms.push_back(make_room(0, false, {{100001, 0, 0, 10, 20}, {100002, 0, 1, 30, 40}, {100003, 0, 2, 5, 5}}));
        rooms.push_back(make_room(1, true, {{100010, 0, 3, 1, 2}, {100011, 0, 4, 3, 4}}));
        rooms.push_back(make_room(2, false, {{100020, 0, 3, 7, 7}}));
        for (int32_t room = 3; room < kRooms; ++room)
            rooms.push_back(make_room(room, true, {{100100 + room, 0, 5, 1, 1}}));
        database.SetRoomTable(std::move(rooms), {0, 1, 2});
    }

    static gml::RoomManager& Rooms() { return *gml::RoomManager::Instance(); }
    static gml::InstanceManager& Instances() { return *gml::InstanceManager::Instance(); }

    // Sets the room global, as a script assignment does.
    static void GoTo(int32_t room)
    {
        gml::GMLValue value;
        gml::value_init_real(&value, room);
        gml::room_set(&value);
    }
    // The frame's room change.
    static bool Change() { return Rooms().ProcessRoomChange(); }
    static bool Enter(int32_t room)
    {
        GoTo(room);
        return Change();
    }
    static int32_t Current()
    {
        gml::ResidentRoom* room = Rooms().CurrentRoom();
        return room ? room->roomIndex : -1;
    }

    // The live instance ids, in update order.
    static std::vector<int32_t> Live()
    {
        std::vector<int32_t> ids;
        for (gml::GMLInstanceCore* c = Instances().ByObject().Head(); c; c = c->nextByObject)
            if (c->IsLive()) ids.push_back(c->id);
        return ids;
    }
    static gml::GMLInstance* Find(int32_t id)
    {
        gml::GMLInstanceCore* core = Instances().FindById(id);
        return core ? core->instance : nullptr;
    }
    // User variable 48 of an instance.
    static gml::GMLValue* Mark(int32_t id) { return Find(id)->UserSlot(48); }

    static inline const gml::RegistrationList kLists[] = {{"test", journal_events(), {}}};

private:
    gml::HeadlessRuntime runtime_;
};

}  // namespace rk_test
