/*
 * Handles the events of one playable character on top of the step, draw and combat helpers it
 * shares with others. A step runs the common script, then the exit walk, which can end it, then
 * movement, and last the contact sweep, so enemies are tested where the movement left the
 * character. In the sweep the character's sprite decides what a touch does: the charge sprite
 * knocks the enemy down unless it resists, and other sprites hand it to combat. has_control gates
 * movement and both mouse buttons, and the animation-end handler gives it back after the recover
 * and wake-up sprites.
 */
#include "Software/Code/player_objects/PlayerWithUseKey.h"

#include "Software/Code/attack_chain/AttackChain.h"
#include "Software/Code/enemy_scripts/EnemyKnockDown.h"
#include "Software/Code/enemy_scripts/SpriteKindLookup.h"
#include "Software/Code/player_behaviour/AnimationEndTable.h"
#include "Software/Code/player_behaviour/WeaponPickUp.h"
#include "Software/Code/player_behaviour/PlayerMovementStep.h"
#include "Software/Code/player_behaviour/PlayerStepCommon.h"
#include "Software/Code/player_objects/PlayerBodyDraw.h"
#include "Software/Code/player_objects/PlayerState.h"
#include "Software/Code/player_objects/PlayerStepFrame.h"
#include "Software/Code/progress/files/NativeSettings.h"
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
// player-side instance sees it, unless it resists the charge.
void use_key_charge_into(GMLInstance* enemy, GMLInstance* character)
{
    // A resistant enemy goes through the ordinary combat script, as if the character were not
    // charging.
    if (get(enemy, Builtin::object_index) == kUseKeyChargeResistant) {
        qwv2::player::hand_to_combat(enemy, character);
        return;
    }
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double direction = gml::point_direction(get(player, Builtin::x), get(player, Builtin::y),
                                                  get(enemy, Builtin::x), get(enemy, Builtin::y));
    play_sound(kUseKeyKnockDownSound);
    Value object(get(enemy, Builtin::object_index)), toward(direction), ignored;
    enemy_knock_down(ignored.out(), enemy, character, object, toward);
}

void use_key_contact_sweep(GMLInstance* self)
{
    // The probe has to be set first, because enemy_touches_player tests each enemy against it.
    qwv2::player::set_front_probe(self);
    // Read once before the loop, so a sprite change during one enemy's combat does not alter how
    // the rest of the sweep is handled.
    const bool charging = get(self, Builtin::sprite_index) == kUseKeyChargeSprite;
    with_object(ObjectId::objEnemyParent, [self, charging](GMLInstance* enemy) {
        // An exempt enemy is made passive whether or not it is touched, and the return keeps it
        // out of both the charge and combat.
        if (get(enemy, Builtin::object_index) == kUseKeySweepExempt) {
            set(enemy, VariableId::passive, 1.0);
            return;
        }
        if (!qwv2::player::enemy_touches_player(enemy)) return;
        if (charging) use_key_charge_into(enemy, self);
        else qwv2::player::hand_to_combat(enemy, self);
    });
}

}  // namespace

void objPlayerWithUseKey_Create(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::standard_create(self, other);
    Value number(0.0), ignored;
    persistent_number_set(ignored.out(), number);
}

void objPlayerWithUseKey_Step(GMLInstance* self, GMLInstance* other)
{
    // Falls by 1 per step and stops at 0 or below: 2 becomes 1, then 0, and stays. Standing before
    // the exit walk's return, it also runs while the character walks out.
    if (get(self, VariableId::countdown) > 0.0)
        set(self, VariableId::countdown, get(self, VariableId::countdown) - 1.0);
    // Cleared before the shared scripts run, so a value left by the previous step does not carry
    // into this one.
    set_global(GlobalSlot::space_action_taken, 0.0);
    Value ignored;
    player_step_common(ignored.out(), self, other);
    if (qwv2::player::exit_walk(self, qwv2::player::ExitWalkAnimation::Always)) return;
    if (get(self, VariableId::has_control) == 1.0) player_movement_step(ignored.out(), self, other);
    // The sprite is read after the scripts above, so its kind is that of the pose they left. A
    // kind of 0 or less skips the sweep, and with it the marking of exempt enemies.
    if (sprite_kind_of(get(self, Builtin::sprite_index)) > 0.0) use_key_contact_sweep(self);
}

void objPlayerWithUseKey_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::player::draw_glow_legs_and_body(self, kUseKeyLegsSprite, qwv2::player::BodyYScale::ImageTimesFlip);
}

void objPlayerWithUseKey_KeyPressE(GMLInstance*, GMLInstance*)
{
    // Enemies are destroyed outright, with no touch test, knock-down or combat script, and
    // has_control is not asked.
    with_object(ObjectId::objEnemyParent, [](GMLInstance* enemy) { gml::instance_destroy(enemy); });
}

void objPlayerWithUseKey_GlobalLeftHeld(GMLInstance* self, GMLInstance* other)
{
    // This event returns on each step while the button is held, so a positive attack_cooldown is
    // what spaces out the calls to the chain.
    if (get(self, VariableId::attack_cooldown) > 0.0) return;
    if (get(self, VariableId::has_control) == 0.0) return;
    Value ignored;
    player_attack_chain(ignored.out(), self, other);
}

void objPlayerWithUseKey_GlobalRightPress(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::has_control) == 0.0) return;
    Value ignored;
    player_pick_up_or_throw(ignored.out(), self, other);
}

// The shared table picks the next sprite first, and the tests below look at its result, not at the
// sprite that has just ended.
void objPlayerWithUseKey_AnimationEnd(GMLInstance* self, GMLInstance* other)
{
    Value ignored;
    player_anim_end_next_sprite(ignored.out(), self, other);
    const double sprite = get(self, Builtin::sprite_index);
    // The wake-up sprite counts only in its own room and while control is still withheld;
    // elsewhere it ends like other sprites.
    const bool woke =
        sprite == kUseKeyWakeSprite && get(self, VariableId::has_control) == 0.0 && current_room() == kUseKeyWakeRoom;
    if (sprite != kUseKeyRecoverSprite && !woke) return;
    set(self, Builtin::sprite_index, get(self, VariableId::base_sprite));
    set(self, VariableId::has_control, 1.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
    // The table runs again because the sprite is now base_sprite, which its first call did not
    // see.
    player_anim_end_next_sprite(ignored.out(), self, other);
}
