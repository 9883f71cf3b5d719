// The main menu's step as the game thread runs it, in a 640 x 360 room with
// its twelve drifting figures and the menu at rest (the rows deepened, the
// glow gone): both surfaces repainted, the title artwork, the four rows,
// the figures, the scrolls and the background tint. The graphics command
// thread runs the commands beside it without a back-end; the command list
// is drained every 64 steps outside the timing. The spawn timers are held
// up, so that the figures stay the twelve of the create (no collision pass
// moves them out of the room here).
#include <benchmark/benchmark.h>

#include "Software/Code/menus/main_menu/MainMenuStep.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2 {
SubsystemTables main_menu_registrations();
}  // namespace qwv2

namespace {

class MainMenuRoom : public benchsupport::ScreenBenchRoom {
public:
    MainMenuRoom() : ScreenBenchRoom("main menu bench", {qwv2::main_menu_registrations()})
    {
        gml::script::create(0, 0, qwv2::catalogue::ObjectId::objMainMenu);
        menu = gml::script::first_instance(qwv2::catalogue::ObjectId::objMainMenu);
    }

    gml::GMLInstance* menu = nullptr;
};

void BM_MainMenuStep(benchmark::State& state)
{
    MainMenuRoom room;
    for (int warm = 0; warm < 20; ++warm) objMainMenu_Step(room.menu, room.menu);
    gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    using qwv2::catalogue::VariableId;
    gml::script::set(room.menu, VariableId::backdrop_spawn_timer, 1e9);
    gml::script::set(room.menu, VariableId::sky_spawn_timer, 1e9);
    int n = 0;
    for (auto _ : state) {
        objMainMenu_Step(room.menu, room.menu);
        if (++n == 64) {
            state.PauseTiming();
            gml::RunekilnGraphics::Instance()->FinishCommandFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MainMenuStep);

}  // namespace
