#include "Software/Code/kit/characters/PlayerHold.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::characters {

using namespace gml::script;
using catalogue::VariableId;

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
