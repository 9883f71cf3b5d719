/*
 * Starts a rush on the right button, throws a weapon at a set frame of one animation, and decides
 * where the body faces and what a touched enemy suffers. The handlers meet through the instance's
 * sprite_index: the button writes the rush sprite, and the step and draw read the sprite back to
 * choose their behaviour. Step looks for the throw first and then hands kRushFrame, with
 * rush_touch in it, to the shared step frame. Draw has to settle the facing itself before drawing,
 * because it asks draw_character not to aim.
 */
#include "Software/Code/characters/playable_characters/RushPlayer.h"

#include "Software/Code/characters/attack_chain/ComboSwingSounds.h"
#include "Software/Code/kit/draw/FrameOverlays.h"
#include "Software/Code/characters/player_behaviour/StartValues.h"
#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/kit/draw/FrameOverlayOffsets.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;

constexpr double kRushStartPose = ToIndex(SpriteId::sprite_3869);
constexpr double kRushSprite = ToIndex(SpriteId::sprite_3871);
constexpr double kRushThrowSprite = ToIndex(SpriteId::sprite_3858);
// While this pose is shown the right button does nothing: neither rush, pick-up nor throw.
constexpr double kRushInertPose = ToIndex(SpriteId::sprite_1549);
constexpr double kRushLegs = ToIndex(SpriteId::sprite_1411);
constexpr double kRushSpeed = 0.35;
// Written to attack_cooldown, the same variable that player_attack_button tests, so one countdown
// holds back both the next rush and the attack.
constexpr double kRushCooldown = 480.0;
constexpr double kRushThrowFrame = 3.0;
constexpr double kRushThrowReach = 16.0;
constexpr double kRushThrowSpeed = 7.0;
constexpr double kRushKnockDownLoadout = 2.0;
constexpr int32_t kRushKnockedKind = ToIndex(ObjectId::objEnemySweepExemptA);

constexpr int32_t kRushSparedParents[] = {ToIndex(ObjectId::objEnemyCommonKindParent),
                                          ToIndex(ObjectId::objEnemyWeaponGrabberParent)};

bool rush_knocks_down() { return global_number(GlobalSlot::loadout_choice) == kRushKnockDownLoadout; }

// The special kind is never handed to combat here. With loadout 2 it is knocked down, and with
// another loadout it is passed over untouched. The answer is Yes in each case, so one contact does
// not end the sweep.
SweepGoesOn rush_touch(GMLInstance* enemy, GMLInstance* character)
{
    if (get(enemy, Builtin::object_index) != kRushKnockedKind) hand_to_combat(enemy, character);
    else if (rush_knocks_down()) knock_down_with_blows(enemy, character);
    return SweepGoesOn::Yes;
}

constexpr CharacterFrame kRushFrame{.exitWalk = ExitWalkAnimation::WhileMoving,
                                    .sparedClassParents = kRushSparedParents,
                                    .touch = rush_touch,
                                    .afterMovement = special_swing_sounds};

void rush_throw(GMLInstance* self)
{
    if (get(self, Builtin::sprite_index) != kRushThrowSprite) return;
    const double frame = get(self, Builtin::image_index);
    // Launches on the one step in which the animation crosses frame 3, by working out the previous
    // frame as image_index minus image_speed. At a speed of 0.25, frame 3.0 passes because 2.75
    // lies below 3, while the next step's 3.25 gives 3.0 and is turned away. Testing the frame
    // alone would throw again on each later step of the animation.
    if (frame < kRushThrowFrame || frame - get(self, Builtin::image_speed) >= kRushThrowFrame) return;
    const double facing = get(self, VariableId::face_direction);
    const double x = get(self, Builtin::x) + gml::lengthdir_x(kRushThrowReach, facing);
    const double y = get(self, Builtin::y) + gml::lengthdir_y(kRushThrowReach, facing);
    const double thrown = create(x, y, ObjectId::objThrownWeapon);
    set(self, VariableId::new_instance, thrown);
    // If no instance comes back, the motion is skipped and the step carries on. The random
    // image_angle varies the look alone; the flight follows direction.
    if (GMLInstance* weapon = instance_of(thrown)) {
        set(weapon, Builtin::speed, kRushThrowSpeed);
        set(weapon, Builtin::direction, facing);
        set(weapon, Builtin::image_angle, gml::random_real(360.0));
    }
}

// With control: the walking direction during the rush (kept while standing
// still), the cursor in every other pose.
void rush_facing(GMLInstance* self)
{
    // Without control the facing stays as it was, so a scene can hold the character's direction.
    if (get(self, VariableId::has_control) != 1.0) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (get(self, Builtin::sprite_index) != kRushSprite) {
        set(self, VariableId::face_direction,
            gml::point_direction(x, y, global_number(GlobalSlot::mouse_x_room),
                                 global_number(GlobalSlot::mouse_y_room)));
        return;
    }
    const double toX = x + get(self, VariableId::move_hspeed), toY = y + get(self, VariableId::move_vspeed);
    // Two equal points have direction 0, so without this test a character standing still in the
    // rush would snap round to face right.
    if (gml::point_distance(x, y, toX, toY) > 0.0)
        set(self, VariableId::face_direction, gml::point_direction(x, y, toX, toY));
}

}  // namespace

void objRushPlayer_Create(GMLInstance* self, GMLInstance* other)
{
    standard_create(self, other);
    Value ignored;
    scene_room_start_pose(ignored.out(), self, other);
    // The start pose comes before this, so the offsets are worked out for the sprite that the room
    // has chosen.
    frame_overlay_offsets_reset(self);
    frame_overlay_offsets(self);
}

void objRushPlayer_Step(GMLInstance* self, GMLInstance* other)
{
    rush_throw(self);
    character_step_frame(self, other, kRushFrame);
}

void objRushPlayer_Draw(GMLInstance* self, GMLInstance*)
{
    const double sprite = get(self, Builtin::sprite_index);
    // base_sprite remembers which sprite the overlay offsets were last worked out for, so they are
    // renewed on a change of sprite and not on each draw.
    if (sprite != get(self, VariableId::base_sprite)) {
        frame_overlay_offsets(self);
        set(self, VariableId::base_sprite, sprite);
    }
    rush_facing(self);
    draw_character(self, {.legsSprite = kRushLegs, .aim = AimRule::Never});
    if (global_number(GlobalSlot::loadout_active) > 0.0 && sprite != kRushSprite) draw_frame_overlay(self);
}

void objRushPlayer_GlobalRightPress(GMLInstance* self, GMLInstance* other)
{
    const double sprite = get(self, Builtin::sprite_index);
    if (sprite == kRushInertPose) return;
    if (sprite == kRushStartPose) {
        // A press during the cooldown ends here and does not fall through to the pick-up. Control
        // is not asked for in this pose, unlike the pick-up below.
        if (get(self, VariableId::attack_cooldown) != 0.0) return;
        set(self, Builtin::sprite_index, kRushSprite);
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::image_speed, kRushSpeed);
        set(self, VariableId::attack_cooldown, kRushCooldown);
        return;
    }
    if (rush_knocks_down() || get(self, VariableId::has_control) != 1.0) return;
    Value ignored;
    player_pick_up_or_throw(ignored.out(), self, other);
}
