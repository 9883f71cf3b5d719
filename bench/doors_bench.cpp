// A swinging door's step in a 640 x 480 room with 60 enemies standing about
// (none in the door) and a row of sight blockers: at rest (the enemy and
// hostile scans, no turn) and swinging slowly (the scans, the turn, the
// sight-blocker test and the damping), the speed put back every iteration.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "Software/Code/world/doors_props_walls/SwingDoorStep.h"
#include "tests/Software/Code/world/doors_props_walls/DoorLayout.h"

namespace {

using namespace doors_test;

class DoorRoom : public AttackRuntime {
public:
    DoorRoom()
    {
        Start({}, lay_out_doors);
        for (int32_t i = 0; i < 60; ++i) Put(ObjectId::objGangGunStatic, 40 + (i % 10) * 56, 200 + (i / 10) * 40);
        for (int32_t c = 0; c < 10; ++c) Put(ObjectId::objSightBlocker, 160 + c * 16, 32);
        door = Put(ObjectId::objSwingDoorA, 320, 100);
    }
    ~DoorRoom() { Stop(); }

    GMLInstance* door = nullptr;
};

void DoorStepAtRest(benchmark::State& state)
{
    DoorRoom room;
    for (auto _ : state) swing_door_a_step(room.door, room.door);
    state.counters["angle"] = script::get(room.door, Builtin::image_angle);
}
BENCHMARK(DoorStepAtRest)->Unit(benchmark::kMicrosecond);

void DoorStepSwinging(benchmark::State& state)
{
    DoorRoom room;
    script::set(room.door, Builtin::image_angle, 40.0);
    for (auto _ : state) {
        script::set(room.door, Builtin::image_angle, 40.0);
        script::set(room.door, VariableId::swing_speed, 3.0);
        swing_door_a_step(room.door, room.door);
    }
    state.counters["angle"] = script::get(room.door, Builtin::image_angle);
}
BENCHMARK(DoorStepSwinging)->Unit(benchmark::kMicrosecond);

}  // namespace
