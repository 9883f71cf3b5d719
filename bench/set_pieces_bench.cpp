// The set pieces' heaviest per-step work: a rewinding barrier's step with
// its 32 slices moving while it rewinds (the moving test, the recording of
// the column and its playback, each over all 32 slices), and the chain
// pass of the first fight's controller draw over its two actors, 150 px
// from their anchors with a travelling wave (as the game thread records
// the draw), beside the step's measuring pass over both.
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/scenes/set_pieces/RewindingBarrier.h"
#include "Software/Code/scenes/set_pieces/SetPieceController.h"
#include "bench/support/DrawRecording.h"
#include "runekiln/lib/value/GMLValue.h"
#include "tests/support/worlds/SetPieceWorld.h"

namespace {

using namespace setpieces_test;

void RewindingBarrierStep32Slices(benchmark::State& state)
{
    SetPieceRuntime room;
    room.Start();
    GMLInstance* barrier = SetPieceRuntime::Put(ObjectId::objRewindingBarrier, 100, 200);
    objRewindingBarrier_Break(barrier, barrier);
    // Slices that keep moving, so every step records a column, and a rewind
    // under way, so every step plays the column back.
    for (uint32_t i = 0; i < 32; ++i) {
        GMLInstance* slice =
            script::instance_of(gml::value_number(gml::value_element(script::slot(barrier, VariableId::pieces), i)));
        script::set(slice, Builtin::speed, 1.0);
    }
    objRewindingBarrier_Step(barrier, barrier);
    script::set(barrier, VariableId::rewinding, 1);
    for (auto _ : state) objRewindingBarrier_Step(barrier, barrier);
    state.counters["slices"] = script::get(barrier, VariableId::piece_count);
    room.Stop();
}
BENCHMARK(RewindingBarrierStep32Slices)->Unit(benchmark::kMicrosecond);

struct Fight {
    GMLInstance* controller;
    GMLInstance* right;
    GMLInstance* left;
};

Fight chained_fight()
{
    Fight fight{SetPieceRuntime::Put(ObjectId::objSetPieceController, 320, 200),
                SetPieceRuntime::Put(ObjectId::objSetPieceRightActor, 440, 290),
                SetPieceRuntime::Put(ObjectId::objSetPieceLeftActor, 200, 290)};
    for (GMLInstance* actor : {fight.right, fight.left}) script::set(actor, VariableId::wave_amplitude, 25);
    script::set(fight.controller, Builtin::image_xscale, 1.0);
    return fight;
}

void ChainPassDraw(benchmark::State& state)
{
    SetPieceRuntime room;
    room.Start();
    const Fight fight = chained_fight();
    benchsupport::time_draw_recording(state,
                                      [&fight] { objSetPieceController_Draw(fight.controller, fight.controller); });
    state.counters["segments"] =
        script::get(fight.right, VariableId::loop_index) + script::get(fight.left, VariableId::loop_index);
    room.Stop();
}
BENCHMARK(ChainPassDraw)->Unit(benchmark::kMicrosecond);

void ChainMeasuringPass(benchmark::State& state)
{
    SetPieceRuntime room;
    room.Start();
    const Fight fight = chained_fight();
    for (auto _ : state) {
        for (GMLInstance* actor : {fight.right, fight.left}) {
            script::set(actor, VariableId::chain_fixed, 0);
            qwv2::set_pieces::chain_step(actor, actor == fight.right ? 336 : 304, 200);
        }
    }
    room.Stop();
}
BENCHMARK(ChainMeasuringPass)->Unit(benchmark::kMicrosecond);

}  // namespace
