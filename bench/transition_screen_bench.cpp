// The scene transition screen's draw in room 182 (1280 x 720) over the
// scenery its creation builds (32 sparks, 10 posts, 9 columns of skylines,
// 19 ground strips: more sparks than the 12 to 30 steps a spark lives leave
// later), in both looks of the skyline, as the game thread records it.
#include <benchmark/benchmark.h>

#include "Software/Code/scenes/scene_start/TransitionScreen.h"
#include "bench/support/DrawRecording.h"
#include "platform/CRand.h"
#include "tests/support/GameWorld.h"
#include "tests/support/worlds/LevelSelectWorld.h"
#include "tests/support/TransitionHomes.h"

namespace {

using namespace levelselecttest;

class TransitionBenchRoom : public LevelSelectWorld {
public:
    explicit TransitionBenchRoom(double viewTurnMode) : LevelSelectWorld(182, kTransitionHomes)
    {
        worldsupport::GameWorldSpec spec = Spec("transition screen bench");
        spec.options.sineTable = true;
        world_.Start(spec);
        platform::CSrand(47);
        gml::script::set_global(GlobalSlot::view_turn_mode, viewTurnMode);
        gml::script::set_global(GlobalSlot::scene_room, 11);
        screen = Create(ObjectId::objTitleTransitionScreen);
    }
    ~TransitionBenchRoom() { world_.Stop(); }

    worldsupport::GameWorld world_;
    gml::GMLInstance* screen = nullptr;
};

void BM_TransitionScreenDrawRecording(benchmark::State& state)
{
    TransitionBenchRoom world(static_cast<double>(state.range(0)));
    benchsupport::time_draw_recording(state, [&world] { objTitleTransitionScreen_Draw(world.screen, world.screen); });
}
BENCHMARK(BM_TransitionScreenDrawRecording)->Arg(0)->Arg(1);

}  // namespace
