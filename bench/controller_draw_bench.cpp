// The game controller's draw event as the game thread records it, in a
// level with a player who aims and 20 enemies: the cursor clamped into the
// view, the screen section with the place-name caption, grain, vignette,
// HUD and a fade under way, and the aim pointer. The graphics command
// thread runs the commands beside it without a back-end; the command list
// is drained every 64 frames outside the timing.
#include <benchmark/benchmark.h>

#include "Software/Code/shared_scripts/aim/AimNatives.h"
#include "Software/Code/progress/controller/GameControllerDraw.h"
#include "catalogue/Globals.h"
#include "bench/support/RecordedFrames.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/Software/Code/shared_scripts/ShootRuntime.h"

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
    benchsupport::record_frames(state, [&level] {
        // A fade that never ends: every frame draws the whole screen section.
        script::set(level.controller, VariableId::fade_level, 90);
        objGameController_Draw(level.controller, level.controller);
    });
}
BENCHMARK(BM_ControllerDrawRecording);

}  // namespace
