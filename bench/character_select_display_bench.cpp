// The character-choice overlay's frame as the game thread records it: one
// open character select with its eight bars full, four portraits (one of
// them locked) and its text surface, in a level view of 640 x 360, so every
// part of the overlay draws. The graphics command thread runs the commands
// beside it without a back-end.
#include <benchmark/benchmark.h>

#include "Software/Code/menus/hud/ChoiceOverlays.h"
#include "bench/support/DrawRecording.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/ShootWorld.h"

namespace {

using namespace shared_test;

class CharacterSelectLevel : public ShootRuntime {
public:
    CharacterSelectLevel()
    {
        Start();
        worldsupport::enter_room(11);
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
        controller = Put(ObjectId::objGameController, 0, 0);
        choice = Put(ObjectId::objCharacterSelect, 0, 0);
        SetVar(choice, VariableId::trigger_mode, 1);
        SetVar(choice, VariableId::fade_level, 1);
        SetVar(choice, VariableId::talk_index, 1);
        SetVar(choice, VariableId::move_dx, -80);
        for (uint32_t k = 0; k < 8; ++k)
            gml::value_set_real(gml::value_element(script::slot(choice, VariableId::bar_progress), k), 1);
        for (uint32_t k = 0; k < 4; ++k)
            gml::value_set_real(gml::value_element(script::slot(choice, VariableId::available), k), k == 3 ? 0 : 1);
        script::Value surface;
        gml::surface_create(surface.out(), script::Value(640), script::Value(360));
        gml::value_set(script::slot(choice, VariableId::screen_surface), surface.get());
    }
    ~CharacterSelectLevel() { Stop(); }

    GMLInstance* controller = nullptr;
    GMLInstance* choice = nullptr;
};

void BM_CharacterSelectDisplay(benchmark::State& state)
{
    CharacterSelectLevel level;
    benchsupport::time_draw_recording(
        state, [&level] { draw_character_choice(script::Value().out(), level.controller, level.controller); });
}
BENCHMARK(BM_CharacterSelectDisplay);

}  // namespace
