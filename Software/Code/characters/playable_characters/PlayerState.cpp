/*
 * Brings a new playable character to a known starting state before its own create code adds to it.
 * The fields are written in two passes around player_create_defaults, so what comes after that
 * call has the last word.
 */
#include "Software/Code/characters/playable_characters/PlayerState.h"

#include "Software/Code/characters/player_behaviour/StartValues.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

using namespace gml::script;
using catalogue::VariableId;

void standard_create(GMLInstance* self, GMLInstance* other, CreateCountdown countdown)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::face_direction, 0.0);
    set(self, VariableId::can_aim, 1.0);
    set(self, VariableId::camera_step, 0.0);
    set(self, VariableId::attack_cooldown, 0.0);
    set(self, VariableId::glow_size, 0.0);
    set(self, VariableId::move_direction, 0.0);
    set(self, VariableId::legs_frame, 0.0);
    set(self, VariableId::body_flip, 1.0);
    set(self, VariableId::ammo, 0.0);
    set(self, VariableId::alive, 1.0);
    set(self, VariableId::base_sprite, get(self, Builtin::sprite_index));
    set(self, VariableId::has_control, 1.0);
    set(self, VariableId::move_hspeed, 0.0);
    set(self, VariableId::move_vspeed, 0.0);
    set(self, VariableId::move_speed_max, 0.0);
    // base_sprite has been taken from the placed sprite by now, so a sprite change in a
    // character's create code must come earlier to be recorded.
    Value ignored;
    player_create_defaults(ignored.out(), self, other);
    set(self, VariableId::attack_cooldown, 0.0);
    // Characters that need a different countdown set it after this sequence, since the default
    // argument resets it to 0.
    if (countdown == CreateCountdown::Set) set(self, VariableId::countdown, 0.0);
    set(self, VariableId::room_shift_x, 0.0);
    set(self, VariableId::room_shift_y, 0.0);
}

void standard_create_handler(GMLInstance* self, GMLInstance* other) { standard_create(self, other); }

}  // namespace qwv2::player
