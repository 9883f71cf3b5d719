// Enemy behaviour at full load: a 1600 x 1200 level with 300 walls, 4
// doors and 20 pickups, 60 enemies of all factions (30 alerted and firing
// at the player, 10 searching along grid paths around a wall, 20 calm on
// their rounds far off) and 200 enemy bullets in flight, topped up outside
// the timing. One step is the update phases and the collision pass (no
// drawing); its mean and worst over 600 steps (processor time of the
// thread) are counters, with the collision pass's share. Beside it the parts of a step on the same scene:
// 30 shots, 10 route searches, and the wall switching the 60 step scripts
// make. And 20,000 steps of the scene, whose instance count must stay
// bounded, also with the flying drops of a hit every fourth step. The same step with 12 of the 60 enemies special: 4 stationary
// gunners firing, 4 bulletproof kinds under fire, 2 fat kinds falling and
// 2 bulletproof chasers on their grid paths. And the plain step with 60, 120
// and 240 enemies, for the growth of its cost with their number.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/gore/FloorPaintingPass.h"
#include "Software/Code/characters/enemy_fire/EnemyWeaponFire.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "tests/support/worlds/EnemyWorld.h"
#include "tests/support/SharedUserLists.h"

namespace qwv2 {
SubsystemTables weapons_registrations();
SubsystemTables level_props_pieces_registrations();
SubsystemTables doors_props_walls_registrations();
}  // namespace qwv2

namespace {

using namespace enemies_test;
// The step's own processor time: the machine's other work does not count.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

constexpr double kPlayerX = 800, kPlayerY = 600;
constexpr int32_t kWalls = 300;
constexpr int32_t kBullets = 200;

const ObjectId kGunKinds[] = {
    ObjectId::objGangGunPatrol,     ObjectId::objMafiaGunPatrol,   ObjectId::objCartelGunRandom,
    ObjectId::objPoliceGunStatic,   ObjectId::objTrooperGunPatrol, ObjectId::objGuardGunRandom,
    ObjectId::objUnlistedGunStatic,
};
const ObjectId kCalmKinds[] = {
    ObjectId::objGangMeleePatrol,   ObjectId::objMafiaGunRandom,     ObjectId::objCartelMeleeRandom,
    ObjectId::objPoliceGunPatrol,   ObjectId::objTrooperMeleeRandom, ObjectId::objGuardMeleePatrol,
    ObjectId::objUnlistedGunRandom,
};

const ObjectId kBulletproofKinds[] = {ObjectId::objBulletproofMelee, ObjectId::objBulletproofMeleeAlt,
                                      ObjectId::objBulletproofStatic, ObjectId::objBulletproofChaser};
constexpr double kFallingSprite = 2190;

class BehaviourLevel : public EnemyRuntime {
public:
    // With drops, the flying drops' own events take part too; with pieces,
    // those of the casings and other pieces that come to rest.
    // groups > 1 repeats the 60 enemies that many times (the fight's ring
    // wider, the searchers and the calm ones in more columns).
    explicit BehaviourLevel(bool special = false, bool drops = false, bool pieces = false, int32_t groups = 1)
    {
        std::vector<qwv2::SubsystemTables> tables = {qwv2::weapons_registrations(), worldsupport::shared_user_lists()};
        if (drops) tables.push_back(qwv2::level_props_pieces_registrations());
        if (pieces) tables.push_back(qwv2::doors_props_walls_registrations());
        started = Start(false, tables);
        SetRoomSize(1600, 1200);
        Camera(0, 0, 1600, 1200);
        Put(ObjectId::objPlayerParent, kPlayerX, kPlayerY);
        // A wall to the player's left that the searchers walk around.
        int32_t walls = 0;
        for (int32_t i = 0; i < 19; ++i, ++walls) Put(ObjectId::objWall, 640, 448 + i * 16);
        // The rest on a lattice away from the fight.
        for (int32_t y = 32; y < 1200 && walls < kWalls; y += 64)
            for (int32_t x = 32; x < 1600 && walls < kWalls; x += 64)
                if (std::hypot(x - kPlayerX, y - kPlayerY) > 340) {
                    Put(ObjectId::objWall, x, y);
                    ++walls;
                }
        for (int32_t i = 0; i < 4; ++i) Put(ObjectId::objSwingDoorB, 120 + i * 400, 1128);
        const ObjectId pickups[] = {ObjectId::objWeaponPistol, ObjectId::objWeaponShotgun, ObjectId::objWeaponBat,
                                    ObjectId::objWeaponKnife};
        for (int32_t i = 0; i < 20; ++i) Put(pickups[i % 4], 88 + i * 72, 1160);
        for (int32_t g = 0; g < groups; ++g) {
            for (int32_t i = 0; i < 30; ++i) {
                const double angle = -80.0 + i * (160.0 / 29.0) + g * 3.0, radius = 120.0 + (i % 5) * 25.0 + g * 12.0;
                const double x = kPlayerX + gml::lengthdir_x(radius, angle),
                             y = kPlayerY + gml::lengthdir_y(radius, angle);
                if (special && i < 4) {
                    GMLInstance* gunner = Put(ObjectId::objStationaryGunner, x, y);
                    Set(gunner, VariableId::ammo, 1e9);
                    gunners.push_back(gunner);
                    continue;
                }
                if (special && i < 8) {
                    blocking.push_back(Put(kBulletproofKinds[i - 4], x, y));
                    continue;
                }
                GMLInstance* enemy = Put(kGunKinds[i % 7], x, y);
                Set(enemy, VariableId::alert_state, 1);
                Set(enemy, VariableId::ammo, 1e9);
                firing.push_back(enemy);
            }
            for (int32_t i = 0; i < 10; ++i) {
                if (special && i < 2) {
                    GMLInstance* chaser = Put(ObjectId::objBulletproofChaser, 600 - g * 24, 456 + i * 28);
                    Set(chaser, VariableId::alert_state, 2);
                    Set(chaser, VariableId::sight_timer, 0);
                    chasers.push_back(chaser);
                    continue;
                }
                GMLInstance* enemy = Put(kGunKinds[i % 7], 600 - g * 24, 456 + i * 28);
                Set(enemy, VariableId::alert_state, 4);
                Set(enemy, VariableId::repath_timer, 0);
                searching.push_back(enemy);
            }
            for (int32_t i = 0; i < 20; ++i) {
                const double x = (i % 2 == 0 ? 120 + g * 40 : 1480 - g * 40) - 24, y = 64 + i * 56 - 24;
                if (special && i < 2) {
                    falling.push_back(Put(ObjectId::objGangFat, x, y));
                    continue;
                }
                calm.push_back(Put(kCalmKinds[i % 7], x, y));
            }
        }
        path_grid_build();
        // The bulletproof kinds' contacts run in the collision pass.
        if (special)
            for (ObjectId kind : kBulletproofKinds) {
                std::vector<int32_t> others;
                for (const qwv2::catalogue::ObjectCollision& entry : qwv2::catalogue::kObjectCollisions)
                    if (entry.object == kind) others.push_back(ToIndex(entry.other));
                gml::CollisionManager::Get().SetEventList(ToIndex(kind), others);
            }
        TopUp();
    }
    ~BehaviourLevel() { Stop(); }

    bool started = false;

    // 200 enemy bullets in flight: new ones from the room's edges.
    static void TopUp()
    {
        int32_t flying = static_cast<int32_t>(All(ObjectId::objEnemyBullet).size());
        for (; flying < kBullets; ++flying) {
            const double x = gml::random_real(1600), y = gml::random_real(1200);
            GMLInstance* bullet = Put(ObjectId::objEnemyBullet, x, y);
            Set(bullet, Builtin::direction, gml::random_real(360));
            Set(bullet, Builtin::speed, 12);
        }
    }
    // Every live instance of the room.
    static int64_t Instances()
    {
        int64_t count = 0;
        for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object)
            script::with_object(static_cast<ObjectId>(object), [&count, object](GMLInstance* i) {
                if (script::get(i, Builtin::object_index) == object) ++count;
            });
        return count;
    }

    // Outside the timing: a player bullet on each bulletproof kind, and the
    // fat kinds kept falling from the start of their death sprite.
    void KeepSpecialsBusy()
    {
        Clear(ObjectId::objPlayerBullet);
        for (GMLInstance* enemy : blocking)
            Put(ObjectId::objPlayerBullet, Get(enemy, Builtin::x), Get(enemy, Builtin::y));
        // Back to the start of the search once a path has ended or come near
        // the player (whose touch would end the chase).
        for (size_t i = 0; i < chasers.size(); ++i) {
            GMLInstance* chaser = chasers[i];
            const double x = Get(chaser, Builtin::x), y = Get(chaser, Builtin::y);
            if (Get(chaser, Builtin::path_index) >= 0 && std::hypot(x - kPlayerX, y - kPlayerY) > 120) continue;
            script::end_path(chaser);
            Set(chaser, Builtin::speed, 0);
            Set(chaser, Builtin::x, 600);
            Set(chaser, Builtin::y, 456 + static_cast<double>(i) * 28);
            Set(chaser, VariableId::alert_state, 2);
            Set(chaser, VariableId::sight_timer, 0);
        }
        // Twelve frames: reset before the last, they never reach their corpse.
        for (GMLInstance* fat : falling) {
            Set(fat, Builtin::sprite_index, kFallingSprite);
            if (Get(fat, Builtin::image_index) > 8) Set(fat, Builtin::image_index, 0);
        }
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }

    std::vector<GMLInstance*> firing, searching, calm;
    std::vector<GMLInstance*> gunners, blocking, falling, chasers;
};

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void TimedSteps(benchmark::State& state, bool special, int32_t groups = 1)
{
    BehaviourLevel level(special, false, false, groups);
    double total = 0, worst = 0, collision = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BehaviourLevel::TopUp();
        if (special) level.KeepSpecialsBusy();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        gml::events_update_instances(1.0);
        const Clock::time_point updated = Clock::now();
        gml::CollisionManager::Get().StepPass();
        const Clock::time_point end = Clock::now();
        const double step = Milliseconds(end - start);
        total += step;
        worst = std::max(worst, step);
        collision += Milliseconds(end - updated);
        ++steps;
    }
    state.counters["step_mean_ms"] = total / static_cast<double>(steps);
    state.counters["step_worst_ms"] = worst;
    state.counters["collision_pass_ms"] = collision / static_cast<double>(steps);
    state.counters["behaviour_ms"] = (total - collision) / static_cast<double>(steps);
    if (!special) return;
    // What the special enemies were doing at the end.
    double shooting = 0, blockingNow = 0, onPaths = 0;
    for (GMLInstance* gunner : level.gunners) shooting += script::get(gunner, Builtin::image_index) >= 4 ? 1 : 0;
    for (GMLInstance* enemy : level.blocking)
        blockingNow += sprite_in_fixed_set(script::get(enemy, Builtin::sprite_index)) == 1.0 ? 1 : 0;
    for (GMLInstance* chaser : level.chasers) onPaths += script::get(chaser, Builtin::path_index) >= 0 ? 1 : 0;
    state.counters["gunners_aiming"] = shooting;
    state.counters["bulletproof_blocking"] = blockingNow;
    state.counters["chasers_on_paths"] = onPaths;
}

void OneStepOfTheLevel(benchmark::State& state) { TimedSteps(state, false); }
BENCHMARK(OneStepOfTheLevel)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The same step with 60, 120 and 240 enemies: how the cost grows with them.
void OneStepByEnemies(benchmark::State& state)
{
    TimedSteps(state, false, static_cast<int32_t>(state.range(0) / 60));
    state.counters["step_mean_ms_per_enemy"] = state.counters["step_mean_ms"] / static_cast<double>(state.range(0));
}
BENCHMARK(OneStepByEnemies)->Arg(60)->Arg(120)->Arg(240)->Iterations(300)->Unit(benchmark::kMicrosecond);

void OneStepWithTwelveSpecialEnemies(benchmark::State& state) { TimedSteps(state, true); }
BENCHMARK(OneStepWithTwelveSpecialEnemies)->Iterations(600)->Unit(benchmark::kMicrosecond);

void ThirtyShots(benchmark::State& state)
{
    BehaviourLevel level;
    for (auto _ : state) {
        for (GMLInstance* enemy : level.firing) {
            EnemyRuntime::Set(enemy, VariableId::fire_delay, 0);
            enemy_weapon_fire(enemy);
        }
        state.PauseTiming();
        EnemyRuntime::Clear(ObjectId::objEnemyBullet);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        state.ResumeTiming();
    }
}
BENCHMARK(ThirtyShots)->Unit(benchmark::kMicrosecond);

void TenRouteSearches(benchmark::State& state)
{
    BehaviourLevel level;
    for (auto _ : state)
        for (GMLInstance* enemy : level.searching)
            grid_path_start_default(enemy, script::get(enemy, VariableId::own_path), kPlayerX, kPlayerY);
}
BENCHMARK(TenRouteSearches)->Unit(benchmark::kMicrosecond);

// Each step script switches the walls solid and back about twice (its
// sight test or wall turn, and the step's end).
void WallSwitchingOfSixtyScripts(benchmark::State& state)
{
    BehaviourLevel level;
    for (auto _ : state)
        for (int32_t i = 0; i < 60; ++i) {
            walls_make_solid();
            walls_make_passable();
            walls_make_solid();
            walls_make_passable();
        }
}
BENCHMARK(WallSwitchingOfSixtyScripts)->Unit(benchmark::kMicrosecond);

void TwentyThousandStepsStayBounded(benchmark::State& state)
{
    BehaviourLevel level;
    int64_t most = 0, last = 0;
    for (auto _ : state) {
        for (int32_t step = 0; step < 20000; ++step) {
            BehaviourLevel::TopUp();
            EnemyRuntime::Step();
            if (step % 500 == 0) most = std::max(most, BehaviourLevel::Instances());
        }
        last = BehaviourLevel::Instances();
    }
    state.counters["instances_most"] = static_cast<double>(std::max(most, last));
    state.counters["instances_last"] = static_cast<double>(last);
}
BENCHMARK(TwentyThousandStepsStayBounded)->Iterations(1)->Unit(benchmark::kMillisecond);

// What a hit particle does once it lies still: 3 to 6 flying drops thrown
// all round at 3 to 5 pixels a step.
void ThrowDrops(double x, double y)
{
    for (int32_t i = 0; gml::random_real(4) + 3 > i; ++i) {
        GMLInstance* drop = script::instance_of(script::create(x, y, ObjectId::objFlyingDrop));
        if (drop == nullptr) continue;
        script::set(drop, Builtin::direction, gml::random_real(360));
        script::set(drop, Builtin::speed, gml::random_real(2) + 3);
        script::set(drop, Builtin::image_angle, script::get(drop, Builtin::direction));
    }
}

// The same fight with the drops of a hit every fourth step near the player.
// The drops slow down and go, so the live count stays far below the
// instance pool's 2048: the run fails once it reaches 1200. The casings the
// guns eject are counted apart: nothing takes them away until the floor
// painting bakes them, and they alone fill the pool in the run above.
void TwentyThousandStepsWithDropsStayUnderTwelveHundred(benchmark::State& state)
{
    BehaviourLevel level(false, true);
    if (!level.started) {
        state.SkipWithError("the level did not start");
        return;
    }
    constexpr int64_t kCeiling = 1200;
    int64_t most = 0, dropsMost = 0, casings = 0;
    const auto sample = [&] {
        const auto live = static_cast<int64_t>(BehaviourLevel::All(ObjectId::objEjectedCasing).size());
        casings = live;
        most = std::max(most, BehaviourLevel::Instances() - live);
        dropsMost = std::max(dropsMost, static_cast<int64_t>(BehaviourLevel::All(ObjectId::objFlyingDrop).size()));
    };
    for (auto _ : state) {
        for (int32_t step = 0; step < 20000; ++step) {
            BehaviourLevel::TopUp();
            if (step % 4 == 0) ThrowDrops(kPlayerX - 60 + gml::random_real(120), kPlayerY - 60 + gml::random_real(120));
            EnemyRuntime::Step();
            if (step % 50 == 0) sample();
        }
        sample();
    }
    state.counters["instances_most_without_casings"] = static_cast<double>(most);
    state.counters["drops_most"] = static_cast<double>(dropsMost);
    state.counters["casings_last"] = static_cast<double>(casings);
    if (most >= kCeiling) state.SkipWithError("the live count reached 1200");
}
BENCHMARK(TwentyThousandStepsWithDropsStayUnderTwelveHundred)->Iterations(1)->Unit(benchmark::kMillisecond);

void NoStamp(const qwv2::props::SpriteDraw&) {}

// The same fight with the floor decal controller's painting pass after every
// step, as the controller runs it: the casings and drops that come to rest
// are painted into the floor and go, so the whole live count, casings
// included, stays under 1200. (The stamps go nowhere here: the level has no
// surfaces; what they cost is the painting benchmark's.)
void TwentyThousandStepsWithThePaintingPassStayUnderTwelveHundred(benchmark::State& state)
{
    BehaviourLevel level(false, true, true);
    if (!level.started) {
        state.SkipWithError("the level did not start");
        return;
    }
    constexpr int64_t kCeiling = 1200;
    int64_t most = 0, casingsMost = 0;
    for (auto _ : state) {
        for (int32_t step = 0; step < 20000; ++step) {
            BehaviourLevel::TopUp();
            if (step % 4 == 0) ThrowDrops(kPlayerX - 60 + gml::random_real(120), kPlayerY - 60 + gml::random_real(120));
            EnemyRuntime::Step();
            paint_settled_pieces(&NoStamp);
            if (step % 50 == 0) {
                most = std::max(most, BehaviourLevel::Instances());
                casingsMost =
                    std::max(casingsMost, static_cast<int64_t>(BehaviourLevel::All(ObjectId::objEjectedCasing).size()));
            }
        }
    }
    state.counters["instances_most"] = static_cast<double>(most);
    state.counters["casings_most"] = static_cast<double>(casingsMost);
    if (most >= kCeiling) state.SkipWithError("the live count reached 1200");
}
BENCHMARK(TwentyThousandStepsWithThePaintingPassStayUnderTwelveHundred)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
