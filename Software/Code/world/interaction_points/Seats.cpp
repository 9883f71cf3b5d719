/*
 * Runs two seats as small state machines stored in instance variables. For the flash seat, state
 * opens the press, timer holds the remaining run and the sprite tells whether it has gone off; the
 * press only poses the player, and the step waits for a frame above 0 before it counts. For the
 * conversation seat, used is both the progress counter and the dialogue selector: 0 is free, 1 to
 * 11 pick the next part, and 12 means the talk is over and the character may rise.
 */
#include "Software/Code/world/interaction_points/Seats.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/draw/MarkerBob.h"
#include "Software/Code/world/interaction_points/TalkSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;
using qwv2::interaction::kSeatWindow;

constexpr double kSeatRunSteps = 30;
constexpr double kSeatedX = 365;
constexpr double kSeatedY = 258;
// Added to used less 1, so used 1 starts dialogue 17 and used 11 starts dialogue 27.
constexpr double kFirstPart = 17;
// One more than the number of parts, because used already stands at 1 when the first part starts.
constexpr double kLastPartDone = 12;
constexpr double kSitStep = 0.125;

// Moves the character at most 16 pixels along the direction until it no longer overlaps a solid;
// callers pass 270 for down and 90 for up.
void push_clear(GMLInstance* character, double direction)
{
    Value dir(direction), most(16.0), ignored;
    gml::move_outside_solid(ignored.out(), character, character, dir.get(), most.get());
}

bool in_seat_room() { return current_room() == ToIndex(RoomId::room_84); }

void turn_dir(GMLInstance* character, double target)
{
    set(character, VariableId::dir, angle_turn_towards(get(character, VariableId::dir), target, 5));
}

}  // namespace

// Hides the tile layer at depth 3, the one the story-scene player's create shows, unless the
// tilted prop is in the room.
void flash_seat_room_start(GMLInstance*, GMLInstance*)
{
    if (exists(ObjectId::objTiltedProp1853)) return;
    Value depth(3.0), ignored;
    gml::tile_layer_hide(ignored.out(), depth.get());
}

// Clearing state shuts out a second press and also removes the marker, since the draw asks for
// state 1.
void flash_seat_press(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) == 0.0) return;
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y) + 8, ObjectId::objPlayableCharacter1347))
        return;
    set(self, VariableId::state, 0.0);
    set(self, VariableId::timer, kSeatRunSteps);
    // The seat is already spent and its timer loaded here, so a missing player skips the pose but
    // does not reopen the seat.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    set(player, VariableId::face_cursor, 0.0);
    set(player, VariableId::in_control, 0.0);
    set(player, VariableId::dir, 90.0);
    set(player, Builtin::image_index, 0.0);
    set(player, VariableId::legs_frame, 0.0);
    set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_3215));
    set(player, Builtin::x, kSeatedX);
    set(player, Builtin::y, kSeatedY);
}

// Goes off once: the last part changes the sprite to 3214, and the first test then turns away
// every later step.
void flash_seat_step(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::sprite_index) != ToIndex(SpriteId::sprite_3213) || get(self, Builtin::image_index) <= 0)
        return;
    // Loops the running frames without returning to 0, which would read as not started. From 1 it
    // climbs by 0.15 to 3.1 in 14 steps, then drops back to 1.
    const double frame = get(self, Builtin::image_index);
    set(self, Builtin::image_index, frame < 3 ? frame + 0.15 : 1.0);
    // A timer of 30 is used up over 30 steps; the step after that finds 0 and falls through to the
    // flash.
    if (get(self, VariableId::timer) > 0) {
        set(self, VariableId::timer, get(self, VariableId::timer) - 1);
        return;
    }
    play_sound(ToIndex(SoundId::sound_133));
    set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3214));
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.15);
    if (GMLInstance* controller = first_instance(ObjectId::objGameController)) set(controller, VariableId::flash, 1.0);
    if (GMLInstance* heir = first_instance(ObjectId::objPlayableCharacter1347))
        set(heir, Builtin::sprite_index, ToIndex(SpriteId::sprPreviewHeir));
    // Done after the sprite changes, for each player instance, so nobody is left stuck in a solid;
    // the push is downwards.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) { push_clear(player, 270); });
}

void flash_seat_draw(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_3214)) {
        // Drawn before the body, so the half-transparent sprite 3216 lies beneath the seat.
        qwv2::props::SpriteDraw overlay = qwv2::props::self_sprite_draw(self);
        overlay.sprite = ToIndex(SpriteId::sprite_3216);
        overlay.frame = 0;
        overlay.alpha = 0.5;
        qwv2::props::draw_sprite_with(overlay);
    }
    qwv2::interaction::draw_shadow_and_body(self);
    if (get(self, VariableId::state) != 1.0) return;
    qwv2::draw::draw_swinging_marker(
        self, {1, get(self, Builtin::x), get(self, Builtin::y) + 18, 2, qwv2::draw::Swing::Along, 4});
}

void conversation_seat_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, std::floor(gml::random_real(5)));
    set(self, VariableId::used, 0.0);
    set(self, VariableId::state, in_seat_room() ? 1.0 : 0.0);
    set(self, VariableId::dir, 0.0);
}

void conversation_seat_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::interaction::draw_shadow_and_body(self);
    // Both tests matter: state is 0 outside room 84, and used stays above 0 once the seat has been
    // taken.
    if (get(self, VariableId::state) != 1.0 || get(self, VariableId::used) != 0.0) return;
    qwv2::draw::draw_swinging_marker(
        self, {3, get(self, Builtin::x), get(self, Builtin::y) - 16, 1, qwv2::draw::Swing::Along, 4});
}

// Seats the character and hands over to the step by setting used to 1; that value also blocks any
// further press.
void conversation_seat_press(GMLInstance* self, GMLInstance*)
{
    if (!in_seat_room() || get(self, VariableId::used) != 0.0) return;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (!place_meeting_at(self, x, y - 12, ObjectId::objPlayableCharacter1048)) return;
    GMLInstance* character = first_instance(ObjectId::objPlayableCharacter1048);
    const double cx = get(character, Builtin::x);
    // The overlap test alone would accept a character hanging over the edge. With the seat at x
    // 100, this passes 95 or 105 but refuses 94 and 106.
    if (!(cx > x - kSeatWindow && cx < x + kSeatWindow)) return;
    set(self, VariableId::state, 0.0);
    set(character, Builtin::x, x);
    set(character, VariableId::in_control, 0.0);
    set(character, VariableId::dir, 270.0);
    set(character, Builtin::sprite_index, ToIndex(SpriteId::sprite_1730));
    set(character, Builtin::image_index, 0.0);
    set(character, Builtin::y, y - 10);
    set_global(GlobalSlot::objective_done, 1.0);
    set(self, VariableId::used, 1.0);
}

// Sits the character down, plays the parts one after another, then runs the sitting frames
// backwards and returns control.
void conversation_seat_step(GMLInstance* self, GMLInstance* other)
{
    if (!in_seat_room()) return;
    GMLInstance* character = first_instance(ObjectId::objPlayableCharacter1048);
    if (character == nullptr) return;
    const double used = get(self, VariableId::used);
    if (used > 0 && used < kLastPartDone) {
        const double frame = get(character, Builtin::image_index);
        if (frame > 4 && frame < 14) turn_dir(character, 250);
        // At 0.125 a step, frames 0 to 15 take 120 steps, and no dialogue starts before they are
        // done.
        if (frame < 15) {
            set(character, Builtin::image_index, frame + kSitStep);
        } else {
            turn_dir(character, 270);
            // used moves on only when a part is started, so each part waits for the one before it
            // to end.
            if (!qwv2::interaction::dialogue_running()) {
                qwv2::interaction::start_dialogue(self, other, used + kFirstPart - 1);
                set(self, VariableId::used, used + 1);
            }
        }
    }
    if (get(self, VariableId::used) < kLastPartDone || qwv2::interaction::dialogue_running()) return;
    // Standing up begins at frame 4 rather than 15, leaving out the later sitting frames. From 4
    // the frame needs 31 steps to reach 0.125, and the next step gives control back.
    if (get(character, Builtin::image_index) > 4) set(character, Builtin::image_index, 4.0);
    const double frame = get(character, Builtin::image_index);
    if (frame > kSitStep) {
        set(character, Builtin::image_index, frame - kSitStep);
        return;
    }
    set(character, VariableId::in_control, 1.0);
    set(character, Builtin::sprite_index, ToIndex(SpriteId::sprFinalAfterUse));
    with_object(ObjectId::objPlayableCharacter1048, [](GMLInstance* sitter) { push_clear(sitter, 90); });
}
