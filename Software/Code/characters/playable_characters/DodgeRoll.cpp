/*
 * Moves a character through a roll whose direction and per-step movement are fixed at the start
 * and kept in instance variables. The space key handler first lets nearby objects claim the key
 * through the global space_action_taken, and only then starts the roll. From there the caller's
 * step must call the phase function while the roll sprite shows, since the phase moves the
 * character, advances the frame and finally gives back sprite and control. The cooldown is set
 * here but not counted down, which is left to the caller.
 */
#include "Software/Code/characters/playable_characters/DodgeRoll.h"

#include <cmath>

#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/characters/player_behaviour/CornerSlide.h"
#include "Software/Code/characters/player_behaviour/SpaceAction.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/controls/BoundKeyHeld.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;

constexpr double kRollSpeed = 3.5;
constexpr double kRollCooldown = 30.0;
constexpr double kRollFrameStep = 0.25;
constexpr double kRollCutFrom = 4.0;
constexpr double kRollRecovery = 12.0;
constexpr double kRollLastFrame = 16.0;
constexpr double kRollSnap = 45.0;
constexpr double kSpaceKeyCode = 32.0;
constexpr double kInteractableScale = 3.0;
constexpr double kPictureScale = 5.0;
constexpr double kPictureLift = 11.0;

void scale_to(GMLInstance* instance, double scale)
{
    set(instance, Builtin::image_xscale, scale);
    set(instance, Builtin::image_yscale, scale);
}

double roll_direction_of(GMLInstance* self)
{
    // Outside movement_mode 1 the roll follows the current walking velocity and the keys are not
    // read.
    if (global_number(GlobalSlot::movement_mode) != 1.0)
        return gml::point_direction(0.0, 0.0, get(self, VariableId::move_hspeed), get(self, VariableId::move_vspeed));
    double keysY = 0.0, keysX = 0.0;
    if (qwv2::shared::bound_key_held(self, self, GlobalSlot::key_down)) keysY += 1.0;
    if (qwv2::shared::bound_key_held(self, self, GlobalSlot::key_up)) keysY -= 1.0;
    if (qwv2::shared::bound_key_held(self, self, GlobalSlot::key_right)) keysX += 1.0;
    if (qwv2::shared::bound_key_held(self, self, GlobalSlot::key_left)) keysX -= 1.0;
    set(self, VariableId::roll_keys_y, keysY);
    set(self, VariableId::roll_keys_x, keysX);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // A turned view reverses both axes. Right and down held give (1, 1), which is 315 degrees
    // normally and 135 in a turned view, as y grows downwards.
    double direction = global_number(GlobalSlot::view_turned) != 0.0 ? gml::point_direction(x, y, x - keysX, y - keysY)
                                                                     : gml::point_direction(x, y, x + keysX, y + keysY);
    // Opposite keys cancel out, so this also covers left and right held together. A facing of 100
    // gives 100 / 45 = 2.2, rounded to 2, so the roll goes at 90.
    if (std::fabs(keysY) < 1.0 && std::fabs(keysX) < 1.0)
        direction = gml::round_real(get(self, VariableId::face_direction) * (1.0 / kRollSnap)) * kRollSnap;
    return direction;
}

}  // namespace

void space_key_probes()
{
    // The enlarged scale widens the collision mask for the overlap test alone. The flag is only
    // ever raised here, so the caller has to read it afterwards.
    with_object(ObjectId::objSpaceKeyInteractable, [](GMLInstance* thing) {
        scale_to(thing, kInteractableScale);
        if (place_meeting_at(thing, get(thing, Builtin::x), get(thing, Builtin::y), ObjectId::objPlayerParent) &&
            get(thing, VariableId::accepts_space_key) > 0.0)
            set_global(GlobalSlot::space_action_taken, 1.0);
        scale_to(thing, 1.0);
    });
    with_object(ObjectId::objPictureCollectible, [](GMLInstance* picture) {
        scale_to(picture, kPictureScale);
        if (place_meeting_at(picture, get(picture, Builtin::x), get(picture, Builtin::y) - kPictureLift,
                             ObjectId::objPlayerParent))
            set_global(GlobalSlot::space_action_taken, 1.0);
        scale_to(picture, 1.0);
    });
}

bool dodge_roll_busy(GMLInstance* self, double rollSprite)
{
    return get(self, Builtin::sprite_index) == rollSprite || get(self, VariableId::roll_cooldown) > 0.0;
}

void dodge_roll_start(GMLInstance* self, GMLInstance* other, double rollSprite)
{
    Value ignored;
    // Must come before saved_sprite is stored, so that the roll returns to the pose this call
    // leaves and not to one it replaces.
    player_anim_end_next_sprite(ignored.out(), self, other);
    set(self, VariableId::saved_sprite, get(self, Builtin::sprite_index));
    set(self, Builtin::sprite_index, rollSprite);
    set(self, VariableId::roll_cooldown, kRollCooldown);
    set(self, VariableId::roll_keys_y, 0.0);
    set(self, VariableId::roll_keys_x, 0.0);
    // Called after the roll keys are zeroed, because it writes them only in movement_mode 1.
    const double direction = roll_direction_of(self);
    set(self, VariableId::roll_direction, direction);
    set(self, VariableId::roll_dx, gml::lengthdir_x(kRollSpeed, direction));
    set(self, VariableId::roll_dy, gml::lengthdir_y(kRollSpeed, direction));
    set(self, VariableId::face_direction, direction);
    set(self, Builtin::image_index, 0.0);
    set(self, VariableId::has_control, 0.0);
    set(self, VariableId::can_aim, 0.0);
    set(self, Builtin::image_speed, 0.0);
}

void dodge_roll_phase(GMLInstance* self, GMLInstance* other)
{
    const double dx = get(self, VariableId::roll_dx), dy = get(self, VariableId::roll_dy);
    // The free-place test counts solid instances only, so the walls have to be solid for the slide
    // and for the look-ahead below.
    walls_make_solid();
    move_with_corner_slide(self, dx, dy);
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), ignored;
    camera_follow_point(ignored.out(), self, other, x, y);
    camera_follow_point(ignored.out(), self, other, x, y);
    const double frame = get(self, Builtin::image_index);
    // Looks one more step ahead from the position just reached; a roll already in its recovery is
    // left alone.
    if (!place_free_at(self, get(self, Builtin::x) + dx, get(self, Builtin::y) + dy) && frame < kRollRecovery)
        set(self, Builtin::image_index, kRollRecovery);
    Value space(kSpaceKeyCode), held;
    gml::keyboard_check(held.out(), self, other, space);
    const double now = get(self, Builtin::image_index);
    // Both bounds are strict: a key let go early has no effect until the frame passes 4, so
    // without a wall the earliest cut comes at 4.25.
    if (held.Number() <= 0.0 && now > kRollCutFrom && now < kRollRecovery)
        set(self, Builtin::image_index, kRollRecovery);
    // Done before the return below, so both ways out leave the walls passable.
    walls_make_passable();
    const double advanced = get(self, Builtin::image_index);
    // From frame 0 it takes 64 advances of 0.25 to reach 16, and the next call restores the
    // sprite; a roll cut to 12 has 16 advances left.
    if (advanced < kRollLastFrame) {
        set(self, Builtin::image_index, advanced + kRollFrameStep);
        return;
    }
    set(self, Builtin::sprite_index, get(self, VariableId::saved_sprite));
    set(self, VariableId::has_control, 1.0);
    set(self, VariableId::can_aim, 1.0);
    set(self, Builtin::image_index, 0.0);
}

void dodge_roll_space_key(GMLInstance* self, GMLInstance* other, double rollSprite)
{
    if (get(self, VariableId::has_control) == 0.0 || exists(ObjectId::objDialogueController)) return;
    Value unused(0.0), ignored;
    player_space_action(ignored.out(), self, other, unused, unused);
    if (global_number(GlobalSlot::space_action_taken) == 0.0) space_key_probes();
    // Busy is tested last, so nearby objects can still take the key during the cooldown.
    if (global_number(GlobalSlot::space_action_taken) != 0.0 || dodge_roll_busy(self, rollSprite)) return;
    dodge_roll_start(self, other, rollSprite);
}

}  // namespace qwv2::player
