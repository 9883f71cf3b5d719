// The devices' tables: the small and large devices, the electronic and
// sparking devices, their fragments, the fixture, the barriers, the liquid
// container and its pieces, the knockable and spilling props,
// and the users of the quarter-speed animation start that no other folder
// registers.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/FragmentSpin.h"
#include "Software/Code/kit/handlers/ImpactEffects.h"
#include "Software/Code/world/devices/BreakableBarriers.h"
#include "Software/Code/world/devices/BreakableFixture.h"
#include "Software/Code/world/devices/DeviceFragments.h"
#include "Software/Code/world/devices/ElectronicDevice.h"
#include "Software/Code/world/devices/KnockableProps.h"
#include "Software/Code/world/devices/LargeDevices.h"
#include "Software/Code/world/devices/LiquidContainer.h"
#include "Software/Code/world/devices/SmallDevices.h"
#include "Software/Code/world/devices/SparkingDevice.h"
#include "Software/Code/world/devices/SpillingProp.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// A row names an object, an event, the event's sub-number and the handler; in a collision row the
// sub-number is the other object. Many objects share handlers, so a change to small_device_step
// reaches nine of them. A new barrier needs its rows here and one in kBarriers of
// BreakableBarriers.cpp, or its handlers return without doing anything. The draw rows of the
// fixture and its overlay also advance their break frames, so dropping one would freeze that
// animation as well as change the picture.
constexpr EventEntry kDevicesEvents[] = {
    // The small devices.
    {objSmallDevice, gml::kEventCreate, 0, device_family_create},
    {objSmallDevice, gml::kEventStep, gml::kStepNormal, small_device_step},
    {objSmallDevice, gml::kEventCollision, objPlayerBullet, small_device_on_player_bullet},
    {objSmallDevice, gml::kEventCollision, objEnemyBullet, small_device_on_enemy_bullet},
    {object_273, gml::kEventCreate, 0, device_family_create},
    {object_273, gml::kEventStep, gml::kStepNormal, small_device_step},
    {object_273, gml::kEventCollision, objPlayerBullet, small_device_on_player_bullet},
    {object_273, gml::kEventCollision, objEnemyBullet, small_device_on_enemy_bullet},
    {object_1931, gml::kEventCreate, 0, device_family_create},
    {object_1931, gml::kEventStep, gml::kStepNormal, small_device_step},
    {object_1931, gml::kEventCollision, objPlayerBullet, small_device_on_player_bullet},
    {object_1931, gml::kEventCollision, objEnemyBullet, small_device_on_enemy_bullet},
    {object_260, gml::kEventCreate, 0, device_family_create},
    {object_260, gml::kEventStep, gml::kStepNormal, small_device_step},
    {object_260, gml::kEventCollision, objPlayerBullet, small_device_on_player_bullet},
    {object_260, gml::kEventCollision, objEnemyBullet, small_device_on_enemy_bullet},
    {object_272, gml::kEventCreate, 0, device_family_create},
    {object_272, gml::kEventStep, gml::kStepNormal, small_device_step},
    {object_272, gml::kEventCollision, objPlayerBullet, small_device_on_player_bullet},
    {object_272, gml::kEventCollision, objEnemyBullet, small_device_on_enemy_bullet},
    {object_1932, gml::kEventCreate, 0, device_family_create},
    {object_1932, gml::kEventStep, gml::kStepNormal, small_device_step},
    {object_1932, gml::kEventCollision, objPlayerBullet, small_device_on_player_bullet},
    {object_1932, gml::kEventCollision, objEnemyBullet, small_device_on_enemy_bullet},
    {object_1867, gml::kEventCreate, 0, device_family_create},
    {object_1867, gml::kEventStep, gml::kStepNormal, small_device_step},
    {object_1867, gml::kEventCollision, objPlayerBullet, small_device_on_player_bullet},
    {object_1867, gml::kEventCollision, objEnemyBullet, small_device_on_enemy_bullet},
    {objUncountedDevice, gml::kEventCreate, 0, device_family_create},
    {objUncountedDevice, gml::kEventStep, gml::kStepNormal, small_device_step},
    {objUncountedDevice, gml::kEventCollision, objPlayerBullet, small_device_on_player_bullet},
    {objUncountedDevice, gml::kEventCollision, objEnemyBullet, small_device_on_enemy_bullet},
    {objSmallDeviceB, gml::kEventCreate, 0, device_family_create},
    {objSmallDeviceB, gml::kEventStep, gml::kStepNormal, small_device_step},
    {objSmallDeviceB, gml::kEventCollision, objPlayerBullet, small_device_on_player_bullet},
    {objSmallDeviceB, gml::kEventCollision, objEnemyBullet, small_device_on_enemy_bullet},

    // The large pair and their fragments.
    {objLargeDevice, gml::kEventCreate, 0, large_device_create},
    {objLargeDevice, gml::kEventStep, gml::kStepNormal, large_device_step},
    {objLargeDevice, gml::kEventCollision, objPlayerBullet, large_device_on_player_bullet},
    {objLargeDevice, gml::kEventCollision, objEnemyBullet, large_device_on_enemy_bullet},
    {objLargeDeviceTwin, gml::kEventCreate, 0, large_device_create},
    {objLargeDeviceTwin, gml::kEventStep, gml::kStepNormal, large_device_step},
    {objLargeDeviceTwin, gml::kEventCollision, objPlayerBullet, large_device_on_player_bullet},
    {objLargeDeviceTwin, gml::kEventCollision, objEnemyBullet, large_device_on_enemy_bullet},
    {objLargeDeviceDebris, gml::kEventCreate, 0, device_debris_create},
    {objLargeDeviceDebris, gml::kEventStep, gml::kStepNormal, fragment_spin_step},
    {objLargeDeviceTwinDebris, gml::kEventCreate, 0, device_debris_create},
    {objLargeDeviceTwinDebris, gml::kEventStep, gml::kStepNormal, fragment_spin_step},
    {objShard, gml::kEventCreate, 0, device_debris_create},
    {objShard, gml::kEventStep, gml::kStepNormal, fragment_spin_step},
    {objLargeDeviceQuarter, gml::kEventCreate, 0, device_quarter_create},
    {objLargeDeviceQuarter, gml::kEventStep, gml::kStepNormal, fragment_spin_step},
    {objLargeDeviceTwinQuarter, gml::kEventCreate, 0, device_quarter_create},
    {objLargeDeviceTwinQuarter, gml::kEventStep, gml::kStepNormal, fragment_spin_step},

    // The sparking device shares the large pair's create.
    {objSparkingDevice, gml::kEventCreate, 0, large_device_create},
    {objSparkingDevice, gml::kEventStep, gml::kStepNormal, sparking_device_step},
    {objSparkingDevice, gml::kEventCollision, objPlayerBullet, sparking_device_on_player_bullet},
    {objSparkingDevice, gml::kEventCollision, objEnemyBullet, sparking_device_on_enemy_bullet},

    // The electronic device.
    {objElectronicDevice, gml::kEventCreate, 0, electronic_device_create},
    {objElectronicDevice, gml::kEventStep, gml::kStepNormal, electronic_device_step},
    {objElectronicDevice, gml::kEventCollision, objPlayerBullet, electronic_device_on_player_bullet},
    {objElectronicDevice, gml::kEventCollision, objEnemyBullet, electronic_device_on_enemy_bullet},

    // The fixture and its break overlay.
    {objBreakableFixture, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objBreakableFixture, gml::kEventStep, gml::kStepNormal, breakable_fixture_step},
    {objBreakableFixture, gml::kEventDraw, 0, breakable_fixture_draw},
    {objFixtureBreakOverlay, gml::kEventDraw, 0, fixture_overlay_draw},

    // The barriers.
    {objBreakableBarrierHorizontal, gml::kEventStep, gml::kStepNormal, barrier_step},
    {objBreakableBarrierHorizontal, gml::kEventCollision, objPlayerBullet, barrier_on_player_bullet},
    {objBreakableBarrierHorizontal, gml::kEventCollision, objEnemyBullet, barrier_on_enemy_bullet},
    {objBreakableBarrierVertical, gml::kEventStep, gml::kStepNormal, barrier_step},
    {objBreakableBarrierVertical, gml::kEventCollision, objPlayerBullet, barrier_on_player_bullet},
    {objBreakableBarrierVertical, gml::kEventCollision, objEnemyBullet, barrier_on_enemy_bullet},

    // The liquid container and its pieces (their alarm 0 is the shared
    // particle stop of the doors, props and walls).
    {objLiquidContainer, gml::kEventCreate, 0, liquid_container_create},
    {objLiquidContainer, gml::kEventStep, gml::kStepNormal, liquid_container_step},
    {objLiquidContainer, gml::kEventDraw, 0, liquid_container_draw},
    {objLiquidContainer, gml::kEventAlarm, 0, liquid_container_alarm},
    {objLiquidContainer, gml::kEventOther, gml::kOtherAnimationEnd, liquid_container_animation_end},
    {objLiquidContainer, gml::kEventCollision, objPlayerBullet, liquid_container_on_player_bullet},
    {objLiquidContainer, gml::kEventCollision, objEnemyBullet, liquid_container_on_enemy_bullet},
    {objContainerShard, gml::kEventCreate, 0, container_shard_create},
    {objContainerShard, gml::kEventStep, gml::kStepNormal, container_piece_step},
    {objContainerShard, gml::kEventAlarm, 0, particle_stop_alarm},
    {objLiquidDrop, gml::kEventCreate, 0, liquid_drop_create},
    {objLiquidDrop, gml::kEventStep, gml::kStepNormal, container_piece_step},
    {objLiquidDrop, gml::kEventAlarm, 0, particle_stop_alarm},

    // The knockable props and the spilling prop.
    {objKnockablePropA, gml::kEventCreate, 0, knockable_prop_create},
    {objKnockablePropA, gml::kEventStep, gml::kStepNormal, knockable_prop_step},
    {objKnockablePropB, gml::kEventCreate, 0, knockable_prop_create},
    {objKnockablePropB, gml::kEventStep, gml::kStepNormal, knockable_prop_step},
    {objKnockablePropC, gml::kEventCreate, 0, knockable_prop_create},
    {objKnockablePropC, gml::kEventStep, gml::kStepNormal, knockable_prop_step},
    {objKnockablePropD, gml::kEventCreate, 0, knockable_prop_create},
    {objKnockablePropD, gml::kEventStep, gml::kStepNormal, knockable_prop_step},
    {objKnockablePropE, gml::kEventCreate, 0, knockable_prop_create},
    {objKnockablePropE, gml::kEventStep, gml::kStepNormal, knockable_prop_step},
    {objSpillingProp, gml::kEventCreate, 0, spilling_prop_create},
    {objSpillingProp, gml::kEventStep, gml::kStepNormal, spilling_prop_step},
    {objSpillingProp, gml::kEventDraw, 0, spilling_prop_draw},

    // The quarter-speed animation start of the objects whose own folders do
    // not register it.
    {object_164, gml::kEventCreate, 0, image_speed_quarter},
    {object_270, gml::kEventCreate, 0, image_speed_quarter},
    {object_926, gml::kEventCreate, 0, image_speed_quarter},
    {object_927, gml::kEventCreate, 0, image_speed_quarter},
    {object_1031, gml::kEventCreate, 0, image_speed_quarter},
    {object_1475, gml::kEventCreate, 0, image_speed_quarter},
    {object_1730, gml::kEventCreate, 0, image_speed_quarter},
    {object_1761, gml::kEventCreate, 0, image_speed_quarter},
    {objBodyOneShotEffect, gml::kEventCreate, 0, image_speed_quarter},
};

}  // namespace

// Hands the table over under the subsystem's name; members of SubsystemTables not named here keep
// their defaults. The array has static storage, so it outlives this call and the result may refer
// to it rather than copy it.
SubsystemTables devices_registrations() { return {.name = "devices", .events = kDevicesEvents}; }

}  // namespace qwv2
