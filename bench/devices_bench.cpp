// The devices on one core: a large device's break by three bullets in one
// event (the catch, the damage and the 76 instances the break makes, each
// with its create), and the steps of 20 intact devices with the player
// near and facing away in a strike pose (the melee test runs its whole
// way) while 30 bullets are in flight, with the collision pass.
#include <benchmark/benchmark.h>

#include <vector>

#include "Software/Code/world/devices/LargeDevices.h"
#include "Software/Code/world/devices/SmallDevices.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"
#include "tests/support/SharedUserLists.h"
#include "tests/support/CatalogueObjects.h"

namespace qwv2 {
SubsystemTables devices_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

constexpr double kStrikePose = ToIndex(SpriteId::sprite_126);

class DevicesBench : public PropsRuntime {
public:
    DevicesBench()
    {
        Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::devices_registrations()}));
        worldsupport::use_content_collision_lists();
    }
    ~DevicesBench() { Stop(); }
    static void ClearAll()
    {
        for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object)
            script::with_object(object, [](GMLInstance* i) { gml::instance_destroy(i); });
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

void BM_LargeDeviceBreak(benchmark::State& state)
{
    DevicesBench world;
    for (auto _ : state) {
        state.PauseTiming();
        GMLInstance* device = DevicesBench::Put(ObjectId::objLargeDevice, 200, 200);
        script::set(device, Builtin::sprite_index, ToIndex(SpriteId::sprite_1958));
        GMLInstance* first = DevicesBench::Put(ObjectId::objEnemyBullet, 196, 200);
        DevicesBench::Put(ObjectId::objEnemyBullet, 200, 200);
        DevicesBench::Put(ObjectId::objEnemyBullet, 204, 200);
        state.ResumeTiming();
        large_device_on_enemy_bullet(device, first);
        state.PauseTiming();
        DevicesBench::ClearAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LargeDeviceBreak)->Unit(benchmark::kMicrosecond);

void BM_TwentyIntactDevicesStep(benchmark::State& state)
{
    DevicesBench world;
    std::vector<GMLInstance*> devices;
    for (int n = 0; n < 20; ++n) {
        GMLInstance* device = DevicesBench::Put(ObjectId::objSmallDevice, 40 + 28 * n, 100);
        script::set(device, Builtin::sprite_index, ToIndex(SpriteId::sprite_3335));
        devices.push_back(device);
    }
    GMLInstance* player = DevicesBench::Put(ObjectId::objPlayerWithUseKey, 40, 114);
    script::set(player, Builtin::sprite_index, kStrikePose);
    script::set(player, VariableId::aim_direction, 270);
    for (int n = 0; n < 30; ++n) DevicesBench::Put(ObjectId::objPlayerBullet, 20 + 20 * n, 300);
    for (auto _ : state) {
        for (GMLInstance* device : devices) small_device_step(device, device);
        gml::CollisionManager::Get().StepPass();
    }
}
BENCHMARK(BM_TwentyIntactDevicesStep)->Unit(benchmark::kMicrosecond);

}  // namespace
