/*
 * Runs props that alternate between playing their animation and resting, with alarm 0 as the timer
 * between plays. The random, pausing and talker props stop at the animation end and arm the alarm,
 * whose handler starts them again; the interval prop's alarm re-arms itself instead. The talker
 * also runs a conversation from its step event, kept in talk_stage, talk_index and talk_count,
 * apart from its animation.
 */
#include "Software/Code/world/level_props/IntervalAnimProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kIntervalSpeed = 0.125;
constexpr double kPausingStartSpeed = 0.115;
constexpr double kPausingStartFrame = 5;
constexpr double kPausingRest = 100;
constexpr double kTalkerReach = 72;
constexpr double kTalkerParts = 6;
constexpr double kPuffAhead = 4;
constexpr double kPuffSpeed = 0.25;

}  // namespace

void interval_anim_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kIntervalSpeed);
    // The first wait is shorter than the later ones: 100 to 200 steps, against 200 to 400 from the
    // alarm.
    qwv2::props::set_alarm(self, 0, 100 + gml::random_real(100));
    if (current_room() != ToIndex(RoomId::room_9)) return;
    GMLInstance* target = first_instance(ObjectId::object_161);
    if (target == nullptr) return;
    set(self, Builtin::image_angle,
        gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(target, Builtin::x),
                             get(target, Builtin::y)));
}

void interval_anim_prop_alarm(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kIntervalSpeed);
    qwv2::props::set_alarm(self, 0, 200 + gml::random_real(200));
}

// The first play comes 1 to 301 steps after creation, so props placed together do not move in
// unison.
void random_anim_prop_create(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_alarm(self, 0, 1 + gml::random_real(300));
    set(self, Builtin::image_speed, 0.0);
}

void random_anim_prop_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, 300 + gml::random_real(300));
}

// Unlike the random prop, this one is already playing when created, part way in at frame 5, and
// takes its first rest when that play ends.
void pausing_anim_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kPausingStartSpeed);
    set(self, Builtin::image_index, kPausingStartFrame);
}

void pausing_anim_prop_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, kPausingRest);
}

void puffing_talker_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, 2 + gml::random_real(100));
    set(self, VariableId::talk_stage, 0.0);
    set(self, VariableId::talk_count, kTalkerParts);
    set(self, VariableId::talk_index, 0.0);
}

void puffing_talker_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, 120 + gml::random_real(100));
    const double angle = get(self, Builtin::image_angle);
    // The puff appears 4 px ahead along the prop's angle: at angle 0 that is 4 px to the right, at
    // 90 it is 4 px up.
    const double puff = create(get(self, Builtin::x) + gml::lengthdir_x(kPuffAhead, angle),
                               get(self, Builtin::y) + gml::lengthdir_y(kPuffAhead, angle), ObjectId::objDriftingPuff);
    set(self, VariableId::new_inst, puff);
    GMLInstance* made = instance_of(puff);
    // The prop is already stopped and its alarm armed by now, so a puff that could not be made
    // does not break the cycle.
    if (made == nullptr) return;
    set(made, Builtin::direction, angle);
    set(made, Builtin::speed, kPuffSpeed);
    set(made, Builtin::image_angle, angle);
}

void puffing_talker_step(GMLInstance* self, GMLInstance* other)
{
    // Stage 0 means the conversation is still pending and 1 that it is over; nothing here sets it
    // back to 0, so it runs once.
    if (get(self, VariableId::talk_stage) != 0) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    // A player at exactly 72 px is not yet held. Within reach the hold is set again in each step,
    // also between two parts.
    if (!(gml::point_distance(x, y, px, py) < kTalkerReach)) return;
    set(player, VariableId::active, 0.0);
    set(player, VariableId::aim_follow, 0.0);
    set(player, VariableId::legs_index, 0.0);
    set(player, VariableId::dir, gml::point_direction(px, py, x, y));
    // A running dialogue must end before the next part starts, so one part follows another.
    if (exists(ObjectId::objDialogueController)) return;
    const double index = get(self, VariableId::talk_index);
    // With a count of 6 the parts started are 0 to 5. When the last has closed, the index is 6,
    // the test fails, and the code below ends the conversation and gives the player back control.
    if (index < get(self, VariableId::talk_count)) {
        Value ignored, part(index);
        dialogue_start(ignored.out(), self, other, part.get());
        set(self, VariableId::talk_index, index + 1);
        // Leaving here keeps the stage at 0 and the player held while the part runs.
        return;
    }
    set(self, VariableId::talk_stage, 1.0);
    set(player, VariableId::active, 1.0);
    set(player, VariableId::aim_follow, 1.0);
}
