/*
 * Lets placed objects answer a confirm press with dialogue in two ways. The one-shot points look
 * up a table row by object index, test the player's position and start one dialogue, with used as
 * the guard. The reach talk point moves through its state variable instead: the press holds the
 * player, then the step handler plays the player's frames forward, waits for the dialogue, plays
 * them back and releases the player. These variables live on the instance and must be set before
 * the first press.
 */
#include "Software/Code/world/interaction_points/TalkPoints.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/MarkerBob.h"
#include "Software/Code/world/interaction_points/TalkSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;
using qwv2::characters::MaskTest;
using qwv2::draw::Swing;

// The reach talk point's states.
constexpr double kReachIdle = 0;
// Create picks waiting or idle; from waiting the order is reaching, talking, then idle, and
// nothing after create leads back to waiting.
constexpr double kReachWaiting = 1;
constexpr double kReaching = 2;
constexpr double kReachTalking = 3;
constexpr RoomId kReachRooms[] = {RoomId::room_250, RoomId::room_252, RoomId::room_253};

// Added to or taken from the player's frame each step. From frame 0 the reach needs about 27 steps
// to get to 4, since 26 steps give 3.9.
constexpr double kReachFrameStep = 0.15;
constexpr double kReachSwapFrame = 3;
constexpr double kReachTalkFrame = 4;
constexpr double kTalkMarkerStep = 4;
constexpr double kNearReach = 46;
constexpr double kUnlockReach = 64;

// The talk points that answer a press once and differ only in their reach
// (a distance to the player, or an overlap of the point's mask moved), the
// dialogue they start and the pose they give the player.
struct OneShotTalkPoint {
    ObjectId object;
    double reach;  // the player strictly closer than this; 0: the mask test
    MaskTest mask;
    double dialogue;
    double pose;  // the player's sprite afterwards; -1 keeps it
};

constexpr OneShotTalkPoint kOneShotTalkPoints[] = {
    {ObjectId::objNearTalkPoint, kNearReach, {}, 1, -1},
    {ObjectId::objUnlockTalkPoint, kUnlockReach, {}, 0, -1},
    {ObjectId::objSideTalkPoint1012, 0, MaskTest{1, 1, -11, 0}, 0, ToIndex(SpriteId::sprite_12)},
    {ObjectId::objInteractTalker, kUnlockReach, {}, 0, -1},
};

// The object index must equal a row's exactly; an instance without a row gets null, and its press
// is then ignored.
const OneShotTalkPoint* one_shot_row(GMLInstance* self)
{
    const double object = get(self, Builtin::object_index);
    for (const OneShotTalkPoint& row : kOneShotTalkPoints)
        if (ToIndex(row.object) == object) return &row;
    return nullptr;
}

bool in_one_shot_reach(GMLInstance* self, const OneShotTalkPoint& row)
{
    if (row.reach > 0) return qwv2::characters::player_within(self, row.reach) != nullptr;
    return qwv2::characters::player_meets(self, row.mask);
}

bool in_reach_room()
{
    for (RoomId room : kReachRooms)
        if (current_room() == ToIndex(room)) return true;
    return false;
}

void marker_below(GMLInstance* self, double dx, double dy)
{
    qwv2::draw::draw_swinging_marker(self, {.frame = 1,
                                            .x = get(self, Builtin::x) + dx,
                                            .y = get(self, Builtin::y) + dy,
                                            .amplitude = 2,
                                            .swing = Swing::Along,
                                            .step = kTalkMarkerStep});
}

}  // namespace

void reach_talk_point_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::state, in_reach_room() ? kReachWaiting : kReachIdle);
    // Outside the listed rooms the point keeps speed 0 and state idle, so it shows no marker and
    // ignores presses.
    if (get(self, VariableId::state) == kReachWaiting) set(self, Builtin::image_speed, 0.15);
    set(self, VariableId::dir, 0.0);
}

void reach_talk_point_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::interaction::draw_shadow_and_body(self);
    if (get(self, VariableId::state) == kReachWaiting) marker_below(self, -8, 16);
}

void reach_talk_point_press(GMLInstance* self, GMLInstance*)
{
    // Leaving the waiting state below is what makes a second press do nothing while the reach or
    // the dialogue is under way.
    if (get(self, VariableId::state) != kReachWaiting) return;
    if (!qwv2::characters::player_meets(self, MaskTest{1, 1, 0, 12})) return;
    GMLInstance* player = qwv2::characters::first_player();
    qwv2::characters::hold_player(player, ToIndex(SpriteId::sprite_3481));
    set(player, Builtin::image_index, 0.0);
    qwv2::characters::turn_player_toward(player, get(self, Builtin::x) - 6, get(self, Builtin::y));
    set(self, VariableId::state, kReaching);
}

void reach_talk_point_step(GMLInstance* self, GMLInstance* other)
{
    GMLInstance* player = qwv2::characters::first_player();
    if (player == nullptr) return;
    if (get(self, VariableId::state) == kReaching) {
        const double frame = get(player, Builtin::image_index);
        if (frame < kReachTalkFrame) {
            // The window is one step wide, so the swap happens once: at 3.05 the previous frame
            // was 2.9 and the test passes, at 3.2 it was 3.05 and the test fails.
            if (frame >= kReachSwapFrame && frame - kReachFrameStep < kReachSwapFrame) {
                set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3460));
                set(self, Builtin::image_index, 0.0);
                set(self, Builtin::image_speed, 0.0);
            }
            set(player, Builtin::image_index, frame + kReachFrameStep);
        } else {
            qwv2::interaction::start_dialogue(self, other, 0);
            set(self, VariableId::state, kReachTalking);
        }
    }
    // The step that starts the dialogue also gets here, so the controller test is what keeps the
    // reach held until the dialogue has gone.
    if (get(self, VariableId::state) != kReachTalking || qwv2::interaction::dialogue_running()) return;
    const double frame = get(player, Builtin::image_index);
    // Stopping at one step or less keeps the frame from going below 0: 0.2 still goes down to
    // 0.05, and the next step does the cleanup.
    if (frame > kReachFrameStep) {
        set(player, Builtin::image_index, frame - kReachFrameStep);
        return;
    }
    set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3459));
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
    set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_2393));
    qwv2::characters::release_player(player);
    // The objective is marked after both the dialogue and the rewind; the idle state then stops
    // this block from running again.
    set_global(GlobalSlot::objective_done, 1.0);
    set(self, VariableId::state, kReachIdle);
}

void side_talk_point_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    // The phase in dir moves on whether or not the player is near, 4 degrees a draw, so a full bob
    // takes 90 draws. At dir 90 the body is drawn 1 pixel up. The shift goes into the draw copy,
    // so the instance's y, and with it the mask test, stays put.
    const bool near = qwv2::characters::player_meets(self, MaskTest{1, 1, -11, 0});
    set(self, VariableId::shift_y, near ? gml::lengthdir_y(1, get(self, VariableId::dir)) : 0.0);
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    body.y += get(self, VariableId::shift_y);
    qwv2::props::draw_sprite_with(body);
    set(self, VariableId::dir, get(self, VariableId::dir) + kTalkMarkerStep);
}

void near_talk_point_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.1);
    set(self, VariableId::used, 0.0);
}

void unlock_talk_point_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::interaction::draw_shadow_and_body(self);
    if (get(self, VariableId::used) == 0.0) marker_below(self, 0, 40);
}

void one_shot_talk_point_press(GMLInstance* self, GMLInstance* other)
{
    const OneShotTalkPoint* row = one_shot_row(self);
    if (row == nullptr || get(self, VariableId::used) != 0.0 || !in_one_shot_reach(self, *row)) return;
    set(self, VariableId::used, 1.0);
    qwv2::interaction::start_dialogue(self, other, row->dialogue);
    if (row->pose < 0) return;
    if (GMLInstance* player = qwv2::characters::first_player()) set(player, Builtin::sprite_index, row->pose);
}

void unlock_talk_point_step(GMLInstance* self, GMLInstance*)
{
    // Here used is 0 before the press, 1 once the dialogue has started and 2 when finished. Moving
    // to 2 even when no burst pickup exists makes the unlock happen at most once.
    if (get(self, VariableId::used) != 1.0 || qwv2::interaction::dialogue_running()) return;
    if (GMLInstance* burst = first_instance(ObjectId::objBurstPickup)) set(burst, VariableId::state, 1.0);
    set(self, VariableId::used, 2.0);
}
