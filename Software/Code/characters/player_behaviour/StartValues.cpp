/*
 * Gives a character instance its fixed starting values and writes the movement keys into globals
 * that all characters share. The four functions are separate entry points: none calls another, and
 * each hands back the real 0 in result. Two of them look at the current room first and leave the
 * instance as it was in any room they do not name.
 */
#include "Software/Code/characters/player_behaviour/StartValues.h"

#include "Software/Code/base/RoomSet.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using enum qwv2::catalogue::RoomId;
using qwv2::choice::RoomSet;

// The rooms in which the variant characters start in sprite 2393.
constexpr RoomSet kVariantSpriteRooms{room_250, room_251, room_252, room_253, room_254,
                                      room_255, room_259, room_260, room_261, room_264};
// Ties the list above to its length at compile time: adding or dropping a room stops the build
// until this count is changed as well.
static_assert(kVariantSpriteRooms.Size() == 10);

constexpr double kFacingUp = 90.0;

// The part both scene rooms have in common; only the sprite differs. Angles are in degrees with 0
// to the right and 90 up the screen.
void start_pose(GMLInstance* self, SpriteId sprite)
{
    set(self, VariableId::face_direction, kFacingUp);
    set(self, VariableId::attack_enabled, 0.0);
    set(self, Builtin::sprite_index, ToIndex(sprite));
}

}  // namespace

gml::GMLValue* player_create_defaults(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // These are globals, so every character created writes the four letters again over whatever
    // the slots held.
    gml::value_set_string(global(GlobalSlot::key_left), TxString("A"));
    gml::value_set_string(global(GlobalSlot::key_right), TxString("D"));
    gml::value_set_string(global(GlobalSlot::key_up), TxString("W"));
    gml::value_set_string(global(GlobalSlot::key_down), TxString("S"));
    set(self, VariableId::look_reach_x, 1.0);
    set(self, VariableId::look_reach_y, 1.0);
    set(self, VariableId::leg_cycle_rate, 0.0);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* scene_room_start_pose(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    const int32_t room = current_room();
    if (room == ToIndex(room_63)) start_pose(self, SpriteId::sprite_1383);
    if (room == ToIndex(room_65)) {
        start_pose(self, SpriteId::sprite_1424);
        // The camera script takes its point as script values, so x and y are wrapped first; its
        // own result is dropped.
        Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), ignored;
        camera_centre_on_point(ignored.get(), self, other, x, y);
    }
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* room_start_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    if (kVariantSpriteRooms.Has(current_room())) set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_2393));
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* turn_tracking_reset(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::last_face_direction, 0.0);
    set(self, VariableId::turn_timer, 0.0);
    return gml::value_init_real(result, 0.0);
}
