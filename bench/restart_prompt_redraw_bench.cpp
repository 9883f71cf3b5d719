// The restart prompt's redraw of one hand-drawn frame as the game thread
// records it: a level with a player's dead body, 20 enemies and the
// controller, the prompt risen, a fade-out under way with the music
// following it, a flash and the static overlay running, so every step of
// the redraw draws. The graphics command thread runs the commands beside it
// without a back-end.
#include <benchmark/benchmark.h>

#include "Software/Code/menus/hud/RestartPromptRedraw.h"
#include "bench/support/DrawRecording.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/ShootWorld.h"

namespace {

using namespace shared_test;

class RestartPromptLevel : public ShootRuntime {
public:
    RestartPromptLevel()
    {
        Start();
        SetRoomSize(1600, 1200);
        worldsupport::enter_room(11);  // a level room: the score and combo show
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 480);
        Put(ObjectId::objDeadBody, 900, 300);
        for (int i = 0; i < 20; ++i) Put(ObjectId::objEnemyParent, 100.0 + 60 * i, 200.0 + 30 * (i % 5));
        controller = Put(ObjectId::objGameController, 0, 0);
        caller = Put(ObjectId::objRestartPromptDrawer, 0, 0);
        SetVar(controller, VariableId::restart_prompt_rise, 64);
        SetVar(controller, VariableId::fade_mode, 1);
        SetVar(controller, VariableId::music_fade_on_restart, 1);
        SetVar(controller, VariableId::ammo_panel_x, 0);
        SetVar(controller, VariableId::combo_panel_x, 0);
        SetVar(controller, VariableId::score_panel_x, 0);
        script::set_global(qwv2::catalogue::GlobalSlot::music_volume_factor, 1);
    }
    ~RestartPromptLevel() { Stop(); }

    GMLInstance* controller = nullptr;
    GMLInstance* caller = nullptr;
};

void BM_RestartPromptRedrawRecording(benchmark::State& state)
{
    RestartPromptLevel level;
    benchsupport::time_draw_recording(state, [&level] {
        script::set(level.controller, VariableId::fade_angle, 90);
        script::set(level.controller, VariableId::screen_flash, 0.5);
        script::set(level.controller, VariableId::static_time, 100);
        restart_prompt_redraw(script::Value().out(), level.caller, nullptr);
    });
}
BENCHMARK(BM_RestartPromptRedrawRecording);

}  // namespace
