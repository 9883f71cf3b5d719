// The projectiles and the enemies' fire in a 640 x 480 room: one
// sixteen-pellet shot of enemy_weapon_fire with everything it creates, one
// wall impact of a player bullet (its puff and 4 to 10 sparks), and one tick
// of the update phases and the collision pass with 200 bullets in flight
// along the lanes between 300 walls (the content's collision event lists).
#include <cstdint>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/characters/enemy_fire/EnemyWeaponFire.h"
#include "Software/Code/characters/weapons/PlayerBullet.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"
#include "tests/support/SharedUserLists.h"

namespace qwv2 {
SubsystemTables weapons_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class ShootingRoom : public PropsRuntime {
public:
    ShootingRoom()
    {
        Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::weapons_registrations()}));
        std::map<int32_t, std::vector<int32_t>> lists;
        for (const qwv2::catalogue::ObjectCollision& entry : qwv2::catalogue::kObjectCollisions)
            lists[ToIndex(entry.object)].push_back(ToIndex(entry.other));
        for (auto& [object, others] : lists) gml::CollisionManager::Get().SetEventList(object, others);
    }
    ~ShootingRoom() { Stop(); }

    static void Clear(ObjectId object)
    {
        for (GMLInstance* i : All(object)) gml::instance_destroy(i);
    }
    static void ClearShots()
    {
        for (ObjectId object : {ObjectId::objEnemyBullet, ObjectId::objPlayerBullet, ObjectId::objShotImpactEffect,
                                ObjectId::objImpactSpark, ObjectId::objShellCasing})
            Clear(object);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

void SixteenPelletShot(benchmark::State& state)
{
    ShootingRoom room;
    GMLInstance* shooter = ShootingRoom::Put(ObjectId::objGangGunStatic, 320, 240);
    size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        script::set(shooter, Builtin::sprite_index, 68);
        script::set(shooter, VariableId::ammo, 10);
        script::set(shooter, VariableId::fire_delay, 0);
        state.ResumeTiming();
        enemy_weapon_fire(shooter);
        state.PauseTiming();
        made = ShootingRoom::Count(ObjectId::objEnemyBullet);
        ShootingRoom::ClearShots();
        state.ResumeTiming();
    }
    state.counters["pellets"] = static_cast<double>(made);
}
BENCHMARK(SixteenPelletShot)->Unit(benchmark::kMicrosecond);

void WallImpact(benchmark::State& state)
{
    ShootingRoom room;
    GMLInstance* wall = ShootingRoom::Put(ObjectId::objWall, 400, 200, 1);
    size_t sparks = 0, strikes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GMLInstance* bullet = ShootingRoom::Put(ObjectId::objPlayerBullet, 396, 208);
        script::set(bullet, Builtin::direction, 0);
        script::set(bullet, Builtin::speed, 14);
        script::set(bullet, Builtin::image_angle, 0);
        state.ResumeTiming();
        objPlayerBullet_Collision_Wall(bullet, wall);
        state.PauseTiming();
        sparks += ShootingRoom::Count(ObjectId::objImpactSpark);
        ++strikes;
        ShootingRoom::ClearShots();
        state.ResumeTiming();
    }
    state.counters["sparks"] = static_cast<double>(sparks) / static_cast<double>(strikes);
}
BENCHMARK(WallImpact)->Unit(benchmark::kMicrosecond);

void BulletsAmongWalls(benchmark::State& state)
{
    ShootingRoom room;
    // A 1920 x 960 room with 300 walls of 64 x 16 in 20 columns of 15, 96
    // apart across and 64 down; the bullets fly along the lanes between the
    // rows, left and right, 10 to a lane.
    worldsupport::set_room_globals(1920, 960);
    gml::CollisionManager::Get().SetupGrid(1920 + 64, 960 + 64, 16, 16);
    for (int32_t i = 0; i < 300; ++i) ShootingRoom::Put(ObjectId::objWall, (i % 20) * 96, (i / 20) * 64, 1);
    size_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t i = 0; i < 200; ++i) {
            GMLInstance* bullet = ShootingRoom::Put(i % 2 ? ObjectId::objPlayerBullet : ObjectId::objEnemyBullet,
                                                    48 + (i % 10) * 190, 40 + (i / 10 % 15) * 64);
            const double direction = i % 4 < 2 ? 0 : 180;
            script::set(bullet, Builtin::direction, direction);
            script::set(bullet, Builtin::speed, 12 + i % 4);
            script::set(bullet, Builtin::image_angle, direction);
        }
        state.ResumeTiming();
        ShootingRoom::Step();
        state.PauseTiming();
        left = ShootingRoom::Count(ObjectId::objPlayerBullet) + ShootingRoom::Count(ObjectId::objEnemyBullet);
        ShootingRoom::ClearShots();
        state.ResumeTiming();
    }
    state.counters["bullets_left"] = static_cast<double>(left);
}
BENCHMARK(BulletsAmongWalls)->Unit(benchmark::kMicrosecond);

}  // namespace
