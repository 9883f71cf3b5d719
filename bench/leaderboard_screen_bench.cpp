// The leaderboard screen with a full page of ten entries: its step (the
// answer check, the ten rows, headings, board label and hints painted into
// its surface) and its draw's recording (the level select's backdrop, the
// list, ten mask icons), as the game thread records them.
#include <benchmark/benchmark.h>

#include <string>

#include "Software/Code/menus/level_select/LeaderboardScreen.h"
#include "bench/support/DrawRecording.h"
#include "tests/support/GameWorld.h"
#include "tests/support/worlds/LevelSelectWorld.h"

namespace {

using namespace levelselecttest;

class FullPage : public LevelSelectWorld {
public:
    FullPage()
    {
        world_.Start(Spec("leaderboard screen bench"));
        gml::script::set_global(GlobalSlot::hard_mode, 0);
        screen = Create(ObjectId::objLeaderboardScreen);
        Set(screen, VariableId::board_level, 5);
        Set(screen, VariableId::first_query_sent, 1);
        Set(screen, VariableId::cloud_sync_state, 1);
        Set(screen, VariableId::lb_waiting, 0);
        Set(screen, VariableId::lb_count, 10);
        for (uint32_t row = 0; row < 10; ++row) {
            Value rank(std::to_string(row + 41)), name(std::string("player ") + std::to_string(row));
            gml::value_set(gml::value_element(gml::script::slot(screen, VariableId::lb_ranks), row), rank.get());
            gml::value_set(gml::value_element(gml::script::slot(screen, VariableId::lb_names), row), name.get());
            gml::value_set_real(gml::value_element(gml::script::slot(screen, VariableId::lb_values), row),
                                120000 - 1000.0 * row);
            gml::value_set_real(gml::value_element(gml::script::slot(screen, VariableId::lb_details), row), row);
        }
    }
    ~FullPage() { world_.Stop(); }

    worldsupport::GameWorld world_;
    gml::GMLInstance* screen = nullptr;
};

void BM_LeaderboardScreenStep(benchmark::State& state)
{
    FullPage world;
    benchsupport::time_draw_recording(state, [&world] { objLeaderboardScreen_Step(world.screen, world.screen); });
}
BENCHMARK(BM_LeaderboardScreenStep);

void BM_LeaderboardScreenDrawRecording(benchmark::State& state)
{
    FullPage world;
    benchsupport::time_draw_recording(state, [&world] {
        gml::script::set(world.screen, VariableId::enter_flash, 1);
        objLeaderboardScreen_Draw(world.screen, world.screen);
    });
}
BENCHMARK(BM_LeaderboardScreenDrawRecording);

}  // namespace
