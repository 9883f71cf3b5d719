/*
 * Connects mouse, key and animation events to a character that otherwise runs on the shared step
 * frame. has_control links the parts: at 0 it blocks both mouse handlers, and the end of the
 * recover or wake pose sets it back to 1. The contact sweep uses a touch rule that treats the
 * charge pose differently, judged by the character's sprite. The E key handler stands apart and
 * asks for no control.
 */
#include "Software/Code/characters/playable_characters/PlayerWithUseKey.h"

#include "Software/Code/characters/attack_chain/AttackChain.h"
#include "Software/Code/kit/characters/EnemyKnockDown.h"
#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kUseKeyLegsSprite = ToIndex(SpriteId::sprite_101);
constexpr double kUseKeyChargeSprite = ToIndex(SpriteId::sprite_126);
constexpr double kUseKeyRecoverSprite = ToIndex(SpriteId::sprite_249);
constexpr double kUseKeyWakeSprite = ToIndex(SpriteId::sprite_12);
constexpr int32_t kUseKeyWakeRoom = ToIndex(RoomId::room_8);
constexpr int32_t kUseKeyKnockDownSound = ToIndex(SoundId::sound_17);
constexpr int32_t kUseKeyChargeResistant = ToIndex(ObjectId::objEnemyChargeResistant);
constexpr int32_t kUseKeySweepExempt = ToIndex(ObjectId::objEnemySweepExemptC);

// An enemy touched in the charge pose is knocked down toward where the first
// player-side instance sees it, unless it resists the charge; out of the
// charge pose it goes to the combat script.
qwv2::player::SweepGoesOn use_key_touch(GMLInstance* enemy, GMLInstance* character)
{
    // Read anew for each touching enemy, so a sprite change made while handling one counts for the
    // next.
    const bool charging = get(character, Builtin::sprite_index) == kUseKeyChargeSprite;
    if (!charging || get(enemy, Builtin::object_index) == kUseKeyChargeResistant) {
        qwv2::player::hand_to_combat(enemy, character);
        return qwv2::player::SweepGoesOn::Yes;
    }
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // The angle points from the player to the enemy: a player at (50, 50) and an enemy at (80, 50)
    // give 0, to the right, so the direction leads away from the player.
    const double direction = gml::point_direction(get(player, Builtin::x), get(player, Builtin::y),
                                                  get(enemy, Builtin::x), get(enemy, Builtin::y));
    play_sound(kUseKeyKnockDownSound);
    Value object(get(enemy, Builtin::object_index)), toward(direction), ignored;
    enemy_knock_down(ignored.out(), enemy, character, object, toward);
    // The sweep goes on after a knock-down, so one charge step can floor several enemies.
    return qwv2::player::SweepGoesOn::Yes;
}

// With the default SpareFirst order this kind is passed over before contact is tested, so
// use_key_touch never sees it. It also gets passive = 1, since markSparedPassive keeps its
// default.
constexpr int32_t kUseKeySpared[] = {kUseKeySweepExempt};

// It never ends a carry-over by itself: the countdown only counts.
constexpr qwv2::player::CharacterFrame kUseKeyFrame{.countdown = qwv2::player::CountdownRule::CountOnly,
                                                    .exitWalk = qwv2::player::ExitWalkAnimation::Always,
                                                    .sparedObjects = kUseKeySpared,
                                                    .touch = use_key_touch};

}  // namespace

void objPlayerWithUseKey_Create(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::standard_create(self, other);
    // The number for this character is 0, set after the standard create.
    Value number(0.0), ignored;
    persistent_number_set(ignored.out(), number);
}

void objPlayerWithUseKey_Step(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::character_step_frame(self, other, kUseKeyFrame);
}

void objPlayerWithUseKey_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::player::draw_glow_legs_and_body(self, kUseKeyLegsSprite, qwv2::player::BodyYScale::ImageTimesFlip);
}

void objPlayerWithUseKey_KeyPressE(GMLInstance*, GMLInstance*)
{
    // Takes every instance under objEnemyParent, wherever it stands, including the kinds that the
    // sweep spares or the charge cannot knock down.
    with_object(ObjectId::objEnemyParent, [](GMLInstance* enemy) { gml::instance_destroy(enemy); });
}

void objPlayerWithUseKey_GlobalLeftHeld(GMLInstance* self, GMLInstance* other)
{
    // The event repeats while the button is held, so the cooldown is what keeps the attack chain
    // from being called in every step.
    if (get(self, VariableId::attack_cooldown) > 0.0) return;
    if (get(self, VariableId::has_control) == 0.0) return;
    Value ignored;
    player_attack_chain(ignored.out(), self, other);
}

void objPlayerWithUseKey_GlobalRightPress(GMLInstance* self, GMLInstance* other)
{
    // Only control is asked for here; a running attack_cooldown does not hold back a pick-up or
    // throw.
    if (get(self, VariableId::has_control) == 0.0) return;
    Value ignored;
    player_pick_up_or_throw(ignored.out(), self, other);
}

void objPlayerWithUseKey_AnimationEnd(GMLInstance* self, GMLInstance* other)
{
    Value ignored;
    // Runs before the sprite is read, so the checks below see the sprite it leaves, not
    // necessarily the one whose animation ended.
    player_anim_end_next_sprite(ignored.out(), self, other);
    const double sprite = get(self, Builtin::sprite_index);
    // The wake sprite counts only in room 8 and without control; the recover sprite ends in any
    // room, with or without control.
    const bool woke =
        sprite == kUseKeyWakeSprite && get(self, VariableId::has_control) == 0.0 && current_room() == kUseKeyWakeRoom;
    if (sprite != kUseKeyRecoverSprite && !woke) return;
    set(self, Builtin::sprite_index, get(self, VariableId::base_sprite));
    set(self, VariableId::has_control, 1.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
    // The second call runs with the base sprite at frame 0 and control restored, so the script
    // also handles that sprite within the same event.
    player_anim_end_next_sprite(ignored.out(), self, other);
}
