/*
 * Holds two props that take over the player's figure. The pose spot waits for a controlled
 * character beside it, then hides itself and puts the character in its place with a fixed pose.
 * The pickup plays its idle in single rounds, comes to rest against walls, and when grabbed
 * changes the player's sprite and destroys itself. Its sprite decides which parts apply: the idle,
 * the grab and the cue need sprite 3073, the overlay sprite 2242.
 */
#include "Software/Code/world/animated_props/PlayerHandOvers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::SpriteDraw;

constexpr double kPoseReach = 8.0, kPoseLevel = 4.0;
constexpr double kPickupIdle = 0.1;
constexpr double kCueAbove = 16.0, kCueBob = 2.0, kCuePace = 4.0;

bool shows(const GMLInstance* who, SpriteId sprite) { return get(who, Builtin::sprite_index) == ToIndex(sprite); }

}  // namespace

void pose_spot_step(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::image_index) != 0.0) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // The test is made with the spot shifted 8 px to the right, so a character standing just
    // beside it on that side is enough.
    if (!place_meeting_at(self, x + kPoseReach, y, ObjectId::objPlayerTurner)) return;
    GMLInstance* character = first_instance(ObjectId::objPlayerTurner);
    // Taking control away below makes this check fail on later steps, so the character is not
    // posed again while control stays off.
    if (character == nullptr || get(character, VariableId::has_control) != 1.0) return;
    const double cy = get(character, Builtin::y);
    // Both limits are exclusive: for a spot at y 100 the character must be between 96 and 104.
    if (!(cy > y - kPoseLevel && cy < y + kPoseLevel)) return;
    set(self, Builtin::visible, 0.0);
    set(self, Builtin::solid, 0.0);
    set(character, Builtin::x, x);
    set(character, Builtin::y, y);
    set(character, Builtin::sprite_index, ToIndex(SpriteId::sprite_3350));
    set(character, VariableId::has_control, 0.0);
    set(character, VariableId::aim_follows_cursor, 0.0);
    set(character, VariableId::aim_direction, 180.0);
    set(character, Builtin::image_index, 0.0);
    set(character, VariableId::legs_index, 0.0);
}

void scene_pickup_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::overlay_frame, 0.0);
    set(self, VariableId::cue_bob_angle, 0.0);
    qwv2::props::set_alarm(self, 0, 100.0);
}

// The alarm arms itself again whatever the sprite, so the idle can begin later if the sprite
// changes to 3073. Each play ends at the animation end, and the next comes 100 to 200 steps after
// the last alarm.
void scene_pickup_alarm(GMLInstance* self, GMLInstance*)
{
    if (shows(self, SpriteId::sprite_3073)) set(self, Builtin::image_speed, kPickupIdle);
    qwv2::props::set_alarm(self, 0, gml::random_real(100.0) + 100.0);
}

void scene_pickup_animation_end(GMLInstance* self, GMLInstance*)
{
    if (shows(self, SpriteId::sprite_3073)) set(self, Builtin::image_speed, 0.0);
}

void scene_pickup_wall_contact(GMLInstance* self, GMLInstance* other)
{
    set(self, Builtin::image_angle, 90.0);
    // The direction and twice the speed are read before the speed is cleared, since they set how
    // far the pickup may slide to touch the wall. The angle is changed first, so contact is found
    // with the turned mask.
    Value result, direction(get(self, Builtin::direction)), reach(get(self, Builtin::speed) * 2.0);
    gml::move_contact_solid(result.out(), self, other, direction, reach);
    set(self, Builtin::speed, 0.0);
}

// The scale is doubled for the overlap test to give the grab a longer reach, and goes back to 1
// after a miss. The attempt is recorded before the test, so a miss counts too.
void scene_pickup_grab(GMLInstance* self, GMLInstance*)
{
    if (!shows(self, SpriteId::sprite_3073)) return;
    set(self, VariableId::grab_attempted, 1.0);
    set(self, Builtin::image_xscale, 2.0);
    set(self, Builtin::image_yscale, 2.0);
    if (place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent)) {
        if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
            set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_3083));
            set(player, Builtin::image_speed, 0.0);
            set(player, Builtin::image_index, 0.0);
        }
        // The scales are not restored on this path because the instance is going away.
        gml::instance_destroy(self);
        return;
    }
    set(self, Builtin::image_xscale, 1.0);
    set(self, Builtin::image_yscale, 1.0);
}

void scene_pickup_draw(GMLInstance* self, GMLInstance*)
{
    const bool overlaid = shows(self, SpriteId::sprite_2242);
    SpriteDraw item = qwv2::props::self_sprite_draw(self);
    SpriteDraw overlay = item;
    overlay.sprite = ToIndex(SpriteId::sprite_1119);
    overlay.frame = get(self, VariableId::overlay_frame);
    // Both shadows are drawn before either sprite, so the item's shadow does not darken the
    // overlay.
    if (overlaid) qwv2::props::draw_sprite_with(qwv2::props::in_shadow(overlay));
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(item));
    if (overlaid) qwv2::props::draw_sprite_with(overlay);
    qwv2::props::draw_sprite_with(item);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr || get(player, VariableId::can_pick_up) != 1.0 || !shows(self, SpriteId::sprite_3073)) return;
    const double bob = get(self, VariableId::cue_bob_angle);
    // The cue floats 14 to 18 px above the pickup. At 4 degrees a draw one bob takes 90 draws, and
    // the angle stands still while the cue is hidden.
    draw_marker_sprite(3, get(self, Builtin::x), get(self, Builtin::y) - kCueAbove + gml::lengthdir_x(kCueBob, bob), 0);
    set(self, VariableId::cue_bob_angle, bob + kCuePace);
}
