// The achievement list as the game thread runs it in its 640 x 360 room:
// its step (nine rows of titles and descriptions rendered into the list
// surface, flyer rolls, the backdrop picture with its scenery and drifters)
// and its draw's recording (the shared backdrop layers, the list, the row
// icons and marks, the fades), with every other achievement held so that
// both kinds of row are drawn. The command list is drained after every
// step or draw, outside the timing, as the game drains it at the end of
// every tick; the flyers the rolls make (some 35 live at a time in the
// game, where they cross the room) are removed outside the timing once
// there are more than 40.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Software/Code/menus/level_select/AchievementsMenu.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
SubsystemTables level_select_registrations();
SubsystemTables options_controls_registrations();
}  // namespace qwv2

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

class AchievementsRoom : public benchsupport::ScreenBenchRoom {
public:
    AchievementsRoom()
        : ScreenBenchRoom("achievements bench",
                          {qwv2::level_select_registrations(), qwv2::options_controls_registrations()})
    {
        gml::room_array_set(gml::kViewWPort, 0, 640);
        gml::room_array_set(gml::kViewHPort, 0, 360);
        for (uint32_t n = 0; n < 29; ++n)
            gml::value_set_real(gml::value_element(global(GlobalSlot::achievement_flags), n), n % 2);
        list = instance_of(create(0, 0, ObjectId::objAchievementsMenu));
        Drain();
    }

    gml::GMLInstance* list = nullptr;
};

void trim_flyers()
{
    int flyers = 0;
    for (ObjectId kind : {ObjectId::objOptionsFlyerA, ObjectId::objOptionsFlyerB})
        with_object(kind, [&flyers](gml::GMLInstance*) { ++flyers; });
    if (flyers <= 40) return;
    for (ObjectId kind : {ObjectId::objOptionsFlyerA, ObjectId::objOptionsFlyerB})
        with_object(kind, [](gml::GMLInstance* flyer) { gml::instance_destroy(flyer); });
    gml::flush_destroy_queue_outside_handlers();
}

template <class Run>
void time_each_tick(benchmark::State& state, Run run)
{
    for (auto _ : state) {
        run();
        state.PauseTiming();
        AchievementsRoom::Drain();
        trim_flyers();
        state.ResumeTiming();
    }
}

void BM_AchievementsMenuStep(benchmark::State& state)
{
    AchievementsRoom room;
    time_each_tick(state, [&room] { objAchievementsMenu_Step(room.list, room.list); });
}
BENCHMARK(BM_AchievementsMenuStep)->Unit(benchmark::kMicrosecond);

void BM_AchievementsMenuDrawRecording(benchmark::State& state)
{
    AchievementsRoom room;
    time_each_tick(state, [&room] { objAchievementsMenu_Draw(room.list, room.list); });
}
BENCHMARK(BM_AchievementsMenuDrawRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
