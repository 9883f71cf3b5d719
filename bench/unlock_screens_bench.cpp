// The unlock announcements as the game thread runs them in a 640 x 360
// room, each held in its heaviest state, the item revealed: the step (the
// box or pile of layers with its lid redrawn into the surface, the title
// and the name as extruded text, then the sequence) and the draw's
// recording (the backdrop strips, glow, dimming, the outlined surface, the
// grown picture, grain, vignette and fade). The clock advances every step,
// so the captions breathe through their depths.
#include <benchmark/benchmark.h>

#include "Software/Code/menus/unlocks/UnlockScreens.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2 {
SubsystemTables unlocks_registrations();
}  // namespace qwv2

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

class UnlockRoom : public benchsupport::ScreenBenchRoom {
public:
    explicit UnlockRoom(ObjectId object) : ScreenBenchRoom("unlock screens bench", {qwv2::unlocks_registrations()})
    {
        set_global(GlobalSlot::unlocked_item, 1);
        screen = instance_of(create(0, 0, object));
        // Through the reveal, so that both captions are drawn.
        for (int step = 0; step < 130; ++step) {
            unlock_screen_step(screen, screen);
            Drain();
        }
    }

    gml::GMLInstance* screen = nullptr;
};

// The command list is drained every 32 ticks outside the timing: a step
// records about 120 commands, and the list holds 8192.
template <class Run>
void time_ticks(benchmark::State& state, Run run)
{
    int n = 0;
    for (auto _ : state) {
        run();
        if (++n == 32) {
            state.PauseTiming();
            UnlockRoom::Drain();
            n = 0;
            state.ResumeTiming();
        }
    }
}

void BM_UnlockScreenStep(benchmark::State& state, ObjectId object)
{
    UnlockRoom room(object);
    time_ticks(state, [&room] { unlock_screen_step(room.screen, room.screen); });
}
BENCHMARK_CAPTURE(BM_UnlockScreenStep, mask, ObjectId::objMaskUnlockScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnlockScreenStep, character, ObjectId::objCharacterUnlockChoice)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnlockScreenStep, weapon, ObjectId::objWeaponUnlockScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnlockScreenStep, style, ObjectId::objStyleUnlockScreen)->Unit(benchmark::kMicrosecond);

void BM_UnlockScreenDraw(benchmark::State& state, ObjectId object)
{
    UnlockRoom room(object);
    time_ticks(state, [&room] { unlock_screen_draw(room.screen, room.screen); });
}
BENCHMARK_CAPTURE(BM_UnlockScreenDraw, mask, ObjectId::objMaskUnlockScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnlockScreenDraw, weapon, ObjectId::objWeaponUnlockScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
