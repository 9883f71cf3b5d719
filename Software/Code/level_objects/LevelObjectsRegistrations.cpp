// The remaining level objects subsystem's tables: the opening-scene
// controller's step, the level-name card's falling drip, the door draw
// every swinging door kind shares, the create of the plain door 129, the
// ring burst's particles, the second-side tossed gun, the least forms of
// the flung body's alarm and of the swap talker's hand-over to the pummel
// execution, and the shared shadowed draw of the props the scene doubles
// knock away.
#include "Software/Code/app/Registration.h"
#include "Software/Code/level_objects/DiscardedGun.h"
#include "Software/Code/level_objects/DoorDraw.h"
#include "Software/Code/level_objects/FlungBodyStandIn.h"
#include "Software/Code/level_objects/OpeningSceneController.h"
#include "Software/Code/level_objects/RingBurstParticles.h"
#include "Software/Code/level_objects/ShadowedSelfDraw.h"
#include "Software/Code/level_objects/SwapTalkerStandIn.h"
#include "Software/Code/level_objects/TitleDrip.h"
#include "Software/Code/weapons/WeaponPickups.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objOpeningSceneController, gml::kEventStep, gml::kStepNormal, objOpeningSceneController_Step},
    {objTitleDrip, gml::kEventCreate, 0, objTitleDrip_Create},
    {objTitleDrip, gml::kEventStep, gml::kStepNormal, objTitleDrip_Step},
    {objSwingDoorB, gml::kEventDraw, 0, door_draw},
    {objSwingDoorA, gml::kEventDraw, 0, door_draw},
    {objPlainSwingDoorC, gml::kEventDraw, 0, door_draw},
    {objSwingDoorAKind946, gml::kEventDraw, 0, door_draw},
    {objSwingDoorAKind952, gml::kEventDraw, 0, door_draw},
    {objSwingDoorBKind1068, gml::kEventDraw, 0, door_draw},
    {objSwingDoorAKind1069, gml::kEventDraw, 0, door_draw},
    {objPlainSwingDoorA, gml::kEventDraw, 0, door_draw},
    {objPlainSwingDoorB, gml::kEventDraw, 0, door_draw},
    {objOneWaySwingDoor, gml::kEventDraw, 0, door_draw},
    {objSwingDoorBKind2102, gml::kEventDraw, 0, door_draw},
    {objSwingDoorAMirrored, gml::kEventDraw, 0, door_draw},
    {objSwingDoorBMirrored, gml::kEventDraw, 0, door_draw},
    {objPlainSwingDoorC, gml::kEventCreate, 0, plain_door_c_create},
    {objRingBurstParticle, gml::kEventCreate, 0, objRingBurstParticle_Create},
    {objRingBurstParticle, gml::kEventOther, gml::kOtherAnimationEnd, objRingBurstParticle_AnimationEnd},
    {objRingBurstSpeck, gml::kEventCreate, 0, objRingBurstSpeck_Create},
    {objRingBurstSpeck, gml::kEventStep, gml::kStepNormal, objRingBurstSpeck_Step},
    {objFlungBody, gml::kEventAlarm, 0, flung_body_alarm0},
    // The second-side tossed gun: its own create; the spin and the bounces of the first-side one.
    {objDiscardedGun, gml::kEventCreate, 0, objDiscardedGun_Create},
    {objDiscardedGun, gml::kEventStep, gml::kStepNormal, weapon_spin_vertical},
    {objDiscardedGun, gml::kEventCollision, objWall, weapon_wall_bounce_all},
    {objDiscardedGun, gml::kEventCollision, objSwingDoorB, weapon_wall_bounce_all},
    {objDiscardedGun, gml::kEventCollision, objWallSecondary, weapon_wall_bounce_solid},
    {objKnockedProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSwapTalker, gml::kEventStep, gml::kStepNormal, swap_talker_stand_in_step},
    {objSwapTalker, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objOffsetFramePropBase, gml::kEventDraw, 0, draw_self_shadowed_handler},
};

}  // namespace

SubsystemTables level_objects_registrations() { return {"level_objects", kEvents, {}, {}, {}}; }

}  // namespace qwv2
