/*
 * Runs a door's step in two stages: look for characters standing in it, then move it. The scans
 * for enemies and hostiles may replace swing_speed and can end the step early, in which case the
 * door does not turn until a later step. Otherwise turn_and_damp adds the speed to the angle,
 * corrects both for obstacles, limits and closing, and stores them. The settings structs carry the
 * differences between door kinds, so a change in the shared routines reaches each kind that uses
 * them.
 */
#include "Software/Code/world/doors_props_walls/SwingDoorStep.h"

#include <algorithm>
#include <cmath>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace qwv2::doors {

namespace {

constexpr double kUpperLimit = 135.0;
// A blocked door goes back at half its speed: 7 becomes -3.5.
constexpr double kRebound = -0.5;

constexpr int kDoorPassableKinds[] = {
    ToIndex(ObjectId::objDoorPassableBlockerA),
    ToIndex(ObjectId::objDoorPassableBlockerB),
    ToIndex(ObjectId::objDoorPassableBlockerC),
    ToIndex(ObjectId::objDoorPassableBlockerD),
};
// These are noticed as touching the door but do not push it.
constexpr int kBumpOnlyEnemies[] = {ToIndex(ObjectId::objEnemyCommonKindParent),
                                    ToIndex(ObjectId::objWeaponCollectingEnemy)};

bool stands_in(GMLInstance* instance, double door)
{
    return place_meeting_at(instance, get(instance, Builtin::x), get(instance, Builtin::y), door);
}

// The list is matched by exact object index, so a child of a listed kind is not found through it.
bool lets_doors_pass(int object)
{
    return std::ranges::find(kDoorPassableKinds, object) != std::end(kDoorPassableKinds) ||
           object_parent(object) == ToIndex(ObjectId::objSolidObstacle);
}

// Whether a blocker of a passable kind overlaps the turned door.
bool passable_blocker_met(GMLInstance* door)
{
    set(door, VariableId::pass_found, 0.0);
    const double id = get(door, Builtin::id);
    set_global(GlobalSlot::caller_id, id);
    // One overlapping blocker of a passable kind is enough, whatever else the door touches. The
    // answer is passed out through pass_found, which is why it is cleared first.
    with_object(ObjectId::objSightBlocker, [door, id](GMLInstance* blocker) {
        if (lets_doors_pass(static_cast<int>(get(blocker, Builtin::object_index))) && stands_in(blocker, id)) {
            set(door, VariableId::pass_found, 1.0);
        }
    });
    return get(door, VariableId::pass_found) != 0.0;
}

}  // namespace

bool scan_for_pushers(GMLInstance* door, int object, const PusherScan& scan)
{
    // The answer is false here, so a fast door skips the search but still goes on to turn.
    if (get(door, Builtin::solid) == 1.0 || std::fabs(get(door, VariableId::swing_speed)) > kRefuseAbove) {
        set(door, VariableId::bumped, 1.0);
        return false;
    }
    const double id = get(door, Builtin::id);
    set_global(GlobalSlot::caller_id, id);
    bool ended = false;
    with_object(object, [&](GMLInstance* pusher) {
        // The loop over the instances cannot be left early, so once the step has ended the
        // remaining ones are passed over here.
        if (ended || !stands_in(pusher, id)) return;
        set(door, VariableId::contact_id, get(pusher, Builtin::id));
        const int kind = static_cast<int>(get(pusher, Builtin::object_index));
        if (std::ranges::find(scan.bumpOnly, kind) != scan.bumpOnly.end()) {
            set(door, VariableId::bumped, 1.0);
            return;
        }
        set(door, VariableId::pushed, 2.0);
        // Read again for each pusher, because an earlier one in this scan may have set it. After a
        // push of 7 a second pusher finds 7 > 3.5: with endsWhenFast it ends the step, without it
        // the door is pushed anew and the last pusher decides.
        const double speed = std::fabs(get(door, VariableId::swing_speed));
        if (scan.endsWhenFast && speed > kRefuseAbove) {
            ended = true;
            return;
        }
        if (scan.playsSound && speed < kSoundBelow) play_door_sound();
        const PushResult push = apply_push_rule(*scan.rule, door, get(pusher, Builtin::x), get(pusher, Builtin::y));
        set(door, VariableId::swing_speed, push.speed);
        ended = scan.endsOnFixedSense && push.fixedSense;
    });
    return ended;
}

void turn_and_damp(GMLInstance* door, const SwingMotion& motion)
{
    double speed = get(door, VariableId::swing_speed);
    // A resting door leaves at once, with pushed as the caller set it.
    if (!(std::fabs(speed) > 0.0)) return;
    double angle = get(door, Builtin::image_angle) + speed;
    set(door, Builtin::image_angle, angle);
    // The new angle is already stored, because the collision test uses the door as it stands. On a
    // hit only the local angle is taken back; the store at the end puts it on the door.
    if (place_meeting_at(door, get(door, Builtin::x), get(door, Builtin::y), ObjectId::objSightBlocker) &&
        !(motion.passableBlockers && passable_blocker_met(door))) {
        angle -= speed;
        speed *= kRebound;
    }
    // The sign is forced instead of flipped, so the speed points back inside whatever it was. At
    // 133 with speed 7 the door reaches 140, is set to 135 and gets -7.
    if (angle < motion.lowerLimit) {
        angle = motion.lowerLimit;
        speed = std::fabs(speed);
    }
    if (angle > kUpperLimit) {
        angle = kUpperLimit;
        speed = -std::fabs(speed);
    }
    // A swinging door at angle 5 with speed 3 is shut at once. A fresh push of 7 or 8 is too fast
    // for this, so it can carry the door out of the closed position.
    const bool closes =
        std::fabs(speed) < motion.closeBelow && -motion.closeWithin < angle && angle < motion.closeWithin;
    if (closes) {
        speed = 0.0;
        angle = 0.0;
    }
    // When closing ends the step, the damping is skipped and pushed keeps its value; it is cleared
    // just where the damping brings the door to rest.
    if (!closes || !motion.closingEndsStep) {
        if (speed > motion.damping) {
            speed -= motion.damping;
        } else if (speed < 0.0) {
            speed += motion.damping;
        } else {
            set(door, VariableId::pushed, 0.0);
            speed = 0.0;
        }
    }
    set(door, Builtin::image_angle, angle);
    set(door, VariableId::swing_speed, speed);
}

void swinging_door_step(GMLInstance* door, const PushRule& rule, bool speedCheckInScan)
{
    static constexpr SwingMotion kMotion{true, -kUpperLimit, kRefuseAbove, 6.0, true, 0.25};
    const PusherScan enemies{&rule, speedCheckInScan, true, true, kBumpOnlyEnemies};
    const PusherScan hostiles{&rule, speedCheckInScan, true, true, {}};
    // Done before the scans, so that a pusher found in this step can write 2 over it. It also
    // wipes a player's mark once the door is slower than 3.5.
    if (std::fabs(get(door, VariableId::swing_speed)) < kRefuseAbove) set(door, VariableId::pushed, -1.0);
    if (scan_for_pushers(door, ToIndex(ObjectId::objEnemyParent), enemies)) return;
    if (scan_for_pushers(door, ToIndex(ObjectId::objHostileParent), hostiles)) return;
    turn_and_damp(door, kMotion);
}

}  // namespace qwv2::doors

void swing_door_a_step(GMLInstance* self, GMLInstance*)
{
    qwv2::doors::swinging_door_step(self, qwv2::doors::kPushRuleA, true);
}

void swing_door_a_mirrored_step(GMLInstance* self, GMLInstance*)
{
    qwv2::doors::swinging_door_step(self, qwv2::doors::kPushRuleAMirrored, true);
}

// The B kinds pass false: a second pusher in the same scan is not stopped by the speed the first
// one gave.
void swing_door_b_step(GMLInstance* self, GMLInstance*)
{
    qwv2::doors::swinging_door_step(self, qwv2::doors::kPushRuleB, false);
}

void swing_door_b_mirrored_step(GMLInstance* self, GMLInstance*)
{
    qwv2::doors::swinging_door_step(self, qwv2::doors::kPushRuleBMirrored, false);
}
