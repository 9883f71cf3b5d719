// The enemies' bullet hits in a 640 x 480 room: the bullet sweep of one
// enemy among 200 live player bullets of which none meets it (each costs a
// place_meeting against the one enemy), and the kill by the player's bullet
// with everything it makes (corpse, pistol dropped, particle, pop-up), 32
// kills a round; the new enemies and the clearing away are outside the
// timing, and the counter "kills" gives the time per kill.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "Software/Code/characters/enemies/BulletSweep.h"
#include "Software/Code/characters/enemy_scripts/EnemyBulletKill.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "tests/support/worlds/AttackWorld.h"

namespace {

using namespace attack_test;

class BulletRoom : public AttackRuntime {
public:
    BulletRoom()
    {
        Start();
        script::Value list;
        gml::ds_list_create(list.out());
        script::set_global(qwv2::catalogue::GlobalSlot::kill_sprites, list.Number());
        player = Put(ObjectId::objPlayerParent, 20, 20);
    }
    ~BulletRoom() { Stop(); }

    GMLInstance* player = nullptr;
};

void SweepAmongTwoHundredBullets(benchmark::State& state)
{
    BulletRoom room;
    for (int32_t i = 0; i < 200; ++i) room.Put(ObjectId::objPlayerBullet, 40 + (i % 20) * 28, 40 + (i / 20) * 40);
    GMLInstance* enemy = room.Put(ObjectId::objGangGunRandom, 330, 455);
    script::set(enemy, VariableId::health, 1e9);
    for (auto _ : state) enemy_hit_by_bullet(enemy, enemy);
    state.counters["hits"] = script::get(enemy, VariableId::bullet_hits);
    state.counters["bullets"] = static_cast<double>(room.All(ObjectId::objPlayerBullet).size());
}
BENCHMARK(SweepAmongTwoHundredBullets)->Unit(benchmark::kMicrosecond);

void KillByBulletWithItsCreations(benchmark::State& state)
{
    constexpr int32_t kBatch = 32;
    BulletRoom room;
    GMLInstance* bullet = room.Put(ObjectId::objPlayerBullet, 0, 0);
    script::set(bullet, Builtin::direction, 30);
    GMLInstance* enemies[kBatch] = {};
    for (auto _ : state) {
        state.PauseTiming();
        for (GMLInstance*& enemy : enemies) {
            enemy = room.Put(ObjectId::objGangGunRandom, 300, 200);
            script::set(enemy, Builtin::sprite_index, 201);
        }
        state.ResumeTiming();
        for (GMLInstance* enemy : enemies) enemy_kill_by_bullet(enemy, bullet, 1);
        state.PauseTiming();
        for (ObjectId made : {ObjectId::objEnemyCorpse, ObjectId::objComboScorePopup, ObjectId::objWeaponParent,
                              ObjectId::objHitParticle})
            script::with_object(made, [](GMLInstance* i) { gml::instance_destroy(i); });
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        state.ResumeTiming();
    }
    // Time per kill: the inverse of this rate.
    state.counters["kills"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBatch,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(KillByBulletWithItsCreations)->Unit(benchmark::kMicrosecond);

}  // namespace
