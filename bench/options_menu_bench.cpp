// The options menu in a 640 x 360 room with the scenery and drifters of its
// create, on the audio page (two sliders) with the top page's note painted
// once: its step as the game thread runs it (both surfaces repainted, the
// flyer rolls, the timers) and its draw's recording (the shared backdrop and
// transition layers, the note and the sliders). The graphics command thread
// runs the commands beside it without a back-end; the command list is
// drained after every step or draw, outside the timing, as the game drains
// it at the end of every tick. The figures stay those of the create; the
// flyers the rolls make are removed outside the timing every 64 steps (no
// collision pass moves them out of the room here), so a step paints a few.
#include <benchmark/benchmark.h>

#include "Software/Code/menus/options/OptionsMenu.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2 {
SubsystemTables options_registrations();
SubsystemTables options_controls_registrations();
}  // namespace qwv2

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

class OptionsRoom : public benchsupport::ScreenBenchRoom {
public:
    OptionsRoom()
        : ScreenBenchRoom("options menu bench", {qwv2::options_registrations(), qwv2::options_controls_registrations()})
    {
        gml::script::create(0, 0, ObjectId::objOptionsMenu);
        menu = gml::script::first_instance(ObjectId::objOptionsMenu);
        for (int warm = 0; warm < 20; ++warm) objOptionsMenu_Step(menu, menu);
        gml::script::set(menu, VariableId::page, 3);
        Drain();
    }

    gml::GMLInstance* menu = nullptr;
};

void remove_flyers()
{
    for (ObjectId flyer : {ObjectId::objOptionsFlyerA, ObjectId::objOptionsFlyerB})
        gml::script::with_object(flyer, [](gml::GMLInstance* instance) { gml::instance_destroy(instance); });
    gml::flush_destroy_queue_outside_handlers();
}

template <class Run>
void time_each_tick(benchmark::State& state, Run run)
{
    int n = 0;
    for (auto _ : state) {
        run();
        state.PauseTiming();
        OptionsRoom::Drain();
        if (++n == 64) {
            remove_flyers();
            n = 0;
        }
        state.ResumeTiming();
    }
}

void BM_OptionsMenuStep(benchmark::State& state)
{
    OptionsRoom room;
    time_each_tick(state, [&room] { objOptionsMenu_Step(room.menu, room.menu); });
}
BENCHMARK(BM_OptionsMenuStep);

void BM_OptionsMenuDrawRecording(benchmark::State& state)
{
    OptionsRoom room;
    time_each_tick(state, [&room] { objOptionsMenu_Draw(room.menu, room.menu); });
}
BENCHMARK(BM_OptionsMenuDrawRecording);

}  // namespace
