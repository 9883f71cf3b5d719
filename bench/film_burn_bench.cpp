// The intermission film burn's step as one tick of the game thread runs it,
// at its busiest: the frame burnt white, the glitch level where it stands
// near the end of the burn (214 stamps a step) and the smear drawn from its
// copy of the frame; and the whole tick (the draw with its glow, frame,
// silhouette, grain and vignette, then the step). The graphics command
// thread runs the commands beside it without a back-end; the command list
// is drained every 64 ticks outside the timing.
#include <benchmark/benchmark.h>

#include "Software/Code/scenes/title_cards/IntermissionFilmBurn.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2 {
SubsystemTables title_cards_registrations();
}  // namespace qwv2

namespace {

using namespace qwv2::catalogue;

constexpr double kBurnBenchGlitch = 21;
constexpr double kBurnBenchZoom = 2.25;

// The level the step raises, held where the benchmark measures it.
void burn_bench_hold(gml::GMLInstance* burn)
{
    gml::script::set(burn, VariableId::glitch_level, kBurnBenchGlitch);
    gml::script::set(burn, VariableId::smear_zoom, kBurnBenchZoom);
}

template <bool WithDraw>
void film_burn_ticks(benchmark::State& state)
{
    benchsupport::ScreenBenchRoom room("film burn bench", {qwv2::title_cards_registrations()});
    gml::script::set_global(GlobalSlot::camera_width, 640);
    gml::script::set_global(GlobalSlot::camera_height, 360);
    gml::script::create(0, 0, ObjectId::objIntermissionFilmBurn);
    gml::GMLInstance* burn = gml::script::first_instance(ObjectId::objIntermissionFilmBurn);
    gml::script::set(burn, VariableId::burn_phase, 1);
    gml::script::set(burn, VariableId::burn_progress, 1);
    int n = 0;
    for (auto _ : state) {
        burn_bench_hold(burn);
        if (WithDraw) objIntermissionFilmBurn_Draw(burn, burn);
        objIntermissionFilmBurn_Step(burn, burn);
        if (++n == 64) {
            state.PauseTiming();
            benchsupport::ScreenBenchRoom::Drain();
            n = 0;
            state.ResumeTiming();
        }
    }
}

void BM_FilmBurnStep(benchmark::State& state) { film_burn_ticks<false>(state); }
void BM_FilmBurnTick(benchmark::State& state) { film_burn_ticks<true>(state); }
BENCHMARK(BM_FilmBurnStep);
BENCHMARK(BM_FilmBurnTick);

}  // namespace
