// The player behaviour scripts run every step by every playable character:
// the camera step with the mouse and with the pad, the movement step
// walking along a wall of a 640 x 480 room walled all round (about 140 wall
// instances, all switched solid and back in each step), and a lookup of the
// animation-end table (a sprite of no row, and the rest sprite a row left).
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/characters/player_behaviour/PlayerMovementStep.h"
#include "Software/Code/characters/player_behaviour/PlayerStepCommon.h"
#include "tests/Software/Code/characters/player_behaviour/PlayerRuntime.h"

namespace {

using namespace playertest;

class BenchRoom : public PlayerRuntime {
public:
    BenchRoom()
    {
        Start();
        DefaultKeys();
        std::vector<std::string> map = WalledRoom(30, 40);
        map[28][2] = 'P';
        player = Draw(map);
    }
    ~BenchRoom() { Stop(); }

    GMLInstance* player = nullptr;
};

void PlayerStepCommon(benchmark::State& state, int32_t device)
{
    BenchRoom room;
    GMLInstance* player = room.Put(ObjectId::objPlayerWithUseKey, 300, 200);
    PlayerRuntime::SetVar(player, VariableId::face_direction, 30);
    PlayerRuntime::SetVar(player, VariableId::attack_enabled, 1);
    PlayerRuntime::SetVar(player, VariableId::look_reach_x, 1);
    PlayerRuntime::SetVar(player, VariableId::look_reach_y, 1);
    PlayerRuntime::SetDevice(device);
    Value result;
    for (auto _ : state) {
        player_step_common(result.out(), player, player);
        benchmark::DoNotOptimize(result);
    }
    state.counters["view_x"] = PlayerRuntime::View(gml::kViewXView);
}
BENCHMARK_CAPTURE(PlayerStepCommon, mouse, QWV2ActionMap::kDeviceMouse);
BENCHMARK_CAPTURE(PlayerStepCommon, pad, QWV2ActionMap::kDeviceGamepad);

// Walking right at top speed with the down key held into the bottom wall:
// x moves, y is blocked each step.
void PlayerMovementAlongAWall(benchmark::State& state)
{
    BenchRoom room;
    GMLInstance* player = room.player;
    script::set(player, Builtin::x, 40);
    script::set(player, Builtin::y, 29 * kCell - 8);
    PlayerRuntime::HoldKey('D');
    PlayerRuntime::HoldKey('S');
    PlayerRuntime::SetVar(player, VariableId::walk_speed_x, 3);
    PlayerRuntime::SetVar(player, VariableId::walk_speed_y, 3);
    Value result;
    int64_t blocked = 0;
    for (auto _ : state) {
        if (PlayerRuntime::X(player) > 38 * kCell - 16) script::set(player, Builtin::x, 40);
        const double y = PlayerRuntime::Y(player);
        player_movement_step(result.out(), player, player);
        blocked += PlayerRuntime::Y(player) == y ? 1 : 0;
    }
    state.counters["blocked_share"] = static_cast<double>(blocked) / static_cast<double>(state.iterations());
    state.counters["x"] = PlayerRuntime::X(player);
}
BENCHMARK(PlayerMovementAlongAWall)->Unit(benchmark::kMicrosecond);

void AnimationEndLookup(benchmark::State& state, int32_t sprite)
{
    BenchRoom room;
    PlayerRuntime::BindSpritesExcept({});
    player_anim_end_table_build();
    GMLInstance* player = room.player;
    script::set(player, Builtin::sprite_index, sprite);
    Value result;
    for (auto _ : state) {
        player_anim_end_next_sprite(result.out(), player, player);
        benchmark::DoNotOptimize(result);
    }
    state.counters["sprite"] = script::get(player, Builtin::sprite_index);
    PlayerRuntime::UnbindSprites();
    player_anim_end_table_build();
}
BENCHMARK_CAPTURE(AnimationEndLookup, no_row, 12);
BENCHMARK_CAPTURE(AnimationEndLookup, after_a_row, 126);

}  // namespace
