// Creation code: the look-up a room entry makes once per placed instance
// (hit and miss, over the game's key tables and over a table as large as
// the level data's 6119 keys), the instance code of a room of 70 placed
// instances whose bodies are one statement each (looked up and run as the
// room entry runs them), and room bodies with the scripts they call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/level/creation_code/BodyShapes.h"
#include "Software/Code/level/creation_code/FirstBlockBodies.h"
#include "Software/Code/level/creation_code/SecondBlockBodies.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/CreationCodeKeys.h"
#include "runekiln/lib/rooms/CreationCode.h"

namespace qwv2 {
SubsystemTables creation_code_registrations();
}  // namespace qwv2

namespace {

using namespace qwv2::catalogue;
using gml::GMLInstance;

// The game's registrations as the runtime holds them.
struct CreationCodeBenchTables {
    CreationCodeBenchTables()
    {
        const qwv2::SubsystemTables tables = qwv2::creation_code_registrations();
        for (const qwv2::RoomCodeEntry& entry : tables.roomCode) rooms.push_back(entry.registration);
        for (const qwv2::InstanceCodeEntry& entry : tables.instanceCode) instances.push_back(entry.registration);
    }
    void Set(const std::vector<gml::InstanceCreationCode>& keys)
    {
        lists[0] = {"bench", rooms, keys};
        gml::creation_code_set(lists);
    }
    std::vector<gml::RoomCreationCode> rooms;
    std::vector<gml::InstanceCreationCode> instances;
    gml::CreationCodeList lists[1];
};

// 6119 keys over 275 rooms, ids shared between rooms as the level data's are.
std::vector<gml::InstanceCreationCode> level_sized_keys()
{
    std::vector<gml::InstanceCreationCode> keys;
    for (int32_t room = 2; keys.size() < 6119; ++room)
        for (int32_t k = 0; k < 23 && keys.size() < 6119; ++k)
            keys.push_back({room, 100133 + k * 131 + (room % 7) * 3, icc_169_125453});
    return keys;
}

template <bool Hit>
void lookup(benchmark::State& state, const std::vector<gml::InstanceCreationCode>& keys, CreationCodeBenchTables& t)
{
    t.Set(keys);
    size_t i = 0;
    for (auto _ : state) {
        const gml::InstanceCreationCode& key = keys[i];
        benchmark::DoNotOptimize(gml::get_instance_creation_code(key.room, key.instanceId + (Hit ? 0 : 1)));
        i = i + 1 == keys.size() ? 0 : i + 1;
    }
    gml::creation_code_set({});
}

void BM_LookupHitGameKeys(benchmark::State& state)
{
    CreationCodeBenchTables tables;
    lookup<true>(state, tables.instances, tables);
}
BENCHMARK(BM_LookupHitGameKeys);

void BM_LookupMissGameKeys(benchmark::State& state)
{
    CreationCodeBenchTables tables;
    lookup<false>(state, tables.instances, tables);
}
BENCHMARK(BM_LookupMissGameKeys);

void BM_LookupHitLevelSized(benchmark::State& state)
{
    CreationCodeBenchTables tables;
    lookup<true>(state, level_sized_keys(), tables);
}
BENCHMARK(BM_LookupHitLevelSized);

void BM_LookupMissLevelSized(benchmark::State& state)
{
    CreationCodeBenchTables tables;
    lookup<false>(state, level_sized_keys(), tables);
}
BENCHMARK(BM_LookupMissLevelSized);

// The game's objects and sprites in a room of their own, the resource
// constants bound as at game start.
struct CreationCodeBenchWorld : benchsupport::ScreenBenchRoom {
    CreationCodeBenchWorld() : ScreenBenchRoom("creation code bench", {qwv2::creation_code_registrations()})
    {
        for (ResourceKind kind : {ResourceKind::Sprite, ResourceKind::Object, ResourceKind::Room})
            bind_resource_constants(kind);
    }
};

// One-statement bodies of the common shapes: an angle, a frame, solidity.
void bench_angle_180(GMLInstance* s, GMLInstance* o) { qwv2::creation_code::angle_body<180>(s, o); }
void bench_angle_90(GMLInstance* s, GMLInstance* o) { qwv2::creation_code::angle_body<90>(s, o); }
void bench_frame_1(GMLInstance* s, GMLInstance* o) { qwv2::creation_code::frame_body<1>(s, o); }
void bench_solid(GMLInstance* s, GMLInstance* o)
{
    qwv2::creation_code::builtin_body<qwv2::creation_code::Builtin::solid, 1>(s, o);
}

void BM_InstanceCodeOf70OneStatementBodies(benchmark::State& state)
{
    CreationCodeBenchWorld world;
    constexpr gml::CreationCodeFunction kBodies[] = {bench_angle_180, bench_angle_90, bench_frame_1, bench_solid};
    std::vector<gml::InstanceCreationCode> keys;
    std::vector<GMLInstance*> placed;
    for (int32_t i = 0; i < 70; ++i) {
        GMLInstance* instance = gml::script::instance_of(gml::script::create(16 * i, 100, ObjectId::objWall));
        placed.push_back(instance);
        keys.push_back({2, instance->id, kBodies[i % 4]});
    }
    CreationCodeBenchTables tables;
    tables.Set(keys);
    for (auto _ : state) {
        for (GMLInstance* instance : placed)
            if (gml::CreationCodeFunction code = gml::get_instance_creation_code(2, instance->id))
                code(instance, instance);
    }
    gml::creation_code_set({});
}
BENCHMARK(BM_InstanceCodeOf70OneStatementBodies);

// Room bodies, with the blank self and other the room entry makes.
template <gml::CreationCodeFunction Body>
void room_body(benchmark::State& state)
{
    CreationCodeBenchWorld world;
    for (auto _ : state) {
        GMLInstance self;
        GMLInstance other;
        self.MarkLive();
        other.MarkLive();
        Body(&self, &other);
    }
}
void BM_RoomBody375(benchmark::State& state) { room_body<rcc_375>(state); }
BENCHMARK(BM_RoomBody375);
void BM_RoomBody144(benchmark::State& state) { room_body<rcc_144>(state); }
BENCHMARK(BM_RoomBody144);
void BM_RoomBody65(benchmark::State& state) { room_body<rcc_65>(state); }
BENCHMARK(BM_RoomBody65);
// The level start of rooms 2, 11, 14, 115, 311, 329 and 338: the objective
// flag, the level state reset and the restart level.
void BM_RoomBody2(benchmark::State& state) { room_body<rcc_2>(state); }
BENCHMARK(BM_RoomBody2);

}  // namespace
