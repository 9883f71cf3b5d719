/*
 * Runs two kinds of loose object that react to the player. A kickable is launched by contact, then
 * its step bounces it off obstacles and eases it to rest while draw adds a hop. A touch-animated
 * object swings when the player overlaps it; interaction_swing_speed links its handlers, being 0
 * at rest, set to 1 by a touch and worn down each step.
 */
#include "Software/Code/world/interaction_points/LooseObjects.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kKickSpeed = 3;
constexpr double kSwingHold = 5;
constexpr double kPlayerMask = ToIndex(SpriteId::sprite_219);

// Each pass takes 0.1 off a swing speed above 0.4, so it levels off at roughly 0.3 to 0.4 and does
// not reach 0 here. A rest value of 0 stays 0 and keeps the animation still.
void slow_swing(GMLInstance* self, int times)
{
    for (int n = 0; n < times; ++n) {
        if (get(self, VariableId::interaction_swing_speed) > 0.4)
            set(self, VariableId::interaction_swing_speed, get(self, VariableId::interaction_swing_speed) - 0.1);
        set(self, Builtin::image_speed, get(self, VariableId::interaction_swing_speed));
    }
}

// The player briefly takes its drawn sprite and heading as collision shape, so the overlap follows
// what is seen.
void touch_test(GMLInstance* self)
{
    if (!player_exists()) return;
    GMLInstance* player = qwv2::characters::first_player();
    if (player == nullptr) return;
    set(player, Builtin::mask_index, get(player, Builtin::sprite_index));
    set(player, Builtin::image_angle, get(player, VariableId::dir));
    if (place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent)) {
        // Frames from 4.5 up to 5.5 round to the hold frame, which freezes the swing while the
        // player stays in contact.
        if (std::round(get(self, Builtin::image_index)) == kSwingHold) set(self, Builtin::image_speed, 0.0);
        // While it swings the player keeps its own shape until a later step.
        if (get(self, VariableId::interaction_swing_speed) > 0.1) return;
        const double moved =
            get(self, Builtin::image_angle) == 0.0 ? get(player, VariableId::move_y) : get(player, VariableId::move_x);
        // With no movement on the chosen axis the previous flip is kept.
        if (moved > 0) set(self, Builtin::image_yscale, 1.0);
        if (moved < 0) set(self, Builtin::image_yscale, -1.0);
        set(self, VariableId::interaction_swing_speed, 1.0);
        set(self, Builtin::image_index, 0.0);
    }
    set(player, Builtin::mask_index, kPlayerMask);
    set(player, Builtin::image_angle, 0.0);
}

}  // namespace

void kickable_create(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_friction(self, 0.05);
    set(self, VariableId::dir, 0.0);
}

void kickable_player_contact(GMLInstance* self, GMLInstance* other)
{
    if (get(other, Builtin::object_index) == ToIndex(ObjectId::objDeadBody)) return;
    // A body standing still gives no kick; movement on either axis is enough.
    if (std::abs(get(other, VariableId::move_x)) <= 0 && std::abs(get(other, VariableId::move_y)) <= 0) return;
    GMLInstance* player = qwv2::characters::first_player();
    if (player == nullptr) return;
    set(self, Builtin::direction,
        gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                             get(self, Builtin::y)));
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    set(self, Builtin::speed, kKickSpeed);
}

void kickable_step(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double hspeed = get(self, Builtin::hspeed);
    // Looks two steps ahead: at hspeed 3 it tests 6 pixels on. Each axis is tested alone, so a
    // wall reverses just the component that runs into it.
    if (!place_free_at(self, x + hspeed * 2, y)) qwv2::props::set_hspeed(self, -hspeed);
    const double vspeed = qwv2::props::slot_number(self, gml::kVarVSpeed);
    if (!place_free_at(self, x, y + vspeed * 2)) qwv2::props::set_vspeed(self, -vspeed);
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::image_speed, speed * 0.5);
    // Below 0.7 the weaker friction draws out the last of the roll.
    qwv2::props::set_friction(self, speed < 0.7 ? 0.005 : 0.05);
    set(self, Builtin::image_angle, get(self, Builtin::direction));
}

void kickable_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    const double speed = get(self, Builtin::speed);
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    // Here dir is the hop's phase, not a heading. At speed 3 the lift peaks at 6 pixels and the
    // phase moves 5 degrees per draw; at speed 0 there is no lift. Only the drawn copy rises, so
    // collisions keep the real y.
    body.y -= std::abs(gml::lengthdir_x(speed * 2, get(self, VariableId::dir)));
    qwv2::props::draw_sprite_with(body);
    set(self, VariableId::dir, get(self, VariableId::dir) + 20 - speed * 5);
}

void touch_animated_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::interaction_swing_speed, 0.0);
}

void touch_animated_twin_create(GMLInstance* self, GMLInstance* other)
{
    touch_animated_create(self, other);
    qwv2::props::set_image_alpha(self, 0.45);
}

void touch_animated_step(GMLInstance* self, GMLInstance*)
{
    // Must run before touch_test, because it rewrites image_speed and would undo the hold. Two
    // passes slow the swing twice as fast as the twin's one.
    slow_swing(self, 2);
    touch_test(self);
}

void touch_animated_twin_step(GMLInstance* self, GMLInstance*)
{
    slow_swing(self, 1);
    touch_test(self);
}

// Clearing the swing speed is what lets touch_test start another swing.
void touch_animated_end(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::interaction_swing_speed, 0.0);
    set(self, Builtin::image_speed, 0.0);
}

void touch_animated_contact(GMLInstance*, GMLInstance*) {}
