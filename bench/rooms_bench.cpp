// Rooms: entering a crowded room, the tile walk and tile queries, reading a
// full-size set of resource tables, and saving and loading the game state.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/files/TxMemoryStream.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/RoomTileLayers.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "tests/runekiln/lib/resources/table_bytes.h"

namespace {

using namespace gml;

// Both the default fill of room 0 and the item count of BM_EnterRoomOf1024Instances, so the
// reported rate holds only while that benchmark builds its world with the default.
constexpr int32_t kCrowd = 1024;

void go_to(int32_t room)
{
    GMLValue value;
    // This only asks for the room; the change itself happens in ProcessRoomChange, which is why
    // Enter calls the two together.
    room_set(value_init_real(&value, room));
}

// Objects without handlers; room 0 places 1024 of them (or `placed`),
// room 1 is empty.
struct RoomsWorld {
    // The counts passed here have to agree with FillTables: 16 objects, 2 rooms and 4 sprites. The
    // 48 + 64 variables leave room for slots 48, 50 and 52, which give_variables writes. The
    // tables callback captures `placed` by value, so it does not depend on the constructor's
    // parameter.
    explicit RoomsWorld(int32_t placed = kCrowd)
        : runtime({.sineTable = true,
                   .variableCount = 48 + 64,
                   .globalCount = 64,
                   .resourceCounts = ResourceCounts{1, 0, 16, 2, 0, 4},
                   .rooms = true,
                   .resources = true,
                   .atlases = true,
                   .sprites = true,
                   .instances = true,
                   .input = true,
                   .collision = true,
                   .saves = true,
                   .tables = [placed](ResourceDatabase& data) { FillTables(data, placed); },
                   .handles = true,
                   .globals = true})
    {
    }

    static void FillTables(ResourceDatabase& data, int32_t placed)
    {
        std::vector<ObjectRecord> objects(16);
        // Sprite and depth both follow i % 4, so the 16 objects share four depths, 0 to 30; object
        // 6 has sprite 2 and depth 20.
        for (int32_t i = 0; i < 16; ++i) {
            objects[i].objectIndex = i;
            objects[i].spriteIndex = i % 4;
            objects[i].depth = (i % 4) * 10;
        }
        data.SetObjects(objects);
        data.SetSprites(std::vector<SpriteSize>(4, SpriteSize{1, 16, 16}));
        RoomRecord crowded;
        crowded.roomIndex = 0;
        crowded.width = 2000;
        crowded.height = 2000;
        // A grid of 40 columns, 48 apart, so the 16 x 16 sprites do not touch. Instance 1023 is of
        // object 15 and stands at column 23, row 25, which is (1104, 1200). Up to 1680 instances
        // start inside the 2000 x 2000 room; far beyond that the row's y would no longer fit in
        // int16_t.
        for (int32_t i = 0; i < placed; ++i)
            crowded.instances.push_back({100000 + i, 0, static_cast<int16_t>(i % 16), static_cast<int16_t>(i % 40 * 48),
                                         static_cast<int16_t>(i / 40 * 48)});
        RoomRecord empty;
        empty.roomIndex = 1;
        std::vector<RoomRecord> rooms{crowded, empty};
        data.SetRoomTable(std::move(rooms), {0, 1});
    }

    static void Enter(int32_t room)
    {
        go_to(room);
        RoomManager::Instance()->ProcessRoomChange();
    }

    HeadlessRuntime runtime;
};

void BM_EnterRoomOf1024Instances(benchmark::State& state)
{
    RoomsWorld world;
    // Starting in the empty room makes the first timed entry the same change, from room 1 to room
    // 0, as the later ones.
    RoomsWorld::Enter(1);
    for (auto _ : state) {
        RoomsWorld::Enter(0);
        // Going back to the empty room is needed before the next entry but is not what is
        // measured, so it stays outside the timing.
        state.PauseTiming();
        RoomsWorld::Enter(1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCrowd);
}
BENCHMARK(BM_EnterRoomOf1024Instances)->Unit(benchmark::kMicrosecond);

void BM_TileWalk(benchmark::State& state)
{
    RoomTileLayers layers;
    const int32_t tiles = static_cast<int32_t>(state.range(0));
    // Tiles fill rows of 48 and take turns over 20 depths from -1000 to 900, so neighbours in a
    // row lie on different layers. Tile 27 is at (864, 0) with depth -300. With 2000 tiles each
    // depth holds 100, with 20000 it holds 1000.
    for (int32_t i = 0; i < tiles; ++i)
        layers.AddTileId(i % 48 * 32, i / 48 * 32, 0, 0, 0, 32, 32, (i % 20) * 100 - 1000, 1.0f);
    // The limits run from the highest depth to the lowest and take in all 20 depths, so no layer
    // is left out of the walk.
    for (auto _ : state) layers.DrawLayersBetween(INT_MAX, -INT_MAX);
    state.SetItemsProcessed(state.iterations() * tiles);
}
BENCHMARK(BM_TileWalk)->Arg(2000)->Arg(20000);

void BM_FindTileAmong2000(benchmark::State& state)
{
    RoomTileLayers layers;
    // The fixed seed gives the same tiles and queries on each run with the same standard library,
    // so timings can be compared.
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> place(0, 1500), size(8, 64), depth(0, 9);
    for (int32_t i = 0; i < 2000; ++i)
        layers.AddTileId(place(random), place(random), 0, 0, 0, size(random), size(random), depth(random) * 10, 1.0f);
    // 4096 queries as triples of x, y and depth, drawn beforehand to keep the random generator out
    // of the timing. Depths come from the same ten values, 0 to 90, as the tiles' depths.
    std::vector<int32_t> points(4096 * 3);
    for (size_t i = 0; i < points.size(); i += 3) {
        points[i] = place(random);
        points[i + 1] = place(random);
        points[i + 2] = depth(random) * 10;
    }
    size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layers.FindTileAt(points[at], points[at + 1], points[at + 2]));
        // The size is a multiple of three, so the step lands exactly on 0 after the last triple
        // and at + 2 stays in range.
        at = (at + 3) % points.size();
    }
}
BENCHMARK(BM_FindTileAmong2000);

// --- a full-size set of tables -------------------------------------------------------

using rk_test::Bytes;

// One name, "n0", after its int32 size: the names blob of the tables here.
void one_name(Bytes& b) { b.Blob(std::string("n0", 3)); }

// Some of these counts are repeated as plain numbers below: 69 and 2334 as the wrap of tile and
// instance fields in rooms_table, and 386 as the last of the 387 rooms. Change them together.
constexpr ResourceCounts kGame{69, 94, 2334, 387, 157, 4079};

// int32 words per record (after the index), name offset at `nameAt`.
Bytes standard_table(int32_t count, int32_t recordBytes, int32_t nameAt, bool withData)
{
    // The layout is the count, the indices 0 to count - 1, the count again, the fixed-size
    // records, the names blob and, for fonts, a data block.
    Bytes b;
    b.I32(count);
    for (int32_t i = 0; i < count; ++i) b.I32(i);
    b.I32(count);
    for (int32_t i = 0; i < count; ++i) {
        size_t start = b.data.size();
        b.Zeros(static_cast<size_t>(recordBytes));
        // Overwrites four bytes of the zeroed record, lowest byte first whatever the host's order;
        // 258 becomes 2, 1, 0, 0. It indexes from `start` instead of keeping a pointer, as the
        // vector may move when it grows.
        auto put = [&](int32_t offset, int32_t value) {
            for (int k = 0; k < 4; ++k)
                b.data[start + offset + k] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * k));
        };
        // Backgrounds and fonts both have 32-byte records, so withData tells them apart: only the
        // backgrounds keep 0 in their first word.
        if (recordBytes != 32 || withData) put(0, i);
        if (recordBytes == 44) put(12, -1);  // objects: no parent
        // Each named record points at offset 0, the single shared name; a negative nameAt means
        // the record has no name field, as for backgrounds.
        if (nameAt >= 0) put(nameAt, 0);
    }
    one_name(b);
    if (withData) b.I32(4).I32(0);
    return b;
}

Bytes rooms_table(int32_t tiles, int32_t instances)
{
    Bytes b;
    // The room count is written three times, before each of two index lists and before the
    // records, and all three must agree.
    b.I32(kGame.rooms);
    for (int32_t i = 0; i < kGame.rooms; ++i) b.I32(i);
    b.I32(kGame.rooms);
    for (int32_t i = 0; i < kGame.rooms; ++i) b.I32(i);
    b.I32(kGame.rooms);
    for (int32_t room = 0; room < kGame.rooms; ++room) {
        // A room's variable parts each follow their own count: tiles, instances, then two layers.
        // With 400 tiles of 16 bytes and 150 instances of 12 bytes a room takes 8500 bytes, so
        // this table makes up most of the data read.
        b.I16(room).I16(1280).I16(720).I16(60).I16(room % 3 == 0).I16(1).I32(0).I32(1).Zeros(28 * 8).I32(tiles);
        for (int32_t t = 0; t < tiles; ++t)
            b.I16(t % 48 * 32).I16(t / 48 * 32).I16(t % 69).I16(0).I16(0).I16(32).I16(32).I16(t % 7);
        b.I32(instances);
        // Ids advance by 200 per room, so they stay unique only up to 200 instances a room; with
        // 150, room 1 uses 100200 to 100349.
        for (int32_t k = 0; k < instances; ++k)
            b.I32(100000 + room * 200 + k).I16(0).I16(k % 2334).I16(k * 3).I16(k * 5);
        b.I32(2);
        for (int32_t layer = 0; layer < 2; ++layer)
            b.I16(1).I16(0).I16(layer).I16(0).I16(0).I16(1).I16(1).I16(0).I16(0).I16(0);
        b.I32(0);
    }
    one_name(b);
    return b;
}

void read_from(ResourceDatabase& database, bool (ResourceDatabase::*read)(BinaryFileReader&), const Bytes& bytes)
{
    // The bytes stay the caller's and are read again in every iteration, so the stream must
    // neither free nor change them; the const_cast relies on that.
    auto* stream = new TxMemoryStream(const_cast<uint8_t*>(bytes.data.data()), bytes.data.size(), false);
    BinaryFileReader reader;
    reader.OpenStream(TxPointer<TxStream>(stream));
    // A rejected table ends the program, so a partial read is never reported as a timing.
    if (!(database.*read)(reader)) std::abort();
}

void BM_ReadFullSizeTables(benchmark::State& state)
{
    // No HeadlessRuntime is built in this benchmark, so the pools are made by hand before the
    // database is used.
    create_runtime_pools();
    Bytes backgrounds = standard_table(kGame.backgrounds, 32, -1, false);
    Bytes fonts = standard_table(kGame.fonts, 32, 4, true);
    Bytes objects = standard_table(kGame.objects, 44, 40, false);
    Bytes sounds = standard_table(kGame.sounds, 24, 8, false);
    Bytes sprites = standard_table(kGame.sprites, 64, 56, false);
    Bytes rooms = rooms_table(400, 150);
    for (auto _ : state) {
        // A new database for each iteration keeps every read a first fill; its construction and
        // destruction are part of the time.
        ResourceDatabase database(kGame);
        read_from(database, &ResourceDatabase::ReadBackgrounds, backgrounds);
        read_from(database, &ResourceDatabase::ReadRooms, rooms);
        read_from(database, &ResourceDatabase::ReadSprites, sprites);
        read_from(database, &ResourceDatabase::ReadObjects, objects);
        read_from(database, &ResourceDatabase::ReadFonts, fonts);
        read_from(database, &ResourceDatabase::ReadSounds, sounds);
        benchmark::DoNotOptimize(database.GetRoomRecord(386));
    }
    state.counters["bytes"] = static_cast<double>(backgrounds.data.size() + fonts.data.size() + objects.data.size() +
                                                  sounds.data.size() + sprites.data.size() + rooms.data.size());
}
BENCHMARK(BM_ReadFullSizeTables)->Unit(benchmark::kMillisecond);

// --- saved game state --------------------------------------------------------------------

void give_variables()
{
    // Works on the instances that exist now, so a room must have been entered first. Each gets a
    // number of its own, a fraction and a string, which gives the saved state both kinds of value.
    for (GMLInstanceCore* core = InstanceManager::Instance()->ByObject().Head(); core; core = core->nextByObject) {
        value_set_real(core->instance->UserSlot(48), core->id);
        value_set_real(core->instance->UserSlot(50), 2.5);
        value_set_string(core->instance->UserSlot(52), TxString("state"));
    }
}

void BM_SaveThousandInstances(benchmark::State& state)
{
    RoomsWorld world(1000);
    RoomsWorld::Enter(0);
    give_variables();
    std::vector<uint8_t> area(kGameStateBytes);
    for (auto _ : state) {
        // The area is allocated once, while a new buffer and writer start each save at its
        // beginning; reusing the writer would carry on from the last position.
        MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
        MemoryWriter writer(&buffer);
        if (!write_game_state(writer)) std::abort();
        benchmark::DoNotOptimize(writer.Position());
    }
}
BENCHMARK(BM_SaveThousandInstances)->Unit(benchmark::kMicrosecond);

void BM_LoadThousandInstances(benchmark::State& state)
{
    RoomsWorld world(1000);
    RoomsWorld::Enter(0);
    give_variables();
    // The buffer has to exist under this name before SaveGameState writes to it, and the load
    // request below must use the same name.
    RKSaveManager::Instance()->CreateBuffer(TxString("bench"), kGameStateBytes);
    if (!SaveGameState(TxString("bench"))) std::abort();
    for (auto _ : state) {
        // The request is set again before each load, so no iteration depends on what the previous
        // load left in it; this small cost is timed too.
        value_set_string(&load_request_global(), TxString("bench"));
        if (!LoadGameState()) std::abort();
    }
}
BENCHMARK(BM_LoadThousandInstances)->Unit(benchmark::kMicrosecond);

}  // namespace
