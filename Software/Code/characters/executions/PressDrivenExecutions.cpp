/*
 * Turns left presses into blows for three executions, each of which tests image_index so that a
 * press during a running swing is ignored. In the first the press itself strikes and the step only
 * replays the wind-up. In the second the press strikes and the animation end decides whether that
 * was the last swing. In the third the press merely starts the animation, and the step strikes,
 * runs body_frame up to body_frame_end and finishes. The counters these tests use are set in the
 * Create handlers, which have to run first.
 */
#include "Software/Code/characters/executions/PressDrivenExecutions.h"

#include <cstdint>

#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/executions/ExecutionStrike.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::executions::StrikeBurst;

// objExecutionBlowsThenFinisher.
constexpr double kReadyFrame = 3;
// A quarter adds up without rounding, so 12 steps from 0 give exactly 3, which the press handler
// tests with equality. A speed that missed 3 would leave every later press refused.
constexpr double kWindUpSpeed = 0.25;
constexpr double kBlowShake = 3;
constexpr double kFinishShake = 5;
constexpr StrikeBurst kFinisherBurst{.distance = 22,
                                     .countSpread = 3,
                                     .countBase = 2,
                                     .spread = {.offset = -120, .sign = 1, .width = 240},
                                     .decals = 2,
                                     .depth = 3};
// The corpse the finishing strike leaves for a body sprite; any other keeps
// the corpse object's own sprite.
constexpr struct {
    int32_t body, corpse;
} kFinisherCorpses[] = {{346, 351}, {2427, 2438}, {3592, 3637}, {3722, 3736}};

// objExecutionPressStrikes.
constexpr double kPressSwings = 3;
constexpr double kPressSwingSpeed = 0.2;
constexpr double kPressCorpseFrame = 3;
constexpr StrikeBurst kPressBurst{
    .distance = 14, .countSpread = 2, .countBase = 3, .spread = {.offset = -110, .sign = 1, .width = 20}, .decals = 3};

// objExecutionPressSwings.
constexpr double kSwingSpeed = 0.35;
// The window is 0.3 wide, narrower than one advance of 0.35, so a swing cannot strike twice.
// Counted from 0 the frames run 4.55, 4.9, 5.25, and 4.9 alone falls inside. Changing the swing
// speed means checking this window again.
constexpr double kSwingStrikeLow = 4.85, kSwingStrikeHigh = 5.15;
constexpr double kSwingBodyRun = 0.25;
constexpr double kSwingLastBodyFrame = 11;
constexpr StrikeBurst kSwingBurst{
    .distance = 17, .countSpread = 3, .countBase = 2, .spread = {.offset = -120, .sign = 1, .width = 240}, .decals = 1};
// Each strike moves body_frame_end one stage along 0, 4, 8, 11: the tests
// run one after the other, as written.
constexpr struct {
    double from, to;
} kSwingStages[] = {{8, 11}, {4, 8}, {0, 4}};

}  // namespace

// Starting at the ready frame lets the first press strike at once, without a wind-up.
void objExecutionBlowsThenFinisher_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::blows_left, gml::floor_real(gml::random_real(4.0)) + 1.0);
    set(self, Builtin::image_index, kReadyFrame);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::ammo, 0.0);
}

void objExecutionBlowsThenFinisher_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::image_index) < kReadyFrame)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kWindUpSpeed);
}

void objExecutionBlowsThenFinisher_GlobalLeftPress(GMLInstance* self, GMLInstance* other)
{
    // After a blow the frame is back at 0, so presses are refused for the 12 steps of the wind-up.
    if (get(self, Builtin::image_index) != kReadyFrame) return;
    play_sound(12);
    set_global(GlobalSlot::screen_shake, kBlowShake);
    // With blows_left at 2, the first two presses are blows that bring it to 0 and the third goes
    // on to the finishing strike. Sound 12 is played in both cases, and the finishing strike
    // replaces the shake of 3 with 5.
    if (get(self, VariableId::blows_left) > 0.0) {
        set(self, VariableId::blows_left, get(self, VariableId::blows_left) - 1.0);
        set(self, Builtin::image_index, 0.0);
        return;
    }
    play_sound(13);
    play_sound(17);
    set_global(GlobalSlot::screen_shake, kFinishShake);
    // The sine is subtracted because y grows downward. At angle 0 the pool lies 20 px to the
    // right, at angle 90 it lies 24 px up.
    const double angle = get(self, Builtin::image_angle);
    set(self, VariableId::effect_x, get(self, Builtin::x) + 20.0 * cosd(angle));
    set(self, VariableId::effect_y, get(self, Builtin::y) - 24.0 * sind(angle));
    qwv2::executions::strike_burst(self, kFinisherBurst);
    set(self, VariableId::created_id,
        create(get(self, VariableId::effect_x), get(self, VariableId::effect_y), ObjectId::objFloorPool));
    double corpse = qwv2::executions::kCorpseOwnSprite;
    const double body = get(self, VariableId::body_sprite);
    // The listed bodies are all different, so at most one row matches: body 346 leaves corpse 351.
    for (const auto& row : kFinisherCorpses)
        if (body == row.body) corpse = row.corpse;
    qwv2::executions::finish_execution(self, other, corpse, 0.0);
}

void objExecutionPressStrikes_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::swings_left, kPressSwings);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::ammo, 0.0);
}

void objExecutionPressStrikes_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    // Setting image_index to 1 below closes this test at once, so a second press cannot strike
    // until the frame is back at 0.
    if (get(self, Builtin::image_index) != 0.0) return;
    set(self, VariableId::swings_left, get(self, VariableId::swings_left) - 1.0);
    set(self, Builtin::image_speed, kPressSwingSpeed);
    set(self, Builtin::image_index, 1.0);
    play_sound(13);
    play_sound(static_cast<int32_t>(choose(22.0, 23.0)));
    qwv2::executions::strike_burst(self, kPressBurst);
}

void objExecutionPressStrikes_AnimationEnd(GMLInstance* self, GMLInstance* other)
{
    // The shared handler runs before the count is tested. swings_left was lowered by the press, so
    // it reads 2, 1 and 0 at the three animation ends, and the third finishes.
    execution_animation_end(self, other);
    if (get(self, VariableId::swings_left) <= 0.0)
        qwv2::executions::finish_execution(self, other, get(self, VariableId::body_sprite), kPressCorpseFrame);
}

void objExecutionPressSwings_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::body_frame_end, 0.0);
    set(self, VariableId::body_frame, 0.0);
    set(self, Builtin::image_speed, 0.0);
}

void objExecutionPressSwings_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    // A press made while the frame is still 0 only sets the same speed again, since the strike
    // waits for the step.
    if (get(self, Builtin::image_index) > 0.0) return;
    set(self, Builtin::image_speed, kSwingSpeed);
}

void objExecutionPressSwings_Step(GMLInstance* self, GMLInstance* other)
{
    const double frame = get(self, Builtin::image_index);
    if (frame > kSwingStrikeLow && frame < kSwingStrikeHigh) {
        set_global(GlobalSlot::screen_shake, kFinishShake);
        // The highest stage comes first so that one strike moves one stage: from 4 only the middle
        // row matches and gives 8. In ascending order 0 would become 4, then 8, then 11 within a
        // single strike.
        for (const auto& stage : kSwingStages)
            if (get(self, VariableId::body_frame_end) == stage.from) set(self, VariableId::body_frame_end, stage.to);
        play_sound(13);
        play_sound(17);
        qwv2::executions::strike_burst(self, kSwingBurst);
    }
    // The body follows its target at 0.25 a step, so a stage of 4 frames takes 16 steps and the
    // last one, 8 to 11, takes 12.
    if (get(self, VariableId::body_frame_end) > get(self, VariableId::body_frame))
        set(self, VariableId::body_frame, get(self, VariableId::body_frame) + kSwingBodyRun);
    // Equality works because quarters add up without rounding. The target never goes past 11, so
    // the corpse gets frame 11.
    if (get(self, VariableId::body_frame) == kSwingLastBodyFrame)
        qwv2::executions::finish_execution(self, other, get(self, VariableId::body_sprite),
                                           get(self, VariableId::body_frame_end));
}
