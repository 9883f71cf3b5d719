// The placed level objects' own tables: the level-name card's falling drip
// (the drifting shard), the layered prop's draw, the flying drop, the create
// of the plain door 129, the flung pieces (burst puff, flicker spark, sliding
// shard, falling loop prop), the second-side tossed gun, the enterable
// vehicle, the scene pickup item, the weapon rack, the exit marker, the
// marked talk spot and the scripted use spot.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/FragmentSpin.h"
#include "Software/Code/kit/handlers/SelfDraw.h"
#include "Software/Code/kit/handlers/TalkPointCreate.h"
#include "Software/Code/kit/handlers/TumblingPieces.h"
#include "Software/Code/kit/handlers/WeaponPickups.h"
#include "Software/Code/world/level_props/DiscardedGun.h"
#include "Software/Code/world/level_props/EnterableVehicle.h"
#include "Software/Code/world/level_props/ExitMarker.h"
#include "Software/Code/world/level_props/FlungPieces.h"
#include "Software/Code/world/level_props/FlyingDrop.h"
#include "Software/Code/world/level_props/LayeredSpriteProp.h"
#include "Software/Code/world/level_props/MarkedTalkSpot.h"
#include "Software/Code/world/level_props/ScriptedUseSpot.h"
#include "Software/Code/world/level_props/TitleDrip.h"
#include "Software/Code/world/level_props/WeaponRack.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objTitleDrip, gml::kEventCreate, 0, objTitleDrip_Create},
    // The layered prop 93 (its create, the tilt jitter, is the decor's).
    {objLayeredProp, gml::kEventDraw, 0, layered_prop_draw},
    {objTitleDrip, gml::kEventStep, gml::kStepNormal, objTitleDrip_Step},
    {objFlyingDrop, gml::kEventCreate, 0, objFlyingDrop_Create},
    {objFlyingDrop, gml::kEventStep, gml::kStepNormal, objFlyingDrop_Step},
    // The pieces thrown out in numbers: the burst puff (its animation end
    // is the shared destroy-self), the flicker spark, the sliding shard
    // (painted into the floor at rest) and the falling loop prop.
    {objBurstPuff, gml::kEventCreate, 0, burst_puff_create},
    {objFlickerSpark, gml::kEventCreate, 0, flicker_spark_create},
    {objFlickerSpark, gml::kEventStep, gml::kStepNormal, flicker_spark_step},
    {objSlidingShard, gml::kEventCreate, 0, sliding_shard_create},
    {objSlidingShard, gml::kEventStep, gml::kStepNormal, fragment_spin_step},
    {objFallingLoopProp, gml::kEventCreate, 0, falling_loop_prop_create},
    {objFallingLoopProp, gml::kEventStep, gml::kStepNormal, falling_loop_prop_step},
    // The second-side tossed gun: its own create and the bounces of the
    // first-side one (its turn is the scene effects' tumbling step).
    {objDiscardedGun, gml::kEventCreate, 0, objDiscardedGun_Create},
    {objDiscardedGun, gml::kEventCollision, objWall, weapon_wall_bounce_all},
    {objDiscardedGun, gml::kEventCollision, objSwingDoorB, weapon_wall_bounce_all},
    {objDiscardedGun, gml::kEventCollision, objWallSecondary, weapon_wall_bounce_solid},
    {objThrownPieceScored, gml::kEventDraw, 0, draw_self_handler},
    {objTumblingPieceA, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    // The enterable vehicle that ends a level.
    {objEnterableVehicle, gml::kEventCreate, 0, enterable_vehicle_create},
    {objEnterableVehicle, gml::kEventStep, gml::kStepNormal, enterable_vehicle_step},
    {objEnterableVehicle, gml::kEventDraw, 0, enterable_vehicle_draw},
    // The scene pickup item (its create and left press are the marked
    // pickups').
    // The weapon rack.
    {objWeaponRack, gml::kEventCreate, 0, weapon_rack_create},
    {objWeaponRack, gml::kEventStep, gml::kStepNormal, weapon_rack_step},
    {objWeaponRack, gml::kEventDraw, 0, weapon_rack_draw},
    {objWeaponRack, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight, weapon_rack_take},
    // The exit marker.
    {objExitMarker, gml::kEventCreate, 0, exit_marker_create},
    {objExitMarker, gml::kEventAlarm, 0, exit_marker_alarm},
    {objExitMarker, gml::kEventDraw, 0, exit_marker_draw},
    // The marked talk spot (its create is the walk-and-talk point's).
    {objMarkedTalkSpot, gml::kEventDraw, 0, marked_talk_spot_draw},
    {objMarkedTalkSpot, gml::kEventStep, gml::kStepNormal, marked_talk_spot_step},
    // The scripted use spot (its create is the talk points' shared one).
    {objScriptedUseSpot, gml::kEventDraw, 0, use_spot_draw},
    {objScriptedUseSpot, gml::kEventStep, gml::kStepNormal, use_spot_step},
    {objScriptedUseSpot, gml::kEventMouse, gml::kMousePressedAnywhere, use_spot_left_press},
    {objScriptedUseSpot, gml::kEventCreate, 0, talk_point_create},
};

}  // namespace

SubsystemTables level_props_pieces_registrations() { return {"level_props pieces", kEvents, {}, {}, {}}; }

}  // namespace qwv2
