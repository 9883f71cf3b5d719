/*
 * Runs a scripted scene from one number, state: 0 to 10 name the next dialogue, 11 is getting up
 * and turning, 12 walking, 13 handing over. Step reads state afresh before each stage, so a stage
 * that finishes lets the next one start in the same step. The animation end and alarm 0 keep the
 * idle animation going in bursts and do nothing once the sprite has changed. The follower is
 * looked up anew in each stage that needs it.
 */
#include "Software/Code/characters/scene_doubles/WalkDownSceneDouble.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kWalkDownIdleSprite = ToIndex(SpriteId::sprite_1385);
constexpr double kWalkDownUpSprite = ToIndex(SpriteId::sprPreviewInspector);  // sprite 1243
constexpr double kWalkDownFollowerLying = ToIndex(SpriteId::sprite_2245);
constexpr double kWalkDownFollowerUp = ToIndex(SpriteId::sprFinalAfterUse);  // sprite 2022
constexpr double kWalkDownIdleSpeed = 0.15;
constexpr double kWalkDownPauseLeast = 120.0;
constexpr double kWalkDownPauseSpread = 100.0;
constexpr double kWalkDownPropShove = 1.5;
constexpr double kWalkDownPropFriction = 0.1;
constexpr double kWalkDownFacing = 270.0;
constexpr double kWalkDownTurn = 10.0;
constexpr double kWalkDownEndY = 300.0;
constexpr double kWalkDownFollowerDrift = 0.5;
constexpr double kWalkDownFrameStep = 0.1;
constexpr double kWalkDownLegsStep = 0.15;

// These follow on from the dialogue numbers, so 11 is also the count of dialogues; one more
// dialogue would move all three.
constexpr double kWalkDownGettingUp = 11, kWalkDownWalking = 12, kWalkDownHandOver = 13;

// Called only on a sprite change, so the props are not pushed again on every turning step.
void walk_down_shove_props()
{
    qwv2::player::push_props_meeting(ObjectId::objPushedProp, ObjectId::objWalkDownSceneDouble,
                                     qwv2::player::PushAxis::Across, kWalkDownPropShove, kWalkDownPropFriction);
}

// One walking step down: y + 1, the frame and the leg frame on.
void walk_down_pace(GMLInstance* walker)
{
    set(walker, Builtin::y, get(walker, Builtin::y) + 1.0);
    set(walker, Builtin::image_index, get(walker, Builtin::image_index) + kWalkDownFrameStep);
    set(walker, VariableId::legs_frame, get(walker, VariableId::legs_frame) + kWalkDownLegsStep);
}

// Called on each step of state 11: the sprite tests let the change and the shove happen once,
// while the turning repeats.
void walk_down_get_up(GMLInstance* self)
{
    if (get(self, Builtin::sprite_index) == kWalkDownIdleSprite) {
        set(self, Builtin::sprite_index, kWalkDownUpSprite);
        set(self, Builtin::image_index, 0.0);
        with_object(ObjectId::objStandUpMarker, [](GMLInstance* marker) { gml::instance_destroy(marker); });
        walk_down_shove_props();
    }
    with_object(ObjectId::objFollowerCharacter, [](GMLInstance* follower) {
        if (get(follower, Builtin::sprite_index) != kWalkDownFollowerLying) return;
        set(follower, Builtin::sprite_index, kWalkDownFollowerUp);
        set(follower, Builtin::image_index, 0.0);
        walk_down_shove_props();
    });
    qwv2::player::turn_image_angle(self, kWalkDownFacing, kWalkDownTurn);
    GMLInstance* follower = first_instance(ObjectId::objFollowerCharacter);
    if (follower != nullptr) qwv2::player::turn_image_angle(follower, kWalkDownFacing, kWalkDownTurn);
    // The test is exact, so the walk depends on turn_image_angle ending on 270 itself.
    const bool followerTurned = follower == nullptr || get(follower, Builtin::image_angle) == kWalkDownFacing;
    if (get(self, Builtin::image_angle) == kWalkDownFacing && followerTurned)
        set(self, VariableId::state, kWalkDownWalking);
}

// Each walker stops at 300 on its own: from y 280 the double needs 20 steps, and a follower from y
// 290 needs 10, drifts 5 pixels left and then waits.
void walk_down_walk(GMLInstance* self)
{
    with_object(ObjectId::objFollowerCharacter, [](GMLInstance* follower) {
        if (get(follower, Builtin::y) >= kWalkDownEndY) return;
        set(follower, Builtin::x, get(follower, Builtin::x) - kWalkDownFollowerDrift);
        walk_down_pace(follower);
    });
    if (get(self, Builtin::y) < kWalkDownEndY) walk_down_pace(self);
    GMLInstance* follower = first_instance(ObjectId::objFollowerCharacter);
    // Needs whole-number starting y values of at most 300: 299.5 would step to 300.5, stop there
    // and not match.
    const bool followerThere = follower == nullptr || get(follower, Builtin::y) == kWalkDownEndY;
    if (followerThere && get(self, Builtin::y) == kWalkDownEndY) set(self, VariableId::state, kWalkDownHandOver);
}

void walk_down_hand_over(GMLInstance* self)
{
    if (GMLInstance* follower = first_instance(ObjectId::objFollowerCharacter)) {
        set(follower, VariableId::state, 1.0);
        set(follower, Builtin::image_speed, 0.0);
    }
    if (GMLInstance* character = qwv2::player::replace_at_self(self, ObjectId::objPlayerTurner)) {
        set(character, VariableId::facing, get(self, Builtin::image_angle));
        set(character, VariableId::legs_frame, get(self, VariableId::legs_frame));
        set(character, Builtin::image_index, get(self, Builtin::image_index));
    }
    gml::instance_destroy(self);
}

}  // namespace

void objWalkDownSceneDouble_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kWalkDownIdleSpeed);
    set(self, VariableId::state, 0.0);
    set(self, VariableId::legs_frame, 0.0);
}

void objWalkDownSceneDouble_Step(GMLInstance* self, GMLInstance*)
{
    const double state = get(self, VariableId::state);
    // The state is also the dialogue number: with 3 stored and no dialogue running, dialogue 3
    // starts and 4 is stored. Dialogue 10 leaves 11, which ends this branch and its camera work.
    if (state < kWalkDownGettingUp) {
        qwv2::player::camera_follow(self, get(self, Builtin::x), get(self, Builtin::y));
        if (!qwv2::player::dialogue_running()) {
            qwv2::player::start_dialogue(self, state);
            set(self, VariableId::state, state + 1.0);
        }
    }
    // State 11 is already set when dialogue 10 starts, so the get-up has to wait for that dialogue
    // to finish.
    if (get(self, VariableId::state) == kWalkDownGettingUp && !qwv2::player::dialogue_running()) walk_down_get_up(self);
    if (get(self, VariableId::state) == kWalkDownWalking) walk_down_walk(self);
    if (get(self, VariableId::state) == kWalkDownHandOver) walk_down_hand_over(self);
}

void objWalkDownSceneDouble_AnimationEnd(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::sprite_index) != kWalkDownIdleSprite) return;
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, gml::random_real(kWalkDownPauseSpread) + kWalkDownPauseLeast);
}

void objWalkDownSceneDouble_Alarm0(GMLInstance* self, GMLInstance*)
{
    // An alarm from the last idle pause may still be pending when the get-up changes the sprite;
    // the test keeps it from setting the animation speed during the walk.
    if (get(self, Builtin::sprite_index) == kWalkDownIdleSprite) set(self, Builtin::image_speed, kWalkDownIdleSpeed);
}
