// The playable character of object 35 on a 640 x 480 level with walls round
// it: its step while D is held (the camera step, the movement against the
// walls; its standing pose has no contact sweep), its step in the charge
// pose with 30 enemies about of which none touches it (the contact sweep
// over all of them), and its draw as the game thread records it (the glow,
// the legs and the body with their shadows) while the graphics command
// thread runs the commands without a back-end; the command list is drained
// every 64 frames outside the timing.
#include <benchmark/benchmark.h>

#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/characters/playable_characters/PlayerWithUseKey.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "bench/support/DrawRecording.h"
#include "tests/Software/Code/characters/player_behaviour/PlayerRuntime.h"

namespace {

using namespace playertest;

constexpr double kUseKeyStandPose = 12;
constexpr double kUseKeyChargePose = 126;

class UseKeyLevel : public PlayerRuntime {
public:
    UseKeyLevel()
    {
        Start();
        BindSpritesExcept({});
        sprite_tables_build();
        player_anim_end_table_build();
        std::vector<std::string> map = WalledRoom(30, 40);
        map[15][5] = 'P';
        player = Draw(map);
        objPlayerWithUseKey_Create(player, player);
        script::set(player, Builtin::sprite_index, kUseKeyStandPose);
        DefaultKeys();
    }
    ~UseKeyLevel()
    {
        ReleaseAllKeys();
        UnbindSprites();
        sprite_tables_build();
        player_anim_end_table_build();
        Stop();
    }

    GMLInstance* player = nullptr;
};

void BM_UseKeyStepWalking(benchmark::State& state)
{
    UseKeyLevel level;
    UseKeyLevel::HoldKey('D');
    for (auto _ : state) {
        objPlayerWithUseKey_Step(level.player, level.player);
        if (UseKeyLevel::X(level.player) > 560) {
            state.PauseTiming();
            script::set(level.player, Builtin::x, 88);
            state.ResumeTiming();
        }
    }
    state.counters["x"] = UseKeyLevel::X(level.player);
}
BENCHMARK(BM_UseKeyStepWalking)->Unit(benchmark::kMicrosecond);

void BM_UseKeyChargeSweepThirtyEnemies(benchmark::State& state)
{
    UseKeyLevel level;
    script::set(level.player, Builtin::sprite_index, kUseKeyChargePose);
    for (int i = 0; i < 30; ++i)
        UseKeyLevel::Put(ObjectId::objEnemyChaserA, 200.0 + 40 * (i % 10), 100.0 + 80 * (i / 10));
    for (auto _ : state) objPlayerWithUseKey_Step(level.player, level.player);
    state.counters["enemies"] = UseKeyLevel::LiveCount(ObjectId::objEnemyParent);
}
BENCHMARK(BM_UseKeyChargeSweepThirtyEnemies)->Unit(benchmark::kMicrosecond);

void BM_UseKeyDrawRecording(benchmark::State& state)
{
    UseKeyLevel level;
    benchsupport::time_draw_recording(state, [&level] { objPlayerWithUseKey_Draw(level.player, level.player); });
}
BENCHMARK(BM_UseKeyDrawRecording);

// The harness alone: what the Time column of a draw recording carries
// when nothing is drawn.
void BM_NothingDrawnRecording(benchmark::State& state)
{
    benchsupport::time_draw_recording(state, [] {});
}
BENCHMARK(BM_NothingDrawnRecording);

}  // namespace
