// The saved game state, loaded as game_load does over a small live world
// (six objects, twelve rooms; rooms 1 and 3 to 11 persistent; the world
// has entered room 1, then room 2). The input is the state's bytes.
//
// The load is accepted exactly when the state's check accepts it. A refused
// state changes nothing: the world saves afterwards the same bytes as
// before. An accepted one saves, loads and saves again to the same bytes,
// and loads the same over a world whose room globals and requests were
// changed since (a load sets every value it reads).
// Once the world is loaded back from its own saved state, the instance,
// core, slot-table and value pools hold exactly what they held before the
// input: nothing a load made, accepted or refused, is leaked or freed twice.
#include "FuzzRuntime.h"
#include "FuzzSupport.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/CreationCode.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kRooms = 12;
const char kSlot[] = "fuzz";

gml::RoomRecord world_room(int32_t index, bool persistent, std::vector<gml::RoomInstance> placed)
{
    gml::RoomRecord room;
    room.roomIndex = static_cast<int16_t>(index);
    room.width = 800;
    room.height = 600;
    room.speed = 60;
    room.persistent = persistent ? 1 : 0;
    room.viewsEnabled = 1;
    room.views[0] = {1, 0, 0, 320, 240, 0, 0, 640, 480, 64, 48, -1, -1, 0};
    room.tiles = {{0, 0, 0, 0, 0, 16, 16, 10}};
    room.instances = std::move(placed);
    return room;
}

bool enter(int32_t room)
{
    gml::GMLValue value;
    gml::value_init_real(&value, room);
    gml::room_set(&value);
    return gml::RoomManager::Get().ProcessRoomChange();
}

// Objects 0 to 5 (1 a child of 0, 2 persistent), two sprites, two
// backgrounds and the rooms.
void fill_tables(gml::ResourceDatabase& database)
{
    std::vector<gml::ObjectRecord> objects(6);
    for (int32_t i = 0; i < 6; ++i) {
        objects[static_cast<size_t>(i)].objectIndex = i;
        objects[static_cast<size_t>(i)].spriteIndex = 0;
        objects[static_cast<size_t>(i)].maskIndex = -1;
    }
    objects[1].parentIndex = 0;
    objects[2].persistent = 1;
    database.SetObjects(objects);
    database.SetSprites({{1, 16, 16}, {2, 8, 8}});
    database.SetBackgrounds({true, true});
    std::vector<gml::RoomRecord> rooms;
    rooms.push_back(world_room(0, false, {{100001, 0, 0, 10, 20}, {100003, 0, 2, 5, 5}}));
    rooms.push_back(world_room(1, true, {{100010, 0, 3, 1, 2}, {100011, 0, 4, 3, 4}}));
    rooms.push_back(world_room(2, false, {{100020, 0, 3, 7, 7}}));
    for (int32_t room = 3; room < kRooms; ++room)
        rooms.push_back(world_room(room, true, {{100100 + room, 0, 5, 1, 1}}));
    database.SetRoomTable(std::move(rooms), {0, 1, 2});
}

void make_world()
{
    gml::creation_code_set({});
    FUZZ_CHECK(fuzzsupport::start_runtime_once({.sineTable = true,
                                                .variableCount = 48 + 64,
                                                .globalCount = 16,
                                                .resourceCounts = gml::ResourceCounts{2, 0, 6, kRooms, 0, 2},
                                                .rooms = true,
                                                .resources = true,
                                                .atlases = true,
                                                .sprites = true,
                                                .instances = true,
                                                .input = true,
                                                .collision = true,
                                                .saves = true,
                                                .tables = fill_tables,
                                                .handles = true,
                                                .globals = true}));
    // The objects' event tables, without registrations.
    gml::build_headless_event_tables({});
    FUZZ_CHECK(gml::RKSaveManager::Get().CreateBuffer(TxString(kSlot), 1));

    FUZZ_CHECK(enter(0));
    FUZZ_CHECK(enter(1));
    gml::value_set_real(gml::global_variables().values + 3, 31.0);
    FUZZ_CHECK(enter(2));
    gml::value_set_string(gml::global_variables().values + 5, TxString("kept"));
}

// The world's state as game_save writes it.
Bytes saved_world()
{
    // One area for every save: a fresh one each time would cost most of a
    // run in clearing it.
    static Bytes area(1 << 20);
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    FUZZ_CHECK(gml::write_game_state(writer));
    return Bytes(area.begin(), area.begin() + writer.Position());
}

bool check(const Bytes& state)
{
    Bytes copy(state);
    gml::MemoryBuffer buffer(copy.data(), static_cast<int32_t>(copy.size()));
    gml::MemoryReader reader(&buffer);
    return gml::check_game_state(reader);
}

// game_load of the bytes, carried out as the application does.
bool load(const Bytes& state)
{
    gml::SaveBuffer* slot = gml::RKSaveManager::Get().GetBuffer(TxString(kSlot));
    uint8_t* own = slot->data;
    const int32_t ownSize = slot->size;
    Bytes copy(state);
    slot->data = copy.data();
    slot->size = static_cast<int32_t>(copy.size());
    gml::GMLValue name, result;
    gml::value_make_string(&name, TxString(kSlot));
    gml::game_load(&result, &name);
    gml::value_release(&name);
    const bool loaded = gml::LoadGameState();
    slot->data = own;
    slot->size = ownSize;
    return loaded;
}

// Sets every room global and request a saved state holds to a value no
// state in the corpus uses.
void change_room_globals()
{
    for (gml::GMLValue* value :
         {&gml::room_width_global(), &gml::room_height_global(), &gml::room_speed_global(),
          &gml::background_showcolour_global(), &gml::background_colour_global(), &gml::view_enabled_global(),
          &gml::restart_request_global(), &gml::end_request_global()})
        gml::value_set_real(value, 12345.0);
    for (int32_t i = 0; i < gml::kRoomArrayGlobalCount; ++i)
        gml::value_set_real(&gml::room_array_global(static_cast<gml::RoomArrayGlobal>(i)), 12345.0);
}

struct PoolUse {
    size_t instances, cores, slotTables, nodes, elements;
    bool operator==(const PoolUse&) const = default;
};

PoolUse pool_use()
{
    return {gml::instance_pool()->Used(), gml::core_pool()->Used(), gml::slot_table_pool()->Used(),
            gml::node_pool()->Used(), gml::element_pool()->Used()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The world as loaded back from its own state, the form every input
    // returns to.
    static const Bytes world = [] {
        make_world();
        const Bytes live = saved_world();
        FUZZ_CHECK(load(live));
        return saved_world();
    }();
    static const PoolUse worldPools = pool_use();
    if (size == 0) return 0;

    const Bytes state(data, data + size);
    const bool accepted = check(state);
    const bool loaded = load(state);
    FUZZ_CHECK(loaded == accepted);
    if (!loaded) {
        FUZZ_CHECK(saved_world() == world);
    } else {
        const Bytes first = saved_world();
        FUZZ_CHECK(check(first));
        FUZZ_CHECK(load(first));
        FUZZ_CHECK(saved_world() == first);
        change_room_globals();
        FUZZ_CHECK(load(state));
        FUZZ_CHECK(saved_world() == first);
    }

    FUZZ_CHECK(load(world));
    FUZZ_CHECK(saved_world() == world);
    FUZZ_CHECK(pool_use() == worldPools);
    return 0;
}
