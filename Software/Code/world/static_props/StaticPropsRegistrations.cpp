// The static decor props' tables: so far the props the scene doubles turn,
// shove, fire from or remove, each with the still create and the plain or
// the shadowed draw, and the least forms of the countdown timer and the
// light beacon, the target the weapon-fetch scene wakes, the red pulse and
// the light mask overlay.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SelfDraw.h"
#include "Software/Code/kit/handlers/SurfaceRoomEnd.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/world/static_props/CountdownBeaconStandIns.h"
#include "Software/Code/world/static_props/LightMaskOverlay.h"
#include "Software/Code/world/static_props/RedPulseOverlay.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/world/static_props/WakeableTarget.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kStaticPropsEvents[] = {
    {objStrikeTarget, gml::kEventDraw, 0, draw_self_handler},
    // The red pulse over the whole screen (its create, the phase half a turn
    // round, is the one the skies drawn in code share).
    {objRedPulseOverlay, gml::kEventDraw, 0, objRedPulseOverlay_Draw},
    // The light mask overlay; room end frees its mask.
    {objLightMaskOverlay, gml::kEventCreate, 0, light_mask_create},
    {objLightMaskOverlay, gml::kEventStep, gml::kStepNormal, light_mask_step},
    {objLightMaskOverlay, gml::kEventDraw, 0, light_mask_draw},
    {objLightMaskOverlay, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
    // The approach talker (1317) and the scene talk spots (2000, 2010):
    // their shared still creates, the talker's shadowed draw.
    {objApproachTalker, gml::kEventCreate, 0, prop_create_still_talker},
    {objSceneTalkSpot, gml::kEventCreate, 0, prop_create_still_marker},
    {objSceneTalkSpotTwin, gml::kEventCreate, 0, prop_create_still_marker},
    // The target the weapon-fetch scene wakes (object 1558): the scene
    // props' still create, the draw over its base, the step once woken and
    // the hit by a player bullet.
    {objWakeableTarget, gml::kEventCreate, 0, prop_create_still_talker},
    {objWakeableTarget, gml::kEventDraw, 0, wakeable_target_draw},
    {objWakeableTarget, gml::kEventStep, gml::kStepNormal, wakeable_target_step},
    {objWakeableTarget, gml::kEventCollision, objPlayerBullet, wakeable_target_hit},
    // The least forms of the countdown timer (object 2278) and the light
    // beacon (object 1775) that the HUD's overlays read.
    {objCountdownTimer, gml::kEventCreate, 0, objCountdownTimer_Create},
    {objCountdownTimer, gml::kEventStep, gml::kStepNormal, objCountdownTimer_Step},
    {objLightBeacon, gml::kEventCreate, 0, objLightBeacon_Create},
    {objLightBeacon, gml::kEventDraw, 0, draw_self_handler},
    // The actors of the prop, conversation, character swap and walk-in
    // scenes, moved by their scene controllers only; and the boarding
    // scene's controller, which keeps its state beside the still frame.
    {objBoardingDepartureScene, gml::kEventCreate, 0, prop_create_still_state},
    // The idle animated prop (1948): its first rest.
    {objIdleAnimatedProp, gml::kEventCreate, 0, animation_end_idle_pause},
    // The ringing sound stopped when the room ends.
    {objCharacterSwapScene, gml::kEventOther, gml::kOtherRoomEnd, ringing_sound_room_end},
    {objRingingTalkPoint1956, gml::kEventOther, gml::kOtherRoomEnd, ringing_sound_room_end},
    // The still create of the layered and paired props of doors_props_walls,
    // and the animation end that stops the occasional props 1043 and 1039.
    // The still creates of the host conversation's actors (the player actor
    // 944, the props 945 and 947, the partner 948) and of the gunmen's
    // leader 823, in their least forms.
    {objEnemyBreakInProp, gml::kEventCreate, 0, prop_create_still_state},
    {objSceneGunmanLeader, gml::kEventCreate, 0, prop_create_still_state},
};

}  // namespace

SubsystemTables static_props_registrations() { return {"static_props", kStaticPropsEvents, {}, {}, {}}; }

}  // namespace qwv2
