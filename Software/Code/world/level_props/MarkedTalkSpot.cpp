/*
 * Runs a dialogue scene as a small state machine held in the instance's own state variable. The
 * value is both the step of the scene and the key of the next dialogue part, so starting a part
 * and moving on are one action. Each step tests the states in rising order, and a part starts only
 * while no dialogue controller exists and the animation or turn before it is finished. The draw
 * reads the same variable to show the marker only before the scene begins.
 */
#include "Software/Code/world/level_props/MarkedTalkSpot.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/MarkerBob.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// The draw and the touch test both use this offset, so the marker lies where the player has to
// stand.
constexpr double kSpotMarkerBelow = 32;
constexpr double kSpotStep = 0.15;
constexpr double kSpotTurn = 5;
// Reached when the seventh part, key 6, has been started. The state after it, 8, matches no test
// in the step, so the scene cannot run again.
constexpr double kSpotLastPart = 7;
constexpr double kSpotDone = 8;

bool spot_dialogue_open() { return exists(ObjectId::objDialogueController); }

// Starts the part the state names and moves on to the next.
void start_part(GMLInstance* self, GMLInstance* other)
{
    // The key is copied before the state goes up: in state 2 the part with key 2 starts and the
    // state becomes 3.
    Value key(get(self, VariableId::state)), ignored;
    dialogue_start(ignored.out(), self, other, key.get());
    set(self, VariableId::state, get(self, VariableId::state) + 1);
}

// Turns the player toward a facing; true once it faces it exactly.
bool turned_to(GMLInstance* player, double facing)
{
    // The exact comparison needs the turn to land on the facing itself. The scene sets 90 first
    // and then asks for 0 and 90 again, all multiples of the 5 degree turn, so a quarter turn
    // takes 18 steps.
    if (get(player, VariableId::dir) == facing) return true;
    set(player, VariableId::dir, angle_turn_towards(get(player, VariableId::dir), facing, kSpotTurn));
    return false;
}

double state_of(GMLInstance* self) { return get(self, VariableId::state); }

}  // namespace

void marked_talk_spot_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
    if (state_of(self) != 0.0) return;
    qwv2::draw::draw_swinging_marker(self, {.frame = 1,
                                            .x = get(self, Builtin::x),
                                            .y = get(self, Builtin::y) + kSpotMarkerBelow,
                                            .amplitude = 4,
                                            .swing = qwv2::draw::Swing::Along,
                                            .step = 4});
}

void marked_talk_spot_step(GMLInstance* self, GMLInstance* other)
{
    // The whole scene depends on this touch, so it halts in its present state if the player is no
    // longer on the marker. Past this line at least one player instance exists.
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y) + kSpotMarkerBelow,
                          ObjectId::objPlayerParent))
        return;
    GMLInstance* player = qwv2::characters::first_player();
    // The player is held and faced to 90 at once, but part 0 waits if another dialogue is still
    // open; until then these values are set again each step.
    if (state_of(self) == 0) {
        set(player, VariableId::active, 0.0);
        set(player, VariableId::aim_follow, 0.0);
        set(player, VariableId::dir, 90.0);
        if (!spot_dialogue_open()) start_part(self, other);
    }
    if (state_of(self) == 1 && !spot_dialogue_open()) {
        // From frame 0 the person needs about 20 steps of 0.15 to reach frame 3, and only then
        // does part 1 start.
        if (get(self, Builtin::image_index) < 3)
            set(self, Builtin::image_index, get(self, Builtin::image_index) + kSpotStep);
        else start_part(self, other);
    }
    if (state_of(self) == 2 && !spot_dialogue_open()) {
        // The sprite is swapped only while the old one is showing, so the player's frame is set to
        // 0 once and can then climb to 3.
        if (get(player, Builtin::sprite_index) == ToIndex(SpriteId::sprFinalAfterUse)) {
            set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_3846));
            set(player, Builtin::image_index, 0.0);
        }
        if (get(player, Builtin::image_index) < 3)
            set(player, Builtin::image_index, get(player, Builtin::image_index) + kSpotStep);
        if (get(self, Builtin::image_index) < 5) {
            // The person waits for the player's movement: seven steps of 0.15 bring the player to
            // 1.05, and then the person goes on from frame 3 to 5.
            if (get(player, Builtin::image_index) > 1)
                set(self, Builtin::image_index, get(self, Builtin::image_index) + kSpotStep);
        } else {
            start_part(self, other);
            set(self, Builtin::image_index, 0.0);
        }
    }
    // Part 3 starts once the player has turned to 0. State 4 turns the player back to 90; states 5
    // and 6 find that facing already reached and wait only for the dialogue to close.
    if (state_of(self) == 3 && !spot_dialogue_open() && turned_to(player, 0)) start_part(self, other);
    // The turn back up is made once per step, whichever of the three parts
    // waits for it.
    if (state_of(self) >= 4 && state_of(self) <= 6 && !spot_dialogue_open() && turned_to(player, 90))
        start_part(self, other);
    // The last part plays in state 7, so the camera is no longer pulled to the midpoint while it
    // is open.
    if (state_of(self) < kSpotLastPart) {
        Value cx((get(player, Builtin::x) + get(self, Builtin::x)) * 0.5);
        Value cy((get(player, Builtin::y) + get(self, Builtin::y)) * 0.5), ignored;
        camera_follow_point(ignored.out(), self, other, cx.get(), cy.get());
    }
    if (state_of(self) == kSpotLastPart && !spot_dialogue_open()) {
        set(player, VariableId::active, 1.0);
        set(player, VariableId::aim_follow, 1.0);
        set(player, Builtin::sprite_index, ToIndex(SpriteId::sprFinalAfterUse));
        set_global(GlobalSlot::sequence_done, 1.0);
        set(self, VariableId::state, kSpotDone);
    }
}
