/*
 * Carries a scripted walker through its scene one step per call, with everything it remembers kept
 * on the instance itself. The waiting step writes scene_state 1, the walk in writes 2 and the
 * shared animation writes 5, yet none of them reads scene_state, so the caller must choose the
 * function that fits the current state. The weapon walk and the route test leave scene_state alone
 * and report by their result, on which the caller can move on.
 */
#include "Software/Code/kit/characters/WeaponFetchMoves.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kMovesPlayerIn = 32;
constexpr double kMovesLegsStart = 12;
constexpr double kMovesWalkEnd = 768;
constexpr double kMovesWalkStep = 1.5;
constexpr double kMovesDriftFromX = 64;
constexpr double kMovesWalkFrameStep = 0.1;
constexpr double kMovesLegsStep = 0.2;
constexpr double kMovesAnimationEnd = 9;
constexpr double kMovesPauseBeforeWalk = 20;
constexpr double kMovesFrameStep = 0.15;
constexpr double kMovesFastLegsStep = 0.3;
constexpr double kMovesReach = 16;
constexpr double kMovesStride = 3;
constexpr double kMovesShared = ToIndex(SpriteId::sprite_2714);
constexpr double kMovesWalking = ToIndex(SpriteId::sprite_2712);
constexpr int32_t kMovesPickSound = ToIndex(SoundId::sndFinalCue);

void moves_add(GMLInstance* self, Builtin b, double amount) { set(self, b, get(self, b) + amount); }
void moves_add(GMLInstance* self, VariableId v, double amount) { set(self, v, get(self, v) + amount); }

}  // namespace

void fetch_wait_for_player(GMLInstance* self)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // The test is strict, so a player at exactly 32 still waits and one at 32.5 starts the scene.
    if (player == nullptr || !(get(player, Builtin::x) > kMovesPlayerIn)) return;
    set(self, VariableId::scene_state, 1);
    set(self, VariableId::legs_frame, gml::random_real(kMovesLegsStart));
}

void fetch_walk_in(GMLInstance* self, FetchWalkDrift drift)
{
    // Leaving here skips the drift and the change to state 2 as well, so a walker behind the
    // player stands still in every respect.
    if (place_meeting_at(self, get(self, Builtin::x) + 3, get(self, Builtin::y), ObjectId::objPlayerParent)) return;
    // A walker at 766.5 still moves, lands on 768, and goes to state 2 in the next call.
    if (get(self, Builtin::x) < kMovesWalkEnd) {
        moves_add(self, Builtin::x, kMovesWalkStep);
        moves_add(self, Builtin::image_index, kMovesWalkFrameStep);
        moves_add(self, VariableId::legs_frame, kMovesLegsStep);
        set(self, Builtin::image_angle, 0);
    } else {
        set(self, VariableId::scene_state, 2);
    }
    const double y = get(self, Builtin::y);
    const bool short_of = drift.step < 0 ? y > drift.towardY : y < drift.towardY;
    // x is read again after the walk above, so a step from 63 to 64.5 already drifts. The last
    // drift can pass towardY by less than one step, after which short_of is false and the angle
    // stays 0.
    if (get(self, Builtin::x) > kMovesDriftFromX && short_of) {
        moves_add(self, Builtin::y, drift.step);
        set(self, Builtin::image_angle, drift.angle);
    }
}

bool fetch_shared_animation(GMLInstance* self)
{
    // A timer of 20 gives twenty calls that return false; the twenty-first plays the first frame
    // step.
    if (get(self, VariableId::timer) > 0) {
        moves_add(self, VariableId::timer, -1);
        return false;
    }
    set(self, Builtin::sprite_index, kMovesShared);
    // The call that finds the frame at 9 or more sets state 5 and still returns true.
    if (get(self, Builtin::image_index) < kMovesAnimationEnd) {
        moves_add(self, Builtin::image_index, kMovesFrameStep);
    } else {
        set(self, VariableId::scene_state, 5);
        set(self, VariableId::timer, kMovesPauseBeforeWalk);
    }
    return true;
}

bool fetch_nearest_weapon(GMLInstance* self, ObjectId weapon, double heldSprite)
{
    set(self, Builtin::sprite_index, kMovesWalking);
    // x and y are copies taken before the move, so distance, heading and both parts of the step
    // start from the same point.
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), object(ToIndex(weapon)), found;
    gml::instance_nearest(found.out(), x, y, object);
    set(self, VariableId::target, found.Number());
    GMLInstance* nearest = instance_of(found.Number());
    if (nearest == nullptr) return false;
    const double wx = get(nearest, Builtin::x), wy = get(nearest, Builtin::y);
    // A distance of exactly 16 already counts as reached. The stride of 3 is far below the reach,
    // so the walker can't step over the weapon: from 16.5 pixels away it comes to 13.5 and takes
    // it in the next call.
    if (gml::point_distance(x.Number(), y.Number(), wx, wy) > kMovesReach) {
        const double heading = gml::point_direction(x.Number(), y.Number(), wx, wy);
        set(self, VariableId::scene_heading, heading);
        moves_add(self, Builtin::x, gml::lengthdir_x(kMovesStride, heading));
        moves_add(self, Builtin::y, gml::lengthdir_y(kMovesStride, heading));
        moves_add(self, Builtin::image_index, kMovesFrameStep);
        moves_add(self, VariableId::legs_frame, kMovesFastLegsStep);
        set(self, Builtin::image_angle, heading);
        return false;
    }
    gml::instance_destroy(nearest);
    play_sound(kMovesPickSound);
    set(self, Builtin::sprite_index, heldSprite);
    return true;
}

bool fetch_route_ended_at(GMLInstance* self, double goalX, double goalY, double stride)
{
    // Both conditions are needed: a negative path_index alone also fits a walker that never had a
    // route, and only position 1 tells that one was walked to its end.
    if (get(self, Builtin::path_index) >= 0 || get(self, Builtin::path_position) != 1) return false;
    return gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), goalX, goalY) <= stride;
}

}  // namespace qwv2::story
