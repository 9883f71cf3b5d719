/*
 * Takes over a player who comes close to an armed spot in room 249, walks them to a fixed place
 * and closes the screen toward the title room. Step does this a little at a time: each step it
 * takes control away again, moves the player by at most a pixel per axis, and returns until
 * exit_guide reports no movement. Then the ending is set off and the player's sprite changes. Draw
 * shows a swaying marker only while the player still has control, so it disappears once the walk
 * begins.
 */
#include "Software/Code/scenes/cutscenes/SceneExitSpot.h"

#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::dialogue;
using gml::GMLInstance;

constexpr int32_t kExitRoom = ToIndex(RoomId::room_249);
constexpr double kExitArmed = 1;
// The contact test is made as if the spot stood 36 px further right: a spot at x 100 is tested at
// 136, without being moved.
constexpr double kExitReach = 36;
constexpr double kExitArrivalSprite = ToIndex(SpriteId::sprFinalAfterUse);
constexpr double kExitPlaceSprite = ToIndex(SpriteId::sprite_3442);
constexpr const char* kExitTrack = "\\DoRodizo.mp3";
constexpr double kExitSlowdown = 14;
constexpr double kExitMarkerSway = 4;
constexpr double kExitMarkerRight = 32;

// One pixel toward the place on each axis; true when the player moved.
bool exit_guide(GMLInstance* player, GMLInstance* place)
{
    const double tx = get(place, Builtin::x), ty = get(place, Builtin::y);
    bool moved = false;
    auto nudge = [player, &moved](Builtin axis, double by) {
        set(player, axis, get(player, axis) + by);
        moved = true;
    };
    // For a place at (100, 50) the player comes to rest with x from 91 to 93 and y from 49 to 51.
    // The band is 2 px wide and a nudge is 1 px, so a nudge cannot overshoot and set off the
    // opposite one.
    if (get(player, Builtin::x) > tx - 7) nudge(Builtin::x, -1);
    if (get(player, Builtin::x) < tx - 9) nudge(Builtin::x, 1);
    if (get(player, Builtin::y) > ty + 1) nudge(Builtin::y, -1);
    if (get(player, Builtin::y) < ty - 1) nudge(Builtin::y, 1);
    return moved;
}

// Every live instance non-solid: each family walked from its root object.
void exit_unsolid_all()
{
    // A negative parent marks a root object. Child objects are passed over because the call for
    // their root already reaches them.
    for (int32_t object = 0; object < kObjectIdCount; ++object)
        if (object_parent(object) < 0) set_solid_all(object, 0);
}

}  // namespace

void objSceneExitSpot_Draw(GMLInstance* self, GMLInstance*)
{
    draw_shadowed(self);
    if (get(self, VariableId::talk_state) != kExitArmed || !player_exists()) return;
    GMLInstance* player = scene_player();
    if (player == nullptr || get(player, VariableId::control_enabled) != 1) return;
    // The sway is added to x, not y: for a spot at x 100 the marker moves between 128 and 136.
    const double sway = marker_bob(self, kExitMarkerSway);
    draw_marker_sprite(2, get(self, Builtin::x) + kExitMarkerRight + sway, get(self, Builtin::y), 0);
}

void objSceneExitSpot_Step(GMLInstance* self, GMLInstance*)
{
    if (current_room() != kExitRoom || get(self, VariableId::talk_state) != kExitArmed) return;
    if (!place_meeting_at(self, get(self, Builtin::x) + kExitReach, get(self, Builtin::y), ObjectId::objPlayerParent))
        return;
    exit_unsolid_all();
    GMLInstance* player = scene_player();
    if (player == nullptr) return;
    set_player_control(player, 0);
    set(player, VariableId::body_angle, 180);
    set(self, VariableId::guide_moved, 0);
    GMLInstance* place = first_instance(ObjectId::objShovedProp);
    if (place == nullptr) return;
    // While the player is still moving, only the walking animation advances; the return keeps the
    // ending below from starting before both axes are in place.
    if (exit_guide(player, place)) {
        set(self, VariableId::guide_moved, 1);
        set(player, VariableId::anim_counter, get(player, VariableId::anim_counter) + 0.2);
        set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.1);
        return;
    }
    // The sprite is replaced just below, so this test fails on the next step and the closing, the
    // ending flag and the titles are set off once, although Step keeps running.
    if (get(player, Builtin::sprite_index) == kExitArrivalSprite) {
        close_screen_toward(RoomId::rmActTitle, kExitTrack);
        ending_flag(self, 1, 1);
        set_tremors_titles();
    }
    set(player, Builtin::sprite_index, kExitPlaceSprite);
    set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.15);
    // Unlike the block above, this is called again on each step after the arrival.
    slow_screen_closing(kExitSlowdown);
}
