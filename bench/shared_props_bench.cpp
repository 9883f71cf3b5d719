// The shared prop handlers at the scale a level has them: the recorded draw
// of 1000 shadowed props; 500 shimmering props drawn while off view 0 and
// while in it; and one step, through the real update phases, of 1000 still
// props (their shared create leaves them with no step of their own).
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/ShimmerProps.h"
#include "bench/support/DrawRecording.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"
#include "tests/support/SharedUserLists.h"

namespace qwv2 {
SubsystemTables static_props_decor_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

// Places view 0 at (x, y) with a fixed size of 640 by 480, so moving the origin alone decides
// whether the props fall inside it.
void set_view(double x, double y)
{
    gml::room_array_set(gml::kViewXView, 0, x);
    gml::room_array_set(gml::kViewYView, 0, y);
    gml::room_array_set(gml::kViewWView, 0, 640);
    gml::room_array_set(gml::kViewHView, 0, 480);
}

void ShadowedPropDrawRecording(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists()}));
    std::vector<GMLInstance*> props;
    // Lays the props out in 25 rows of 40, 16 pixels apart across and 18 down: prop 999 is in
    // column 39, row 24, at (632, 440). Placing them here keeps creation out of the timed part.
    for (int32_t i = 0; i < 1000; ++i) {
        GMLInstance* prop = PropsRuntime::Put(ObjectId::objPathBlockerA, 8 + (i % 40) * 16, 8 + (i / 40) * 18);
        script::set(prop, Builtin::sprite_index, kPaneAlongY);
        props.push_back(prop);
    }
    benchsupport::time_draw_recording(state, [&props] {
        for (GMLInstance* prop : props) draw_self_shadowed_handler(prop, prop);
    });
    state.counters["props"] = static_cast<double>(props.size());
    room.Stop();
}
BENCHMARK(ShadowedPropDrawRecording)->Unit(benchmark::kMicrosecond);

void ShimmerPropDraws(benchmark::State& state, bool inView)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::static_props_decor_registrations()}));
    // The grid below ends at (584, 426), so an origin of (0, 0) covers every prop position and one
    // of (5000, 5000) leaves them all far outside. The view has to be set before the loop, because
    // each prop takes its margin step there.
    set_view(inView ? 0 : 5000, inView ? 0 : 5000);
    std::vector<GMLInstance*> props;
    for (int32_t i = 0; i < 500; ++i) {
        GMLInstance* prop = PropsRuntime::Put(ObjectId::objShimmerPropBlue, 8 + (i % 25) * 24, 8 + (i / 25) * 22);
        script::set(prop, Builtin::sprite_index, kPaneAlongY);
        // Runs once per prop, after its sprite is set and before timing starts, so the measured
        // loop holds the draw handler alone and not the view test.
        in_view_margin_step(prop, prop);
        props.push_back(prop);
    }
    benchsupport::time_draw_recording(state, [&props] {
        for (GMLInstance* prop : props) shimmer_draw_blue(prop, prop);
    });
    state.counters["props"] = static_cast<double>(props.size());
    room.Stop();
}
BENCHMARK_CAPTURE(ShimmerPropDraws, off_view, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShimmerPropDraws, in_view, true)->Unit(benchmark::kMicrosecond);

void StillPropsStep(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists()}));
    for (int32_t i = 0; i < 1000; ++i)
        PropsRuntime::Put(ObjectId::objEditorEnemyMarker, 8 + (i % 40) * 16, 8 + (i / 40) * 18);
    // Each iteration is one whole runtime step over the same 1000 props; no handler is called
    // directly here, unlike in the two draw benchmarks.
    for (auto _ : state) PropsRuntime::Step();
    room.Stop();
}
BENCHMARK(StillPropsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
