/*
 * Plays a scripted walk and conversation as one state machine held in scene_state, which only goes
 * up after create. A press on the waiting point starts it by hiding the player and creating the
 * figure that walks in its place; from then on walk_talk_step moves the stages on through the
 * helpers. Its stage tests aren't exclusive, so a stage that ends can hand over to the next within
 * the same step. The hidden player's position is where the figure walks back to.
 */
#include "Software/Code/world/static_props/WalkAndTalkPoint.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// The walk-and-talk scene's stages.
constexpr double kWalkWaiting = 0;
constexpr double kWalkOut = 1;
constexpr double kWalkTurnDown = 2;
constexpr double kWalkFrames = 3;
constexpr double kWalkFirstLine = 4;
constexpr double kWalkBack = 18;
constexpr double kWalkHandBack = 19;
constexpr double kWalkDone = 20;

constexpr double kWalkTopY = 248;
constexpr double kWalkRightX = 352;
constexpr double kWalkSpeed = 2;
constexpr double kWalkFrameStep = 0.15;
constexpr double kWalkLegStep = 0.25;
constexpr double kWalkTurn = 10;

double scene(GMLInstance* self) { return get(self, VariableId::scene_state); }
bool walk_dialogue_open() { return exists(ObjectId::objDialogueController); }

double sprite(SpriteId id) { return ToIndex(id); }

void walk_frame(GMLInstance* figure)
{
    set(figure, Builtin::image_index, get(figure, Builtin::image_index) + kWalkFrameStep);
    set(figure, VariableId::legs_index, get(figure, VariableId::legs_index) + kWalkLegStep);
}

void turn(GMLInstance* figure, double target)
{
    set(figure, Builtin::image_angle, angle_turn_towards(get(figure, Builtin::image_angle), target, kWalkTurn));
}

void follow(GMLInstance* self, GMLInstance* other, double x, double y)
{
    Value px(x), py(y), ignored;
    camera_follow_point(ignored.out(), self, other, px.get(), py.get());
}

// Goes up first, then right. The last move can pass a limit by less than 2 pixels, as y 249 goes
// to 247. A figure already past both limits moves the scene straight on.
void walk_out(GMLInstance* self, GMLInstance* other, GMLInstance* figure)
{
    if (get(figure, Builtin::y) > kWalkTopY) {
        set(figure, Builtin::image_angle, 90.0);
        set(figure, Builtin::y, get(figure, Builtin::y) - kWalkSpeed);
        walk_frame(figure);
    } else if (get(figure, Builtin::x) < kWalkRightX) {
        // Turns while already moving right: from 90 to 0 in steps of 10 degrees takes nine steps.
        turn(figure, 0);
        set(figure, Builtin::x, get(figure, Builtin::x) + kWalkSpeed);
        walk_frame(figure);
    } else {
        set(self, VariableId::scene_state, kWalkTurnDown);
    }
    follow(self, other, get(figure, Builtin::x), get(figure, Builtin::y));
}

// Reverses the way out: the frames run backward first, then the figure goes left, then down.
void walk_back(GMLInstance* self, GMLInstance* figure, GMLInstance* player)
{
    const double shown = get(figure, Builtin::sprite_index);
    if (shown == sprite(SpriteId::sprite_2823) || shown == sprite(SpriteId::sprite_2825) ||
        shown == sprite(SpriteId::sprite_2826)) {
        // Either talking sprite is first swapped for frame 5 of the turning sprite, so the
        // countdown starts from the same pose whoever spoke last.
        if (shown != sprite(SpriteId::sprite_2823)) {
            set(figure, Builtin::sprite_index, sprite(SpriteId::sprite_2823));
            set(figure, Builtin::image_index, 5.0);
        }
        if (get(figure, Builtin::image_index) > 0.2)
            set(figure, Builtin::image_index, get(figure, Builtin::image_index) - 0.2);
        else set(figure, Builtin::sprite_index, sprite(SpriteId::sprFinalAfterUse));
    }
    // No walking until the countdown has ended and swapped the sprite; without a player there is
    // no place to walk to, so the stage waits.
    if (get(figure, Builtin::sprite_index) != sprite(SpriteId::sprFinalAfterUse) || player == nullptr) return;
    if (get(figure, Builtin::x) > get(player, Builtin::x)) {
        // Unlike on the way out, the figure finishes this turn before it moves.
        if (get(figure, Builtin::image_angle) == 180.0) {
            set(figure, Builtin::x, get(figure, Builtin::x) - kWalkSpeed);
            walk_frame(figure);
        } else {
            turn(figure, 180);
        }
        return;
    }
    // Once the figure is level with the player or below, walk_talk_step calls hand_back in the
    // same step. The turn at the end still runs first, so the player takes over the angle after
    // it.
    if (get(figure, Builtin::y) < get(player, Builtin::y))
        set(figure, Builtin::y, get(figure, Builtin::y) + kWalkSpeed);
    else set(self, VariableId::scene_state, kWalkHandBack);
    walk_frame(figure);
    turn(figure, 270);
}

void hand_back(GMLInstance* self, GMLInstance* figure, GMLInstance* player)
{
    if (player != nullptr) {
        set(player, VariableId::has_control, 1.0);
        if (figure != nullptr) set(player, VariableId::aim_direction, get(figure, Builtin::image_angle));
        set(player, VariableId::aim_follows_cursor, 1.0);
        set(player, Builtin::visible, 1.0);
    }
    // Set even without a player or a figure. talk_leave_step waits for this same flag before it
    // shows its character.
    set_global(GlobalSlot::scene_trigger_flag, 1.0);
    if (figure != nullptr) gml::instance_destroy(figure);
    set(self, VariableId::scene_state, kWalkDone);
}

// While a line shows: the figure and the prop animate by who speaks, the
// camera on the speaker. Without a figure its part is skipped.
void animate_speakers(GMLInstance* self, GMLInstance* other, GMLInstance* figure)
{
    GMLInstance* controller = first_instance(ObjectId::objDialogueController);
    if (controller == nullptr) {
        set(self, Builtin::image_index, 0.0);
        return;
    }
    // The speaker's sprite tells whose line it is: 1671 is the figure's, 2824 the prop's. For any
    // other speaker the figure takes its listening sprite and the camera gets no new point.
    const double speaker = get(controller, VariableId::speaker_sprite);
    if (figure != nullptr) {
        if (speaker == sprite(SpriteId::sprite_1671)) {
            follow(self, other, get(figure, Builtin::x), get(figure, Builtin::y));
            set(figure, Builtin::sprite_index, sprite(SpriteId::sprite_2825));
            set(figure, Builtin::image_index, get(figure, Builtin::image_index) + 0.1);
        } else {
            set(figure, Builtin::sprite_index, sprite(SpriteId::sprite_2826));
            set(figure, Builtin::image_index, get(figure, Builtin::image_index) + 0.125);
        }
    }
    if (speaker != sprite(SpriteId::sprite_2824)) return;
    if (GMLInstance* point = first_instance(ObjectId::objWalkAndTalkPoint))
        follow(self, other, get(point, Builtin::x), get(point, Builtin::y));
    set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.1);
}

}  // namespace

void walk_talk_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::scene_state, kWalkWaiting);
    set(self, VariableId::marker_phase, 0.0);
}

void walk_talk_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_own_sprite(self);
    if (scene(self) != kWalkWaiting) return;
    const double phase = get(self, VariableId::marker_phase);
    // The marker swings between 22 and 26 pixels left of the point: phase 0 gives x - 22, phase
    // 180 gives x - 26. At 2 degrees a draw, one swing and back takes 180 draws.
    draw_marker_sprite(0, get(self, Builtin::x) - 24 + gml::lengthdir_x(2, phase), get(self, Builtin::y), 0);
    set(self, VariableId::marker_phase, phase + 2);
}

void walk_talk_press(GMLInstance* self, GMLInstance*)
{
    // Only a waiting point reacts, so a second press can't create a second figure.
    if (scene(self) > kWalkWaiting) return;
    if (!place_meeting_at(self, get(self, Builtin::x) - 12, get(self, Builtin::y), ObjectId::objPlayerParent)) return;
    GMLInstance* player = qwv2::characters::first_player();
    set(self, VariableId::scene_state, kWalkOut);
    set(player, VariableId::has_control, 0.0);
    set(player, Builtin::visible, 0.0);
    set(player, VariableId::aim_follows_cursor, 0.0);
    // The figure starts on the player's own position, and faces up at once because its first leg
    // goes up.
    const double figure = create(get(player, Builtin::x), get(player, Builtin::y), ObjectId::objLeggedFigure);
    set(self, VariableId::walker, figure);
    set_image_angle(figure, 90);
}

void walk_talk_step(GMLInstance* self, GMLInstance* other)
{
    // walker is read only after a press, since create doesn't set it.
    GMLInstance* figure = scene(self) > kWalkWaiting ? instance_of(get(self, VariableId::walker)) : nullptr;
    GMLInstance* player = qwv2::characters::first_player();
    if (figure != nullptr) {
        if (scene(self) == kWalkOut) walk_out(self, other, figure);
        if (scene(self) == kWalkTurnDown) {
            turn(figure, 270);
            // Needs exact equality, so the turn has to end on 270 itself before the frames start
            // from 0.
            if (get(figure, Builtin::image_angle) == 270.0) {
                set(figure, Builtin::sprite_index, sprite(SpriteId::sprite_2823));
                set(figure, Builtin::image_index, 0.0);
                set(self, VariableId::scene_state, kWalkFrames);
            }
        }
        if (scene(self) == kWalkFrames) {
            // At 0.2 a step, going from frame 0 to 5 takes about 25 steps.
            if (get(figure, Builtin::image_index) < 5)
                set(figure, Builtin::image_index, get(figure, Builtin::image_index) + 0.2);
            else set(self, VariableId::scene_state, kWalkFirstLine);
        }
    }
    // The stage moves on when a line starts, not when it ends, so the open-dialogue test is what
    // keeps the lines from running into each other.
    if (scene(self) >= kWalkFirstLine && scene(self) < kWalkBack && !walk_dialogue_open()) {
        Value line(scene(self) - kWalkFirstLine), ignored;
        dialogue_start(ignored.out(), self, other, line.get());
        set(self, VariableId::scene_state, scene(self) + 1);
    }
    // Stage 18 is reached while the last line may still be open, hence the same test again before
    // the walk back.
    if (scene(self) == kWalkBack && !walk_dialogue_open() && figure != nullptr) walk_back(self, figure, player);
    if (scene(self) == kWalkHandBack) hand_back(self, figure, player);
    // hand_back may just have passed the figure to instance_destroy in this step, so from the done
    // stage on it is left out. The call itself runs in every stage, which puts the prop back on
    // frame 0 whenever no dialogue is open.
    animate_speakers(self, other, scene(self) < kWalkDone ? figure : nullptr);
}
