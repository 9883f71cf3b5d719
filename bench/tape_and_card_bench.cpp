// The full-screen pictures one call at a time, recorded as the game thread
// records them (the graphics command thread runs the commands beside it
// without a back-end; the command list is drained every 32 calls outside
// the timing): the paused-tape picture at full strength (about 1,400
// commands), the tape transition's noise bar, and one frame of the
// location card with the tape's noise overlay at its start value.
#include <benchmark/benchmark.h>

#include "Software/Code/scenes/title_cards/LocationCardFrame.h"
#include "Software/Code/world/screen_effects/TapePauseFrame.h"
#include "Software/Code/world/screen_effects/TapeTransitionFrames.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace qwv2::catalogue;
using gml::script::Value;

// Times three full-screen pictures through one shared loop. Each benchmark gives picture_calls an
// object, a prepare step that fills in the instance's variables once, and a call that draws one
// picture. bench_surface and bench_element help the prepare steps, making a 640 x 360 surface and
// writing one array element. The room is built anew for each run and outside the timed loop, so
// its cost is not counted.
double bench_surface()
{
    Value made;
    gml::surface_create(made.out(), Value(640), Value(360));
    return made.Number();
}

void bench_element(gml::GMLInstance* self, VariableId array, uint32_t i, double value)
{
    gml::value_set_real(gml::value_element(gml::script::slot(self, array), i), value);
}

// The room gets no event tables, so no create event sets up the instance: prepare must set
// whatever call reads. In a fresh room, first_instance finds the instance just created.
template <class Prepare, class Call>
void picture_calls(benchmark::State& state, ObjectId object, Prepare prepare, Call call)
{
    benchsupport::ScreenBenchRoom room("screen pictures bench", {});
    gml::script::create(0, 0, object);
    gml::GMLInstance* self = gml::script::first_instance(object);
    prepare(self);
    int n = 0;
    for (auto _ : state) {
        call(self);
        // With 100 iterations the list is drained after calls 32, 64 and 96; the last 4 calls are
        // left to the room's destructor, which drains before it stops the world.
        if (++n == 32) {
            state.PauseTiming();
            benchsupport::ScreenBenchRoom::Drain();
            n = 0;
            state.ResumeTiming();
        }
    }
}

void BM_PausedTapePicture(benchmark::State& state)
{
    picture_calls(
        state, ObjectId::objPauseScreen,
        [](gml::GMLInstance* self) {
            // Each variable gets a surface of its own, so the three never share a target.
            for (VariableId surface :
                 {VariableId::frame_surface, VariableId::previous_frame_surface, VariableId::snapshot_surface})
                gml::script::set(self, surface, bench_surface());
            // The counts must agree with the elements written below them: 3 bands and 10 lines,
            // the lines at 0, 30 and so on up to 270.
            gml::script::set(self, VariableId::band_count, 3);
            const double bands[][2] = {{40, 20}, {140, 20}, {240, 20}};
            for (uint32_t i = 0; i < 3; ++i) {
                bench_element(self, VariableId::band_y, i, bands[i][0]);
                bench_element(self, VariableId::band_height, i, bands[i][1]);
            }
            gml::script::set(self, VariableId::static_line_count, 10);
            for (uint32_t i = 0; i < 10; ++i) bench_element(self, VariableId::static_line_y, i, 30 * i);
            gml::script::set(self, VariableId::bar_base_height, 72);
            gml::script::set(self, VariableId::bar_top, 216);
            gml::script::set(self, VariableId::paused, 1);
            gml::script::set(self, VariableId::fade, 1.1);
            // Sprite indices start at 0, so -1 names no sprite.
            gml::script::set_global(GlobalSlot::pause_snapshot_sprite, -1);
        },
        [](gml::GMLInstance* self) {
            Value ignored;
            draw_tape_pause_frame(ignored.out(), self, self);
        });
}

void BM_TapeNoiseBar(benchmark::State& state)
{
    picture_calls(
        state, ObjectId::objTapeTransition,
        [](gml::GMLInstance* self) {
            gml::script::set(self, VariableId::bar_top, 60);
            gml::script::set(self, VariableId::bar_base_height, 140);
            gml::script::set(self, VariableId::static_line_count, 3);
            for (uint32_t i = 0; i < 3; ++i) bench_element(self, VariableId::static_line_y, i, 100 * i);
        },
        [](gml::GMLInstance* self) {
            // Set again before each draw, inside the timing, so that every call starts from the
            // same bar_top whatever the draw does to it.
            gml::script::set(self, VariableId::bar_top, 60);
            Value ignored;
            draw_tape_transition_noise_bar(ignored.out(), self, self);
        });
}

void BM_LocationCardFrame(benchmark::State& state)
{
    picture_calls(
        state, ObjectId::objLocationTitleCard,
        [](gml::GMLInstance* self) {
            // The port is twice the 640 x 360 view that the room sets up, so the card is drawn
            // with a scale of 2 between view and port.
            gml::room_array_set(gml::kViewWPort, 0, 1280);
            gml::room_array_set(gml::kViewHPort, 0, 720);
            gml::script::set(self, VariableId::fade, 1);
            gml::script::set(self, VariableId::card_day, 31);
            gml::script::set(self, VariableId::card_month, 9);
            gml::script::set(self, VariableId::card_year, 1991);
            gml::script::set(self, VariableId::card_hour, 23);
            gml::script::set(self, VariableId::card_minute, 47);
            gml::value_set(gml::script::global(GlobalSlot::card_location), Value("BAYPORT, SUNCOAST"));
        },
        [](gml::GMLInstance* self) {
            // The timer is put back to 60 before each draw, so all iterations record the same
            // moment of the card; this one write is part of the measured time.
            gml::script::set_global(GlobalSlot::title_fade_timer, 60);
            Value ignored;
            location_card_draw_frame(ignored.out(), self, self);
        });
}

BENCHMARK(BM_PausedTapePicture);
BENCHMARK(BM_TapeNoiseBar);
BENCHMARK(BM_LocationCardFrame);

}  // namespace
