// One scene double's step, called straight (no event tables): the walk-down
// double walking down beside its follower toward y 300 (both moved back up,
// outside the timing, before they arrive), the one that visits the most
// instances of any double's step, and the timed double rising through its
// frames (put back on frame 0 before it would hand over).
#include <benchmark/benchmark.h>

#include "Software/Code/characters/scene_doubles/TimedRiseSceneDouble.h"
#include "Software/Code/characters/scene_doubles/WalkDownSceneDouble.h"
#include "tests/Software/Code/characters/player_behaviour/PlayerRuntime.h"

namespace {

using namespace playertest;

class SceneDoubleLevel : public PlayerRuntime {
public:
    SceneDoubleLevel() { Start(); }
    ~SceneDoubleLevel() { Stop(); }
};

void BM_WalkDownDoubleWalkingStep(benchmark::State& state)
{
    SceneDoubleLevel level;
    GMLInstance* double_ = SceneDoubleLevel::Put(ObjectId::objWalkDownSceneDouble, 320, 100);
    objWalkDownSceneDouble_Create(double_, double_);
    GMLInstance* follower = SceneDoubleLevel::Put(ObjectId::objFollowerCharacter, 360, 100);
    script::set(double_, Builtin::image_angle, 270);
    script::set(double_, qwv2::catalogue::VariableId::state, 12);
    for (auto _ : state) {
        objWalkDownSceneDouble_Step(double_, double_);
        if (SceneDoubleLevel::Y(double_) > 290) {
            state.PauseTiming();
            script::set(double_, Builtin::y, 100);
            script::set(follower, Builtin::y, 100);
            script::set(follower, Builtin::x, 360);
            state.ResumeTiming();
        }
    }
    state.counters["state"] = script::get(double_, qwv2::catalogue::VariableId::state);
}
BENCHMARK(BM_WalkDownDoubleWalkingStep)->Unit(benchmark::kNanosecond);

void BM_TimedRiseDoubleRisingStep(benchmark::State& state)
{
    SceneDoubleLevel level;
    GMLInstance* double_ = SceneDoubleLevel::Put(ObjectId::objTimedRiseSceneDouble, 320, 100);
    objTimedRiseSceneDouble_Create(double_, double_);
    script::set(double_, qwv2::catalogue::VariableId::countdown, 0);
    for (auto _ : state) {
        objTimedRiseSceneDouble_Step(double_, double_);
        if (script::get(double_, Builtin::image_index) > 26) {
            state.PauseTiming();
            script::set(double_, Builtin::image_index, 0);
            state.ResumeTiming();
        }
    }
    state.counters["frame"] = script::get(double_, Builtin::image_index);
}
BENCHMARK(BM_TimedRiseDoubleRisingStep)->Unit(benchmark::kNanosecond);

}  // namespace
