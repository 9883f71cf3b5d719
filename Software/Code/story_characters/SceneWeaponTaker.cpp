/*
 * Drives a scene actor through the states in scene_state: 0 waits for the player, 1 walks in, 2
 * stands and turns, 4 plays the reaction, 5 fetches a weapon, 6 starts the way out and 7 follows
 * it. Create must run first, as it sets the timer and makes the path that state 6 uses. Step tests
 * the states in rising order, so a change can take effect within the same step. State 2 has no way
 * onward in these handlers; the second half runs once scene_state is 4.
 */
#include "Software/Code/story_characters/SceneWeaponTaker.h"

#include "Software/Code/enemy_scripts/GridPathMoves.h"
#include "Software/Code/shared_scripts/angles/AngleTurn.h"
#include "Software/Code/story_scenes/SceneActorDraw.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// The two waits are counted in steps, as the timer drops by 1 per step.
constexpr double kTakerReactionWait = 40;
constexpr double kTakerPauseBeforeWalk = 20;
constexpr double kTakerPlayerIn = 32;
constexpr double kTakerWalkEnd = 768;
constexpr double kTakerWalkStep = 1.5;
constexpr double kTakerDriftFromX = 64;
constexpr double kTakerDriftToY = 368;
constexpr double kTakerDriftStep = 0.5;
constexpr double kTakerDriftAngle = -22.5;
constexpr double kTakerFaceUp = 90;
constexpr double kTakerTurnStep = 10;
constexpr double kTakerReactionEnd = 9;
// Frames added per step: at 0.15 the reaction takes about 60 steps from frame 0 to frame 9.
constexpr double kTakerFrameStep = 0.15;
constexpr double kTakerWalkFrameStep = 0.1;
constexpr double kTakerLegsStep = 0.2;
constexpr double kTakerFastLegsStep = 0.3;
constexpr double kTakerReach = 16;
constexpr double kTakerStride = 3;
constexpr double kTakerExitX = 1215;
constexpr double kTakerExitY = 112;
constexpr double kTakerExitSpeed = 3;
constexpr double kTakerLegs = ToIndex(SpriteId::sprite_76);
constexpr double kTakerReaction = ToIndex(SpriteId::sprite_2714);
constexpr double kTakerWalking = ToIndex(SpriteId::sprite_2712);
constexpr double kTakerArmed = ToIndex(SpriteId::sprite_2713);
constexpr int32_t kTakerPickSound = ToIndex(SoundId::sndFinalCue);

double taker_state(GMLInstance* self) { return get(self, VariableId::scene_state); }
void taker_to(GMLInstance* self, double state) { set(self, VariableId::scene_state, state); }
void taker_add(GMLInstance* self, Builtin b, double amount) { set(self, b, get(self, b) + amount); }
void taker_add(GMLInstance* self, VariableId v, double amount) { set(self, v, get(self, v) + amount); }

void taker_walk_in(GMLInstance* self)
{
    // A player 3 pixels ahead, two walking steps of 1.5, holds the actor still with its frames
    // frozen; the walk resumes once the way is free.
    if (place_meeting_at(self, get(self, Builtin::x) + 3, get(self, Builtin::y), ObjectId::objPlayerParent)) return;
    if (get(self, Builtin::x) < kTakerWalkEnd) {
        taker_add(self, Builtin::x, kTakerWalkStep);
        taker_add(self, Builtin::image_index, kTakerWalkFrameStep);
        taker_add(self, VariableId::legs_frame, kTakerLegsStep);
        set(self, Builtin::image_angle, 0);
    } else {
        taker_to(self, 2);
    }
    // Tested after the walk, so that its angle replaces the 0 set above. Past x 64 the actor also
    // moves down by 0.5 a step until y reaches 368.
    if (get(self, Builtin::x) > kTakerDriftFromX && get(self, Builtin::y) < kTakerDriftToY) {
        taker_add(self, Builtin::y, kTakerDriftStep);
        set(self, Builtin::image_angle, kTakerDriftAngle);
    }
}

void taker_reaction(GMLInstance* self)
{
    // The timer set in Create stays at 40 until state 4, so the reaction begins after 40 waiting
    // steps there.
    if (get(self, VariableId::timer) > 0) {
        taker_add(self, VariableId::timer, -1);
        return;
    }
    set(self, Builtin::sprite_index, kTakerReaction);
    if (get(self, Builtin::image_index) < kTakerReactionEnd) {
        taker_add(self, Builtin::image_index, kTakerFrameStep);
    } else {
        // Step tests state 5 right after this call, so the new pause of 20 loses its first count
        // in the same step.
        taker_to(self, 5);
        set(self, VariableId::timer, kTakerPauseBeforeWalk);
    }
}

void taker_fetch(GMLInstance* self)
{
    if (get(self, VariableId::timer) > 0) {
        taker_add(self, VariableId::timer, -1);
        return;
    }
    set(self, Builtin::sprite_index, kTakerWalking);
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), object(ToIndex(ObjectId::objPickupWeaponKind)), found;
    // Looked up anew on each walking step, so the target can change when another weapon becomes
    // the nearest.
    gml::instance_nearest(found.out(), x, y, object);
    set(self, VariableId::target, found.Number());
    GMLInstance* weapon = instance_of(found.Number());
    // With no weapon to be found the actor stays in state 5 and looks again in the next step.
    if (weapon == nullptr) return;
    const double wx = get(weapon, Builtin::x), wy = get(weapon, Builtin::y);
    // The stride of 3 is shorter than the reach of 16, so the actor cannot step over the weapon:
    // from a distance of 20 it goes to 17, then 14, and picks it up in the following step.
    if (gml::point_distance(x.Number(), y.Number(), wx, wy) > kTakerReach) {
        const double heading = gml::point_direction(x.Number(), y.Number(), wx, wy);
        set(self, VariableId::scene_heading, heading);
        taker_add(self, Builtin::x, gml::lengthdir_x(kTakerStride, heading));
        taker_add(self, Builtin::y, gml::lengthdir_y(kTakerStride, heading));
        taker_add(self, Builtin::image_index, kTakerFrameStep);
        taker_add(self, VariableId::legs_frame, kTakerFastLegsStep);
        set(self, Builtin::image_angle, heading);
    } else {
        gml::instance_destroy(weapon);
        play_sound(kTakerPickSound);
        set(self, Builtin::sprite_index, kTakerArmed);
        // State 6 is handled later in the same step, so the way out starts at once.
        taker_to(self, 6);
    }
}

}  // namespace

// Stops the automatic animation, because the state handlers advance image_index and legs_frame
// themselves.
void objSceneWeaponTaker_Create(GMLInstance* self, GMLInstance*)
{
    taker_to(self, 0);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::legs_frame, 0);
    set(self, VariableId::timer, kTakerReactionWait);
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::grid_path, path.Number());
}

void objSceneWeaponTaker_Step(GMLInstance* self, GMLInstance*)
{
    if (taker_state(self) == 0) {
        GMLInstance* player = first_instance(ObjectId::objPlayerParent);
        // The scene starts once the first player instance is past x 32; the legs then begin at a
        // random frame.
        if (player != nullptr && get(player, Builtin::x) > kTakerPlayerIn) {
            taker_to(self, 1);
            set(self, VariableId::legs_frame, gml::random_real(12));
        }
    }
    if (taker_state(self) == 1) taker_walk_in(self);
    if (taker_state(self) == 2) {
        set(self, Builtin::image_angle,
            angle_turn_towards(get(self, Builtin::image_angle), kTakerFaceUp, kTakerTurnStep));
        set(self, Builtin::image_index, 0);
        set(self, VariableId::legs_frame, 0);
    }
    if (taker_state(self) == 4) taker_reaction(self);
    if (taker_state(self) == 5) taker_fetch(self);
    // Lasts a single step, so that the path is started once and not again while the actor follows
    // it.
    if (taker_state(self) == 6) {
        grid_path_to(self, get(self, VariableId::grid_path), kTakerExitX, kTakerExitY, kTakerExitSpeed);
        set(self, Builtin::solid, 0);
        taker_to(self, 7);
    }
    if (taker_state(self) == 7) {
        taker_add(self, Builtin::image_index, kTakerFrameStep);
        taker_add(self, VariableId::legs_frame, kTakerFastLegsStep);
        set(self, Builtin::image_angle, get(self, Builtin::direction));
        // An exact comparison, so it relies on the path ending at the very x given to
        // grid_path_to. It stands last because the instance is destroyed here.
        if (get(self, Builtin::x) == kTakerExitX) gml::instance_destroy(self);
    }
}

void objSceneWeaponTaker_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::story::draw_legs_under_body(self, kTakerLegs, get(self, VariableId::legs_frame));
}
