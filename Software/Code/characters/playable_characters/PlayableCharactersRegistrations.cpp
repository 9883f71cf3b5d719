// The playable characters' tables: the player parent's six events, the
// events of objects 35, 169, 185, 266, 324, 763, 859, 866, 1048, 1051, 1067,
// 1199, 1225, 1347, 1805, 2104 and 2157, and the shared handlers on every
// player-side object that uses them. Their input filter is the player filter
// of the base's filter family.
#include <array>
#include <iterator>
#include <utility>

#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/playable_characters/AkimboPlayer.h"
#include "Software/Code/characters/playable_characters/DualWieldPlayer.h"
#include "Software/Code/characters/playable_characters/PlayerGunner.h"
#include "Software/Code/characters/playable_characters/PlayerParent.h"
#include "Software/Code/characters/playable_characters/PlayerTinted.h"
#include "Software/Code/characters/playable_characters/PlayerWithPartner.h"
#include "Software/Code/characters/playable_characters/VariantFamily.h"
#include "Software/Code/characters/playable_characters/PlayerGunDiscarder.h"
#include "Software/Code/characters/playable_characters/PlayerRiser.h"
#include "Software/Code/characters/playable_characters/PlayerRoller.h"
#include "Software/Code/characters/playable_characters/PlayerSleeper.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerTurner.h"
#include "Software/Code/characters/playable_characters/PlayerWithUseKey.h"
#include "Software/Code/characters/playable_characters/RushPlayer.h"
#include "Software/Code/characters/playable_characters/SharedPlayerHandlers.h"
#include "Software/Code/characters/playable_characters/WalkingPlayers.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// A mouse event anywhere in the window is numbered as a base for the kind of event plus the
// button. This one repeats in each step while the left button is down, so its handlers have to
// limit their own rate, as the dual-wield handler does with attack_cooldown. Some objects register
// a handler of their own for it and others share player_attack_button; the two walkers have no row
// for it in kEvents.
constexpr int32_t kGlobalLeftHeld = gml::kMouseHeldAnywhere + kMbLeft;
// Fires once when the button goes down, so holding it does not pick up and throw again step after
// step. Objects that refuse the button in certain poses or styles, such as objAkimboPlayer and
// objDualWieldPlayer, register their own handler, while five others share player_pick_up_button.
// The walkers, objPlayerSleeper and objPlayerWithPartner have no row for it in kEvents.
constexpr int32_t kGlobalRightPress = gml::kMousePressedAnywhere + kMbRight;
// Registered on objPlayerParent alone. No other object in kEvents has a row for it, so the
// playable characters get it by event inheritance; a row added for one of them would take the
// place of the parent's handler for that object.
constexpr int32_t kGlobalMiddlePress = gml::kMousePressedAnywhere + kMbMiddle;
constexpr int32_t kGlobalLeftPress = gml::kMousePressedAnywhere + kMbLeft;

// clang-format off
constexpr EventEntry kEvents[] = {
    {objPlayerParent, gml::kEventOther, gml::kOtherRoomStart, objPlayerParent_RoomStart},
    {objPlayerParent, gml::kEventAlarm, 0, objPlayerParent_Alarm0},
    {objPlayerParent, gml::kEventStep, gml::kStepEnd, objPlayerParent_EndStep},
    {objPlayerParent, gml::kEventOther, gml::kOtherRoomEnd, objPlayerParent_RoomEnd},
    {objPlayerParent, gml::kEventMouse, kGlobalMiddlePress, objPlayerParent_GlobalMiddlePress},
    {objPlayerParent, gml::kEventOther, gml::kOtherGameStart, objPlayerParent_GameStart},

    {objPlayerWithUseKey, gml::kEventCreate, 0, objPlayerWithUseKey_Create},
    {objPlayerWithUseKey, gml::kEventStep, gml::kStepNormal, objPlayerWithUseKey_Step},
    {objPlayerWithUseKey, gml::kEventDraw, 0, objPlayerWithUseKey_Draw},
    {objPlayerWithUseKey, gml::kEventKeyPress, kVkE, objPlayerWithUseKey_KeyPressE},
    {objPlayerWithUseKey, gml::kEventMouse, kGlobalLeftHeld, objPlayerWithUseKey_GlobalLeftHeld},
    {objPlayerWithUseKey, gml::kEventMouse, kGlobalRightPress, objPlayerWithUseKey_GlobalRightPress},
    {objPlayerWithUseKey, gml::kEventOther, gml::kOtherAnimationEnd, objPlayerWithUseKey_AnimationEnd},

    {objPlayerWalker, gml::kEventCreate, 0, walking_player_create},
    {objPlayerWalker, gml::kEventStep, gml::kStepNormal, walking_player_step},
    {objPlayerWalker, gml::kEventDraw, 0, objPlayerWalker_Draw},
    {objPlayerWalkerTwin, gml::kEventCreate, 0, walking_player_create},
    {objPlayerWalkerTwin, gml::kEventStep, gml::kStepNormal, walking_player_step},
    {objPlayerWalkerTwin, gml::kEventDraw, 0, objPlayerWalkerTwin_Draw},

    {objAkimboPlayer, gml::kEventCreate, 0, objAkimboPlayer_Create},
    {objAkimboPlayer, gml::kEventStep, gml::kStepNormal, objAkimboPlayer_Step},
    {objAkimboPlayer, gml::kEventDraw, 0, objAkimboPlayer_Draw},
    {objAkimboPlayer, gml::kEventAlarm, 1, objAkimboPlayer_Alarm1},
    {objAkimboPlayer, gml::kEventKeyPress, kVkSpace, objAkimboPlayer_KeyPressSpace},
    {objAkimboPlayer, gml::kEventMouse, kGlobalRightPress, objAkimboPlayer_GlobalRightPress},

    {objDualWieldPlayer, gml::kEventCreate, 0, objDualWieldPlayer_Create},
    {objDualWieldPlayer, gml::kEventStep, gml::kStepNormal, objDualWieldPlayer_Step},
    {objDualWieldPlayer, gml::kEventDraw, 0, objDualWieldPlayer_Draw},
    {objDualWieldPlayer, gml::kEventKeyPress, kVkSpace, objDualWieldPlayer_KeyPressSpace},
    {objDualWieldPlayer, gml::kEventMouse, kGlobalLeftHeld, objDualWieldPlayer_GlobalLeftHeld},
    {objDualWieldPlayer, gml::kEventMouse, kGlobalRightPress, objDualWieldPlayer_GlobalRightPress},
    {objDualWieldPlayer, gml::kEventCollision, objEnemyBullet, objDualWieldPlayer_BulletHit},

    {objPlayerPrisonVariant, gml::kEventCreate, 0, variant_family_create},
    {objPlayerPrisonVariant, gml::kEventStep, gml::kStepNormal, variant_family_step},
    {objPlayerPrisonVariant, gml::kEventDraw, 0, variant_family_draw},
    {objPlayerGuardVariant, gml::kEventCreate, 0, variant_family_create},
    {objPlayerGuardVariant, gml::kEventStep, gml::kStepNormal, variant_family_step},
    {objPlayerGuardVariant, gml::kEventDraw, 0, variant_family_draw},
    {objPlayerBaseVariant, gml::kEventCreate, 0, variant_family_create},
    {objPlayerBaseVariant, gml::kEventStep, gml::kStepNormal, variant_family_step},
    {objPlayerBaseVariant, gml::kEventDraw, 0, variant_family_draw},
    {objPlayerBaseVariant, gml::kEventMouse, kGlobalRightPress, objPlayerBaseVariant_GlobalRightPress},

    {objPlayerGunner, gml::kEventCreate, 0, objPlayerGunner_Create},
    {objPlayerGunner, gml::kEventStep, gml::kStepNormal, objPlayerGunner_Step},
    {objPlayerGunner, gml::kEventDraw, 0, objPlayerGunner_Draw},
    {objPlayerGunner, gml::kEventAlarm, 1, objPlayerGunner_Alarm1},
    {objPlayerGunner, gml::kEventMouse, kGlobalLeftHeld, objPlayerGunner_GlobalLeftHeld},
    {objPlayerGunner, gml::kEventMouse, kGlobalRightPress, objPlayerGunner_GlobalRightPress},

    {objPlayerWithPartner, gml::kEventCreate, 0, objPlayerWithPartner_Create},
    {objPlayerWithPartner, gml::kEventStep, gml::kStepNormal, objPlayerWithPartner_Step},
    {objPlayerWithPartner, gml::kEventDraw, 0, objPlayerWithPartner_Draw},
    {objPlayerWithPartner, gml::kEventOther, gml::kOtherRoomStart, objPlayerWithPartner_RoomStart},
    {objPlayerWithPartner, gml::kEventAlarm, 1, objPlayerWithPartner_Alarm1},
    {objPlayerWithPartner, gml::kEventOther, gml::kOtherAnimationEnd, objPlayerWithPartner_AnimationEnd},

    {objPlayerTinted, gml::kEventCreate, 0, objPlayerTinted_Create},
    {objPlayerTinted, gml::kEventStep, gml::kStepNormal, objPlayerTinted_Step},
    {objPlayerTinted, gml::kEventDraw, 0, objPlayerTinted_Draw},
    {objPlayerTinted, gml::kEventCollision, objSetPieceTouchTarget, objPlayerTinted_TouchTarget},
    {objPlayerSleeper, gml::kEventCreate, 0, qwv2::player::standard_create_handler},
    {objPlayerSleeper, gml::kEventStep, gml::kStepNormal, objPlayerSleeper_Step},
    {objPlayerSleeper, gml::kEventDraw, 0, objPlayerSleeper_Draw},
    {objPlayerSleeper, gml::kEventAlarm, 1, objPlayerSleeper_Alarm1},

    {objPlayerRoller, gml::kEventCreate, 0, objPlayerRoller_Create},
    {objPlayerRoller, gml::kEventStep, gml::kStepNormal, objPlayerRoller_Step},
    {objPlayerRoller, gml::kEventDraw, 0, objPlayerRoller_Draw},
    {objPlayerRoller, gml::kEventAlarm, 1, objPlayerRoller_Alarm1},
    {objPlayerRoller, gml::kEventKeyPress, kVkSpace, objPlayerRoller_KeyPressSpace},

    {objPlayerRiser, gml::kEventCreate, 0, objPlayerRiser_Create},
    {objPlayerRiser, gml::kEventStep, gml::kStepNormal, objPlayerRiser_Step},
    {objPlayerRiser, gml::kEventDraw, 0, objPlayerRiser_Draw},
    {objPlayerRiser, gml::kEventMouse, kGlobalRightPress, objPlayerRiser_GlobalRightPress},
    {objPlayerRiser, gml::kEventOther, gml::kOtherRoomStart, objPlayerRiser_RoomStart},
    // Its own room start hides the parent's; the parent's room end is its own too.
    {objPlayerRiser, gml::kEventOther, gml::kOtherRoomEnd, objPlayerParent_RoomEnd},

    {objPlayerTurner, gml::kEventCreate, 0, objPlayerTurner_Create},
    {objPlayerTurner, gml::kEventStep, gml::kStepNormal, objPlayerTurner_Step},
    {objPlayerTurner, gml::kEventDraw, 0, objPlayerTurner_Draw},

    {objRushPlayer, gml::kEventCreate, 0, objRushPlayer_Create},
    {objRushPlayer, gml::kEventStep, gml::kStepNormal, objRushPlayer_Step},
    {objRushPlayer, gml::kEventDraw, 0, objRushPlayer_Draw},
    {objRushPlayer, gml::kEventMouse, kGlobalRightPress, objRushPlayer_GlobalRightPress},

    {objPlayerGunDiscarder, gml::kEventCreate, 0, objPlayerGunDiscarder_Create},
    {objPlayerGunDiscarder, gml::kEventStep, gml::kStepNormal, objPlayerGunDiscarder_Step},
    {objPlayerGunDiscarder, gml::kEventDraw, 0, objPlayerGunDiscarder_Draw},
    {objPlayerGunDiscarder, gml::kEventKeyPress, kVkSpace, objPlayerGunDiscarder_KeyPressSpace},
    {objPlayerGunDiscarder, gml::kEventMouse, kGlobalLeftHeld, objPlayerGunDiscarder_GlobalLeftHeld},
    {objPlayerGunDiscarder, gml::kEventMouse, kGlobalRightPress, objPlayerGunDiscarder_GlobalRightPress},

    // Bullet hit.
    {objPlayerWithUseKey, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objPlayerSleeper, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objPlayerWalker, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objPlayerGunner, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objPlayerTurner, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objAkimboPlayer, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objRushPlayer, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objPlayerGunDiscarder, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objPlayerWithPartner, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objPlayerRiser, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objPlayerTinted, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    {objPlayerWalkerTwin, gml::kEventCollision, objEnemyBullet, player_bullet_hit},
    // Bullet hit with roll immunity.
    {objPlayerRoller, gml::kEventCollision, objEnemyBullet, player_bullet_hit_roll_immune},
    {objPlayerBaseVariant, gml::kEventCollision, objEnemyBullet, player_bullet_hit_roll_immune},
    {objPlayerPrisonVariant, gml::kEventCollision, objEnemyBullet, player_bullet_hit_roll_immune},
    {objPlayerGuardVariant, gml::kEventCollision, objEnemyBullet, player_bullet_hit_roll_immune},
    // Space key.
    {objPlayerWithUseKey, gml::kEventKeyPress, kVkSpace, player_space_key},
    {objPlayerSleeper, gml::kEventKeyPress, kVkSpace, player_space_key},
    {objPlayerGunner, gml::kEventKeyPress, kVkSpace, player_space_key},
    {objPlayerTurner, gml::kEventKeyPress, kVkSpace, player_space_key},
    {objRushPlayer, gml::kEventKeyPress, kVkSpace, player_space_key},
    {objPlayerWithPartner, gml::kEventKeyPress, kVkSpace, player_space_key},
    {objPlayerRiser, gml::kEventKeyPress, kVkSpace, player_space_key},
    {objPlayerTinted, gml::kEventKeyPress, kVkSpace, player_space_key},
    {objPlayerBaseVariant, gml::kEventKeyPress, kVkSpace, player_space_key},
    {objPlayerPrisonVariant, gml::kEventKeyPress, kVkSpace, player_space_key},
    {objPlayerGuardVariant, gml::kEventKeyPress, kVkSpace, player_space_key},
    // Attack button.
    {objPlayerSleeper, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    {objPlayerRoller, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    {objPlayerTurner, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    {objAkimboPlayer, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    {objRushPlayer, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    {objPlayerWithPartner, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    {objPlayerRiser, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    {objPlayerTinted, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    {objPlayerBaseVariant, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    {objPlayerPrisonVariant, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    {objPlayerGuardVariant, gml::kEventMouse, kGlobalLeftHeld, player_attack_button},
    // Pick-up button.
    {objPlayerRoller, gml::kEventMouse, kGlobalRightPress, player_pick_up_button},
    {objPlayerTurner, gml::kEventMouse, kGlobalRightPress, player_pick_up_button},
    {objPlayerTinted, gml::kEventMouse, kGlobalRightPress, player_pick_up_button},
    {objPlayerPrisonVariant, gml::kEventMouse, kGlobalRightPress, player_pick_up_button},
    {objPlayerGuardVariant, gml::kEventMouse, kGlobalRightPress, player_pick_up_button},
    // Animation end.
    {objPlayerSleeper, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerRoller, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerWalker, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerGunner, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerTurner, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objAkimboPlayer, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objRushPlayer, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerGunDiscarder, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerRiser, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerTinted, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerBaseVariant, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objDualWieldPlayer, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerWalkerTwin, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerPrisonVariant, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    {objPlayerGuardVariant, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
};
// clang-format on

// The player-side variant family's parent: the variant bullet hit and end
// step; every other event falls back to the player parent. The executions of
// the family register the same two in characters/executions/.
constexpr catalogue::ObjectId kVariantFamily[] = {objPlayerVariantParent};

// Builds two entries for each object in kVariantFamily while compiling. The index pack is expanded
// twice, so the entries are grouped by event and not by object: for two objects the order would be
// hit 0, hit 1, end step 0, end step 1. The factor 2 in the array size has to match the number of
// expansions below: a third event for each object needs a third expansion and a factor of 3, and
// with the old factor the extra initialisers would not compile.
template <size_t... I>
consteval std::array<EventEntry, 2 * sizeof...(I)> variant_entries(std::index_sequence<I...>)
{
    // The third argument depends on the kind of event: for a collision it is the object collided
    // with, for a step it is the phase of the step. The entry type is written out because the
    // members of the returned array are built directly from these argument lists.
    return {EventEntry(kVariantFamily[I], gml::kEventCollision, objEnemyBullet, player_variant_bullet_hit)...,
            EventEntry(kVariantFamily[I], gml::kEventStep, gml::kStepEnd, player_variant_end_step)...};
}

// The index sequence takes its length from the list itself, so an object added to kVariantFamily
// gets both entries without another edit. With the single object listed now, the sequence is just
// 0 and the array holds two entries.
constexpr auto kVariantEvents = variant_entries(std::make_index_sequence<std::size(kVariantFamily)>{});

// Joins the two tables into one array while compiling, since a built-in array and a std::array
// cannot simply be put one after the other. The two index sequences are passed as unnamed
// arguments, only so that the compiler can deduce both packs: one parameter list cannot tell two
// packs apart when they are written out by hand. The function reads kEvents and kVariantEvents by
// name, so it has to stand after both, and both have to remain constexpr for a consteval function
// to use them.
template <size_t... Own, size_t... Variant>
consteval std::array<EventEntry, sizeof...(Own) + sizeof...(Variant)> joined_entries(std::index_sequence<Own...>,
                                                                                     std::index_sequence<Variant...>)
{
    // Entries are copied in order, the rows of kEvents first: if kEvents had 100 rows, the variant
    // entries would sit at indexes 100 and 101. The two parts do not compete for an event, because
    // objPlayerVariantParent has no row in kEvents. The result has exactly as many elements as the
    // two packs together, so no blank entry is left at its end.
    return {kEvents[Own]..., kVariantEvents[Variant]...};
}

// Both lengths are taken from the tables, so a row added to kEvents or an object added to
// kVariantFamily reaches the joined table without a count to maintain. Being a constant at
// namespace scope, the table is complete before any code runs and lasts for the whole program.
// That matters for the function below, which hands it out: a table local to that function would be
// gone after the return if the result merely referred to it.
constexpr auto kAllEvents =
    joined_entries(std::make_index_sequence<std::size(kEvents)>{}, std::make_index_sequence<kVariantEvents.size()>{});

}  // namespace

// Gives the caller the subsystem's name and its event table; the three remaining tables are empty,
// as only events are registered here. Everything above sits in an unnamed namespace, so this
// function is the one way to reach the table from outside. A handler therefore takes effect only
// through a row in kEvents or, for the variant parent, through variant_entries: declaring it in a
// header is not enough.
SubsystemTables playable_characters_registrations() { return {"playable_characters", kAllEvents, {}, {}, {}}; }

}  // namespace qwv2
