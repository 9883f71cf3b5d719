// The game controller's draw event as the game thread records it, in a
// level with a player who aims and 20 enemies: the cursor clamped into the
// view, the screen section with the place-name caption, grain, vignette,
// HUD and a fade under way, and the aim pointer. A second level holds every
// overlay at once besides: the companion cursor, the darkness of room 199
// with 8 light beacons over it, a countdown timer's whiteout, the view-turn
// grade, the kill-counter vignette, a panel and a level-clear banner. The graphics command
// thread runs the commands beside it without a back-end; the command list
// is drained every 64 frames outside the timing.
#include <benchmark/benchmark.h>

#include "Software/Code/kit/aim/AimNatives.h"
#include "bench/support/DrawRecording.h"
#include "Software/Code/level/controller/GameControllerDraw.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/ShootWorld.h"
#include "tests/support/ScriptWorld.h"

namespace {

using namespace shared_test;

class ControllerDrawLevel : public ShootRuntime {
public:
    ControllerDrawLevel()
    {
        Start();
        SetRoomSize(1600, 1200);
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 480);
        aim_state() = AimState{};
        GMLInstance* player = Put(ObjectId::objPlayerWalker, 900, 300);
        SetVar(player, VariableId::attack_enabled, 1);
        for (int i = 0; i < 20; ++i) Put(ObjectId::objEnemyParent, 100.0 + 60 * i, 200.0 + 30 * (i % 5));
        controller = Put(ObjectId::objGameController, 0, 0);
        SetVar(controller, VariableId::screen_width, 1280);
        SetVar(controller, VariableId::screen_height, 720);
        SetVar(controller, VariableId::has_location_name, 1);
        SetVar(controller, VariableId::caption_timer, 1e9);
        gml::value_init_string(script::slot(controller, VariableId::location_name), TxString("HARBOUR"));
        script::set_global(qwv2::catalogue::GlobalSlot::restart_prompt_enabled, 1);
        script::set_global(qwv2::catalogue::GlobalSlot::aim_target, -1234);
    }
    ~ControllerDrawLevel() { Stop(); }

    GMLInstance* controller = nullptr;
};

void BM_ControllerDrawRecording(benchmark::State& state)
{
    ControllerDrawLevel level;
    benchsupport::time_draw_recording(state, [&level] {
        // A fade that never ends: every frame draws the whole screen section.
        script::set(level.controller, VariableId::fade_level, 90);
        objGameController_Draw(level.controller, level.controller);
    });
}
BENCHMARK(BM_ControllerDrawRecording);

class EveryOverlayLevel : public ControllerDrawLevel {
public:
    EveryOverlayLevel()
    {
        worldsupport::enter_room(qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::room_199));
        Put(ObjectId::objCompanionFighter, 880, 300);
        Put(ObjectId::objPlayerVariantParent, 860, 320);
        for (int i = 0; i < 8; ++i) SetVar(Put(ObjectId::objLightBeacon, 120.0 + 160 * i, 260), VariableId::wave, 0);
        GMLInstance* timer = Put(ObjectId::objCountdownTimer, 0, 0);
        for (VariableId v : {VariableId::countdown_minutes, VariableId::countdown_seconds, VariableId::fade_in_fast,
                             VariableId::fade_in_slow})
            SetVar(timer, v, 0);
        SetVar(timer, VariableId::fade_in_fast, 0.5);
        SetVar(Put(ObjectId::objPlayableG, 700, 400), VariableId::kill_counter, 1);
        GMLInstance* panel = Put(ObjectId::objSurfacePanel, 0, 0);
        SetVar(panel, VariableId::panel_surface, -1);
        SetVar(panel, VariableId::prompt_flash, 1);
        SetVar(Put(ObjectId::objLevelClearBanner, 0, 0), VariableId::text_surface, -1);
        script::set_global(qwv2::catalogue::GlobalSlot::view_turn_mode, 1);
        SetVar(controller, VariableId::kill_counter, 0);
        SetVar(controller, VariableId::kill_flash, 0);
    }
};

void BM_ControllerDrawEveryOverlay(benchmark::State& state)
{
    EveryOverlayLevel level;
    benchsupport::time_draw_recording(state, [&level] {
        script::set(level.controller, VariableId::fade_level, 90);
        objGameController_Draw(level.controller, level.controller);
    });
}
BENCHMARK(BM_ControllerDrawEveryOverlay);

}  // namespace
