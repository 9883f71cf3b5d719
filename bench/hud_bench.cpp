// The weapon HUD of one frame as the game thread records it: the
// controller, a player holding a pistol, 20 enemies and a combo under way
// (the window never runs out), so every band, text layer and the icon are
// drawn and the shown score counts up. The graphics command thread runs
// the commands beside it without a back-end.
#include <benchmark/benchmark.h>

#include "Software/Code/menus/hud/WeaponHud.h"
#include "bench/support/DrawRecording.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/ShootWorld.h"

namespace {

using namespace shared_test;
using qwv2::catalogue::GlobalSlot;

class HudLevel : public ShootRuntime {
public:
    HudLevel()
    {
        Start();
        SetRoomSize(1600, 1200);
        worldsupport::enter_room(11);  // a level room: the score and combo show
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 480);
        GMLInstance* player = Put(ObjectId::objPlayerRoller, 900, 300);
        script::set(player, script::Builtin::sprite_index, 314);
        SetVar(player, VariableId::ammo, 7);
        for (int i = 0; i < 20; ++i) Put(ObjectId::objEnemyParent, 100.0 + 60 * i, 200.0 + 30 * (i % 5));
        controller = Put(ObjectId::objGameController, 0, 0);
        SetVar(controller, VariableId::ammo_panel_x, -160);
        SetVar(controller, VariableId::combo_panel_x, -160);
        SetVar(controller, VariableId::score_panel_x, 160);
        script::set_global(GlobalSlot::combo, 6);
    }
    ~HudLevel() { Stop(); }

    GMLInstance* controller = nullptr;
};

void BM_WeaponHudRecording(benchmark::State& state)
{
    HudLevel level;
    double score = 0;
    benchsupport::time_draw_recording(state, [&level, &score] {
        script::set_global(GlobalSlot::combo_timer, 1e9);
        score += 150;
        script::set_global(GlobalSlot::score, score);
        hud_weapon_and_objectives(script::Value().out(), level.controller, level.controller);
    });
}
BENCHMARK(BM_WeaponHudRecording);

}  // namespace
