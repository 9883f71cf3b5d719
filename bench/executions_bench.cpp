// The execution objects on one core: each one's step and draw as the game
// thread runs and records them, in its busiest steady state that makes no
// instances (the pummel swinging its first half, the mounted punch past its
// bloody punches, the short execution playing, the blood-burst execution's
// victim layer running, the finisher after its blow), drained after every
// frame as the other draw benchmarks are; the two punching executions also
// with the command list drained every 1024 frames, which leaves out what
// the drain after every frame costs the next recording; and
// draw_background_ext recording one command.
#include <benchmark/benchmark.h>

#include "Software/Code/characters/executions/ExecutionBloodBurst.h"
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/executions/FinisherWithBloodBurst.h"
#include "Software/Code/characters/executions/MountedPunchExecution.h"
#include "Software/Code/characters/executions/PummelExecution.h"
#include "Software/Code/characters/executions/ShortExecution.h"
#include "bench/support/DrawRecording.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "tests/Software/Code/characters/player_behaviour/PlayerRuntime.h"

namespace {

using namespace playertest;
using Handler = void (*)(GMLInstance*, GMLInstance*);

// The level with one execution in its sprite over the victim, its create
// run.
class ExecutionLevel : public PlayerRuntime {
public:
    ExecutionLevel(ObjectId object, Handler create, double sprite)
    {
        Start();
        execution = Put(object, 200, 200);
        create(execution, execution);
        script::set(execution, Builtin::sprite_index, sprite);
        script::set(execution, VariableId::body_sprite, 2105);
    }
    ~ExecutionLevel() { Stop(); }
    double Var(VariableId v) const { return script::get(execution, v); }
    void Set(VariableId v, double value) const { script::set(execution, v, value); }
    double Frame() const { return script::get(execution, Builtin::image_index); }
    void SetFrame(double frame) const { script::set(execution, Builtin::image_index, frame); }

    GMLInstance* execution = nullptr;
};

// The step and draw of `frame` timed with the command list drained every
// 1024 frames, outside the timing.
template <class Frame>
void time_batched_recording(benchmark::State& state, Frame frame)
{
    gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
    int64_t n = 0;
    for (auto _ : state) {
        frame();
        if (++n == 1024) {
            state.PauseTiming();
            gml::RunekilnGraphics::Instance()->FinishCommandFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
    gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    gml::RunekilnGraphics::Destroy();
}

// The frame timed with the command list drained after every frame, or every
// 1024 frames.
template <class Frame>
void time_execution_frames(benchmark::State& state, bool batched, Frame frame)
{
    if (batched) time_batched_recording(state, frame);
    else benchsupport::time_draw_recording(state, frame);
}

void BM_PummelSwingStepAndDraw(benchmark::State& state, bool batched)
{
    ExecutionLevel level(ObjectId::objPummelExecution, objPummelExecution_Create, 2098);
    GMLInstance* self = level.execution;
    time_execution_frames(state, batched, [&] {
        if (level.Frame() == 4 && level.Var(VariableId::hits_shown) == 1) {
            level.SetFrame(0);
            level.Set(VariableId::punch_end_frame, 0);
            level.Set(VariableId::hits_shown, 0);
            level.Set(VariableId::hits_landed, 0);
        }
        if (level.Frame() == 0) objPummelExecution_GlobalLeftPress(self, self);
        objPummelExecution_Step(self, self);
        objPummelExecution_Draw(self, self);
    });
}
BENCHMARK_CAPTURE(BM_PummelSwingStepAndDraw, drained_every_frame, false);
BENCHMARK_CAPTURE(BM_PummelSwingStepAndDraw, drained_every_1024, true);

void BM_MountedPunchStepAndDraw(benchmark::State& state, bool batched)
{
    ExecutionLevel level(ObjectId::objMountedPunchExecution, objMountedPunchExecution_Create, 2281);
    level.Set(VariableId::hits_shown, 10);
    level.Set(VariableId::hits_landed, 10);
    level.Set(VariableId::execution_strike_done, 1);
    GMLInstance* self = level.execution;
    time_execution_frames(state, batched, [&] {
        if (level.Frame() == 0) objMountedPunchExecution_GlobalLeftPress(self, self);
        objMountedPunchExecution_Step(self, self);
        objMountedPunchExecution_Draw(self, self);
    });
}
BENCHMARK_CAPTURE(BM_MountedPunchStepAndDraw, drained_every_frame, false);
BENCHMARK_CAPTURE(BM_MountedPunchStepAndDraw, drained_every_1024, true);

void BM_ShortExecutionStepAndDraw(benchmark::State& state)
{
    ExecutionLevel level(ObjectId::objShortExecution, objShortExecution_Create, 2283);
    level.Set(VariableId::blow_landed, 1);
    GMLInstance* self = level.execution;
    benchsupport::time_draw_recording(state, [&] {
        if (level.Frame() >= 3.8) level.SetFrame(0);
        objShortExecution_Step(self, self);
        draw_victim_at_own_frame_then_self(self, self);
    });
}
BENCHMARK(BM_ShortExecutionStepAndDraw);

void BM_BloodBurstLayerStepAndDraw(benchmark::State& state)
{
    ExecutionLevel level(ObjectId::objExecutionBloodBurst, objExecutionBloodBurst_Create, 2345);
    level.Set(VariableId::blow_landed, 1);
    level.Set(VariableId::punch_end_frame, 3);
    level.Set(VariableId::layer_frame, 1);
    GMLInstance* self = level.execution;
    benchsupport::time_draw_recording(state, [&] {
        if (level.Var(VariableId::layer_frame) >= 2.75) level.Set(VariableId::layer_frame, 1);
        objExecutionBloodBurst_Step(self, self);
        draw_victim_then_self(self, self);
    });
}
BENCHMARK(BM_BloodBurstLayerStepAndDraw);

void BM_FinisherStepAndDraw(benchmark::State& state)
{
    ExecutionLevel level(ObjectId::objFinisherWithBloodBurst, objFinisherWithBloodBurst_Create, 4074);
    level.Set(VariableId::blow_landed, 1);
    level.SetFrame(15);
    GMLInstance* self = level.execution;
    benchsupport::time_draw_recording(state, [&] {
        objFinisherWithBloodBurst_Step(self, self);
        draw_victim_at_own_frame_then_self(self, self);
    });
}
BENCHMARK(BM_FinisherStepAndDraw);

gml::GMLValue ExecutionBenchReal(double n)
{
    gml::GMLValue v;
    gml::value_init_real(&v, n);
    return v;
}

// Game thread: converting the eight values and recording the command; the
// command thread runs them beside (they draw nothing without a renderer).
void BM_DrawBackgroundExtRecording(benchmark::State& state)
{
    gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
    const gml::GMLValue background = ExecutionBenchReal(1), x = ExecutionBenchReal(30.5), y = ExecutionBenchReal(40.5),
                        xscale = ExecutionBenchReal(2), yscale = ExecutionBenchReal(2), angle = ExecutionBenchReal(15),
                        colour = ExecutionBenchReal(0x808080), alpha = ExecutionBenchReal(0.5);
    int64_t n = 0;
    for (auto _ : state) {
        gml::draw_background_ext(&background, &x, &y, &xscale, &yscale, &angle, &colour, &alpha);
        if (++n == 4096) {
            state.PauseTiming();
            gml::RunekilnGraphics::Instance()->FinishCommandFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
    gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    gml::RunekilnGraphics::Destroy();
}
BENCHMARK(BM_DrawBackgroundExtRecording);

}  // namespace
