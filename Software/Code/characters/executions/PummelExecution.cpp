/*
 * Lets presses set targets that the step then carries out: a press raises hits_landed and sets
 * punch_end_frame, and the step runs image_index there, makes the blow on the way and copies
 * hits_landed to hits_shown on arrival. hits_shown then chooses the sounds, the blood, the
 * victim's frame and the kind of ending. Draw works out layer_frame, which both endings pass on to
 * the corpse, so the corpse shows the victim as last drawn. A scripted_stage above 0 adds the
 * scripted finish after the swing step.
 */
#include "Software/Code/characters/executions/PummelExecution.h"

#include "Software/Code/characters/executions/ExecutionBlows.h"
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::executions;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::VariableId;

// The swings, the interlude, the scripted finish and the victim during its
// second part.
constexpr double kPummelSwings = 2098;
constexpr double kPummelInterlude = 3787;
constexpr double kPummelFinishFirst = 2144;
constexpr double kPummelFinishLast = 2145;
constexpr double kPummelFinishVictim = 2146;
// The swings share one sprite: 0 to 4 takes 8 steps at 0.5 and 4 to 9 takes 10. Halves add up
// without rounding, so the equality tests on 4 and 9 hold.
constexpr double kPummelHalfEnd = 4;
constexpr double kPummelSwingEnd = 9;
constexpr double kPummelSwingSpeed = 0.5;
constexpr double kPummelPlaySpeed = 0.15;
constexpr double kPummelInterludeEnd = 8;
constexpr double kPummelFinishFirstEnd = 44;
constexpr double kPummelFinishLastEnd = 39;
// This is the frame the victim already shows after the third swing: image_index 4 plus the offset
// 10 for three completed swings. The picture therefore does not jump when the scripted finish
// begins.
constexpr double kPummelFinishVictimFrame = 14;
// Frame 2 lies in the swing from 0 to 4 and frame 7 in the one from 4 to 9, so each swing crosses
// one of them.
constexpr double kPummelBlowFrames[] = {2, 7};
constexpr double kPummelReach = 17;
// Victims whose downed body is another sprite.
constexpr DownedSprites kPummelDowned[2] = {{2105, 1455}, {2460, 296}};

double pummel_var(GMLInstance* self, VariableId v) { return get(self, v); }
bool showing(GMLInstance* self, double sprite) { return get(self, Builtin::sprite_index) == sprite; }
bool swing_under_way(GMLInstance* self)
{
    return showing(self, kPummelSwings) &&
           pummel_var(self, VariableId::punch_end_frame) > get(self, Builtin::image_index);
}

// One blow of a swing: louder with a hit spray (and the kill counted once)
// from two completed swings to seven, with blood from five to seven.
void pummel_blow(GMLInstance* self)
{
    play_sound(qwv2::catalogue::ToIndex(SoundId::sound_17));
    // hits_shown still leaves out the swing under way, so the blow of the third swing reads 2 and
    // is the first with the hit spray. From 8 on only sound 17 remains.
    const double shown = pummel_var(self, VariableId::hits_shown);
    if (shown >= 2 && shown <= 7) {
        play_sound(qwv2::catalogue::ToIndex(SoundId::sound_13));
        count_kill_once(self);
        throw_hit_spray(self, kPummelReach);
    }
    if (shown >= 5 && shown <= 7) spray_blood_spurts(self, kPummelReach, 2, 3);
}

void pummel_swing_step(GMLInstance* self)
{
    // Arrival is handled on the step after the last advance, because this branch returns as soon
    // as it has moved the frame.
    if (swing_under_way(self)) {
        const double previous = get(self, Builtin::image_index);
        set(self, VariableId::previous_frame, previous);
        const double frame = previous + kPummelSwingSpeed;
        set(self, Builtin::image_index, frame);
        // A blow belongs to the step that crosses its frame, as from 1.5 to 2, so it is made once
        // and a rest at 4 repeats nothing.
        for (double blowFrame : kPummelBlowFrames)
            if (frame >= blowFrame && previous < blowFrame) pummel_blow(self);
        return;
    }
    const double shown = pummel_var(self, VariableId::hits_shown);
    // Tested before hits_shown is overwritten: 1 shown against 2 landed is true only on the step
    // where the second swing settles. On later resting steps the two are equal and no points are
    // given.
    if (shown == 1 && shown < pummel_var(self, VariableId::hits_landed)) award_thousand_points(self);
    set(self, VariableId::hits_shown, pummel_var(self, VariableId::hits_landed));
    set(self, Builtin::image_index, pummel_var(self, VariableId::punch_end_frame));
    // Frame 9 wraps to 0 and the target goes with it, or a new swing would seem to be under way.
    // Frame 4 is kept, so the next press starts the second half.
    if (get(self, Builtin::image_index) == kPummelSwingEnd) {
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::punch_end_frame, 0.0);
    }
}

// Plays the sprite on toward `end`; true while it has not reached it.
bool play_toward(GMLInstance* self, double end)
{
    // The test is >= because steps of 0.15 need not land on the end: the interlude passes 8 at 8.1
    // after 54 steps. That step still returns true and the next one returns false.
    if (get(self, Builtin::image_index) >= end) return false;
    set(self, Builtin::image_index, get(self, Builtin::image_index) + kPummelPlaySpeed);
    return true;
}

void pummel_scripted_finish(GMLInstance* self, GMLInstance* other)
{
    // The corpse is made first, from self's own sprite and frame, and self is destroyed last
    // because the restore and the aftermath scene still use it.
    GMLInstance* corpse = leave_corpse(self, pummel_var(self, VariableId::body_sprite),
                                       pummel_var(self, VariableId::layer_frame), VariableId::execution_corpse);
    if (corpse != nullptr)
        set(corpse, VariableId::blow_landed, pummel_var(self, VariableId::hits_shown) > 5 ? 1.0 : 0.0);
    player_restore_from_sprite(self, other);
    start_transition_for(corpse);
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objExecutionAftermathScene);
    gml::instance_destroy(self);
}

void pummel_scripted_step(GMLInstance* self, GMLInstance* other)
{
    // Waits until the third swing has settled, with the frame equal to its target. layer_frame is
    // set here because Draw leaves it alone during sprite 2144.
    if (pummel_var(self, VariableId::hits_shown) > 2 && showing(self, kPummelSwings) &&
        get(self, Builtin::image_index) == pummel_var(self, VariableId::punch_end_frame)) {
        set(self, Builtin::sprite_index, kPummelFinishFirst);
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::layer_frame, kPummelFinishVictimFrame);
    }
    // The tests follow on from each other, so the step that ends sprite 2144 also plays the first
    // advance of 2145.
    if (showing(self, kPummelFinishFirst) && !play_toward(self, kPummelFinishFirstEnd)) {
        set(self, Builtin::sprite_index, kPummelFinishLast);
        set(self, Builtin::image_index, 0.0);
    }
    if (!showing(self, kPummelFinishLast) || play_toward(self, kPummelFinishLastEnd)) return;
    // Stage 1 becomes 2 and rewinds 2145 for its second play; when that ends the stage is 2 and
    // the finish runs.
    if (pummel_var(self, VariableId::scripted_stage) < 2) {
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::scripted_stage, pummel_var(self, VariableId::scripted_stage) + 1.0);
        return;
    }
    pummel_scripted_finish(self, other);
}

// The victim frame's offset: 0, 10, 20, then 30 from six completed swings.
double pummel_victim_offset(double shown)
{
    if (shown <= 1) return 0.0;
    if (shown <= 3) return 10.0;
    if (shown <= 5) return 20.0;
    return 30.0;
}

}  // namespace

void objPummelExecution_Create(GMLInstance* self, GMLInstance*) { clear_execution_counters(self); }

void objPummelExecution_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    // After two completed swings in a player-started execution this press is spent on the
    // interlude: the sprite is no longer 2098, so the test below returns without a swing.
    // execution_strike_done keeps it to one time.
    if (pummel_var(self, VariableId::hits_shown) == 2 && pummel_var(self, VariableId::scripted_stage) == 0 &&
        pummel_var(self, VariableId::execution_strike_done) == 0) {
        set(self, Builtin::sprite_index, kPummelInterlude);
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::punch_end_frame, 0.0);
        set(self, VariableId::execution_strike_done, 1.0);
    }
    if (!showing(self, kPummelSwings)) return;
    // image_index does not change here, so a press at 0 cannot also pass the test for 4. In
    // mid-swing the frame is neither, and the press is dropped.
    if (get(self, Builtin::image_index) == 0) {
        set(self, VariableId::punch_end_frame, kPummelHalfEnd);
        set(self, VariableId::hits_landed, pummel_var(self, VariableId::hits_landed) + 1.0);
    }
    if (get(self, Builtin::image_index) == kPummelHalfEnd) {
        set(self, VariableId::punch_end_frame, kPummelSwingEnd);
        set(self, VariableId::hits_landed, pummel_var(self, VariableId::hits_landed) + 1.0);
    }
}

void objPummelExecution_Step(GMLInstance* self, GMLInstance* other)
{
    // When the interlude ends, the swing sprite returns at frame 0 with its target at 0, so it
    // rests until the next press.
    if (showing(self, kPummelInterlude) && !play_toward(self, kPummelInterludeEnd)) {
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::sprite_index, kPummelSwings);
    }
    if (showing(self, kPummelSwings)) pummel_swing_step(self);
    // Comes after the swing step so that it sees the hits_shown settled in this same step.
    if (pummel_var(self, VariableId::scripted_stage) > 0) pummel_scripted_step(self, other);
}

void objPummelExecution_GlobalRightPress(GMLInstance* self, GMLInstance* other)
{
    // The whole scripted finish refuses the press, its second play of
    // sprite 2145 (stage 2) too.
    if (swing_under_way(self) || pummel_var(self, VariableId::scripted_stage) > 0) return;
    GMLInstance* body = nullptr;
    const double shown = pummel_var(self, VariableId::hits_shown);
    // With 0 or 1 completed swings the victim is left downed, with 2 the corpse is marked
    // knocked_out with blow_landed 0, and with 3 or more blow_landed is 1 and kill_count goes up
    // before self is handed to player_restore_from_sprite.
    if (shown < 2) {
        body = leave_downed(self, kPummelDowned);
    } else {
        body = leave_corpse(self, pummel_var(self, VariableId::body_sprite), pummel_var(self, VariableId::layer_frame),
                            VariableId::execution_corpse);
        if (shown > 2) set(self, VariableId::kill_count, pummel_var(self, VariableId::kill_count) + 1.0);
        if (body != nullptr) {
            set(body, VariableId::blow_landed, shown > 2 ? 1.0 : 0.0);
            if (shown == 2) set(body, VariableId::knocked_out, 1.0);
        }
    }
    player_restore_from_sprite(self, other);
    start_transition_for(body);
    gml::instance_destroy(self);
}

void objPummelExecution_Draw(GMLInstance* self, GMLInstance*)
{
    // The offset selects a block of victim frames: at rest on frame 4 after five completed swings,
    // layer_frame is 4 + 20 = 24.
    if (showing(self, kPummelSwings))
        set(self, VariableId::layer_frame,
            get(self, Builtin::image_index) + pummel_victim_offset(pummel_var(self, VariableId::hits_shown)));
    // The change of body_sprite lasts beyond the drawing, so the scripted finish leaves its corpse
    // with sprite 2146 at the frame drawn last.
    if (showing(self, kPummelFinishLast)) {
        set(self, VariableId::layer_frame, get(self, Builtin::image_index));
        set(self, VariableId::body_sprite, kPummelFinishVictim);
    }
    draw_victim_then_self_shadowed(self);
}
