// The attack chain and the gunshot alert in a 640 x 480 room walled round
// (solid walls of 16 pixels): the chain (all twelve attack scripts) run for a
// pose that no attack script lists, the alert with 30 idle enemies on a ring
// 215 to 229.5 pixels from the player, so that none is near enough to be sent
// (each still costs the wall nudge of the player and its restore), and a
// shotgun shot through the chain (eight bullets, a casing and that alert);
// the shot's instances are destroyed outside the timing.
#include <cmath>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "Software/Code/characters/attack_chain/AttackChain.h"
#include "Software/Code/characters/attack_chain/NearestEnemiesAlert.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "tests/support/worlds/AttackWorld.h"

namespace {

using namespace attack_test;

class AlertRoom : public AttackRuntime {
public:
    AlertRoom()
    {
        Start();
        for (int32_t c = 0; c < 40; ++c) {
            Put(ObjectId::objWall, c * 16, 0, 1);
            Put(ObjectId::objWall, c * 16, 464, 1);
        }
        for (int32_t r = 1; r < 29; ++r) {
            Put(ObjectId::objWall, 0, r * 16, 1);
            Put(ObjectId::objWall, 624, r * 16, 1);
        }
        path_grid_build();
        player = Put(ObjectId::objPlayerWithUseKey, 320, 240);
    }
    ~AlertRoom() { Stop(); }

    // The 30 idle enemies on the ring, each with its own path.
    void RingOfEnemies()
    {
        for (int32_t i = 0; i < 30; ++i) {
            const double angle = i * 12.0 * 3.14159265358979 / 180.0;
            const double distance = 215 + i * 0.5;
            GMLInstance* enemy =
                Put(ObjectId::objBulletproofMelee, 320 + std::cos(angle) * distance, 240 + std::sin(angle) * distance);
            own_path_create(enemy);
        }
    }
    static int32_t EnemiesSent()
    {
        int32_t sent = 0;
        script::with_object(ObjectId::objBulletproofMelee, [&sent](GMLInstance* enemy) {
            sent += script::get(enemy, VariableId::chase_state) == 3 ? 1 : 0;
        });
        return sent;
    }

    GMLInstance* player = nullptr;
};

void ChainWithAnUnknownPose(benchmark::State& state)
{
    AlertRoom room;
    script::set(room.player, Builtin::sprite_index, kAttackActorSprite);
    script::set(room.player, VariableId::ammo, 5);
    for (auto _ : state) player_attack_chain(room.player, room.player);
    state.counters["sprite"] = script::get(room.player, Builtin::sprite_index);
}
BENCHMARK(ChainWithAnUnknownPose);

void AlertThirtyEnemiesNoneSent(benchmark::State& state)
{
    AlertRoom room;
    room.RingOfEnemies();
    for (auto _ : state) alert_nearest_enemies(room.player, room.player);
    state.counters["sent"] = AlertRoom::EnemiesSent();
}
BENCHMARK(AlertThirtyEnemiesNoneSent)->Unit(benchmark::kMicrosecond);

void ShotgunShotWithAlertOverThirtyEnemies(benchmark::State& state)
{
    AlertRoom room;
    room.RingOfEnemies();
    const double held = ToIndex(SpriteId::sprite_1784);
    script::set(room.player, VariableId::ammo, 1e9);
    script::set(room.player, VariableId::aim_direction, 0);
    double bullets = 0;
    for (auto _ : state) {
        script::set(room.player, Builtin::sprite_index, held);
        script::set(room.player, VariableId::attack_delay, 0);
        player_attack_chain(room.player, room.player);
        state.PauseTiming();
        bullets = static_cast<double>(AttackRuntime::All(ObjectId::objPlayerBullet).size());
        for (ObjectId made : {ObjectId::objPlayerBullet, ObjectId::objEjectedCasing})
            script::with_object(made, [](GMLInstance* instance) { gml::instance_destroy(instance); });
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        state.ResumeTiming();
    }
    state.counters["bullets"] = bullets;
    state.counters["sent"] = AlertRoom::EnemiesSent();
}
BENCHMARK(ShotgunShotWithAlertOverThirtyEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
