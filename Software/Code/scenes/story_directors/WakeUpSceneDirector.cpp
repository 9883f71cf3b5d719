/*
 * Runs a cutscene from a state number kept on the director, which Create sets to 0 and Step moves
 * upward. Step tests the states in rising order and reads the number anew before each test, so one
 * step can finish a state and begin the next. States 2 to 17 take their camera target and
 * follow-up dialogue from kTalk through conversation. From 19 on, wake_sleeper takes the sleeper
 * through brightening, rising and walking, with wait_steps as the countdown for the brightening.
 */
#include "Software/Code/scenes/story_directors/WakeUpSceneDirector.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace talk_wake_up_scene_director {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kWhite = 16777215;
constexpr double kBrighten = 120;
constexpr double kWalkRightTo = 462;
constexpr double kWalkDownTo = 236;

enum class Extra : uint8_t { None, LoosenProps, TalkerCUp };

// One state of the conversation: the talker the camera follows while its
// dialogue is open (offset: 64 px aside, flipped with the view), the
// dialogue started once it closes, and the extra work of the change.
struct TalkRow {
    ObjectId speaker;
    bool offset;
    double next;
    Extra extra = Extra::None;
};
constexpr double kFirstRowState = 2;
// Row i serves state i + 2: in state 2 the camera follows talker B during dialogue 0, and its
// close starts dialogue 1. The order of the rows is therefore the order of the scene, and next
// stays one above the row's index.
constexpr TalkRow kTalk[] = {
    {ObjectId::objWakeUpTalkerB, true, 1},
    {ObjectId::objWakeUpTalkerA, false, 2},
    {ObjectId::objWakeUpTalkerB, true, 3},
    {ObjectId::objWakeUpTalkerA, false, 4},
    {ObjectId::objWakeUpTalkerB, true, 5},
    {ObjectId::objWakeUpTalkerA, false, 6},
    {ObjectId::objWakeUpTalkerB, true, 7, Extra::LoosenProps},
    {ObjectId::objWakeUpTalkerC, false, 8},
    {ObjectId::objWakeUpTalkerA, false, 9},
    {ObjectId::objWakeUpTalkerC, false, 10},
    {ObjectId::objWakeUpTalkerA, false, 11},
    {ObjectId::objWakeUpTalkerC, false, 12},
    {ObjectId::objWakeUpTalkerA, false, 13},
    {ObjectId::objWakeUpTalkerC, false, 14},
    {ObjectId::objWakeUpTalkerA, false, 15},
    {ObjectId::objWakeUpTalkerC, false, 16, Extra::TalkerCUp},
};
// Sixteen rows give 2 + 16 = 18. The states after it are written as plain numbers from 19 to 24,
// so a change in the number of rows has to shift those too: with one more row this value would be
// 19 and clash with the brightening state.
constexpr double kOwnLineState = kFirstRowState + static_cast<double>(std::size(kTalk));

double state_of(gml::GMLInstance* self) { return get(self, VariableId::scene_state); }

// The talkers a change needs; false (the change waits) without them.
bool run_extra(Extra extra)
{
    gml::GMLInstance* c = first_instance(ObjectId::objWakeUpTalkerC);
    if (extra == Extra::None) return true;
    if (c == nullptr) return false;
    if (extra == Extra::TalkerCUp) {
        set(c, Builtin::sprite_index, ToIndex(SpriteId::sprite_1727));
        return true;
    }
    // Talker B is checked before the first write, so a change that has to wait leaves talker C and
    // the props untouched for the next try.
    gml::GMLInstance* b = first_instance(ObjectId::objWakeUpTalkerB);
    if (b == nullptr) return false;
    set(c, Builtin::sprite_index, ToIndex(SpriteId::sprite_1726));
    // Runs after talker C's sprite change, because in GameMaker the collision mask follows the
    // sprite unless a mask is set: the props that touch the new pose are the ones that move. Speed
    // 1 with friction 0.1 brings a prop to rest in about ten steps.
    with_object(ObjectId::objWakeUpLooseProp, [](gml::GMLInstance* prop) {
        if (!place_meeting_at(prop, x_of(prop), y_of(prop), ObjectId::objWakeUpTalkerC)) return;
        qwv2::props::set_vspeed(prop, 1);
        qwv2::props::set_friction(prop, 0.1);
    });
    set(b, Builtin::sprite_index, ToIndex(SpriteId::sprite_1725));
    return true;
}

void conversation(gml::GMLInstance* self)
{
    const double state = state_of(self);
    // The index is valid for states 2 to 17 only, which the loop in Step guarantees.
    const TalkRow& row = kTalk[static_cast<size_t>(state - kFirstRowState)];
    // Without the talker the camera follows, the state waits for it: the open
    // dialogue is still read through, but the scene goes on only with it.
    if (first_instance(row.speaker) == nullptr) return;
    if (dialogue_running()) {
        pull_camera_to(self, row.speaker, row.offset ? turned_offset(64) : 0, 0);
        return;
    }
    if (!run_extra(row.extra)) return;
    start_talk(self, row.next);
    set(self, VariableId::scene_state, state + 1);
}

void brighten(gml::GMLInstance* self, gml::GMLInstance* sleeper)
{
    pull_camera(self, x_of(sleeper), y_of(sleeper));
    const double wait = get(self, VariableId::wait_steps);
    // Starting from 120, the sleeper brightens for 120 steps and the 121st call moves on.
    if (wait <= 0) {
        set(self, VariableId::scene_state, 20);
        return;
    }
    with_object(ObjectId::objWakeUpSleeper, [](gml::GMLInstance* s) {
        const double fade = get(s, VariableId::fade_level);
        set(s, VariableId::fade_level, fade < 1 ? fade + 0.05 : 1);
        // The colour is mixed from base_blend each time and not from the current blend, so the
        // steps do not compound: level 0.5 is halfway to white.
        qwv2::props::set_image_blend(
            s, merge_colour(get(s, VariableId::base_blend), kWhite, get(s, VariableId::fade_level)));
    });
    set(sleeper, Builtin::image_speed, 0.125);
    set(self, VariableId::wait_steps, wait - 1);
}

void walk(gml::GMLInstance* self, gml::GMLInstance* sleeper, bool right)
{
    pull_camera(self, x_of(sleeper), y_of(sleeper));
    const double along = right ? x_of(sleeper) : y_of(sleeper);
    // The end test comes before the move, so the arrival step only changes the state. A sleeper at
    // x 460 moves to 461 and 462, and the third call hands over to state 23.
    if (along >= (right ? kWalkRightTo : kWalkDownTo)) {
        set(self, VariableId::scene_state, right ? 23 : 24);
        if (!right) {
            with_object(ObjectId::objWakeUpSleeper, [](gml::GMLInstance* s) {
                create(x_of(s), y_of(s), ObjectId::objPlayableG);
                gml::instance_destroy(s);
            });
        }
        return;
    }
    set(sleeper, right ? Builtin::x : Builtin::y, along + 1);
    set(sleeper, Builtin::image_index, get(sleeper, Builtin::image_index) + 0.15);
    set(sleeper, Builtin::image_angle, angle_turn_towards(get(sleeper, Builtin::image_angle), right ? 0 : 270, 10));
}

void wake_sleeper(gml::GMLInstance* self)
{
    gml::GMLInstance* sleeper = first_instance(ObjectId::objWakeUpSleeper);
    if (sleeper == nullptr) return;  // the scene waits for its sleeper
    if (state_of(self) == 19) brighten(self, sleeper);
    // brighten left image_speed at 0.125, so the sleeper has to come to a stop on sprite 1719
    // before it can rise.
    if (state_of(self) == 20 && get(sleeper, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1719) &&
        get(sleeper, Builtin::image_speed) == 0) {
        set(sleeper, Builtin::sprite_index, ToIndex(SpriteId::sprite_1728));
        set(sleeper, Builtin::image_index, 0);
        set(sleeper, Builtin::image_angle, 90);
        set(self, VariableId::scene_state, 21);
    }
    if (state_of(self) == 21) {
        const double frame = get(sleeper, Builtin::image_index);
        // Frame 0 reaches 5 in 5 / 0.125 = 40 steps. The next step swaps the sprite, lifts the
        // sleeper 5 pixels and already begins the walk of state 22.
        if (frame < 5) {
            set(sleeper, Builtin::image_index, frame + 0.125);
        } else {
            set(sleeper, Builtin::sprite_index, ToIndex(SpriteId::sprite_1657));
            set(sleeper, Builtin::y, y_of(sleeper) - 5);
            set(self, VariableId::scene_state, 22);
        }
    }
    if (state_of(self) == 22) walk(self, sleeper, true);
    // This call has to stay last: at its end walk destroys the sleeper, and the pointer must not
    // be used after that. State 24 has no block, so the director then does nothing more.
    if (state_of(self) == 23) walk(self, sleeper, false);
}

}  // namespace talk_wake_up_scene_director

void objWakeUpSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_wake_up_scene_director;
    set(self, Builtin::image_speed, 0.15);
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::wait_steps, 0);
}

void objWakeUpSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_wake_up_scene_director;
    if (state_of(self) == 0) {
        // The view moves one pixel a step: from 100 it needs 100 steps, and dialogue 0 starts in
        // the 101st, since state 1 is tested right after.
        const double top = gml::room_array_number(gml::kViewYView, 0);
        if (top > 0) gml::room_array_set(gml::kViewYView, 0, top - 1);
        else set(self, VariableId::scene_state, 1);
    }
    if (state_of(self) == 1) {
        start_talk(self, 0);
        set(self, VariableId::scene_state, 2);
    }
    // Each state's block once, in increasing order: a change lets the next
    // state's camera follow in the same step.
    for (double state = kFirstRowState; state < kOwnLineState; ++state)
        if (state_of(self) == state) conversation(self);
    if (state_of(self) == kOwnLineState) {
        if (dialogue_running()) {
            pull_camera(self, x_of(self) + turned_offset(32), y_of(self));
        } else {
            set(self, VariableId::scene_state, 19);
            set(self, VariableId::wait_steps, kBrighten);
        }
    }
    if (state_of(self) >= 19) wake_sleeper(self);
}
