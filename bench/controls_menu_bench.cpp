// The options menu's controls screen as the game thread runs it, in a
// 640 x 360 room with the backdrop figures of its create: its step (the
// text page with every row and name, the backdrop painted with its scenery
// and flyers) on the action list with a row selected, and its draw's
// recording (backdrop layers, previews, the character strip, grain and
// transition). The scenery alarms are held up, so the figures stay those
// of the create, and the flyers the step sends are cleared every 64 steps
// outside the timing.
#include <benchmark/benchmark.h>

#include <vector>

#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/menus/options/ControlsMenu.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "platform/CRand.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2 {
SubsystemTables options_controls_registrations();
}  // namespace qwv2

namespace {

class ControlsMenuRoom : public benchsupport::ScreenBenchRoom {
public:
    ControlsMenuRoom() : ScreenBenchRoom("controls menu bench", {qwv2::options_controls_registrations()})
    {
        QWV2ActionMap::Create();
        QWV2ActionMap::Instance()->ResetToDefaults();
        platform::CSrand(47);
        menu = gml::script::instance_of(gml::script::create(0, 0, qwv2::catalogue::ObjectId::objControlsMenu));
        for (int alarm = 0; alarm < 4; ++alarm) gml::instance_alarm_set_steps(menu->alarms, alarm, 1000000000);
        using qwv2::catalogue::VariableId;
        gml::script::set(menu, VariableId::menu_state, 1);
        gml::script::set(menu, VariableId::selected, 2);
        gml::script::set(menu, VariableId::character_choice, 4);
    }
    ~ControlsMenuRoom() { QWV2ActionMap::Destroy(); }

    // Nothing moves the flyers the step sends here, so they would pile up
    // over the iterations instead of leaving the room as in the game.
    void ClearFlyers()
    {
        for (qwv2::catalogue::ObjectId flyer :
             {qwv2::catalogue::ObjectId::objOptionsFlyerA, qwv2::catalogue::ObjectId::objOptionsFlyerB})
            gml::script::with_object(flyer, [](gml::GMLInstance* each) { gml::instance_destroy(each); });
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }

    gml::GMLInstance* menu = nullptr;
};

void BM_ControlsMenuStep(benchmark::State& state)
{
    ControlsMenuRoom room;
    int n = 0;
    for (auto _ : state) {
        objControlsMenu_Step(room.menu, room.menu);
        if (++n == 64) {
            state.PauseTiming();
            room.ClearFlyers();
            ControlsMenuRoom::Drain();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ControlsMenuStep);

void BM_ControlsMenuDrawRecording(benchmark::State& state)
{
    ControlsMenuRoom room;
    objControlsMenu_Step(room.menu, room.menu);
    ControlsMenuRoom::Drain();
    // The frame's commands are drained after every draw outside the timing,
    // as the game drains them at the end of every tick.
    for (auto _ : state) {
        objControlsMenu_Draw(room.menu, room.menu);
        state.PauseTiming();
        gml::script::set(room.menu, qwv2::catalogue::VariableId::intro_fade, 1);
        ControlsMenuRoom::Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ControlsMenuDrawRecording);

}  // namespace
