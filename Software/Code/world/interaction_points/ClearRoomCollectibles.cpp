/*
 * Both collectibles take the same path on a press: the room must be clear, then take_collectible
 * checks the player's reach, destroys the item and poses the player, and the result is recorded
 * only if that succeeded. The unlock item records it in a saved global, the other in
 * objective_done. Each keeps its hop phase in dir and advances it while drawing.
 */
#include "Software/Code/world/interaction_points/ClearRoomCollectibles.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/characters/RoomClear.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kCollectibleReach = 40;
constexpr double kOpenFrame = 6;
// From frame 0 the item needs 24 steps to open (6 / 0.25), and it lands on 6 exactly, since
// quarters have no rounding error.
constexpr double kOpenStep = 0.25;
constexpr double kCollectibleHopStep = 4;
// lengthdir_x is 0 at 90 degrees, so the hop begins on the ground.
constexpr double kCollectibleStartPhase = 90;
constexpr int32_t kCollectibleSound = ToIndex(SoundId::sndFinalCue);
constexpr double kUnlockPose = ToIndex(SpriteId::sprite_1549);
constexpr double kObjectivePose = ToIndex(SpriteId::sprite_1929);

// Shadow at the item's place in black, then the body at (x, y) in white,
// both unscaled and unturned.
void draw_over_shadow(GMLInstance* self, double x, double y)
{
    const double sprite = get(self, Builtin::sprite_index);
    const double frame = get(self, Builtin::image_index);
    // Drawn first so that the body covers it; the values are in the field order of SpriteDraw,
    // ending with colour 0 and alpha 0.5.
    qwv2::props::draw_sprite_with({sprite, frame, get(self, Builtin::x), get(self, Builtin::y), 1, 1, 0, 0, 0.5});
    qwv2::props::draw_sprite_with({sprite, frame, x, y});
}

void save_unlocks(GMLInstance* self, GMLInstance* other, double flag)
{
    // The global is set before the save is called, so the save runs with the new value.
    set_global(GlobalSlot::money_unlock, flag);
    Value ignored;
    character_unlocks_save(ignored.out(), self, other);
}

// The take: the item goes, the sound, the player's still pose.
GMLInstance* take_collectible(GMLInstance* self, double pose)
{
    // The reach is checked before anything changes: a null result means that the item is still
    // there and the caller must record nothing.
    GMLInstance* player = qwv2::characters::player_within(self, kCollectibleReach);
    if (player == nullptr) return nullptr;
    gml::instance_destroy(self);
    play_sound(kCollectibleSound);
    set(player, Builtin::sprite_index, pose);
    set(player, Builtin::image_speed, 0.0);
    return player;
}

}  // namespace

void unlock_collectible_create(GMLInstance* self, GMLInstance* other)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::dir, kCollectibleStartPhase);
    // Creating the item clears the flag and saves at once, so an earlier take does not survive a
    // new instance.
    save_unlocks(self, other, 0);
}

void unlock_collectible_step(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    // The player's nearness starts the opening; after that a frame above 0 keeps it going, even if
    // the player walks away.
    if ((frame > 0 || qwv2::characters::player_within(self, kCollectibleReach) != nullptr) && frame < kOpenFrame)
        set(self, Builtin::image_index, frame + kOpenStep);
}

void unlock_collectible_draw(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (get(self, Builtin::image_index) < kOpenFrame) {
        draw_over_shadow(self, x - 1, y - 1);
        return;
    }
    set(self, VariableId::dir, get(self, VariableId::dir) + kCollectibleHopStep);
    // The shadow stays put while the body rises by 0 to 2 pixels. The absolute value makes each
    // half turn one hop, so at 4 degrees a draw a hop lasts 45 draws.
    draw_over_shadow(self, x, y - std::abs(gml::lengthdir_x(2, get(self, VariableId::dir))));
}

void unlock_collectible_press(GMLInstance* self, GMLInstance* other)
{
    // Asked before take_collectible, which has effects that cannot be undone once the player is in
    // reach.
    if (!qwv2::characters::room_clear_of_fire(true)) return;
    if (take_collectible(self, kUnlockPose) == nullptr) return;
    save_unlocks(self, other, 1);
}

void clear_room_collectible_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::dir, kCollectibleStartPhase);
    set(self, VariableId::state, 1.0);
}

void clear_room_collectible_draw(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    draw_over_shadow(self, x - 1, y - 1);
    // State 0 switches off both the marker and the press; the item itself is already drawn by
    // then.
    if (get(self, VariableId::state) == 0.0 || !qwv2::characters::room_clear_of_fire(false)) return;
    set(self, VariableId::dir, get(self, VariableId::dir) + kCollectibleHopStep);
    // Hops between 16 and 18 pixels above the item.
    draw_marker_sprite(3, x, y - 16 - std::abs(gml::lengthdir_x(2, get(self, VariableId::dir))), 0);
}

void clear_room_collectible_press(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) == 0.0) return;
    if (!qwv2::characters::room_clear_of_fire(true)) return;
    // The objective is marked done only after a real take, so a press out of reach changes
    // nothing.
    if (take_collectible(self, kObjectivePose) != nullptr) set_global(GlobalSlot::objective_done, 1.0);
}
