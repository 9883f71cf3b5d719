/*
 * Takes control away from the player and gives it back by writing instance variables. Two separate
 * pairs of flags are in use: hold and release write in_control and face_cursor on one given
 * instance, while the scene functions write control_enabled and actions_enabled on the first or on
 * every player instance. Neither side touches the other's flags, so a hold has to be ended by its
 * own counterpart. Turning is split too: one function writes dir, the others aim_direction.
 */
#include "Software/Code/kit/characters/PlayerHold.h"

#include "Software/Code/kit/angles/AngleTurn.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::characters {

using namespace gml::script;
using catalogue::VariableId;

// The sprite and legs_frame are overwritten without being kept, and release_player restores
// neither, so a caller that needs the old pose must save it first.
void hold_player(gml::GMLInstance* player, double pose)
{
    if (player == nullptr) return;
    set(player, VariableId::in_control, 0.0);
    set(player, VariableId::face_cursor, 0.0);
    set(player, Builtin::sprite_index, pose);
    set(player, VariableId::legs_frame, 0.0);
}

void release_player(gml::GMLInstance* player)
{
    if (player == nullptr) return;
    set(player, VariableId::face_cursor, 1.0);
    set(player, VariableId::in_control, 1.0);
}

void turn_player_toward(gml::GMLInstance* player, double x, double y)
{
    if (player == nullptr) return;
    set(player, VariableId::dir, gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), x, y));
}

}  // namespace qwv2::characters

namespace qwv2::characters {

namespace {

using namespace gml::script;
using catalogue::VariableId;

void write_control(gml::GMLInstance* player, double value)
{
    set(player, VariableId::control_enabled, value);
    set(player, VariableId::actions_enabled, value);
}

}  // namespace

void set_every_player_control(double value)
{
    with_object(catalogue::ObjectId::objPlayerParent,
                [value](gml::GMLInstance* player) { write_control(player, value); });
}

bool set_first_player_control(double value)
{
    gml::GMLInstance* player = first_instance(catalogue::ObjectId::objPlayerParent);
    if (player == nullptr) return false;
    write_control(player, value);
    return true;
}

void turn_player_toward_by(gml::GMLInstance* player, double x, double y, double step)
{
    if (player == nullptr) return;
    // The target is worked out again from the player's current position at each call, so repeated
    // calls follow a moving player. Covering 90 degrees with a step of 5 takes at least 18 calls.
    const double target = gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), x, y);
    set(player, VariableId::aim_direction, angle_turn_towards(get(player, VariableId::aim_direction), target, step));
}

void turn_every_player_toward_by(double x, double y, double step)
{
    with_object(catalogue::ObjectId::objPlayerParent,
                [x, y, step](gml::GMLInstance* player) { turn_player_toward_by(player, x, y, step); });
}

void face_player_toward(gml::GMLInstance* player, double x, double y)
{
    if (player == nullptr) return;
    set(player, VariableId::aim_direction,
        gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), x, y));
}

}  // namespace qwv2::characters
