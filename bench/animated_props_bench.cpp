// The animated decor at the scale a level has it: one step, through the real
// update phases, of 300 idle-cycle props of twelve families playing and
// resting; the rain controller's step and its recorded draw with 200 live
// drops; one proximity door's step with 60 enemies in the room; the spinning
// ring's recorded draw of its 40 leaves.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/world/animated_props/LeafRingAndRows.h"
#include "Software/Code/world/animated_props/ProximityDoors.h"
#include "Software/Code/world/animated_props/RainControllers.h"
#include "bench/support/DrawRecording.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"
#include "tests/support/SharedUserLists.h"

namespace qwv2 {
SubsystemTables animated_props_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

constexpr ObjectId kIdleFamilies[] = {
    ObjectId::object_294,  ObjectId::object_2208,         ObjectId::object_1977, ObjectId::object_725,
    ObjectId::object_2061, ObjectId::objPausingLoopProp,  ObjectId::object_2188, ObjectId::object_300,
    ObjectId::object_2073, ObjectId::objPeriodicAnimProp, ObjectId::object_1211, ObjectId::objVariantIdler};

void set_view()
{
    gml::room_array_set(gml::kViewXView, 0, 0);
    gml::room_array_set(gml::kViewYView, 0, 0);
    gml::room_array_set(gml::kViewWView, 0, 480);
    gml::room_array_set(gml::kViewHView, 0, 270);
}

void IdleCyclePropsStep(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::animated_props_registrations()}));
    for (int32_t i = 0; i < 300; ++i) {
        GMLInstance* prop =
            PropsRuntime::Put(kIdleFamilies[i % std::size(kIdleFamilies)], 8 + (i % 25) * 24, 8 + (i / 25) * 22);
        script::set(prop, Builtin::sprite_index, kPuffSprite);
    }
    PropsRuntime::Step(400);  // the first rests and plays under way
    for (auto _ : state) PropsRuntime::Step();
    state.counters["props"] = 300;
    room.Stop();
}
BENCHMARK(IdleCyclePropsStep)->Unit(benchmark::kMicrosecond);

void RainStepAndDraw(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::animated_props_registrations()}));
    set_view();
    GMLInstance* controller = PropsRuntime::Put(ObjectId::objRainController, 0, 0);
    // 200 live drops that stay up for the whole run; a roof over the whole
    // spawn area takes each step's six new drops away again, so the count
    // holds while the spawn, the roof test, the landing pass and the draw
    // all run.
    for (int32_t i = 0; i < 200; ++i) {
        GMLInstance* drop = PropsRuntime::Put(ObjectId::objRainDrop, 10 + (i % 20) * 23, 10 + (i / 20) * 25);
        script::set(drop, VariableId::drop_height, 1e12);
    }
    script::set(controller, VariableId::roof_count, 1);
    for (const auto& [edge, value] :
         {std::pair{VariableId::roof_left, -100.0}, std::pair{VariableId::roof_top, -100.0},
          std::pair{VariableId::roof_right, 2000.0}, std::pair{VariableId::roof_bottom, 2000.0}})
        gml::value_set_real(gml::value_element(script::slot(controller, edge), 0), value);
    benchsupport::time_draw_recording(state, [controller] {
        rain_controller_step(controller, controller);
        rain_controller_draw(controller, controller);
        // The removed drops are freed between phases, as the tick does.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    });
    state.counters["drops"] = static_cast<double>(PropsRuntime::Count(ObjectId::objRainDrop));
    room.Stop();
}
BENCHMARK(RainStepAndDraw)->Unit(benchmark::kMicrosecond);

void ProximityDoorStepWith60Enemies(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::animated_props_registrations()}));
    GMLInstance* door = PropsRuntime::Put(ObjectId::objProximityDoor, 300, 200);
    PropsRuntime::Put(ObjectId::objPlayerParent, 100, 100);
    for (int32_t i = 0; i < 60; ++i)
        PropsRuntime::Put(ObjectId::objEnemyParent, 20 + (i % 10) * 60, 20 + (i / 10) * 70);
    for (auto _ : state) proximity_door_step(door, door);
    room.Stop();
}
BENCHMARK(ProximityDoorStepWith60Enemies)->Unit(benchmark::kMicrosecond);

void SpinningRingDrawRecording(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::animated_props_registrations()}));
    GMLInstance* ring = PropsRuntime::Put(ObjectId::objSpinningRing, 200, 150);
    script::set(ring, VariableId::spin_speed, 1.25);
    benchsupport::time_draw_recording(state, [ring] { spinning_ring_draw(ring, ring); });
    room.Stop();
}
BENCHMARK(SpinningRingDrawRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
