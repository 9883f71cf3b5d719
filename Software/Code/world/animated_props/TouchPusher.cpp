/*
 * Shoves a player who touches a pusher for as long as the pusher's animation runs. Contact starts
 * the animation and stores the player's id, the step shoves that player while the two overlap, and
 * the animation end stops it all and forgets the id. An image_speed above 0 is thus the running
 * state that the three handlers share.
 */
#include "Software/Code/world/animated_props/TouchPusher.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kPusherPlay = 0.15;
constexpr double kShove = 3.0;
constexpr double kNobody = -1234.0;
constexpr double kSpawnerPlay = 0.2;

}  // namespace

void touch_pusher_player_contact(GMLInstance* self, GMLInstance* other)
{
    // A repeated contact while running does not restart the animation, as image_index is left
    // alone; contact with another player moves the shove to that one.
    if (get(self, Builtin::solid) == 1.0 || other == nullptr) return;
    set(self, Builtin::image_speed, kPusherPlay);
    set(self, VariableId::touched_by, get(other, Builtin::id));
}

void touch_pusher_step(GMLInstance* self, GMLInstance*)
{
    if (!(get(self, Builtin::image_speed) > 0)) return;
    const double touchedBy = get(self, VariableId::touched_by);
    // After an animation end the id names no instance: no shove.
    GMLInstance* player = instance_of(touchedBy);
    // Leaving the pusher ends the shove but not the animation, so a player who steps back on
    // before its end is shoved again.
    if (player == nullptr || !place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), touchedBy)) return;
    // At angle 0 the player moves 3 pixels right, at 90 it moves 3 up, as y grows downwards.
    const double angle = get(self, Builtin::image_angle);
    set(player, Builtin::x, get(player, Builtin::x) + gml::lengthdir_x(kShove, angle));
    set(player, Builtin::y, get(player, Builtin::y) + gml::lengthdir_y(kShove, angle));
    set(player, VariableId::move_hspeed, 0.0);
    set(player, VariableId::move_vspeed, 0.0);
}

void touch_pusher_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::touched_by, kNobody);
}

void pusher_spawner_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kSpawnerPlay);
    const double pusher = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objTouchPusher);
    set(self, VariableId::pusher, pusher);
    // The angle is copied once, at creation, so a later turn of the spawner does not reach the
    // pusher.
    if (GMLInstance* made = instance_of(pusher)) set(made, Builtin::image_angle, get(self, Builtin::image_angle));
}
